// The editing side of the resource tree: every edit only sends requests, the tree follows the
// service's events. Ids that name neither a node nor a cached record are skipped.
#include "ResourceTreeModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include "Export/FileWriteManager.h"
#include "ViewModel/DragItemListModel.h"

#include "ServiceRequests.h"

#include "ChannelKey.h"
#include "Logging.h"
#include "ViewerLogging.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

namespace {

constexpr const char* kTag = "ResourceTreeModel";

// Service records hold their texts as UTF-8 `std::string`, the model works with QString; `q` and
// `s` convert between the two in both directions. An id coming from a node must go through `s`
// before it can be looked up in a map of cached records.
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

// A plain pointer that the caller does not own. It is null when there is no bridge and may be null
// when the bridge has no database, so callers test it before use.
QCoreServiceDatabase* cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

// The caller gets its own map, a snapshot that later service events do not change. Without a
// database it is empty, which makes every group look unknown: checkAcceptable then refuses the
// drop and checkToCircle answers true.
std::map<std::string, Core::Group> cachedGroups() {
    QCoreServiceDatabase* db = cache();
    return db ? db->GetGroups() : std::map<std::string, Core::Group>{};
}

// Sends one request; its reply only writes the success or failure line.
template <typename Request>
void send(ResourceTreeModel* model, QCoreServiceManager::Operation operation, std::shared_ptr<Request> request,
          const char* success, const char* failure) {
    // Without a bridge the request is dropped silently: neither the success nor the failure line
    // is written and nothing is queued for later.
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    // The callback captures the two texts as bare pointers, so callers must pass string literals,
    // which live as long as the program. A missing reply or a reply without response data counts
    // as a failure.
    bridge->RequestToCoreService(operation, model, request, [success, failure](const QCoreServiceReplyPtr& reply) {
        const bool ok = reply && reply->responseData && reply->responseData->isSuccess();
        qCDebug(lcModel) << (ok ? success : failure);
    });
}

} // namespace

// ---- senders ---------------------------------------------------------------------------------

void ResourceTreeModel::Request_SaveGroup(Core::Group& group) {
    // Serves new and changed groups alike: addGroup passes a record with a fresh id, while
    // ChangeParentGroup and changeDisplayName pass a copy of the cached record with one field
    // altered. The request carries the whole record, so a caller must fill in the fields it wants
    // to keep.
    qCDebug(lcModel) << "ResourceTreeModel::Request_UpdateGroup";
    auto request = std::make_shared<Core::SaveGroupRequest>();
    request->group = group;
    send(this, &Core::ICoreService::SaveGroup, request, "ResourceTreeModel::Request_UpdateGroup success",
         "ResourceTreeModel::Request_UpdateGroup fail");
}

void ResourceTreeModel::Request_RemoveGroup(const QString& groupId) {
    qCDebug(lcModel) << "ResourceTreeModel::Request_RemoveGroup";
    auto request = std::make_shared<Core::RemoveGroupsRequest>();
    // One request per group. The group's subgroups are not looked up here; deleteItems collects
    // them first and calls this for each, deepest first.
    request->groupIDs = {s(groupId)};
    send(this, &Core::ICoreService::RemoveGroups, request, "ResourceTreeModel::Request_RemoveGroup success",
         "ResourceTreeModel::Request_RemoveGroup fail");
}

void ResourceTreeModel::Request_AddGroupMapping(QString groupId, QList<QString> itemIds) {
    qCDebug(lcModel) << "ResourceTreeModel::Request_AddGroupMapping()";
    auto request = std::make_shared<Core::AddGroupMappingRequest>();
    request->groupID = s(groupId);
    for (const QString& id : itemIds) {
        Core::Group::MappingItem item;
        item.id = s(id);
        const TreeItemModel* node = findNode(id);
        // The mapping type is read from the tree, not from the caller. Whatever is not a web page
        // node, including an id without a node, is sent as a camera channel.
        item.mappingType = node && node->getItemType() == ItemType::WebPage ? Core::Group::WebpageItem
                                                                            : Core::Group::CameraChannel;
        request->items.push_back(item);
    }
    send(this, &Core::ICoreService::AddGroupMapping, request, "ResourceTreeModel::Request_AddGroupMapping success",
         "ResourceTreeModel::Request_AddGroupMapping fail");
}

