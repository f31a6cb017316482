#pragma once

#include "BaseTreeModel.h"
#include "DeviceTreeItemInfo.h"
#include "GroupTreeBuilder.h"

#include "QCoreServiceEvent.h"

#include "DeviceRecords.h"
#include "ManagementRecords.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

class DragItemListModel;

// The resource panel's tree: the operator's groups to any depth, the used camera channels and
// web pages under their mapped group or at the top of the resource category, and the
// local-file category. Built from the bridge's cache or its full-information event, then kept
// in step by the service events, one at a time in arrival order; it never changes itself in
// answer to its own requests.
class ResourceTreeModel : public BaseTreeModel {
    Q_OBJECT
public:
    // The id of the resource category and the parent of every top-level group.
    static const QString kEmptyUuid;

    explicit ResourceTreeModel(QObject* parent = nullptr);
    ~ResourceTreeModel() override;

    // Back to the bare category tree.
    Q_INVOKABLE void clear();
    // Fills the tree from the cache; for a window opened while the operator stays logged in.
    void initializeTree();

    // The node of a group id, channel key, web page id or the nil uuid; null when absent.
    TreeItemModel* findNode(const QString& key) const { return m_treeItemModelMap.value(key, nullptr); }
    TreeItemModel* resourceRoot() const { return m_resourceRootItem; }
    TreeItemModel* localFileRoot() const { return m_localFileRootItem; }
    TreeItemModel* rootItem() const { return m_rootItem; }

    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                                      int status, const QString& displayName);
    DeviceTreeItemInfo* newTreeItemInfo(const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                                        int status, const QString& displayName, const QString& modelName,
                                        const QString& deviceName, const QString& address, int channelNumber,
                                        const QString& deviceUuid);

    // Each looks into a fresh copy of the cache; the fills pass one copy to the whole run.
    TreeItemModel* AddTreeGroupItem(const Vantora::Core::Group& group);
    void AddTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    void AddTreeWebpageItem(const Vantora::Core::Webpage& webpage);
    void AddTreeChannelItemToRoot(const Vantora::Device::Device::Channel& channel);
    void UpdateTreeGroupItem(const Vantora::Core::Group& group);
    void UpdateTreeChannelItem(const Vantora::Device::Device::Channel& channel);
    void UpdateTreeWebpageItem(const Vantora::Core::Webpage& webpage);
    void RemoveTreeChannelItem(const QString& key);

    // The media and image files directly in the local recording folder, as file URL texts.
    QStringList GetLocalFiles() const;
    void AddLocalFileItem(const QString& url);

signals:
    void invalidate();
    void expandRoot();
    void expandSelectedIndex();

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

    // Edits only send requests; the tree follows the service's events.
    bool checkAcceptable(QString parentUuid, DragItemListModel* model);
    void dropSource(QModelIndex itemIndex, QString parentUuid, DragItemListModel* model);
    void moveGroup(QString groupId, QStringList itemList);
    void newGroupWithChannels(QString groupName, QStringList cameras, QStringList webpages);
    void addGroup(QModelIndex parentIndex, QString name);
    void deleteItems(QStringList groups, QStringList cameras, QStringList webpages, QStringList localFiles,
                     bool removeChannels = false);
    void changeDisplayName(QString uuid, int itemType, QString name);
    void addLocalFile(QString fileUrl);
    void removeLocalFile(QString fileUrl);
    // Opens the folder holding a local file, and only an existing local folder.
    void openLocalDirPath(QString dirPath);
    void reloadFileItems();
    void onEndExport(QString fileDir);

private:
    using Groups = std::map<std::string, Vantora::Core::Group>;
    using Mappings = std::map<std::string, std::string>;

    void ChangeParentGroup(QString target, QStringList ids);
    bool checkToCircle(const QString& id, const QString& groupId) const;
    bool checkAncestor(const QString& groupId, const QSet<QString>& groupSet) const;
    void composeChildrenList(const QString& groupId, QStringList& removal, QSet<QString>& descendants,
                             QSet<QString>& items);
    void Request_SaveGroup(Vantora::Core::Group& group);
    void Request_RemoveGroup(const QString& groupId);
    void Request_AddGroupMapping(QString groupId, QList<QString> itemIds);
    void Request_RemoveGroupMapping(QString groupId, QList<QString> itemIds);
    void Request_UpdateGroupMapping(QString fromGroupId, QString toGroupId, QList<QString> itemIds);
    void Request_SaveChannels(std::vector<Vantora::Device::Device::Channel>& channels);
    void Request_SaveWebage(Vantora::Core::Webpage& webpage);
    void Request_RemoveWebpage(const QStringList& webpageIds);

    void setupCategoryTree() { resetCategoryTree(); }
    void buildCategoryTree() override;
    void forgetTree() override;
    void fill(const Groups& groups, const std::map<std::string, Vantora::Device::Device>& devices,
              const std::map<std::string, Vantora::Device::DeviceStatus>& statuses,
              const std::map<std::string, Vantora::Core::Webpage>& webpages, const Mappings& mappings);
    void addWebpage(const Vantora::Core::Webpage& webpage, const Mappings& mappings);
    void addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info);

    void onFullInfo(const Vantora::EventBase& event);
    void onSaveWebpage(const Vantora::EventBase& event);
    void onRemoveWebpages(const Vantora::EventBase& event);

    TreeItemModel* m_resourceRootItem = nullptr;
    TreeItemModel* m_localFileRootItem = nullptr;
    QMap<QString, TreeItemModel*> m_treeItemModelMap;
    // Groups, channels and mappings; web pages and local files are this model's own.
    GroupTreeBuilder m_groups;
};
