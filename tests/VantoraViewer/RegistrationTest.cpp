#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/LocalSettingViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QList>
#include <QMetaEnum>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(Registrations, TheSettingsListTypesAreKnownByTheirNamesAndStoreThroughQSettings) {
    registerQmlTypes();
    registerQmlTypes();  // once per process: a second call changes nothing
    EXPECT_EQ(QMetaType::type("viewer_settings"), qMetaTypeId<QList<QStringList>>());
    EXPECT_EQ(QMetaType::type("qStringList"), qMetaTypeId<QStringList>());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lists.ini"));
    const QList<QStringList> layouts = {{"a", "b"}, {}, {"c"}};
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Layout/admin", QVariant::fromValue(layouts));
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Layout/admin").value<QList<QStringList>>(), layouts);
}

// QML reads the same numbers (quick/tst_Define.qml) except videoloss, whose lower-case key
// Qt 5.15's QML cannot name: the meta-object still carries it.
TEST(Registrations, TheLowerCaseRecordFilterKeyIsInTheMetaObject) {
    const QMetaEnum filter = QMetaEnum::fromType<VantoraViewerDefine::VantoraRecordFilterType::RecordFilterType>();
    EXPECT_EQ(filter.keyToValue("videoloss"), 65536);
    EXPECT_EQ(filter.keyToValue("All"), -1);
}

// The process-wide instance copies the settings once: start-up reads the language from it.
TEST(LocalSettingViewModelInstance, CopiesTheStoredLanguageAtConstructionOnly) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    ASSERT_NE(settings, nullptr);
    settings->setLanguage(QStringLiteral("Japanese"));
    settings->setLiveBufferLength(300);
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    EXPECT_EQ(LocalSettingViewModel::getInstance(), model);
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    EXPECT_EQ(model->liveBufferLength(), 300);
    settings->setLanguage(QStringLiteral("French"));
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    QCoreServiceManager::Release();
}

// Row 9 of the start-up's table: tiles import the media framework's module.
TEST(Registrations, StartUpRegistersTheMediaModule) {
    registerQmlTypes();
    EXPECT_NE(QMetaType::type("VantoraMediaParam::StreamType"), 0);
    EXPECT_NE(QMetaType::type("VantoraMediaPlayer::PlayStatus"), 0);
    QQmlEngine engine;
    QQmlComponent tile(&engine);
    tile.setData("import VantoraMediaFramework 1.0\nVantoraMediaPlayer {}", QUrl());
    std::unique_ptr<QObject> player(tile.create());
    EXPECT_NE(player, nullptr) << tile.errorString().toStdString();
}

// The registration table: every row whose class exists, each module, version and name known
// to QML, registered in the table's order (type ids grow with each registration).
struct RegistrationRow {
    int order;
    const char* module;
    const char* name;
};