void ResourceTreeModel::Request_RemoveGroupMapping(QString groupId, QList<QString> itemIds) {
    qCDebug(lcModel) << "ResourceTreeModel::Request_RemoveGroupMapping()";
    auto request = std::make_shared<Core::RemoveGroupMappingRequest>();
    // The request names a single group, so all the ids must be mapped in that one; callers sort a
    // mixed selection by parent before they call.
    request->groupID = s(groupId);
    for (const QString& id : itemIds) {
        request->itemIDs.push_back(s(id));
    }
    send(this, &Core::ICoreService::RemoveGroupMapping, request,
         "ResourceTreeModel::Request_RemoveGroupMapping success", "ResourceTreeModel::Request_RemoveGroupMapping fail");
}

void ResourceTreeModel::Request_UpdateGroupMapping(QString fromGroupId, QString toGroupId, QList<QString> itemIds) {
    qCDebug(lcModel) << "ResourceTreeModel::Request_UpdateGroupMapping()";
    auto request = std::make_shared<Core::UpdateGroupMappingRequest>();
    // Moves items between two groups in one request. As there is one source group,
    // ChangeParentGroup calls this once for each group the items come from.
    request->fromGroupID = s(fromGroupId);
    request->toGroupID = s(toGroupId);
    for (const QString& id : itemIds) {
        request->itemIDs.push_back(s(id));
    }
    send(this, &Core::ICoreService::UpdateGroupMapping, request,
         "ResourceTreeModel::Request_UpdateGroupMapping success", "ResourceTreeModel::Request_UpdateGroupMapping fail");
}

void ResourceTreeModel::Request_SaveChannels(std::vector<Device::Device::Channel>& channels) {
    // deleteItems relies on this check: it passes whatever channels it could resolve, which may be
    // none.
    if (channels.empty()) {
        return;
    }
    auto request = std::make_shared<Core::SaveChannelsRequest>();
    request->channels = channels;
    send(this, &Core::ICoreService::SaveChannels, request, "ResourceTreeModel::Request_SaveChannels success",
         "ResourceTreeModel::Request_SaveChannels fail");
}

void ResourceTreeModel::Request_SaveWebage(Core::Webpage& webpage) {
    auto request = std::make_shared<Core::SaveWebpageRequest>();
    request->webpage = webpage;
    send(this, &Core::ICoreService::SaveWebpage, request, "ResourceTreeModel::Request_SaveWebage success",
         "ResourceTreeModel::Request_SaveWebage fail");
}

void ResourceTreeModel::Request_RemoveWebpage(const QStringList& webpageIds) {
    qCDebug(lcModel) << "ResourceTreeModel::Request_RemoveWebpage";
    auto request = std::make_shared<Core::RemoveWebpagesRequest>();
    for (const QString& id : webpageIds) {
        request->webpageIDs.push_back(s(id));
    }
    send(this, &Core::ICoreService::RemoveWebpages, request, "ResourceTreeModel::Request_RemoveWebpage success",
         "ResourceTreeModel::Request_RemoveWebpage fail");
}

// ---- group walks -------------------------------------------------------------------------------

// True when `id` is the group itself or one of its ancestors. Each group is visited once; a
// chain that loops or reaches an unknown group answers true, so such a drop is refused.
bool ResourceTreeModel::checkToCircle(const QString& id, const QString& groupId) const {
    const auto groups = cachedGroups();
    const auto group = groups.find(s(groupId));
    if (group == groups.end()) {
        return true;
    }
    // The walk below tests only the groups above the starting one, so dropping a group on itself
    // has to be caught here.
    if (q(group->second.groupID) == id) {
        return true;
    }
    const std::string target = s(id);
    // With A holding B and B holding C, dropping A on C walks from C up through B to A and stops
    // there, so the answer is true. Dropping C on A walks from A to the top without meeting C and
    // ends AtRoot, the one result that permits the move.
    const ParentChain chain =
        ParentChain::walk(groups, group->second, [&target](const std::string& up) { return up == target; });
    return chain.end != ParentChain::AtRoot;
}

