#pragma once

#include "BaseTreeModel.h"
#include "DeviceTreeItemInfo.h"
#include "LayoutTreeItemInfo.h"

#include "QCoreServiceEvent.h"

#include "ManagementRecords.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

class DragItemListModel;

// The layout panel's tree: one "Layouts" category with a node per layout the user can see and,
// below each, a node per camera, web page and local file it shows. Built from the bridge's
// cache or its full-information event and kept in step by the service events; its editing
// slots only send requests (or mirror a grid's edits into the layout's reference view model),
// the rows follow when the events come back.
class LayoutTreeModel : public BaseTreeModel {
    Q_OBJECT
public:
    using ItemType = VantoraViewerDefine::VantoraItemType::ItemType;

    explicit LayoutTreeModel(QObject* parent = nullptr);
    ~LayoutTreeModel() override;

    Q_INVOKABLE void clear();
    void initializeTree();
    // Null when the id names no layout node.
    Q_INVOKABLE LayoutTreeItemInfo* getLayoutItemInfo(QString layoutId) const;

    TreeItemModel* rootItem() const { return m_rootItem; }
    TreeItemModel* layoutRoot() const { return m_layoutRootItem; }
    TreeItemModel* sequenceRoot() const { return m_sequenceRootItem; }
    // Layout ids and layout item ids; sequence and step ids.
    TreeItemModel* findNode(const QString& id) const { return m_treeItemModelMap.value(id, nullptr); }
    TreeItemModel* findSequenceNode(const QString& id) const { return m_sequenceItemModelMap.value(id, nullptr); }
    // The item ids showing one resource (channel uuid, web page id, file text), over all layouts.
    QSet<QString> itemIdsOf(const QString& resource) const { return m_resourceItemIdsMap.value(resource); }
    bool knowsResource(const QString& resource) const { return m_resourceItemIdsMap.contains(resource); }

    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, ItemType type, int status, const QString& displayName,
                                      const QString& itemId);
    DeviceTreeItemInfo* newTreeItemInfo(const QString& uuid, ItemType type, int status, const QString& displayName,
                                        const QString& modelName, const QString& deviceName, const QString& address,
                                        int channelNumber, const QString& deviceUuid, const QString& itemId);

    void AddTreeLayoutItem(Vantora::Core::Layout& layout);
    void UpdateTreeLayoutItem(Vantora::Core::Layout& layout);
    void AddCameraItem(const QString& layoutId, const QString& itemId, const QString& deviceId,
                       const QString& channelId);
    void AddWebpageItem(const QString& layoutId, const QString& itemId, const QString& webpageId);
    void AddLocalFileItem(const QString& layoutId, const QString& itemId, const QString& fileUrl);
    void AddCameraItem(Vantora::Core::Layout& layout, Vantora::Core::LayoutItem& item);
    void AddWebageItem(Vantora::Core::Layout& layout, Vantora::Core::LayoutItem& item);
    void AddLocalFileItem(Vantora::Core::Layout& layout, Vantora::Core::LayoutItem& item);
    void AddTreeSequenceItem(Vantora::Core::SequenceLayout& sequence);
    void UpdateTreeSequenceItem(Vantora::Core::SequenceLayout& sequence);

    void Request_UpdateLayout(Vantora::Core::Layout& layout);
    void Request_RemoveLayout(const QString& layoutId);
    void Request_RemoveSequenceLayout(const QString& sequenceId);

signals:
    void invalidate();
    void expandRoot();
    void layoutAdded();

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

    void addLayoutItems(QString layoutId, QList<QVariant> items);
    void removeLayoutItems(QString layoutId, const QStringList& itemIds);
    void updateLayoutItems(QString layoutId, QList<QVariant> items);
    void updateLayoutProperty(QString layoutId, QVariant layoutModel);
    void tabClosedWithoutSave(const QStringList& layoutIds);
    void dropSource(const QString& layoutId, DragItemListModel* source);
    void deleteItems(QString keys);
    void changeDisplayName(QString uuid, int itemType, QString name);
    void makeNewLayout();

private:
    void SetupCategoryTree() { resetCategoryTree(); }
    void buildCategoryTree() override;
    void forgetTree() override;
    void addLayouts(std::map<std::string, Vantora::Core::Layout> layouts);
    void addItemNode(Vantora::Core::Layout& layout, Vantora::Core::LayoutItem& item);
    // Appends an item node under its layout and records it in both maps.
    void addItemNodeUnder(TreeItemModel* layoutNode, BaseTreeItemInfo* info);
    // Forgets an item node in both maps and removes its row.
    void removeItemNode(TreeItemModel* node);
    void forgetItem(TreeItemModel* node);
    // The sequence branch hangs off no visible row, so its nodes change without notifications.
    void appendSequenceNode(TreeItemModel* parentNode, TreeItemModel* node);
    void buildSequenceSteps(TreeItemModel* sequenceNode, const Vantora::Core::SequenceLayout& sequence);
    void removeSequenceSteps(TreeItemModel* sequenceNode);
    LayoutTreeItemInfo* layoutInfo(TreeItemModel* node) const;
    bool isShared(const QString& layoutId) const;

    void onChannelStatuses(const char* tag, const std::map<std::string, Vantora::Device::ChannelStatus>& statuses);
    void onFullInfo(const Vantora::EventBase& event);
    void onSaveLayout(const Vantora::EventBase& event);
    void onSaveLayouts(const Vantora::EventBase& event);
    void onRemoveLayouts(const Vantora::EventBase& event);
    void onSaveSequence(const Vantora::EventBase& event);
    void onRemoveSequences(const Vantora::EventBase& event);
    void onSaveWebpage(const Vantora::EventBase& event);
    void onRemoveWebpages(const Vantora::EventBase& event);
    void onSaveChannels(const Vantora::EventBase& event);

    TreeItemModel* m_layoutRootItem = nullptr;
    TreeItemModel* m_sequenceRootItem = nullptr;
    QMap<QString, TreeItemModel*> m_treeItemModelMap;
    QMap<QString, QSet<QString>> m_resourceItemIdsMap;
    QMap<QString, TreeItemModel*> m_sequenceItemModelMap;
};
