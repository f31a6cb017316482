// Qt Quick Test runner for the resource panel's trees, in real windows on an Xvfb display of
// the run's own: the program's resources and registrations, the real ResourceViewModel over
// the bridge on the scripted service (logged in, with a small site of groups, cameras, a web
// page and own, shared and locked layouts), a user whose rights the tests set, and a window
// handler that writes down what it was asked to open. A Qt warning during the run fails it.
#include "ModelTestSupport.h"
#include "ScriptedCoreService.h"
#include "QuickTestRun.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/DragItemListModel.h"
#include "ViewModel/ResourceViewModel.h"

#include "QCoreServiceManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantMap>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>

namespace {

using namespace Vantora;

const std::string kLogin = "admin";

Core::LayoutItem cameraItem(const std::string& id, const std::string& device, const std::string& channel) {
    Core::LayoutItem item;
    item.itemID = id;
    item.itemType = 0;
    item.deviceID = device;
    item.channelID = channel;
    item.columnCount = 1;
    item.rowCount = 1;
    return item;
}

Core::Layout layout(const std::string& id, const std::string& name, const std::string& owner, bool locked,
                    std::vector<Core::LayoutItem> items) {
    Core::Layout record;
    record.layoutID = id;
    record.name = name;
    record.userName = owner;
    record.isLocked = locked;
    record.layoutItems = std::move(items);
    return record;
}

// Entrance (a group holding Front) and Yard below it; the recorder d1 at 10.0.0.1 with Front,
// Back and Side; the web page Docs; the layouts Lobby (own), Shared (bob's) and Vault (own,
// locked).
std::shared_ptr<Core::FullInfoEvent> site() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::User admin;
    admin.userID = "u1";
    admin.loginID = kLogin;
    info->users["u1"] = admin;
    info->groups["g1"] = Test::MakeGroup("g1", "Entrance");
    info->groups["g2"] = Test::MakeGroup("g2", "Yard", "g1");
    Test::AddDevice(*info, "d1", "10.0.0.1", 4, {{"1", "Front", true, 4}, {"2", "Back", true, 4}, {"3", "Side", true, 0}});
    Test::AddWebpage(*info, "wp1", "Docs");
    info->channelGroupMappings["d1_1"] = "g1";
    info->layouts["L1"] = layout("L1", "Lobby", kLogin, false, {cameraItem("i1", "d1", "2")});
    info->layouts["L2"] = layout("L2", "Shared", "bob", false, {cameraItem("i2", "d1", "1")});
    info->layouts["L3"] = layout("L3", "Vault", kLogin, true, {});
    return info;
}

} // namespace

// The login user's rights as the menus read them; the tests set them.
class UserRights : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY userIdChanged)
    Q_PROPERTY(bool isAdmin MEMBER m_isAdmin NOTIFY isAdminChanged)
    Q_PROPERTY(bool playback MEMBER m_playback NOTIFY playbackChanged)
signals:
    void userIdChanged();
    void isAdminChanged();
    void playbackChanged();

private:
    QString m_userId = QString::fromStdString(kLogin);
    bool m_isAdmin = true;
    bool m_playback = true;
};

// Writes down each new-window request as one text: the form, then its arguments.
class WindowRequests : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
public slots:
    void initializeNewWindowWithMediaOpen(int type, const QString& itemId, const QString& channelNumber) {
        record(QStringLiteral("mediaOpen:%1:%2:%3").arg(type).arg(itemId, channelNumber));
    }
    void initializeNewWindowWithItems(QObject* items) {
        QStringList keys;
        if (auto* list = qobject_cast<DragItemListModel*>(items)) {
            for (const DragItemModel* item : list->itemList()) {
                keys << QStringLiteral("%1/%2").arg(item->uuid()).arg(item->itemType());
            }
        }
        record(QStringLiteral("items:") + keys.join(QLatin1Char(',')));
    }
    void initializeNewWindowWithLayouts(const QStringList& layoutIds) {
        record(QStringLiteral("layouts:") + layoutIds.join(QLatin1Char(',')));
    }
    void clear() {
        m_calls.clear();
        emit callsChanged();
    }