// True when a strict ancestor of the group is in the set; the walk ends at an unknown group
// or where the chain loops.
bool ResourceTreeModel::checkAncestor(const QString& groupId, const QSet<QString>& groupSet) const {
    // Answers before the group cache is copied, as no ancestor can be in an empty set.
    if (groupSet.isEmpty()) {
        return false;
    }
    const auto groups = cachedGroups();
    const auto group = groups.find(s(groupId));
    if (group == groups.end()) {
        return false;
    }
    // The starting group itself is not tested, so a group that is in the set does not count as its
    // own ancestor. ChangeParentGroup depends on this when it asks about groups taken from that
    // same set.
    const ParentChain chain = ParentChain::walk(groups, group->second,
                                                [&groupSet](const std::string& up) { return groupSet.contains(q(up)); });
    return chain.end == ParentChain::AtStop;
}

// ---- drops, moves and new groups ------------------------------------------------------------

bool ResourceTreeModel::checkAcceptable(QString parentUuid, DragItemListModel* model) {
    const auto groups = cachedGroups();
    if (!model || groups.find(s(parentUuid)) == groups.end()) {
        return false;
    }
    bool movable = false;
    // One movable entry is enough: a camera dragged with a local file is accepted, and dropSource
    // later leaves the file out. Local files alone, or an empty list, are refused. A single group
    // that would end up inside itself refuses the whole drag, whatever else it contains.
    for (const DragItemModel* item : model->itemList()) {
        const int type = item->itemType();
        movable = movable || type == ItemType::Group || type == ItemType::Camera || type == ItemType::WebPage;
        // Groups are recognised here by their id in the cache rather than by the item type.
        if (groups.find(s(item->uuid())) != groups.end() && checkToCircle(item->uuid(), parentUuid)) {
            return false;
        }
    }
    return movable;
}

void ResourceTreeModel::dropSource(QModelIndex itemIndex, QString parentUuid, DragItemListModel* model) {
    qCDebug(lcModel) << "ResourceTreeModel::dropSource()";
    // The index only proves that the drop landed on a node; the destination is taken from
    // `parentUuid`.
    if (!itemIndex.internalPointer()) {
        qCDebug(lcModel) << "ResourceTreeModel::dropSource() : cannot find parent " << parentUuid;
        return;
    }
    if (!model) {
        return;
    }
    QStringList ids;
    for (const DragItemModel* item : model->itemList()) {
        qCDebug(lcModel) << "ResourceTreeModel::dropSource() channelId : " << item->uuid() << ", type : "
                             << item->itemType();
        // Local files have no group mapping, so they are left out. If nothing else was dragged,
        // the list stays empty and ChangeParentGroup sends no request.
        if (item->itemType() != ItemType::LocalFile) {
            ids.append(item->uuid());
        }
    }
    ChangeParentGroup(parentUuid, ids);
}

void ResourceTreeModel::moveGroup(QString groupId, QStringList itemList) {
    qCDebug(lcModel) << "ResourceTreeModel::moveGroup : " << itemList;
    if (itemList.isEmpty()) {
        qCDebug(lcModel) << "ResourceTreeModel::moveGroup : itemUuidList is empty [" << itemList << "]";
        return;
    }
    ChangeParentGroup(groupId, itemList);
}

