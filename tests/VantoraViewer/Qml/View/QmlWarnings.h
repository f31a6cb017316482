#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Records every Qt warning while it lives (QML warnings among them): a test fails when the list
// is not empty. The previous handler still prints each message.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QStringList list() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous = nullptr;
};
