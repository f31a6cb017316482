#include "VantoraViewer.h"

#include "LanguageManager.h"
#include "Model/UserGroupModel.h"
#include "ViewModel/LocalSettingViewModel.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

VantoraViewer::VantoraViewer(LanguageManager* languageManager)
    : m_languageManager(languageManager), m_window(new QQmlApplicationEngine()) {
    m_window->addImportPath(QStringLiteral("qrc:/"));
    QQmlContext* context = m_window->rootContext();
    context->setContextProperty(QStringLiteral("languageManager"), m_languageManager);
    context->setContextProperty(QStringLiteral("localSettingViewModel"), LocalSettingViewModel::getInstance());
    // The logged-in user's rights, for gating screens; the service still checks every request.
    context->setContextProperty(QStringLiteral("userGroupModel"), new UserGroupModel(m_window.data()));
    // A language switch rewords every binding to VantoraLinguist at once.
    connect(m_languageManager, &LanguageManager::languageChanged, m_window.data(), &QQmlEngine::retranslate);
    // The window goes with the event loop, before the service is stopped: its deferred
    // deletion runs as the loop returns.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, m_window.data(), &QObject::deleteLater);
    m_window->load(QUrl(QStringLiteral("qrc:/Qml/View/VantoraViewer.qml")));
}

// A window still open here (the application was told to quit) ends with the process.
VantoraViewer::~VantoraViewer() = default;