// Sorts the ids into groups and single items, removes those that travel along with a moved group,
// and then sends one mapping request per source group and one save per moved group. A target of
// kEmptyUuid means the top level, outside any group.
void ResourceTreeModel::ChangeParentGroup(QString target, QStringList ids) {
    // All steps work on this one snapshot. Every id put in `groupSet` was found in it, which is
    // why the later `groups.at` calls cannot throw.
    const auto groups = cachedGroups();
    // Nothing can be filed under a group the cache does not hold.
    if (target != kEmptyUuid && groups.find(s(target)) == groups.end()) {
        return;
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 1");
    QSet<QString> groupSet;
    QSet<QString> itemSet;
    // Item id to the moved group that contains it. Only the keys are consulted, so it does not
    // matter which group is recorded for an item mapped in several.
    QMap<QString, QString> carried;
    for (const QString& id : ids) {
        if (id.isEmpty()) {
            continue;
        }
        const auto group = groups.find(s(id));
        if (group != groups.end()) {
            groupSet.insert(id);
            for (const auto& entry : group->second.mappingItems) {
                carried.insert(q(entry.first), id);
            }
        } else if (findNode(id) && findNode(id)->parentItem()) {
            // Only nodes with a parent get in, so the steps below can use
            // `findNode(id)->parentItem()` without testing it again.
            itemSet.insert(id);
        }
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 2");
    // `values()` returns a copy, so removing from the set inside the loop does not disturb the
    // iteration.
    for (const QString& id : itemSet.values()) {
        // An item directly inside a moved group keeps its mapping and follows the group. Moving it
        // as well would pull it out of that group and put it beside it.
        if (carried.contains(id)) {
            itemSet.remove(id);
            continue;
        }
        const QString parent = findNode(id)->parentItem()->getUuid();
        // Catches items deeper down: if G1 is moved and camera c sits in its subgroup G2, c is not
        // in G1's own mappings, but G1 is an ancestor of G2, so c stays where it is.
        if (parent != kEmptyUuid && checkAncestor(parent, groupSet)) {
            itemSet.remove(id);
        }
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 3");
    for (const QString& id : groupSet.values()) {
        // A group already under the target needs no save, and one below another moved group
        // follows it. If G1 holds G2 and both are dragged from elsewhere to T, only G1 gets a new
        // parent and G2 stays inside it.
        if (q(groups.at(s(id)).parentGroupID) == target || checkAncestor(id, groupSet)) {
            groupSet.remove(id);
        }
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 4");
    // Current parent to the items leaving it, since a mapping request can name only one source
    // group. The map is complete before the first request is sent.
    QMap<QString, QStringList> byParent;
    for (const QString& id : qAsConst(itemSet)) {
        TreeItemModel* node = findNode(id);
        qCDebug(lcModel) << "channel " << node->getName() << id << " parent" << target;
        byParent[node->parentItem()->getUuid()].append(id);
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 5");
    // The source decides first, then the target. With c1 at the top level and c2 in G1, a move to
    // T sends an add of c1 to T and an update of c2 from G1 to T. Moving c2 to the top level sends
    // a removal from G1 instead, because an ungrouped item has no mapping.
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        if (it.key() == kEmptyUuid) {
            Request_AddGroupMapping(target, it.value());
        } else if (target == kEmptyUuid) {
            Request_RemoveGroupMapping(it.key(), it.value());
        } else {
            Request_UpdateGroupMapping(it.key(), target, it.value());
        }
    }
    VLOG_DEBUG(kTag, "ResourceTreeModel::ChangeParentGroup() step 6");
    for (const QString& id : qAsConst(groupSet)) {
        // A copy of the cached record, so its name and mappings go back unchanged and only the
        // parent differs.
        Core::Group group = groups.at(s(id));
        qCDebug(lcModel) << "group " << q(group.name) << id << " parent" << target;
        group.parentGroupID = s(target);
        Request_SaveGroup(group);
    }
}

void ResourceTreeModel::newGroupWithChannels(QString groupName, QStringList cameras, QStringList webpages) {
    // The new group and the items to be moved into it travel in one request, so no separate
    // mapping request has to wait for the group to exist. With both lists empty it is still sent
    // and describes an empty group.
    auto request = std::make_shared<Core::AddGroupWithUpdateMappingRequest>();
    // The id is generated on this side, which lets the same request refer to the group before the
    // service has answered.
    request->group.groupID = s(QUuid::createUuid().toString(QUuid::WithoutBraces));
    request->group.name = s(groupName);
    request->group.parentGroupID = s(kEmptyUuid);
    const auto collect = [&](const QStringList& ids, Core::Group::MappingType type) {
        for (const QString& id : ids) {
            TreeItemModel* node = findNode(id);
            if (!node || !node->parentItem()) {
                continue;
            }
            Core::Group::MappingItem item;
            item.id = s(id);
            item.mappingType = type;
            // Items are filed under the uuid of their present parent, which tells the service
            // where each one is taken from. Ids without a node or a parent were skipped above.
            request->sourceGroupItems[s(node->parentItem()->getUuid())].push_back(item);
        }
    };
    collect(cameras, Core::Group::CameraChannel);
    collect(webpages, Core::Group::WebpageItem);
    qCDebug(lcModel) << "ResourceTreeModel::newGroupWithChannels";
    send(this, &Core::ICoreService::AddGroupWithUpdateMapping, request,
         "ResourceTreeModel::newGroupWithChannels success", "ResourceTreeModel::newGroupWithChannels fail");
}

void ResourceTreeModel::addGroup(QModelIndex parentIndex, QString name) {
    auto* node = static_cast<TreeItemModel*>(parentIndex.internalPointer());
    // Only the resource root and groups can hold a new group. An index without a node, such as a
    // default-constructed one, ends here too.
    if (!node || (node->getItemType() != ItemType::ResourceRoot && node->getItemType() != ItemType::Group)) {
        return;
    }
    Core::Group group;
    group.groupID = s(QUuid::createUuid().toString(QUuid::WithoutBraces));
    group.name = s(name);
    // The root row is not a group record, so a group created on it gets kEmptyUuid as its parent
    // instead of the row's own uuid.
    group.parentGroupID = node->getItemType() == ItemType::ResourceRoot ? s(kEmptyUuid) : s(node->getUuid());
    Request_SaveGroup(group);
}

// ---- deletion and renaming ------------------------------------------------------------------

void ResourceTreeModel::composeChildrenList(const QString& groupId, QStringList& removal, QSet<QString>& descendants,
                                            QSet<QString>& items) {
    // Walks the subtree depth first and adds a subgroup only after its own children. For G1
    // holding G2 holding G3, a call with G1 leaves `removal` as G3, G2; G1 itself is left to the
    // caller. Cameras and web pages met on the way go into `items`.
    TreeItemModel* node = findNode(groupId);
    if (!node) {
        return;
    }
    for (TreeItemModel* child : node->children()) {
        const QString id = child->getUuid();
        if (child->getItemType() == ItemType::Group) {
            composeChildrenList(id, removal, descendants, items);
            // Subgroups already collected by an earlier call are not listed again, which happens
            // when a group and one of its ancestors are both selected.
            if (!descendants.contains(id)) {
                removal.append(id);
                descendants.insert(id);
            }
        } else {
            items.insert(id);
        }
    }
}

void ResourceTreeModel::deleteItems(QStringList groups, QStringList cameras, QStringList webpages, QStringList,
                                    bool removeChannels) {
    QStringList removal;
    QSet<QString> descendants;
    QSet<QString> items;
    for (const QString& id : groups) {
        composeChildrenList(id, removal, descendants, items);
        // A selected group whose ancestor came earlier in the list is already in `removal`, placed
        // ahead of that ancestor.
        if (!descendants.contains(id)) {
            removal.append(id);
        }
    }
    if (removeChannels) {
        std::vector<Device::Device::Channel> channels;
        QCoreServiceDatabase* db = cache();
        for (const QString& id : cameras) {
            const Library::ChannelKey key = Library::ChannelKey::parse(id);
            Device::Device::Channel channel;
            if (db && key.isValid() && db->FindChannel(key.deviceID(), key.channelID(), channel)) {
                // Removing a camera means saving its channel record with `use` switched off; the
                // record is not deleted. Ids that do not parse as a channel key, or whose channel
                // is not cached, are skipped.
                channel.use = false;
                channels.push_back(channel);
            }
        }
        Request_SaveChannels(channels);
        Request_RemoveWebpage(webpages);
    } else {
        // Without `removeChannels` the cameras and web pages themselves survive and only leave
        // their groups, with one request per parent.
        QMap<QString, QStringList> byParent;
        for (const QStringList* list : {&cameras, &webpages}) {
            for (const QString& id : *list) {
                TreeItemModel* node = findNode(id);
                // Items inside a group that is being deleted need no mapping request of their own,
                // since that group goes away below.
                if (items.contains(id) || !node || !node->parentItem()) {
                    continue;
                }
                byParent[node->parentItem()->getUuid()].append(id);
            }
        }
        for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
            Request_RemoveGroupMapping(it.key(), it.value());
        }
    }
    // Sent after the channel or mapping requests, in the order of the list, so the subgroups
    // gathered for a group are requested before the group itself.
    for (const QString& id : qAsConst(removal)) {
        Request_RemoveGroup(id);
    }
}

void ResourceTreeModel::changeDisplayName(QString uuid, int itemType, QString name) {
    qCDebug(lcModel) << "ResourceTreeModel::changeDisplayName uuid:" << uuid << ", itemType:" << itemType
                         << ", name:" << name;
    QCoreServiceDatabase* db = cache();
    if (!db) {
        return;
    }
    if (itemType == ItemType::Group) {
        // Each branch loads the full cached record and changes only the name, so saving it leaves
        // the other fields as cached. If the lookup fails nothing is sent, and item types other
        // than these three are ignored. The row keeps its old name until the service's event
        // arrives.
        Core::Group group;
        if (db->FindGroup(s(uuid), group)) {
            group.name = s(name);
            Request_SaveGroup(group);
        }
    } else if (itemType == ItemType::Camera) {
        const Library::ChannelKey key = Library::ChannelKey::parse(uuid);
        Device::Device::Channel channel;
        if (key.isValid() && db->FindChannel(key.deviceID(), key.channelID(), channel)) {
            channel.name = s(name);
            // The sender takes a non-const reference to a vector, so even a single channel needs a
            // named one.
            std::vector<Device::Device::Channel> channels{channel};
            Request_SaveChannels(channels);
        }
    } else if (itemType == ItemType::WebPage) {
        Core::Webpage webpage;
        if (db->FindWebpage(s(uuid), webpage)) {
            webpage.name = name.toUtf8().toStdString();
            Request_SaveWebage(webpage);
        }
    }
}

// ---- local files -----------------------------------------------------------------------------

void ResourceTreeModel::addLocalFile(QString fileUrl) { qCDebug(lcModel) << "ResourceTreeModel::addLocalFile " << fileUrl; }

// Only writes a log line: neither the file nor its row is touched.
void ResourceTreeModel::removeLocalFile(QString fileUrl) {
    qCDebug(lcModel) << "ResourceTreeModel::removeLocalFile " << fileUrl;
}

void ResourceTreeModel::openLocalDirPath(QString dirPath) {
    // The row id is a file URL: only the folder of its local path is opened, and only when it
    // is an existing folder, so no other scheme or remote target can be launched from here.
    const QUrl url(dirPath);
    const QString localPath = url.isLocalFile() ? url.toLocalFile() : QString();
    const QString folder = localPath.isEmpty() ? QString() : QFileInfo(localPath).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        qCDebug(lcModel) << "ResourceTreeModel::openLocalDirPath no local folder for" << dirPath;
        return;
    }
    const QUrl target = QUrl::fromLocalFile(folder);
    qCDebug(lcModel) << "ResourceTreeModel::openLocalDirPath " << folder << target;
    QDesktopServices::openUrl(target);
}

// Returns file URLs as text; these strings become the row ids and the keys in m_treeItemModelMap.
// Without a configured recording path the list is empty.
QStringList ResourceTreeModel::GetLocalFiles() const {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    const QLocalSettings* settings = bridge ? bridge->Settings() : nullptr;
    const QString path = settings ? settings->localRecordingPath() : QString();
    qCDebug(lcModel) << "ResourceTreeModel::GetLocalFiles()" << path;
    QStringList files;
    if (path.isEmpty()) {
        return files;
    }
    static const QStringList patterns{"*.mp4", "*.mkv", "*.avi", "*.vzm", "*.png", "*.jpg", "*.jpeg", "*.bmp"};
    // Without the Subdirectories flag the scan stays in the folder itself. The name filters ignore
    // case by default, so `A.MP4` is found as well. The iterator does not sort, so the rows come
    // in the order the file system delivers.
    QDirIterator it(path, patterns, QDir::Files);
    while (it.hasNext()) {
        const QString url = QUrl::fromLocalFile(it.next()).toString();
        qCDebug(lcModel) << "ResourceTreeModel::GetLocalFiles() Media file : " << url;
        files.append(url);
    }
    return files;
}

void ResourceTreeModel::AddLocalFileItem(const QString& url) {
    qCDebug(lcModel) << "ResourceTreeModel::AddLocalFileItem : " << url;
    const QString name = url.split(QLatin1Char('/')).last();
    // The URL identifies the row, so adding the same file twice leaves a single one.
    if (m_treeItemModelMap.contains(url)) {
        return;
    }
    addNode(m_localFileRootItem, newTreeItemInfo(url, ItemType::LocalFile, ItemStatus::Normal, name));
}

// Clears all file rows and scans the folder again instead of comparing old and new. The local file
// root must already exist.
void ResourceTreeModel::reloadFileItems() {
    const int count = m_localFileRootItem->childCount();
    VLOG_DEBUG(kTag, "ResourceTreeModel::reloadFileItems(), current count={}", count);
    // With no rows the removal below would announce the range 0 to -1, which Qt does not accept.
    if (count > 0) {
        for (TreeItemModel* child : m_localFileRootItem->children()) {
            qCDebug(lcModel) << "ResourceTreeModel::remove child::" << child->getUuid();
            // The map must be emptied of these URLs first: AddLocalFileItem skips any URL still in
            // it, so files that are still on disk would not get their rows back.
            m_treeItemModelMap.remove(child->getUuid());
        }
        // The last row is inclusive, so three files are announced as rows 0 to 2. The children
        // have to be removed between the begin and end calls for attached views to stay in step
        // with the model.
        beginRemoveRows(getIndex(m_localFileRootItem), 0, count - 1);
        m_localFileRootItem->removeAllChild();
        endRemoveRows();
    }
    for (const QString& url : GetLocalFiles()) {
        AddLocalFileItem(url);
    }
}

void ResourceTreeModel::onEndExport(QString fileDir) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    const QLocalSettings* settings = bridge ? bridge->Settings() : nullptr;
    // Converted because the comparison below is on plain text: on Windows `C:/rec` becomes
    // `C:\rec`, and `fileDir` has to be spelled the same way to match.
    const QString localPath = QDir::toNativeSeparators(settings ? settings->localRecordingPath() : QString());
    VLOG_DEBUG(kTag, "ResourceTreeModel::onEndExport(), reload file items, dir={}, localPath={}", s(fileDir),
               s(localPath));
    // An empty `fileDir` rescans in any case; an export to another folder cannot have changed the
    // listed files, so the rows are left alone.
    if (fileDir.isEmpty() || fileDir == localPath) {
        VLOG_DEBUG(kTag, "ResourceTreeModel::onEndExport(), start to scan directory");
        reloadFileItems();
    } else {
        VLOG_DEBUG(kTag, "ResourceTreeModel::onEndExport(), it's different directory, do not scan directory");
    }
}
