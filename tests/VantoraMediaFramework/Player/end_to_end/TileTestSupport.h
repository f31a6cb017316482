#pragma once

// What the tile windows share: the warning capture that fails a test on any QML warning and
// the grey-level variance that tells a picture from a blank grab.
#include "PictureVariance.h"

#include <QImage>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace Vantora::Test {

// Every warning Qt or QML writes while a capture lives.
class WarningCapture {
public:
    WarningCapture() { s_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(s_previous); }
    static QStringList warnings() {
        QMutexLocker lock(&s_mutex);
        return s_warnings;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            QMutexLocker lock(&s_mutex);
            s_warnings.append(message);
        }
        if (s_previous != nullptr) {
            s_previous(type, context, message);
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
};

} // namespace Vantora::Test
