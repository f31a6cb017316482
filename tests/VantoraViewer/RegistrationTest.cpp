/*
 * Tests what registerQmlTypes() leaves in Qt's process-wide registries, and how the shared local
 * settings model takes its start values. Registrations are looked up in three ways: by meta-type
 * name, by QML module, version and name, and by building small components in a real QML engine.
 * The tests that rely on them call registerQmlTypes() themselves, so they don't depend on which
 * test ran before. The last test walks meta-objects instead of single names and gathers every
 * offending signature before it reports.
 */
#include "FilePathConveter.h"
#include "LanguageManager.h"
#include "Model/UserGroupModel.h"
#include "MultiWindowHandler.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/ExportVideoProgressModel.h"
#include "ViewModel/InitialPasswordSettingViewModel.h"
#include "ViewModel/LayoutNavigationViewModel.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/LoginViewModel.h"
#include "ViewModel/MainViewModel.h"
#include "ViewModel/MenuViewModel.h"
#include "ViewModel/NotificationViewModel.h"
#include "ViewModel/PasswordStrengthChecker.h"
#include "ViewModel/ResourceViewModel.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"
#include "ViewModel/SequenceAddViewModel.h"
#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/ManualDiscoveryViewModel.h"
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"
#include "ViewModel/WebpageAddViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QLocaleManager.h"

#include <QList>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

TEST(Registrations, TheSettingsListTypesAreKnownByTheirNamesAndStoreThroughQSettings) {
    registerQmlTypes();
    registerQmlTypes();  // once per process: a second call changes nothing
    // type() gives 0 for a name nobody registered, while qMetaTypeId() gives the real id of the
    // C++ type, so equality proves the name is an alias of that very type and not merely some
    // known name.
    EXPECT_EQ(QMetaType::type("viewer_settings"), qMetaTypeId<QList<QStringList>>());
    EXPECT_EQ(QMetaType::type("qStringList"), qMetaTypeId<QStringList>());

    // Declared before the QSettings objects, so the directory is removed only after they have been
    // destroyed and have finished with the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lists.ini"));
    // The empty list in the middle has to survive as an entry of its own: three layouts go in and
    // three must come back, with {"c"} still third.
    const QList<QStringList> layouts = {{"a", "b"}, {}, {"c"}};
    {
        // The writer lives in its own block because its destructor writes pending changes to the
        // ini file before the reader below opens the same path.
        QSettings settings(path, QSettings::IniFormat);
        // QSettings can store a custom type such as this only through stream operators registered
        // with the meta-type system; without them the list could not be written.
        settings.setValue("Layout/admin", QVariant::fromValue(layouts));
    }
    QSettings settings(path, QSettings::IniFormat);
    // value<T>() returns an empty list when nothing usable was stored, which differs from the
    // three entries expected, so a failed write or read shows here.
    EXPECT_EQ(settings.value("Layout/admin").value<QList<QStringList>>(), layouts);
}

// QML reads the same numbers (quick/tst_Define.qml) except videoloss, whose lower-case key
// Qt 5.15's QML cannot name: the meta-object still carries it.
TEST(Registrations, TheLowerCaseRecordFilterKeyIsInTheMetaObject) {
    const QMetaEnum filter = QMetaEnum::fromType<VantoraViewerDefine::VantoraRecordFilterType::RecordFilterType>();
    // Keys are matched with their case, so this passes only if the enum declares the key in lower
    // case.
    EXPECT_EQ(filter.keyToValue("videoloss"), 65536);
    EXPECT_EQ(filter.keyToValue("All"), -1);
}

// The process-wide instance copies the settings once: start-up reads the language from it.
TEST(LocalSettingViewModelInstance, CopiesTheStoredLanguageAtConstructionOnly) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    ASSERT_NE(settings, nullptr);
    // Both values must be stored before the first getInstance() in this process: the model copies
    // them while it is constructed, and a later write no longer reaches it.
    settings->setLanguage(QStringLiteral("Japanese"));
    settings->setLiveBufferLength(300);
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    EXPECT_EQ(LocalSettingViewModel::getInstance(), model);
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    EXPECT_EQ(model->liveBufferLength(), 300);
    // The stored language changes after the copy was made, so the model must still answer Japanese
    // on the next line.
    settings->setLanguage(QStringLiteral("French"));
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    // Comes last because the settings pointer used above was obtained from this manager.
    QCoreServiceManager::Release();
}

// Row 9 of the start-up's table: tiles import the media framework's module.
TEST(Registrations, StartUpRegistersTheMediaModule) {
    registerQmlTypes();
    // 0 is the id of an unknown type, so any other value means the name is registered.
    EXPECT_NE(QMetaType::type("VantoraMediaParam::StreamType"), 0);
    EXPECT_NE(QMetaType::type("VantoraMediaPlayer::PlayStatus"), 0);
    QQmlEngine engine;
    QQmlComponent tile(&engine);
    tile.setData("import VantoraMediaFramework 1.0\nVantoraMediaPlayer {}", QUrl());
    // create() returns null if the import or the type fails, and otherwise hands the object to the
    // caller. Declared after the engine and the component, the player is destroyed before them.
    std::unique_ptr<QObject> player(tile.create());
    EXPECT_NE(player, nullptr) << tile.errorString().toStdString();
}

