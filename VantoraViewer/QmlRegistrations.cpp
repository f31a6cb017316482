#include "QmlRegistrations.h"

#include "Model/ImageItem.h"
#include "Model/TreeProxyModel.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventLogViewModel.h"
#include "VantoraViewerDefine.h"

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
        // 8-9: AuditLogThread::registerQml and VantoraMediaPlayer::registerQml join here, in
        // this order, as those classes appear.

        // 10-11: the list types the local settings store, with their stream operators.
        qRegisterMetaType<QList<QStringList>>("viewer_settings");
        qRegisterMetaTypeStreamOperators<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<QStringList>("qStringList");
        qRegisterMetaTypeStreamOperators<QStringList>("QStringList");

        // 12-21: the media controller view models and the device selection tree join here.

        // 22: the resource tree's filter proxy.
        qmlRegisterType<TreeProxyModel>("Vantora.ResourceTreeProxyModel", 1, 0, "ResourceTreeProxyModel");

        // 23-53: the log, tree, setup and main-window view models join here, in the order of
        // the table, as their classes appear.

        // 24: the event log search table.
        qmlRegisterType<EventLogViewModel>("Vantora.EventLogViewModel", 1, 0, "EventLogViewModel");

        // 28: the painted picture of the bookmark thumbnails.
        qmlRegisterType<ImageItem>("Vantora.ImageItem", 1, 0, "ImageItem");
        return true;
    }();
    (void)registered;
}
