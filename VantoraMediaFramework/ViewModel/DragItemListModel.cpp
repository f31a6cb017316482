#include "ViewModel/DragItemListModel.h"

#include "Logging.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QJSEngine>
#include <QJSValue>
#include <QtQml>

namespace {
constexpr const char* kTag = "[DragItemListModel] ";

// The device and channel ids whose join with "_" is key, as the service's cache knows them.
bool cachedChannelOf(const QString& key, QString& deviceId, QString& channelId) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    if (!db) {
        return false;
    }
    Vantora::Device::Device::Channel channel;
    for (int split = key.indexOf(QLatin1Char('_')); split >= 0; split = key.indexOf(QLatin1Char('_'), split + 1)) {
        if (db->FindChannel(key.left(split).toStdString(), key.mid(split + 1).toStdString(), channel)) {
            deviceId = key.left(split);
            channelId = key.mid(split + 1);
            return true;
        }
    }
    return false;
}
} // namespace

void DragItemListModel::registerDragKeys(const char* uri) {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    qmlRegisterSingletonType(uri, 1, 0, "DragKeys", [](QQmlEngine*, QJSEngine* js) -> QJSValue {
        QJSValue keys = js->newObject();
        keys.setProperty(QStringLiteral("treeItems"), QString::fromLatin1(kTreeItemsKey));
        return keys;
    });
}

DragItemListModel::~DragItemListModel() {
    VLOG_DEBUG(kTag, "~DragItemListModel()");
    removeAll();
}

DragItemModel* DragItemListModel::add(const QString& uuid, int type) {
    VLOG_DEBUG(kTag, "DragItemListModel::append:{}, type:{}", uuid.toStdString(), type);
    auto* item = new DragItemModel();
    item->setUuid(uuid);
    item->setItemType(type);
    m_items.append(item);
    return item;
}

void DragItemListModel::append(QString uuid, int type) { add(uuid, type); }

void DragItemListModel::appendChannel(QString uuid, int type, QString deviceId) {
    DragItemModel* item = add(uuid, type);
    QString channelId;
    const QString prefix = deviceId + QLatin1Char('_');
    if (!deviceId.isEmpty() && uuid.startsWith(prefix) && uuid.size() > prefix.size()) {
        channelId = uuid.mid(prefix.size());
    } else if (!cachedChannelOf(uuid, deviceId, channelId)) {
        return;
    }
    item->setDeviceId(deviceId);
    item->setChannelId(channelId);
}

void DragItemListModel::removeAll() {
    qDeleteAll(m_items);
    m_items.clear();
}