signals:
    void callsChanged();

private:
    void record(const QString& call) {
        m_calls << call;
        emit callsChanged();
    }
    QStringList m_calls;
};

// What the tests read of the service: the requests since the last mark, the site sent again.
class RestreeProbe : public QObject {
    Q_OBJECT
public:
    explicit RestreeProbe(Test::ScriptedCoreService* service) : m_service(service) {}

    // Runs the service's worker and the GUI thread's queue dry.
    Q_INVOKABLE bool settle() {
        const bool drained = m_service->Drain();
        Test::RunPostedEvents();
        return drained;
    }
    Q_INVOKABLE void mark() {
        settle();
        m_mark = m_service->Calls().size();
    }
    // The list as C++ hands one to QML (the tab menu's closed tabs, for one).
    Q_INVOKABLE QStringList fromCpp(const QStringList& list) const { return list; }
    // Operation names since the mark, in order.
    Q_INVOKABLE QStringList operations() {
        settle();
        QStringList names;
        const auto calls = m_service->Calls();
        for (std::size_t i = m_mark; i < calls.size(); ++i) {
            names << QString::fromStdString(calls[i].operation);
        }
        return names;
    }
    // The last request of an operation since the mark, as the fields the tests check.
    Q_INVOKABLE QVariantMap lastRequest(const QString& operation) {
        settle();
        const auto calls = m_service->Calls();
        for (std::size_t i = calls.size(); i > m_mark; --i) {
            const auto& call = calls[i - 1];
            if (QString::fromStdString(call.operation) != operation) {
                continue;
            }
            QVariantMap fields;
            if (auto* r = dynamic_cast<Core::SaveLayoutRequest*>(call.request.get())) {
                QStringList cameras;
                for (const auto& item : r->layout.layoutItems) {
                    if (item.itemType == 0) {
                        cameras << QString::fromStdString(item.deviceID + "_" + item.channelID);
                    }
                }
                fields[QStringLiteral("layoutId")] = QString::fromStdString(r->layout.layoutID);
                fields[QStringLiteral("name")] = QString::fromStdString(r->layout.name);
                fields[QStringLiteral("locked")] = r->layout.isLocked;
                fields[QStringLiteral("cameras")] = cameras;
            } else if (auto* g = dynamic_cast<Core::SaveGroupRequest*>(call.request.get())) {
                fields[QStringLiteral("groupId")] = QString::fromStdString(g->group.groupID);
                fields[QStringLiteral("name")] = QString::fromStdString(g->group.name);
            } else if (auto* c = dynamic_cast<Core::SaveChannelsRequest*>(call.request.get())) {
                QStringList names;
                for (const auto& channel : c->channels) {
                    names << QString::fromStdString(channel.name);
                }
                fields[QStringLiteral("names")] = names;
            }
            return fields;
        }
        return {};
    }
    // The site sent again, then both trees built afresh from the cache, as after a login.
    Q_INVOKABLE void resendSite() { rebuild(site()); }
    // The site with the recorder "nvr_a" at 10.0.0.2, whose id holds "_", and its channels 12
    // Dock and 07 Pier (channel number 7), also filed in the layout Lobby.
    Q_INVOKABLE void sendSiteWithARecorderIdHoldingUnderscore() {
        auto info = site();
        Test::AddDevice(*info, "nvr_a", "10.0.0.2", 4, {{"12", "Dock", true, 4}, {"07", "Pier", true, 4}});
        info->layouts["L1"].layoutItems.push_back(cameraItem("i9", "nvr_a", "12"));
        info->layouts["L1"].layoutItems.push_back(cameraItem("i10", "nvr_a", "07"));
        rebuild(info);
    }
    // The site without any group.
    Q_INVOKABLE void sendSiteWithoutGroups() {
        auto info = site();
        info->groups.clear();
        info->channelGroupMappings.clear();
        rebuild(info);
    }
    void setPanel(ResourceViewModel* panel) { m_panel = panel; }
    // A tree's payload as "uuid/type" texts in order.
    Q_INVOKABLE QStringList payloadOf(QObject* items) const {
        QStringList keys;
        if (auto* list = qobject_cast<DragItemListModel*>(items)) {
            for (const DragItemModel* item : list->itemList()) {
                keys << QStringLiteral("%1/%2").arg(item->uuid()).arg(item->itemType());
            }
        }
        return keys;
    }
    // The payload's device and channel ids, as "device/channel" per element.
    Q_INVOKABLE QStringList channelIdsOf(QObject* items) const {
        QStringList ids;
        if (auto* list = qobject_cast<DragItemListModel*>(items)) {
            for (const DragItemModel* item : list->itemList()) {
                ids << item->deviceId() + QLatin1Char('/') + item->channelId();
            }
        }
        return ids;
    }
    Q_INVOKABLE QString screenshotPath(const QString& name) const {
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }

private:
    void rebuild(const std::shared_ptr<Core::FullInfoEvent>& info) {
        m_service->Emit(info);
        settle();
        if (m_panel) {
            m_panel->clear();
            m_panel->initializeTree();
        }
        settle();
    }

