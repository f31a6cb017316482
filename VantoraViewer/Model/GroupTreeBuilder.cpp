/*
 * Builds a tree of groups and channels from stored records and then keeps it in step with service
 * events. The fill adds groups first and channels second, and handleEvent sends each later event
 * to a handler that looks nodes up by key and moves, renames, adds or removes them. The model's
 * nodes and the key index are shared with the owning model and have to change together: a node
 * that leaves the tree has to leave the index too. New nodes pass through addNode, which decides
 * whether the views hear of them now, at the end of staging, or not at all.
 */
#include "GroupTreeBuilder.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "DeviceStatusEvents.h"

#include "Logging.h"

#include <QSet>
#include <QStringList>
#include <QUuid>

#include <set>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;
using TreeRecords::as;
using TreeRecords::text;

namespace {
// The parent id of a group at the top level; ParentChain::walk ends with AtRoot when it meets it.
constexpr const char* kNilUuid = "00000000-0000-0000-0000-000000000000";

std::string utf8(const QString& value) { return value.toStdString(); }
} // namespace

// ---- records -------------------------------------------------------------------------------

QString TreeRecords::newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The conditional binds looser than ||, so the whole test picks the status: 4 gives Normal, 3
// gives Abnormal.
int TreeRecords::channelItemStatus(std::int32_t value) {
    return value == 2 || value == 4 ? ItemStatus::Normal : ItemStatus::Abnormal;
}

int TreeRecords::deviceItemStatus(const Device::DeviceStatus& status) {
    return status.status == Device::Connected ? ItemStatus::Normal : ItemStatus::Abnormal;
}

// Hands out a borrowed pointer; the callers here test it for null and use it within one call
// without storing it.
QCoreServiceDatabase* TreeRecords::cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

BaseTreeItemInfo* TreeRecords::initItemInfo(BaseTreeItemInfo* info, const QString& uuid, ItemType::ItemType type,
                                            int status, const QString& displayName) {
    info->setUuid(uuid);
    info->setType(type);
    info->setItemStatus(status);
    info->setDisplayName(displayName);
    return info;
}

BaseTreeItemInfo* TreeRecords::makeItemInfo(QObject* owner, const QString& uuid, ItemType::ItemType type, int status,
                                            const QString& displayName) {
    return initItemInfo(new BaseTreeItemInfo(owner), uuid, type, status, displayName);
}

DeviceTreeItemInfo* TreeRecords::makeDeviceItemInfo(QObject* owner, const QString& uuid, ItemType::ItemType type,
                                                    int status, const QString& displayName, const QString& modelName,
                                                    const QString& deviceName, const QString& address, int channelNumber,
                                                    const QString& deviceUuid) {
    auto* info = new DeviceTreeItemInfo(owner);
    // The device payload passes as its base type, so both factories set the common values in one
    // place.
    initItemInfo(info, uuid, type, status, displayName);
    info->setModelName(modelName);
    info->setDeviceName(deviceName);
    info->setAddress(address);
    info->setChannelNumber(channelNumber);
    info->setDeviceUuid(deviceUuid);
    return info;
}

// Collects the groups that would have to be added, lowest first. For C below B below A at the top
// level, a start at C with no stop passes C, B and A and ends AtRoot; if `stop` accepts B, only C
// is passed and `at` is B. The chain holds pointers to `start` and into `groups`, so both have to
// outlive it.
ParentChain ParentChain::walk(const std::map<std::string, Core::Group>& groups, const Core::Group& start,
                              const std::function<bool(const std::string&)>& stop) {
    ParentChain chain;
    chain.passed.push_back(&start);
    // The start counts as seen, so a group that names itself as parent ends InLoop in the first
    // round.
    std::set<std::string> visited{start.groupID};
    while (true) {
        chain.at = chain.passed.back()->parentGroupID;
        if (chain.at == kNilUuid) {
            chain.end = AtRoot;
            return chain;
        }
        if (visited.count(chain.at) > 0) {
            chain.end = InLoop;
            return chain;
        }
        // Asked before the records are searched, so a parent that already has a node is enough
        // even when `groups` is empty.
        if (stop(chain.at)) {
            chain.end = AtStop;
            return chain;
        }
        const auto up = groups.find(chain.at);
        if (up == groups.end()) {
            chain.end = AtUnknown;
            return chain;
        }
        visited.insert(chain.at);
        // Elements of a std::map keep their address, so the stored pointer stays good while the
        // walk goes on.
        chain.passed.push_back(&up->second);
    }
}

