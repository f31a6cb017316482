#pragma once

#include "VantoraViewerDefine.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// What a tree row shows and the views bind to. Its QObject parent is the tree model that made
// it; the node that carries it schedules its deletion.
class BaseTreeItemInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid CONSTANT)
    Q_PROPERTY(int itemType READ itemType CONSTANT)
    Q_PROPERTY(int itemStatus READ itemStatus WRITE setItemStatus NOTIFY itemStatusChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString itemId READ itemId CONSTANT)
public:
    explicit BaseTreeItemInfo(QObject* parent = nullptr);
    ~BaseTreeItemInfo() override;

    QString uuid() const { return m_uuid; }
    int itemType() const { return m_itemType; }
    int itemStatus() const { return m_itemStatus; }
    QString displayName() const { return m_displayName; }
    QString itemId() const { return m_itemId; }

    void setUuid(const QString& uuid) { m_uuid = uuid; }
    void setType(VantoraViewerDefine::VantoraItemType::ItemType type) { m_itemType = type; }
    void setItemId(const QString& itemId) { m_itemId = itemId; }
    // Both setters emit on every write: a view that missed a change still gets refreshed.
    void setItemStatus(int status);
    void setDisplayName(const QString& name);

signals:
    void itemStatusChanged(int status);
    void displayNameChanged(QString str);

private:
    QString m_uuid;
    int m_itemType = VantoraViewerDefine::VantoraItemType::MainRoot;
    int m_itemStatus = VantoraViewerDefine::VantoraItemStatus::Normal;
    QString m_displayName;
    QString m_itemId;
};

Q_DECLARE_METATYPE(BaseTreeItemInfo*)
