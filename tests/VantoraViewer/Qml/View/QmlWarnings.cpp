#include "QmlWarnings.h"

namespace {
QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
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
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker lock(&g_mutex);
        g_warnings << message;
    }
    if (g_previous != nullptr) {
        g_previous(type, context, message);
    }
}
