#pragma once

// The event-type filter tree: a set of event-type names laid out as fixed groups and single
// types in catalogue order, every name outside the catalogue under "DynamicEvent". Each node
// carries its raw name as its uuid, which is the filter value the pages pass on. Catalogue
// mode offers a fixed base set plus the names the cached devices announce; result mode shows
// exactly the names of one search result.
#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"

#include "QCoreServiceEvent.h"

#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>

class EventFilterTreeSourceModel : public BaseTreeModel {
    Q_OBJECT
public:
    explicit EventFilterTreeSourceModel(QObject* parent = nullptr);
    ~EventFilterTreeSourceModel() override;

    // Rebuilds from the base set and the devices' event names.
    Q_INVOKABLE void setAllEventData();
    // Rebuilds from exactly these names.
    Q_INVOKABLE void setEventData(QSet<QString> names);
    // Appends what is offered and missing, removes leaves no longer offered.
    Q_INVOKABLE void updateAllEventData();
    // Offers "AlertAlarm" from the next rebuild or update on.
    Q_INVOKABLE void setAlertAlarm();
    Q_INVOKABLE QModelIndex getIndexByValue(const QString& name) const;
    // Full information and device additions or removals refresh the tree from then on.
    Q_INVOKABLE void connectCoreService();

    // Places the names in catalogue order; every name is taken out of `names`.
    void addEventData(QSet<QString>& names);
    // Removes the nodes of these names, and a group left without children.
    void removeEventData(QSet<QString>& names);
    void removeAll();

    TreeItemModel* AddChildend(TreeItemModel* parent, VantoraViewerDefine::VantoraItemType::ItemType type,
                               const QString& name);
    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                                      int status, const QString& name);

    // A group with children has no check box; leaves and childless nodes have one.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QSet<QString> baseEventSet() const { return m_baseEventSet; }

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    // A group step of the catalogue: the group is made (or the existing one of its name
    // reused) when any opening name is present, then its present members are placed.
    void addGroup(QSet<QString>& names, const QString& group, const QStringList& openers, const QStringList& members);
    void addLeaf(QSet<QString>& names, const QString& name);
    void removeIndexedNode(TreeItemModel* node);

    QSet<QString> m_baseEventSet;
    QMap<QString, TreeItemModel*> m_nameIndex;
};
