#include "QmlRegistrations.h"

#include "Model/ImageItem.h"
#include "Model/SetupTreeNode.h"
#include "Model/TreeProxyModel.h"
#include "Player/VantoraMediaPlayer.h"
#include "ViewModel/DeviceSelectionTree/DeviceListTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceSelectionTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceTreeSourceModels.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventLogViewModel.h"
#include "ViewModel/Log/LogSearchRules.h"
#include "ViewModel/FilterTree/EventFilterTreeSourceModel.h"
#include "ViewModel/SystemLog/SystemLogViewModel.h"

#include "ViewModel/MediaController/BookmarkModel.h"
#include "ViewModel/MediaController/CalendarTimelineModel.h"
#include "ViewModel/MediaController/DateAreaModel.h"
#include "ViewModel/MediaController/ExportVideoModel.h"
#include "ViewModel/MediaController/GraphAreaModel.h"
#include "ViewModel/MediaController/MediaControlModel.h"
#include "ViewModel/MediaController/PlaybackSpeedModel.h"
#include "ViewModel/MediaController/RecordTypeFilterViewModel.h"
#include "ViewModel/MediaController/TimeAreaModel.h"
#include "ViewModel/Setup/SetupMainTreeFilterProxyModel.h"
#include "ViewModel/SystemAdministration/AuditLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogViewModel.h"
#include "ViewModel/SystemAdministration/UserFilterTreeSourceModel.h"
#include "ViewModel/Setup/SetupMainTreeViewModel.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MainViewModel.h"
#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/ChannelListViewModel.h"
#include "ViewModel/Setup/Device/DeviceConfigViewModel.h"
#include "ViewModel/Setup/Device/DeviceListViewModel.h"
#include "ViewModel/Setup/Device/DeviceWebGuard.h"
#include "ViewModel/Setup/Device/ManualDiscoveryViewModel.h"
#include "ViewModel/Setup/Event/AddEventRuleViewModel.h"
#include "ViewModel/Setup/Event/EventRulesViewModel.h"
#include "ViewModel/Setup/User/AddUserGroupViewModel.h"
#include "ViewModel/Setup/User/AddUserViewModel.h"
#include "ViewModel/Setup/User/TreeTickKeeper.h"
#include "ViewModel/Setup/User/UserGroupViewModel.h"
#include "ViewModel/Setup/User/UserLayoutTreeSourceModel.h"
#include "ViewModel/Setup/User/UserListViewModel.h"
#include "ViewModel/Setup/User/UserSetupRules.h"
#include "ViewModel/Setup/System/FolderChooser.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QtQml>

