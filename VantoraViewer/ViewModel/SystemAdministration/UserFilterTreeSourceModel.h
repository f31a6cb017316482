#pragma once

// The user filter of the audit log table: one row per user name of the last result, under
// an invisible root, the service's row first. A row's uuid is the user name, which is what
// the page hands to the table's filter.
#include "Model/BaseTreeModel.h"

#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>

class BaseTreeItemInfo;

class UserFilterTreeSourceModel : public BaseTreeModel {
    Q_OBJECT
public:
    explicit UserFilterTreeSourceModel(QObject* parent = nullptr);
    ~UserFilterTreeSourceModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces every row with the given names.
    Q_INVOKABLE void setUserData(QSet<QString> names);
    // The row whose uuid is `name`, or an invalid index.
    Q_INVOKABLE QModelIndex getIndexByValue(const QString& name) const;

    // Adds the names as rows, the service's row first, and empties `names`.
    void addEventData(QSet<QString>& names);

private:
    TreeItemModel* AddChildend(TreeItemModel* parent, int itemType, const QString& name);
    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, int itemType, int itemStatus, const QString& name);
    void removeAll();

    QMap<QString, TreeItemModel*> m_nameIndex;
};