// ---- building ------------------------------------------------------------------------------

GroupTreeBuilder::GroupTreeBuilder(BaseTreeModel& model, QMap<QString, TreeItemModel*>& index,
                                   TreeItemModel* const& categoryRoot, const char* owner, Trace trace, Hooks hooks)
    : m_model(model),
      m_index(index),
      m_categoryRoot(categoryRoot),
      m_owner(owner),
      m_trace(trace),
      m_hooks(std::move(hooks)) {}

template <typename... Args>
void GroupTreeBuilder::trace(fmt::format_string<Args...> format, Args&&... args) const {
    // qtCategory is a function that returns the category; null selects the application log. Only
    // the chosen branch forwards the arguments, so they are used once. noquote keeps Qt from
    // putting quotes around the finished line.
    if (m_trace.qtCategory) {
        // Formatted only when the category lets debug lines through.
        qCDebug(m_trace.qtCategory).noquote() << QString::fromStdString(fmt::format(format, std::forward<Args>(args)...));
    } else {
        VLOG_DEBUG(m_trace.tag, format, std::forward<Args>(args)...);
    }
}

// Puts the node into the tree in one of three ways, with silent taking precedence over staging.
// While staging under a showing root R, adding group A, then a channel below A, then group B holds
// back one entry, R with A and B; the channel is appended to A straight away, since no view knows
// A yet.
TreeItemModel* GroupTreeBuilder::addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info) {
    auto* node = new TreeItemModel(info, parentNode);
    if (m_silent) {
        parentNode->appendChild(node);
    } else if (m_staging) {
        if (m_heldNodes.contains(parentNode)) {
            parentNode->appendChild(node);  // comes in with its parent
        } else {
            const auto found = m_heldParents.constFind(parentNode);
            if (found == m_heldParents.constEnd()) {
                // The size before the append is the index the new entry will get: 0 for the first
                // parent, 1 for the second.
                m_heldParents.insert(parentNode, m_held.size());
                m_held.emplace_back(parentNode, QList<TreeItemModel*>{node});
            } else {
                m_held[found.value()].second.append(node);
            }
        }
        // Marks the node itself as held, so that its own children take the direct branch above.
        m_heldNodes.insert(node);
    } else {
        m_model.appendNode(parentNode, node);
    }
    // Filed at once, also while the node is held back, so that a channel finds its group in the
    // middle of a staged fill. QMap::insert replaces an entry with the same key, and the earlier
    // node could then no longer be found, so look the key up before adding.
    m_index.insert(info->uuid(), node);
    return node;
}

void GroupTreeBuilder::beginStaging() { m_staging = true; }

// Takes the held rows over and empties all staging state before the first insertion, so that a
// node added by a slot of the row signals goes the normal way instead of into a list that is being
// worked off.
void GroupTreeBuilder::endStaging() {
    m_staging = false;
    const auto held = std::move(m_held);
    // A moved-from vector has no guaranteed content; clear() makes it empty for the next staging.
    m_held.clear();
    m_heldParents.clear();
    m_heldNodes.clear();
    for (const auto& [parentNode, nodes] : held) {
        m_model.appendNodes(parentNode, nodes);
    }
}

void GroupTreeBuilder::fill(const Groups& groups, const Devices& devices, const Statuses& statuses,
                            const Mappings& mappings) {
    // Groups first, so that every mapped channel finds its group's node.
    for (const auto& entry : groups) {
        // The map runs in id order, so a child may come before its parent. addGroup then adds the
        // parent as well, and returns that same node when the loop gets to it.
        addGroup(entry.second, groups);
    }
    // Stands in for a device without a stored status: addChannels finds no channel status in it
    // and marks the channels Abnormal. Both sides of the conditional below are const lvalues, so
    // no status is copied.
    static const Device::DeviceStatus kNoStatus{};
    for (const auto& [deviceID, device] : devices) {
        const auto status = statuses.find(deviceID);
        addChannels(device, status != statuses.end() ? status->second : kNoStatus, mappings);
    }
}