void registerQmlTypes() {
    static const bool registered = [] {
        using namespace VantoraViewerDefine;
        // 1-6: the enumeration holders of "Vantora.Define".
        qmlRegisterType<VantoraItemType>("Vantora.Define", 1, 0, "ItemType");
        qmlRegisterType<VantoraItemStatus>("Vantora.Define", 1, 0, "ItemStatus");
        qmlRegisterType<VantoraLanguage>("Vantora.Define", 1, 0, "Language");
        qmlRegisterType<VantoraLoginErrorCode>("Vantora.Define", 1, 0, "LoginErrorCode");
        qmlRegisterType<VantoraPasswordStrength>("Vantora.Define", 1, 0, "PasswordStrength");
        qmlRegisterType<VantoraRecordFilterType>("Vantora.Define", 1, 0, "RecordFilterType");

        // 7: the meta types of the event log search.
        EventLogThread::registerQml();
        // 8: the meta types of the audit log search.
        AuditLogThread::registerQml();

        // 9: the media framework's module; also starts the media thread pool and the audio output.
        Vantora::Media::VantoraMediaPlayer::registerQml();

        // 10-11: the list types the local settings store, with their stream operators.
        qRegisterMetaType<QList<QStringList>>("viewer_settings");
        qRegisterMetaTypeStreamOperators<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<QStringList>("qStringList");
        qRegisterMetaTypeStreamOperators<QStringList>("QStringList");

        // 12-21: the media controller view models and the device selection tree join here.

        // 12-16: the media controller's calendar, timeline, ruler, date strip and record bar.
        qmlRegisterType<CalendarTimelineModel>("Vantora.MediaController", 1, 0, "CalendarTimelineModel");
        qmlRegisterType<MediaControlModel>("Vantora.MediaController", 1, 0, "MediaControlModel");
        qmlRegisterType<TimeAreaModel>("Vantora.MediaController", 1, 0, "TimeAreaModel");
        qmlRegisterType<DateAreaModel>("Vantora.MediaController", 1, 0, "DateAreaModel");
        qmlRegisterType<GraphAreaModel>("Vantora.MediaController", 1, 0, "GraphAreaModel");

        // 17: the timeline's bookmarks and the bookmark being edited.
        qmlRegisterType<BookmarkModel>("Vantora.MediaController", 1, 0, "BookmarkModel");

        // 18: the export settings dialog's model.
        qmlRegisterType<ExportVideoModel>("Vantora.MediaController", 1, 0, "ExportVideoModel");

        // 19-20: the record-type filter popup and the speed control.
        qmlRegisterType<RecordTypeFilterViewModel>("Vantora.MediaController", 1, 0, "RecordTypeFilterViewModel");
        qmlRegisterType<PlaybackSpeedModel>("Vantora.MediaController", 1, 0, "PlaybackSpeedModel");

        // 21: the event search page's channel filter.
        qmlRegisterType<DeviceSelectionTreeSourceModel>("Vantora.DeviceSelectionTreeSourceModel", 1, 0,
                                                        "DeviceSelectionTreeSourceModel");

        // 22: the resource tree's filter proxy.
        qmlRegisterType<TreeProxyModel>("Vantora.ResourceTreeProxyModel", 1, 0, "ResourceTreeProxyModel");

        // 23-53: the log, tree, setup and main-window view models join here, in the order of
        // the table, as their classes appear.

        // 23: the event-type filter of the event panel, the event search and the log tables.
        qmlRegisterType<EventFilterTreeSourceModel>("Vantora.EventFilterTreeSourceModel", 1, 0,
                                                    "EventFilterTreeSourceModel");

        // 24: the event log search table.
        qmlRegisterType<EventLogViewModel>("Vantora.EventLogViewModel", 1, 0, "EventLogViewModel");

        // 25: the system log search table.
        qmlRegisterType<SystemLogViewModel>("Vantora.SystemLogViewModel", 1, 0, "SystemLogViewModel");

        // 26: the audit log table's user filter.
        qmlRegisterType<UserFilterTreeSourceModel>("Vantora.UserFilterTreeSourceModel", 1, 0,
                                                   "UserFilterTreeSourceModel");

        // 27: the audit log search table.
        qmlRegisterType<AuditLogViewModel>("Vantora.AuditLogViewModel", 1, 0, "AuditLogViewModel");

        // 28: the painted picture of the bookmark thumbnails.
        qmlRegisterType<ImageItem>("Vantora.ImageItem", 1, 0, "ImageItem");

        // 29-33: the device pick lists.
        qmlRegisterType<DeviceFilterTreeSourceModel>("Vantora.DeviceFilterTreeSourceModel", 1, 0,
                                                     "DeviceFilterTreeSourceModel");
        qmlRegisterType<DevicePhysicalTreeSourceModel>("Vantora.Tree", 1, 0, "DevicePhysicalTreeSourceModel");
        qmlRegisterType<DeviceAlarmOutTreeSourceModel>("Vantora.Tree", 1, 0, "DeviceAlarmOutTreeSourceModel");
        qmlRegisterType<DeviceAlarmInTreeSourceModel>("Vantora.Tree", 1, 0, "DeviceAlarmInTreeSourceModel");
        qmlRegisterType<DeviceEventTreeSourceModel>("Vantora.Tree", 1, 0, "DeviceEventTreeSourceModel");

        // 34: the export progress window, one per QML engine.
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/Qml/View/Popup/ExportVideoProgressView.qml")),
                                 "VantoraSingletonPopup", 1, 0, "ExportVideoProgressWindow");

        // 35: the layout tree of the user-group editor.
        qmlRegisterType<UserLayoutTreeSourceModel>("Vantora.UserLayoutTreeSourceModel", 1, 0,
                                                   "UserLayoutTreeSourceModel");

        // 36: the device list page's tree.
        qmlRegisterType<DeviceListTreeSourceModel>("Vantora.DeviceListTreeSourceModel", 1, 0,
                                                   "DeviceListTreeSourceModel");

        // 37-39: the setup window's navigation tree.
        qmlRegisterType<SetupMainTreeFilterProxyModel>("Vantora.Setup", 1, 0, "TreeProxyModel");
        qmlRegisterType<SetupMainTreeViewModel>("Vantora.Setup", 1, 0, "TreeModel");
        qmlRegisterType<SetupTreeNode>("Vantora.Setup", 1, 0, "TreeElement");

        // 40-41: the Add-Device window's discovery tables.
        qmlRegisterType<AutoDiscoveryViewModel>("Vantora.Setup", 1, 0, "AutoDiscoveryViewModel");
        qmlRegisterType<ManualDiscoveryViewModel>("Vantora.Setup", 1, 0, "ManualDiscoveryViewModel");

        // 42-44: the maintenance page's table and the device list page's device and channel panes.
        qmlRegisterType<DeviceConfigViewModel>("Vantora.Setup", 1, 0, "DeviceConfigViewModel");
        qmlRegisterType<DeviceListViewModel>("Vantora.Setup", 1, 0, "DeviceListViewModel");
        qmlRegisterType<ChannelListViewModel>("Vantora.Setup", 1, 0, "ChannelListViewModel");
        qmlRegisterType<DeviceWebGuard>("Vantora.Setup", 1, 0, "DeviceWebGuard");

        // 45-48: the user and user-group editors and tables.
        qmlRegisterType<AddUserGroupViewModel>("Vantora.Setup", 1, 0, "AddUserGroupViewModel");
        qmlRegisterType<UserListViewModel>("Vantora.Setup", 1, 0, "UserListViewModel");
        qmlRegisterType<UserGroupViewModel>("Vantora.Setup", 1, 0, "UserGroupViewModel");
        qmlRegisterType<AddUserViewModel>("Vantora.Setup", 1, 0, "AddUserViewModel");

        // 49-50: the event-rule table and editor.
        qmlRegisterType<EventRulesViewModel>("Vantora.Setup", 1, 0, "EventRulesViewModel");
        qmlRegisterType<AddEventRuleViewModel>("Vantora.Setup", 1, 0, "AddEventRuleViewModel");

        // 51-52: the drag payload again (the media module has it already) and the window state.
        qmlRegisterType<DragItemListModel>("VantoraMediaFramework", 1, 0, "DragItemListModel");
        DragItemListModel::registerDragKeys("VantoraMediaFramework");
        qmlRegisterType<MainViewModel>("VantoraMediaFramework", 1, 0, "MainViewModel");
        // 53: the window state passed by value in signals and stored as a number.
        qRegisterMetaType<MainViewModel::ViewerMode>("MainViewModel::ViewerMode");

        // The user pages' rules and the trees' ticks kept across rebuilds.
        qmlRegisterType<UserSetupRules>("Vantora.Setup", 1, 0, "UserSetupRules");
        qmlRegisterType<TreeTickKeeper>("Vantora.Setup", 1, 0, "TreeTickKeeper");

        // The log pages' and the event search window's rules.
        qmlRegisterType<LogSearchRules>("Vantora.Setup", 1, 0, "LogSearchRules");
        // The setup pages' folder dialog.
        qmlRegisterType<FolderChooser>("Vantora.Setup", 1, 0, "FolderChooser");
        return true;
    }();
    (void)registered;
}
