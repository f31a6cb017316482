#include "QmlWarnings.h"

namespace {
QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Three messages of Qt's own platform layer tell only how the X server and the render thread
// were scheduled, not anything the program did: a focus request the X server refused because
// the window it names was not yet viewable (Qt asks for focus while the window maps, and the
// next map gives it); the position Qt asks for a window the window manager configured just
// before it was closed (Qt queries a top-level window's place on each ConfigureNotify, and a
// dialog closed meanwhile is gone); and the animation driver stopped a second time as a window
// hides.
bool OnlyTiming(const QString& message) {
    return (message.startsWith(QLatin1String("QXcbConnection: XCB error: 8 (BadMatch)")) &&
            message.contains(QLatin1String("major code: 42 (SetInputFocus)"))) ||
           (message.startsWith(QLatin1String("QXcbConnection: XCB error: 3 (BadWindow)")) &&
            message.contains(QLatin1String("major code: 40 (TranslateCoords)"))) ||
           message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
}
} // namespace

QmlWarnings::QmlWarnings() {
    QMutexLocker lock(&g_mutex);
    g_warnings.clear();
    g_previous = qInstallMessageHandler(&QmlWarnings::handler);
    m_previous = g_previous;
}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(m_previous);
}

QStringList QmlWarnings::list() const {
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

void QmlWarnings::handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !OnlyTiming(message)) {
        QMutexLocker lock(&g_mutex);
        g_warnings << message;
    }
    if (g_previous != nullptr) {
        g_previous(type, context, message);
    }
}