TreeItemModel* GroupTreeBuilder::addGroup(const Core::Group& group, const Groups& groups) {
    const std::string& id = group.groupID;
    // An existing node is returned as it is, with its old name and place; changing those is the
    // work of updateGroup.
    if (TreeItemModel* existing = findNode(text(id))) {
        trace("AddTreeGroupItem - already added : {}, uuid : {}", group.name, id);
        return existing;
    }
    if (group.parentGroupID == kNilUuid) {
        trace("AddTreeGroupItem1 parentGroupID == emptyUuidString {}, uuid : {}, parent : {}", group.name, id,
                   group.parentGroupID);
    } else {
        trace("AddTreeGroupItem - has parent {}, uuid : {}, parent : {}", group.name, id, group.parentGroupID);
    }
    // Up to the first ancestor that has a node; a chain that loops or ends at an unknown group
    // is not half added.
    const ParentChain chain =
        ParentChain::walk(groups, group, [this](const std::string& up) { return findNode(text(up)) != nullptr; });
    if (chain.end == ParentChain::InLoop || chain.end == ParentChain::AtUnknown) {
        trace("AddTreeGroupItem - error {}, uuid : {} {} {}", group.name, id,
                   chain.end == ParentChain::InLoop ? "parent chain loops at" : "unknown parent", chain.at);
        return nullptr;
    }
    // After AtStop the stop test has already proved that this node exists. After AtRoot the lookup
    // uses the nil uuid, so a top-level group is added only when the index has a node under that
    // id.
    TreeItemModel* anchor = findNode(text(chain.at));
    if (!anchor) {
        return nullptr;
    }
    // `passed` runs from the group upwards, so it is read backwards to give each node its parent
    // first. With C, B and A passed, A goes below the anchor, B below A and C below B, and
    // `anchor` ends as the node of C.
    for (auto it = chain.passed.rbegin(); it != chain.passed.rend(); ++it) {
        anchor = addNode(anchor, TreeRecords::makeItemInfo(&m_model, text((*it)->groupID), ItemType::Group,
                                                           ItemStatus::Normal, text((*it)->name)));
    }
    return anchor;
}

void GroupTreeBuilder::updateGroup(const Core::Group& group) {
    const QString id = text(group.groupID);
    const QString name = text(group.name);
    trace("UpdateTreeGroupItem {}, GroupId : {}", group.name, group.groupID);
    TreeItemModel* node = findNode(id);
    if (!node) {
        return;
    }
    // A node without a parent item counts as having a different parent.
    const bool sameParent = node->parentItem() && node->parentItem()->getUuid() == text(group.parentGroupID);
    if (!sameParent) {
        TreeItemModel* newParent = findNode(text(group.parentGroupID));
        // An unknown new parent leaves the group where it is; so does one inside the group's
        // own subtree, which would cut the subtree off the tree.
        bool insideItself = false;
        // Climbs from the new parent to the top and looks for the group itself. If A holds B and a
        // save names B as the parent of A, the climb meets B, then A, and the move is dropped.
        // Naming A as its own parent is caught in the first step.
        for (TreeItemModel* up = newParent; up && !insideItself; up = up->parentItem()) {
            insideItself = up == node;
        }
        if (newParent && !insideItself) {
            trace("UpdateTreeGroupItem 1");
            // Unlinked first, so that the node is never a child of two parents at once. Its
            // subtree and index entries stay as they are.
            m_model.unlinkNode(node);
            trace("UpdateTreeGroupItem 2");
            m_model.appendNode(newParent, node);
            trace("UpdateTreeGroupItem 3");
        }
    }
    // One save may move and rename at once: the name follows the save either way.
    if (sameParent || node->getName() != name) {
        node->setName(name);
        m_hooks.renamed();
    }
}

// Null can come from a mapped group that addGroup turned down, such as one whose parent chain
// loops.
TreeItemModel* GroupTreeBuilder::placeFor(const std::string& key, const Mappings& mappings) const {
    const auto mapped = mappings.find(key);
    return mapped == mappings.end() ? m_categoryRoot : findNode(text(mapped->second));
}

