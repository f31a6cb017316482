#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One tree item in a drag or open payload: its id and its tree item kind.
class DragItemModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId)
    Q_PROPERTY(int itemType READ itemType WRITE setItemType)
public:
    explicit DragItemModel(QObject* parent = nullptr) : QObject(parent) {}

    QString uuid() const { return m_uuid; }
    QString channelId() const { return m_channelId; }
    int itemType() const { return m_itemType; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    void setChannelId(const QString& channelId) { m_channelId = channelId; }
    void setItemType(int itemType) { m_itemType = itemType; }

private:
    QString m_uuid;
    QString m_channelId;
    int m_itemType = 0;
};

// The payload of a drag or an open command started in a tree: the chosen items in the order
// appended, duplicates kept. The list owns its elements.
class DragItemListModel : public QObject {
    Q_OBJECT
public:
    explicit DragItemListModel(QObject* parent = nullptr) : QObject(parent) {}
    ~DragItemListModel() override;

public slots:
    void append(QString uuid, int type);
    void removeAll();
    // The list keeps ownership; a reader uses the elements at once.
    QList<DragItemModel*> itemList() const { return m_items; }

private:
    QList<DragItemModel*> m_items;
};
