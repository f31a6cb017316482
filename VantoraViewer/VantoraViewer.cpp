#include "VantoraViewer.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>

namespace {

// A shown window of the program's own: a Qt Quick window that belongs to no other window.
bool programWindowShown() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<QQuickWindow*>(window) != nullptr && window->isVisible() && window->transientParent() == nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

VantoraViewer::VantoraViewer(LanguageManager* languageManager)
    : m_languageManager(languageManager), m_handler(std::make_unique<MultiWindowHandler>(m_languageManager)) {
    m_handler->initializeNewWindow(true);
    // Windows the platform closed go with the event loop, before the service is stopped:
    // their deferred deletion runs as the loop returns. A widget that closes (Qt's own file
    // dialog, where the platform has none) announces the last window closed once no other
    // widget shows, although the program's windows still do: that is no end.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, m_handler.get(), [this] {
        if (programWindowShown()) {
            return;
        }
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        // No process stays behind without a window, holding the single-instance lock.
        QCoreApplication::quit();
    });
}

// Windows still open here (the application was told to quit, or the platform closed them)
// end with the application object rather than outlive their engine's loggers.
VantoraViewer::~VantoraViewer() {
    for (const QString& key : m_handler->windowKeys()) {
        delete m_handler->window(key);
    }
}

QQmlApplicationEngine* VantoraViewer::window() const {
    const QStringList keys = m_handler->windowKeys();
    return keys.isEmpty() ? nullptr : m_handler->window(keys.first())->engine();
}
