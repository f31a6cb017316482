#include "VantoraViewer.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"

#include <QGuiApplication>

VantoraViewer::VantoraViewer(LanguageManager* languageManager)
    : m_languageManager(languageManager), m_handler(std::make_unique<MultiWindowHandler>(m_languageManager)) {
    m_handler->initializeNewWindow(true);
    // Windows the platform closed go with the event loop, before the service is stopped:
    // their deferred deletion runs as the loop returns.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, m_handler.get(), [this] {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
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
