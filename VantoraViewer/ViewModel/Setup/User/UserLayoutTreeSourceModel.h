#pragma once

#include "Model/BaseTreeModel.h"

#include "ManagementRecords.h"
#include "QCoreServiceEvent.h"

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

class BaseTreeItemInfo;

// The layout tree of the user-group editor: every cached layout as a selectable node under
// one category node, rebuilt whole on a full refresh and on layout changes. Only layouts
// can be selected.
class UserLayoutTreeSourceModel : public BaseTreeModel {
    Q_OBJECT
public:
    static const QString kEmptyUuid;

    explicit UserLayoutTreeSourceModel(QObject* parent = nullptr);
    ~UserLayoutTreeSourceModel() override;

    // The page passes its selection model as a second argument; it plays no part.
    Q_INVOKABLE QModelIndex getModelIndex(const QString& guid, const QVariant& selectionModel = QVariant()) const;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A rebuild from the cache, for a dialog made after the cache was filled.
    Q_INVOKABLE void readLayouts();

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    void setupCategoryTree();
    void addTreeLayoutItem(const Vantora::Core::Layout& layout);
    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, int itemType, int itemStatus, const QString& displayName);

    TreeItemModel* m_categoryItem = nullptr;
    QMap<QString, TreeItemModel*> m_treeItemModelMap;
};