// The registration table: every row whose class exists, each module, version and name known
// to QML, registered in the table's order (type ids grow with each registration).
struct RegistrationRow {
    // The row's number in the table, used only in failure messages. The numbers may have gaps (7
    // to 11, 17 and 51 are absent here); the order checked is that of the array itself.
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
    // Valid type ids start at 0, so -1 lets the first row pass whatever id it has.
    int previous = -1;
    int previousOrder = 0;
    for (const RegistrationRow& row : rows) {
        const int id = qmlTypeId(row.module, 1, 0, row.name);
        // An unknown name gives -1, which would make the order check meaningless for this row and
        // the next, so the test stops here.
        ASSERT_GE(id, 0) << "row " << row.order << ": " << row.module << " " << row.name;
        // Each row is compared with its neighbour only. If row 6 had id 105 and row 12 had id 103,
        // this would report row 12 as registered before row 6, and the next row would then be
        // measured against 103.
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
    // Returns the C++ class behind a QML snippet, or the component's error text when nothing could
    // be created, so a failed comparison prints the reason. The name is copied into a QString
    // before the object is deleted.
    const auto className = [&](const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        return object ? QString::fromLatin1(object->metaObject()->className()) : component.errorString();
    };
    EXPECT_EQ(className("import Vantora.ResourceTreeProxyModel 1.0\nResourceTreeProxyModel {}"),
              QStringLiteral("TreeProxyModel"));
    // The QML name TreeProxyModel stands for another C++ class than the one called TreeProxyModel,
    // which QML knows as ResourceTreeProxyModel.
    EXPECT_EQ(className("import Vantora.Setup 1.0\nTreeProxyModel {}"), QStringLiteral("SetupMainTreeFilterProxyModel"));
}

// Qt converts a script array to any list parameter, but a list that C++ handed to QML (a
// property, a return value, a signal's argument) only to QStringList or QVariantList: a
// QList<QString>, QVector<QString> or std::vector<QString> on either side breaks the call
// ("Could not convert argument") or empties it. Every string list the registered types and
// the windows' context objects trade with QML is a QStringList.
TEST(Registrations, EveryStringListTradedWithQmlIsAQStringList) {
    registerQmlTypes();
    // Starting points of the walk, given by their static meta-objects so that no instance is
    // needed. A class may also turn up again through the loops below; `seen` drops the repeat.
    std::vector<const QMetaObject*> pending = {
        &MainViewModel::staticMetaObject,        &LoginViewModel::staticMetaObject,
        &ResourceViewModel::staticMetaObject,    &LayoutNavigationViewModel::staticMetaObject,
        &UserGroupModel::staticMetaObject,       &InitialPasswordSettingViewModel::staticMetaObject,
        &MenuViewModel::staticMetaObject,        &SystemMaintenanceViewModel::staticMetaObject,
        &ManualDiscoveryViewModel::staticMetaObject, &AutoDiscoveryViewModel::staticMetaObject,
        &SequenceAddViewModel::staticMetaObject, &WebpageAddViewModel::staticMetaObject,
        &BookmarkListViewModel::staticMetaObject, &EventListViewModel::staticMetaObject,
        &NotificationViewModel::staticMetaObject, &PasswordStrengthChecker::staticMetaObject,
        &LocalSettingViewModel::staticMetaObject, &ExportVideoProgressModel::staticMetaObject,
        &FilePathConveter::staticMetaObject,     &LanguageManager::staticMetaObject,
        &MultiWindowHandler::staticMetaObject,   &QLocaleManager::staticMetaObject,
    };
    // Ids of custom types run on from QMetaType::User, so the first unregistered one ends the
    // loop. It must follow registerQmlTypes(), which adds the pointer types it looks for.
    for (int id = QMetaType::User; QMetaType::isRegistered(id); ++id) {
        if (QMetaType::typeFlags(id) & QMetaType::PointerToQObject) {
            if (const QMetaObject* meta = QMetaType::metaObjectForType(id)) {
                pending.push_back(meta);
            }
        }
    }
    // Compared with the whole type name as moc normalises it: a `const QList<QString>&` parameter
    // appears as QList<QString> and is caught, while QStringList and QList<QStringList> pass.
    const QSet<QByteArray> unconvertible = {"QList<QString>", "QVector<QString>", "std::vector<QString>"};
    std::set<const QMetaObject*> seen;
    QStringList found;
    while (!pending.empty()) {
        const QMetaObject* meta = pending.back();
        pending.pop_back();
        // Each meta-object is examined once, which also ends cycles: if A has a property of type
        // B* and B one of type A*, the second A is dropped here.
        if (!seen.insert(meta).second) {
            continue;
        }
        const QByteArray owner = meta->className();
        // Starts at the offset to take the methods this class declares, signals and slots
        // included, and to leave out those inherited from QObject. The property loop does the
        // same.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.access() != QMetaMethod::Public) {
                continue;
            }
            QList<QByteArray> types = method.parameterTypes();
            // The return type joins the parameters so that one loop checks both directions of the
            // call.
            types << method.typeName();
            for (const QByteArray& type : types) {
                if (unconvertible.contains(type)) {
                    found << QString::fromLatin1(owner + "::" + method.methodSignature());
                }
            }
        }
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (unconvertible.contains(property.typeName())) {
                found << QString::fromLatin1(owner + "." + property.name());
            }
            // The objects QML reaches through a property: the trees behind a view model.
            if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject) {
                // Asking a property for its userType() can register the type on demand, so this
                // also reaches classes that had no id yet when the loop over the ids ran.
                if (const QMetaObject* reached = QMetaType::metaObjectForType(property.userType())) {
                    pending.push_back(reached);
                }
            }
        }
    }
    // An empty `found` proves nothing if the walk barely ran. The list above supplies 22 classes,
    // so at least 39 more must have come from the registered types and the properties.
    EXPECT_GT(seen.size(), 60u);
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}