TEST(Registrations, EveryTypeOfTheTableIsKnownUnderItsModuleAndNameInTheTablesOrder) {
    registerQmlTypes();
    const RegistrationRow rows[] = {
        {1, "Vantora.Define", "ItemType"},
        {2, "Vantora.Define", "ItemStatus"},
        {3, "Vantora.Define", "Language"},
        {4, "Vantora.Define", "LoginErrorCode"},
        {5, "Vantora.Define", "PasswordStrength"},
        {6, "Vantora.Define", "RecordFilterType"},
        {12, "Vantora.MediaController", "CalendarTimelineModel"},
        {13, "Vantora.MediaController", "MediaControlModel"},
        {14, "Vantora.MediaController", "TimeAreaModel"},
        {15, "Vantora.MediaController", "DateAreaModel"},
        {16, "Vantora.MediaController", "GraphAreaModel"},
        {18, "Vantora.MediaController", "ExportVideoModel"},
        {19, "Vantora.MediaController", "RecordTypeFilterViewModel"},
        {20, "Vantora.MediaController", "PlaybackSpeedModel"},
        {21, "Vantora.DeviceSelectionTreeSourceModel", "DeviceSelectionTreeSourceModel"},
        {22, "Vantora.ResourceTreeProxyModel", "ResourceTreeProxyModel"},
        {23, "Vantora.EventFilterTreeSourceModel", "EventFilterTreeSourceModel"},
        {24, "Vantora.EventLogViewModel", "EventLogViewModel"},
        {25, "Vantora.SystemLogViewModel", "SystemLogViewModel"},
        {26, "Vantora.UserFilterTreeSourceModel", "UserFilterTreeSourceModel"},
        {27, "Vantora.AuditLogViewModel", "AuditLogViewModel"},
        {28, "Vantora.ImageItem", "ImageItem"},
        {29, "Vantora.DeviceFilterTreeSourceModel", "DeviceFilterTreeSourceModel"},
        {30, "Vantora.Tree", "DevicePhysicalTreeSourceModel"},
        {31, "Vantora.Tree", "DeviceAlarmOutTreeSourceModel"},
        {32, "Vantora.Tree", "DeviceAlarmInTreeSourceModel"},
        {33, "Vantora.Tree", "DeviceEventTreeSourceModel"},
        {34, "VantoraSingletonPopup", "ExportVideoProgressWindow"},
        {35, "Vantora.UserLayoutTreeSourceModel", "UserLayoutTreeSourceModel"},
        {36, "Vantora.DeviceListTreeSourceModel", "DeviceListTreeSourceModel"},
        {37, "Vantora.Setup", "TreeProxyModel"},
        {38, "Vantora.Setup", "TreeModel"},
        {39, "Vantora.Setup", "TreeElement"},
        {40, "Vantora.Setup", "AutoDiscoveryViewModel"},
        {41, "Vantora.Setup", "ManualDiscoveryViewModel"},
        {42, "Vantora.Setup", "DeviceConfigViewModel"},
        {43, "Vantora.Setup", "DeviceListViewModel"},
        {44, "Vantora.Setup", "ChannelListViewModel"},
        {45, "Vantora.Setup", "AddUserGroupViewModel"},
        {46, "Vantora.Setup", "UserListViewModel"},
        {47, "Vantora.Setup", "UserGroupViewModel"},
        {48, "Vantora.Setup", "AddUserViewModel"},
        {49, "Vantora.Setup", "EventRulesViewModel"},
        {50, "Vantora.Setup", "AddEventRuleViewModel"},
        {52, "VantoraMediaFramework", "MainViewModel"},
    };
    int previous = -1;
    int previousOrder = 0;
    for (const RegistrationRow& row : rows) {
        const int id = qmlTypeId(row.module, 1, 0, row.name);
        ASSERT_GE(id, 0) << "row " << row.order << ": " << row.module << " " << row.name;
        EXPECT_GT(id, previous) << "row " << row.order << " is registered before row " << previousOrder;
        previous = id;
        previousOrder = row.order;
    }
    // Row 51 repeats the media module's own registration of the drag payload.
    EXPECT_GE(qmlTypeId("VantoraMediaFramework", 1, 0, "DragItemListModel"), 0);
    EXPECT_NE(QMetaType::type("MainViewModel::ViewerMode"), 0);
}

// The tree proxy of the resource panel and the setup window's filter are different classes
// under the same short name.
TEST(Registrations, TheTwoTreeProxiesAreDifferentClasses) {
    registerQmlTypes();
    QQmlEngine engine;
    const auto className = [&](const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        return object ? QString::fromLatin1(object->metaObject()->className()) : component.errorString();
    };
    EXPECT_EQ(className("import Vantora.ResourceTreeProxyModel 1.0\nResourceTreeProxyModel {}"),
              QStringLiteral("TreeProxyModel"));
    EXPECT_EQ(className("import Vantora.Setup 1.0\nTreeProxyModel {}"), QStringLiteral("SetupMainTreeFilterProxyModel"));
}