    Test::ScriptedCoreService* m_service;
    ResourceViewModel* m_panel = nullptr;
    std::size_t m_mark = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        Viewer::initProgramResources();
        registerQmlTypes();
        if (m_translator.load(QStringLiteral(":/VantoraLanguage/lang_en.qm"))) {
            QCoreApplication::installTranslator(&m_translator);
        }
        m_service = std::make_shared<Test::ScriptedCoreService>();
        m_service->SetFullInfo(site());
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(m_service);
        bridge->Start();
        bridge->Login(QString::fromStdString(kLogin), QStringLiteral("x"), &m_receiver, nullptr);
        m_service->WaitCalls("StartEventService", 1);
        m_probe = std::make_unique<RestreeProbe>(m_service.get());
        m_probe->settle();
        m_panel = std::make_unique<ResourceViewModel>();
        m_panel->initializeTree();
        m_probe->setPanel(m_panel.get());
        qmlRegisterSingletonType<RestreeProbe>("RestreeTest", 1, 0, "RestreeProbe",
                                               [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                   QQmlEngine::setObjectOwnership(s_probe, QQmlEngine::CppOwnership);
                                                   Q_UNUSED(engine);
                                                   return s_probe;
                                               });
        s_probe = m_probe.get();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("resourceViewModel"), m_panel.get());
        context->setContextProperty(QStringLiteral("userGroupModel"), &m_rights);
        context->setContextProperty(QStringLiteral("windowHandler"), &m_windows);
        Test::QuickRun::CountEngineWarnings(engine);
    }
    void cleanupTestCase() {
        m_panel.reset();
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            Test::RunPostedEvents();
        }
    }

public:
    static RestreeProbe* s_probe;

private:
    QTranslator m_translator;
    QObject m_receiver;
    std::shared_ptr<Test::ScriptedCoreService> m_service;
    std::unique_ptr<RestreeProbe> m_probe;
    std::unique_ptr<ResourceViewModel> m_panel;
    UserRights m_rights;
    WindowRequests m_windows;
};

RestreeProbe* Setup::s_probe = nullptr;

int main(int argc, char** argv) {
    Setup setup;
    Vantora::Test::QuickRun::Options options;
    // The models' debug lines would use up the test log's message budget.
    options.beforeRun = [] { QLoggingCategory::setFilterRules(QStringLiteral("vantora.model.debug=false")); };
    options.afterRun = [] { QCoreServiceManager::Release(); };
    return Vantora::Test::QuickRun::Run(argc, argv, "ResourcePanelTrees", QUICK_TEST_SOURCE_DIR, &setup, options);
}

#include "RestreeQuickTestMain.moc"