void GroupTreeBuilder::addChannels(const Device::Device& device, const Device::DeviceStatus& status,
                                   const Mappings& mappings) {
    for (const auto& [channelID, channel] : device.channels) {
        if (!channel.use) {
            continue;
        }
        // The key that all channel lookups use: device "d1" and channel "3" give "d1_3".
        const std::string key = device.deviceID + "_" + channelID;
        TreeItemModel* parentNode = placeFor(key, mappings);
        if (!parentNode) {
            continue;
        }
        const auto channelStatus = status.channelStatuses.find(channelID);
        // A channel nobody has reported on starts as Abnormal until a status event changes it.
        const int itemStatus = channelStatus != status.channelStatuses.end()
                                   ? TreeRecords::channelItemStatus(channelStatus->second.status)
                                   : ItemStatus::Abnormal;
        const QString reported = text(channel.channelName);
        // The display name is the configured one, while the reported name fills both the model and
        // the device name. toInt gives channel number 0 for an id that is not a number.
        addNode(parentNode, TreeRecords::makeDeviceItemInfo(&m_model, text(key), ItemType::Camera, itemStatus,
                                                            text(channel.name), reported, reported,
                                                            text(device.connectInfo.host), text(channelID).toInt()));
    }
}

void GroupTreeBuilder::renameItem(const QString& key, const QString& name) {
    if (TreeItemModel* node = findNode(key)) {
        node->setName(name);
        m_hooks.renamed();
    }
}

// take() drops the key before the node goes, so no slot of the removal can look up a dying node.
// Only this one key is dropped, which suits a node without children; onRemoveGroups handles whole
// subtrees.
void GroupTreeBuilder::removeItem(const QString& key) {
    if (TreeItemModel* node = m_index.take(key)) {
        m_model.removeNode(node);
    }
}

// Takes the node and everything below it out of the index. It reads the nodes, so it has to run
// before the model removes them.
void GroupTreeBuilder::forgetSubtree(TreeItemModel* node) {
    const auto found = m_index.constFind(node->getUuid());
    // The entry goes only if it points to this very node; another node filed under the same key
    // stays findable.
    if (found != m_index.constEnd() && found.value() == node) {
        m_index.remove(node->getUuid());
    }
    for (TreeItemModel* child : node->children()) {
        forgetSubtree(child);
    }
}

// ---- service events ------------------------------------------------------------------------

bool GroupTreeBuilder::saveGroup(const Core::Group& group) {
    trace("{}::Event_SaveGroup()", m_owner);
    if (findNode(text(group.groupID))) {
        updateGroup(group);
        return false;
    }
    QCoreServiceDatabase* db = TreeRecords::cache();
    // A temporary map lives until the end of this statement, which covers the pointers the parent
    // walk keeps into it. Without a database the map is empty, and the group is added only if its
    // parent already has a node.
    addGroup(group, db ? db->GetGroups() : Groups{});
    return true;
}

void GroupTreeBuilder::saveChannels(const std::vector<Channel>& channels) {
    trace("{}::Event_SaveChannels()", m_owner);
    for (const auto& channel : channels) {
        const QString key = text(channel.deviceID + "_" + channel.channelID);
        // `use` is tested first, so a channel that is switched off loses its node even if the same
        // save renamed it. Removing a channel that has no node does nothing.
        if (!channel.use) {
            removeItem(key);
        } else if (findNode(key)) {
            renameItem(key, text(channel.name));
        } else {
            // How the new channel's node is made is left to the model behind the hook.
            m_hooks.addChannelToRoot(channel);
        }
    }
}

// The type id checked here is what makes the unchecked static_cast in as() valid, so a case has to
// call the handler that casts to the same event type. A group save has no case: the model calls
// saveGroup itself.
bool GroupTreeBuilder::handleEvent(const EventBase& event) {
    switch (event.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId:
        onDeviceStatus(event);
        return true;
    case Device::ChannelStatusEvent::TypeId:
        onChannelStatus(event);
        return true;
    case Core::RemoveDevicesEvent::TypeId:
        onRemoveDevices(event);
        return true;
    case Core::SaveChannelsEvent::TypeId:
        saveChannels(as<Core::SaveChannelsEvent>(event).channels);
        return true;
    case Core::RemoveGroupsEvent::TypeId:
        onRemoveGroups(event);
        return true;
    case Core::AddGroupMappingEvent::TypeId:
        onAddGroupMapping(event);
        return true;
    case Core::RemoveGroupMappingEvent::TypeId:
        onRemoveGroupMapping(event);
        return true;
    case Core::UpdateGroupMappingEvent::TypeId:
        onUpdateGroupMapping(event);
        return true;
    default:
        return false;
    }
}

