#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One tree item in a drag or open payload: its id and its tree item kind; for a camera also
// the device id and the channel id its channel key names.
class DragItemModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId)
    Q_PROPERTY(int itemType READ itemType WRITE setItemType)
    Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId)
public:
    explicit DragItemModel(QObject* parent = nullptr) : QObject(parent) {}

    QString uuid() const { return m_uuid; }
    QString channelId() const { return m_channelId; }
    int itemType() const { return m_itemType; }
    QString deviceId() const { return m_deviceId; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    void setChannelId(const QString& channelId) { m_channelId = channelId; }
    void setItemType(int itemType) { m_itemType = itemType; }
    void setDeviceId(const QString& deviceId) { m_deviceId = deviceId; }

private:
    QString m_uuid;
    QString m_channelId;
    int m_itemType = 0;
    QString m_deviceId;
};

// The payload of a drag or an open command started in a tree: the chosen items in the order
// appended, duplicates kept. The list owns its elements.
class DragItemListModel : public QObject {
    Q_OBJECT
public:
    // The Drag.keys entry of every drag that carries this payload. QML reads it as
    // DragKeys.treeItems, so that sources and drop targets cannot spell it differently.
    static constexpr const char* kTreeItemsKey = "application/x-vantora-tree-items";
    // Registers the singleton DragKeys in the module uri (once; later calls do nothing).
    static void registerDragKeys(const char* uri);

    explicit DragItemListModel(QObject* parent = nullptr) : QObject(parent) {}
    ~DragItemListModel() override;

public slots:
    void append(QString uuid, int type);
    // A camera row by its channel key; the item carries the key's device and channel ids, both
    // empty for a key that names no channel.
    void appendChannel(QString uuid, int type);
    void removeAll();
    // The list keeps ownership; a reader uses the elements at once.
    QList<DragItemModel*> itemList() const { return m_items; }

private:
    DragItemModel* add(const QString& uuid, int type);

    QList<DragItemModel*> m_items;
};
