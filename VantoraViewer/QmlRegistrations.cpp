#include "QmlRegistrations.h"

#include "Model/SetupTreeNode.h"
#include "Model/TreeProxyModel.h"
#include "ViewModel/Setup/SetupMainTreeFilterProxyModel.h"
#include "ViewModel/Setup/SetupMainTreeViewModel.h"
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

        // 7-9: EventLogThread::registerQml, AuditLogThread::registerQml and
        // VantoraMediaPlayer::registerQml join here, in this order, as those classes appear.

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

        // 37-39: the setup window's navigation tree.
        qmlRegisterType<SetupMainTreeFilterProxyModel>("Vantora.Setup", 1, 0, "TreeProxyModel");
        qmlRegisterType<SetupMainTreeViewModel>("Vantora.Setup", 1, 0, "TreeModel");
        qmlRegisterType<SetupTreeNode>("Vantora.Setup", 1, 0, "TreeElement");
        return true;
    }();
    (void)registered;
}
