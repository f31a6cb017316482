#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every Qt message of every level while it lives, for tests that look for what must
// never be written (a password). The previous handler still gets each message.
class QtMessages {
public:
    QtMessages() { s_previous = qInstallMessageHandler(&QtMessages::handler); }
    ~QtMessages() { qInstallMessageHandler(s_previous); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    QString text() const {
        QMutexLocker lock(&s_mutex);
        return s_messages.join(QLatin1Char('\n'));
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        {
            QMutexLocker lock(&s_mutex);
            s_messages << message;
        }
        if (s_previous != nullptr) {
            s_previous(type, context, message);
        }
    }
    static inline QMutex s_mutex;
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};