void GroupTreeBuilder::onDeviceStatus(const EventBase& event) {
    const auto& ev = as<Device::DeviceStatusEvent>(event);
    trace("{}::Event_DeviceStatus deviceUuid {}", m_owner, ev.deviceID);
    // Only the channels listed in the event change; others of the device keep their status, and
    // listed ones without a node are skipped.
    for (const auto& [channelID, channelStatus] : ev.deviceStatus.channelStatuses) {
        const std::string key = ev.deviceID + "_" + channelID;
        if (TreeItemModel* node = findNode(text(key))) {
            const int status = TreeRecords::channelItemStatus(channelStatus.status);
            trace("{}::Event_DeviceStatus channelUuid [{}] status [{}]", m_owner, key, status);
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}

void GroupTreeBuilder::onChannelStatus(const EventBase& event) {
    for (const auto& entry : as<Device::ChannelStatusEvent>(event).channelStatuses) {
        const Device::ChannelStatus& channelStatus = entry.second;
        // The key comes from the ids inside the status record, not from the key of the map that
        // holds it.
        const std::string key = channelStatus.deviceID + "_" + channelStatus.channelID;
        if (TreeItemModel* node = findNode(text(key))) {
            const int status = TreeRecords::channelItemStatus(channelStatus.status);
            trace("Event_DeviceStatus channelUuid [{}] status [{}]", key, status);
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}

void GroupTreeBuilder::onRemoveDevices(const EventBase& event) {
    for (const auto& deviceID : as<Core::RemoveDevicesEvent>(event).deviceIDs) {
        // A device's channel keys are one range of the ordered index: "<device id>_...".
        const QString prefix = text(deviceID) + QLatin1Char('_');
        QStringList keys;
        // In key order, everything that starts with the prefix stands together from lowerBound on.
        // For device "d1" the prefix "d1_" takes "d1_1" and "d1_2" but not "d10_1", because the
        // underscore is part of it.
        for (auto it = m_index.lowerBound(prefix); it != m_index.end() && it.key().startsWith(prefix); ++it) {
            keys.append(it.key());
        }
        // The keys are gathered first because removeItem takes entries out of m_index, which would
        // invalidate the iterator of the loop above.
        for (const QString& key : keys) {
            removeItem(key);
        }
    }
}

void GroupTreeBuilder::onRemoveGroups(const EventBase& event) {
    trace("{}::Event_RemoveGroup()", m_owner);
    for (const auto& id : as<Core::RemoveGroupsEvent>(event).groupIDs) {
        if (TreeItemModel* node = findNode(text(id))) {
            // The index is cleared while the nodes still exist, and the channels below the group
            // go with it. If the event lists A and also B below A, the key of B is gone after A,
            // so the lookup of B gives null and it is skipped instead of being removed twice.
            forgetSubtree(node);
            m_model.removeNode(node);
        }
    }
}

void GroupTreeBuilder::onAddGroupMapping(const EventBase& event) {
    trace("{}::Event_AddGroupMapping()", m_owner);
    const auto& ev = as<Core::AddGroupMappingEvent>(event);
    TreeItemModel* groupNode = findNode(text(ev.groupID));
    // Without a node for the group the whole event is dropped, and mapped items stay where they
    // are.
    if (!groupNode) {
        return;
    }
    // May be null: items that already have a node are still moved, since only making a new node
    // needs the records.
    QCoreServiceDatabase* db = TreeRecords::cache();
    for (const auto& item : ev.items) {
        const QString id = text(item.id);
        if (TreeItemModel* node = findNode(id)) {
            trace("{}::Event_AddGroupMapping() move {}", m_owner, item.id);
            // From wherever it sits (a channel may have been filed elsewhere), so that it never
            // has two parents.
            m_model.moveNode(node, groupNode);
            continue;
        }
        trace("{}::Event_AddGroupMapping() add {}", m_owner, item.id);
        if (!id.contains(QLatin1Char('_'))) {
            continue;  // web pages are only moved, never made here
        }
        const QStringList parts = id.split(QLatin1Char('_'));
        // Exactly one underscore is accepted: "d1_3" gives device "d1" and channel "3", while
        // "d_1_3" splits into three parts and is skipped.
        if (parts.size() != 2) {
            trace("Event_AddGroupMapping() continue 1");
            continue;
        }
        const std::string deviceID = utf8(parts[0]);
        const std::string channelID = utf8(parts[1]);
        Device::Device device;
        Channel channel;
        Device::ChannelStatus channelStatus;
        // The null test comes first, so the lookups further down can use `db` without another
        // check.
        if (!db || !db->FindDevice(deviceID, device)) {
            trace("Event_AddGroupMapping() cannot find device : continue 2 {}", deviceID);
            continue;
        }
        if (!db->FindChannel(deviceID, channelID, channel)) {
            trace("Event_AddGroupMapping() cannot find channel : continue 2 {} {}", deviceID, channelID);
            continue;
        }
        if (!channel.use) {
            continue;  // an unused channel stays out of the tree, as in the fill and the channel saves
        }
        // Stricter than addChannels, which shows a channel without a status as Abnormal; here it
        // gets no node.
        if (!db->FindChannelStatus(deviceID, channelID, channelStatus)) {
            trace("Event_AddGroupMapping() cannot find channel status : continue 2 {} {}", deviceID,
                       channelID);
            continue;
        }
        const QString reported = text(channel.channelName);
        // `id` is already the device and channel key, so the node is filed under the same key that
        // the fill would use.
        addNode(groupNode, TreeRecords::makeDeviceItemInfo(&m_model, id, ItemType::Camera,
                                                           TreeRecords::channelItemStatus(channelStatus.status),
                                                           text(channel.name), reported, reported,
                                                           text(device.connectInfo.host), parts[1].toInt()));
        trace("Event_AddGroupMapping() END");
    }
}

void GroupTreeBuilder::onRemoveGroupMapping(const EventBase& event) {
    trace("{}::Event_RemoveGroupMapping()", m_owner);
    const auto& ev = as<Core::RemoveGroupMappingEvent>(event);
    TreeItemModel* groupNode = findNode(text(ev.groupID));
    if (!groupNode) {
        return;
    }
    for (const auto& itemID : ev.itemIDs) {
        TreeItemModel* node = findNode(text(itemID));
        if (!node) {
            continue;
        }
        // Only from the group the event names: an item filed elsewhere stays where it is.
        const int row = groupNode->indexOfChild(node);
        // Copied to a std::string for the trace lines, which format through fmt.
        const std::string name = utf8(node->getName());
        if (row < 0) {
            trace("{}::Event_RemoveGroupMapping() beginRemove continue {} {}", m_owner, name, row);
            continue;
        }
        trace("{}::Event_RemoveGroupMapping() beginRemove {} {}", m_owner, name, row);
        // The item is not deleted: the same node goes to the end of the category root's children,
        // so its index entry and its status stay valid.
        m_model.unlinkNode(node);
        trace("{}::Event_RemoveGroupMapping() unlinkResult {} {} true", m_owner, name, row);
        trace("{}::Event_RemoveGroupMapping() beginInsert {} {}", m_owner, name, m_categoryRoot->childCount());
        m_model.appendNode(m_categoryRoot, node);
    }
}

void GroupTreeBuilder::onUpdateGroupMapping(const EventBase& event) {
    trace("{}::Event_UpdateGroupMapping()", m_owner);
    const auto& ev = as<Core::UpdateGroupMappingEvent>(event);
    TreeItemModel* from = findNode(text(ev.fromGroupID));
    TreeItemModel* to = findNode(text(ev.toGroupID));
    // Both groups need a node; if either is missing, nothing moves.
    if (!from || !to) {
        return;
    }
    for (const auto& itemID : ev.itemIDs) {
        TreeItemModel* node = findNode(text(itemID));
        // Only items that really sit in the source group move.
        if (node && node->parentItem() == from) {
            // The same node changes parents, so the index needs no update.
            m_model.moveNode(node, to);
        }
    }
}
