/*
 * Builds the list of tree items that a drag or open command carries, and shares its drag key with
 * QML. Both append slots go through add; the channel variant then fills in the ids parsed from the
 * key.
 */
#include "ViewModel/DragItemListModel.h"

#include "ChannelKey.h"
#include "Logging.h"

#include <QJSEngine>
#include <QJSValue>
#include <QtQml>

namespace {
constexpr const char* kTag = "[DragItemListModel] ";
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
    // Created without a parent, so removeAll is what deletes it.
    auto* item = new DragItemModel();
    item->setUuid(uuid);
    item->setItemType(type);
    m_items.append(item);
    return item;
}

void DragItemListModel::append(QString uuid, int type) { add(uuid, type); }

void DragItemListModel::appendChannel(QString uuid, int type) {
    DragItemModel* item = add(uuid, type);
    const Vantora::Library::ChannelKey key = Vantora::Library::ChannelKey::parse(uuid);
    item->setDeviceId(key.deviceId());
    item->setChannelId(key.channelId());
}

void DragItemListModel::removeAll() {
    // Deletes the elements themselves, so pointers obtained earlier from itemList dangle after
    // this call or the list's destruction.
    qDeleteAll(m_items);
    m_items.clear();
}
