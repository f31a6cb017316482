/*
 * Shows the core service's layouts as a tree, with camera, web page and local file rows under each
 * layout, and keeps it current from service events. m_treeItemModelMap finds a row by layout id or
 * item id, and m_resourceItemIdsMap leads from a channel, page or file to the items showing it, so
 * one change reaches all their rows. Sequences live in a branch and a map of their own. Grid edits
 * are mirrored into rows and view models, while edits made in the tree go out as saves or requests
 * and change the rows when the events arrive.
 */
#include "LayoutTreeModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MediaLayoutItemViewModel.h"

#include "ChannelKey.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include "GroupTreeBuilder.h"
#include "ViewerLogging.h"

#include <QDebug>

using namespace Vantora;
using ItemTypes = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

using TreeRecords::as;
using TreeRecords::cache;
using TreeRecords::channelItemStatus;
using TreeRecords::newUuid;

namespace {

QString q(const std::string& text) { return TreeRecords::text(text); }

// The row types that stand for an item of a layout and so carry an item id to compare.
bool isItemType(int type) {
    return type == ItemTypes::Camera || type == ItemTypes::WebPage || type == ItemTypes::LocalFile;
}

} // namespace

LayoutTreeModel::LayoutTreeModel(QObject* parent) : BaseTreeModel(parent) {
    qCDebug(lcModel) << "LayoutTreeModel()";
    m_roleNames[kDisplayRole] = "display";
    SetupCategoryTree();
    // Comes last because the handlers append to the layout and sequence root nodes, which have to
    // exist by then.
    TreeRecords::followServiceEvents(this, &LayoutTreeModel::coreServiceEventTriggered);
}

LayoutTreeModel::~LayoutTreeModel() {
    qCDebug(lcModel) << "~LayoutTreeModel()";
    // The maps hold bare pointers into the tree, so they are emptied before the nodes go.
    m_treeItemModelMap.clear();
    m_resourceItemIdsMap.clear();
    m_sequenceItemModelMap.clear();
    // The detached sequence branch is not reached from the top node.
    if (m_sequenceRootItem) {
        m_sequenceRootItem->releasePayloads();
        delete m_sequenceRootItem;
        m_sequenceRootItem = nullptr;
    }
    destroyTree();
}

void LayoutTreeModel::buildCategoryTree() {
    m_rootItem = new TreeItemModel(
        newTreeItemInfo(newUuid(), ItemTypes::MainRoot, ItemStatus::Normal, tr("Root"), QString()), nullptr);
    m_layoutRootItem = new TreeItemModel(
        newTreeItemInfo(newUuid(), ItemTypes::LayoutRoot, ItemStatus::Normal, tr("Layouts"), QString()), m_rootItem);
    // This node names the top node as its parent but is never appended to it. A walk down from the
    // top node therefore does not meet the sequences, and the branch has to be deleted separately.
    m_sequenceRootItem = new TreeItemModel(
        newTreeItemInfo(newUuid(), ItemTypes::SequenceRoot, ItemStatus::Normal, tr("Sequences"), QString()),
        m_rootItem);
    m_rootItem->appendChild(m_layoutRootItem);
}

void LayoutTreeModel::clear() {
    qCDebug(lcModel) << "LayoutTreeModel::clear()";
    resetCategoryTree();
}

// Drops every pointer this class keeps into the tree. The layout root is only set to null, not
// deleted, because it is a child of the top node.
void LayoutTreeModel::forgetTree() {
    m_treeItemModelMap.clear();
    m_resourceItemIdsMap.clear();
    m_sequenceItemModelMap.clear();
    // The detached sequence branch is not reached from the top node.
    delete m_sequenceRootItem;
    m_sequenceRootItem = nullptr;
    m_layoutRootItem = nullptr;
}

// Gives null for a null node and also for a node whose payload is of another class, such as a
// camera row.
LayoutTreeItemInfo* LayoutTreeModel::layoutInfo(TreeItemModel* node) const {
    return node ? qobject_cast<LayoutTreeItemInfo*>(node->getTreeItemInfo()) : nullptr;
}

// Item ids share the map with layout ids, so a found node must also be of the layout type. Callers
// take null to mean that the tree has no such layout.
LayoutTreeItemInfo* LayoutTreeModel::getLayoutItemInfo(QString layoutId) const {
    TreeItemModel* node = findNode(layoutId);
    if (!node || node->getItemType() != ItemTypes::Layout) {
        return nullptr;
    }
    return layoutInfo(node);
}

bool LayoutTreeModel::isShared(const QString& layoutId) const {
    QCoreServiceDatabase* db = cache();
    return db && db->IsSharedLayout(layoutId.toStdString());
}

// Layouts and sequence steps get the payload that holds a view model, and the static_casts in
// AddTreeLayoutItem and buildSequenceSteps depend on this choice. The itemId argument is not used
// on that branch; buildSequenceSteps sets a step's id itself.
BaseTreeItemInfo* LayoutTreeModel::newTreeItemInfo(const QString& uuid, ItemType type, int status,
                                                   const QString& displayName, const QString& itemId) {
    if (type == ItemTypes::Layout || type == ItemTypes::SequenceItem) {
        return TreeRecords::initItemInfo(new LayoutTreeItemInfo(this), uuid, type, status, displayName);
    }
    BaseTreeItemInfo* info = TreeRecords::makeItemInfo(this, uuid, type, status, displayName);
    info->setItemId(itemId);
    return info;
}

// Used for camera rows. The uuid is the channel's key and itemId the layout item's own id, so one
// channel can have rows in several layouts, or several in one layout, without the rows being
// confused.
DeviceTreeItemInfo* LayoutTreeModel::newTreeItemInfo(const QString& uuid, ItemType type, int status,
                                                     const QString& displayName, const QString& modelName,
                                                     const QString& deviceName, const QString& address,
                                                     int channelNumber, const QString& deviceUuid,
                                                     const QString& itemId) {
    DeviceTreeItemInfo* info = TreeRecords::makeDeviceItemInfo(this, uuid, type, status, displayName, modelName,
                                                               deviceName, address, channelNumber, deviceUuid);
    info->setItemId(itemId);
    return info;
}

// ---- building ------------------------------------------------------------------------------

void LayoutTreeModel::initializeTree() {
    qCDebug(lcModel) << "LayoutTreeModel::initializeTree()";
    QCoreServiceDatabase* db = cache();
    if (!db) {
        return;
    }
    addLayouts(db->GetLayouts());
    emit expandRoot();
}

// Takes its own copy of the map, since loading a layout needs a non-const object and an event
// hands out const ones.
void LayoutTreeModel::addLayouts(std::map<std::string, Core::Layout> layouts) {
    for (auto& entry : layouts) {
        AddTreeLayoutItem(entry.second);
    }
}

void LayoutTreeModel::AddTreeLayoutItem(Core::Layout& layout) {
    qCDebug(lcModel) << "LayoutTreeModel::AddTreeLayoutItem()";
    const QString id = q(layout.layoutID);
    // A layout that already has a row is left alone here; changes to it go through
    // UpdateTreeLayoutItem.
    if (m_treeItemModelMap.contains(id)) {
        return;
    }
    auto* info = static_cast<LayoutTreeItemInfo*>(
        newTreeItemInfo(id, ItemTypes::Layout, ItemStatus::Normal, q(layout.name), QString()));
    info->setLayout(layout);
    auto* node = new TreeItemModel(info, m_layoutRootItem);
    appendNode(m_layoutRootItem, node);
    // Has to be in the map before the items are added, because AddCameraItem and its siblings look
    // the layout node up there by id and add nothing when it is absent.
    m_treeItemModelMap.insert(id, node);
    for (Core::LayoutItem& item : layout.layoutItems) {
        addItemNode(layout, item);
    }
}

void LayoutTreeModel::addItemNode(Core::Layout& layout, Core::LayoutItem& item) {
    switch (item.itemType) {
    case 0:
        AddCameraItem(layout, item);
        break;
    case 1:
        AddWebageItem(layout, item);
        break;
    // Both types become the same kind of row, which needs only the path from the item.
    case 2:
    case 4:
        AddLocalFileItem(layout, item);
        break;
    default: // zoom targets have no row
        break;
    }
}

// Enters the row in both maps, so info must already have its item id. A channel shown by items I1
// and I2 gets one resource entry holding {I1, I2} and two entries in m_treeItemModelMap, one for
// each row.
void LayoutTreeModel::addItemNodeUnder(TreeItemModel* layoutNode, BaseTreeItemInfo* info) {
    auto* node = new TreeItemModel(info, layoutNode);
    appendNode(layoutNode, node);
    m_resourceItemIdsMap[info->uuid()].insert(info->itemId());
    m_treeItemModelMap.insert(info->itemId(), node);
}

// Undoes both entries made by addItemNodeUnder. It reads the ids from the node and its payload, so
// it must run before the node is removed. A resource whose last item goes keeps an empty set, over
// which the event handlers loop without effect.
void LayoutTreeModel::forgetItem(TreeItemModel* node) {
    const QString itemId = node->getTreeItemInfo()->itemId();
    m_treeItemModelMap.remove(itemId);
    auto ids = m_resourceItemIdsMap.find(node->getUuid());
    if (ids != m_resourceItemIdsMap.end()) {
        ids->remove(itemId);
    }
}

void LayoutTreeModel::removeItemNode(TreeItemModel* node) {
    forgetItem(node);
    removeNode(node);
}

// The overloads that take records unpack a stored item and call the string versions, which
// addLayoutItems also uses for items coming from a grid.
void LayoutTreeModel::AddCameraItem(Core::Layout& layout, Core::LayoutItem& item) {
    AddCameraItem(q(layout.layoutID), q(item.itemID), q(item.deviceID), q(item.channelID));
}

void LayoutTreeModel::AddWebageItem(Core::Layout& layout, Core::LayoutItem& item) {
    AddWebpageItem(q(layout.layoutID), q(item.itemID), q(item.webpageID));
}

void LayoutTreeModel::AddLocalFileItem(Core::Layout& layout, Core::LayoutItem& item) {
    AddLocalFileItem(q(layout.layoutID), q(item.itemID), q(item.localResource));
}

void LayoutTreeModel::AddCameraItem(const QString& layoutId, const QString& itemId, const QString& deviceId,
                                    const QString& channelId) {
    TreeItemModel* layoutNode = m_treeItemModelMap.value(layoutId, nullptr);
    if (!layoutNode) {
        qCDebug(lcModel) << "LayoutTreeModel::AddCameraItem LayoutID not contains " << layoutId;
        return;
    }
    qCDebug(lcModel) << "LayoutTreeModel::AddCameraItem LayoutID" << layoutId << ", ItemID" << itemId
                         << ", DeviceID" << deviceId << ", channelNumber" << channelId;
    QCoreServiceDatabase* db = cache();
    Device::Device device;
    Device::Device::Channel channel;
    Device::ChannelStatus status;
    // The row takes its host from the device, its name from the channel and its state from the
    // channel status, so an item lacking one of these records gets no row. Its id then stays out
    // of m_treeItemModelMap, and the next UpdateTreeLayoutItem tries to add it again.
    if (!db || !db->FindDevice(deviceId.toStdString(), device)) {
        qCDebug(lcModel) << "LayoutTreeModel::AddCameraItem cannot find device return " << deviceId;
        return;
    }
    if (!db->FindChannel(deviceId.toStdString(), channelId.toStdString(), channel)) {
        qCDebug(lcModel) << "LayoutTreeModel::AddCameraItem cannot find channel " << deviceId << channelId;
        return;
    }
    if (!db->FindChannelStatus(deviceId.toStdString(), channelId.toStdString(), status)) {
        qCDebug(lcModel) << "LayoutTreeModel::AddCameraItem cannot find devicestatus " << deviceId << channelId;
        return;
    }
    const QString reported = q(channel.channelName);
    // The joined key becomes the row's uuid and thereby its key in m_resourceItemIdsMap;
    // onChannelStatuses and onSaveChannels build the same key to find the row. A channel id that
    // is not a number gives channel number 0.
    addItemNodeUnder(layoutNode, newTreeItemInfo(Library::ChannelKey::join(deviceId, channelId), ItemTypes::Camera,
                                                 channelItemStatus(status.status), q(channel.name), reported, reported,
                                                 q(device.connectInfo.host), channelId.toInt(), deviceId, itemId));
}

void LayoutTreeModel::AddWebpageItem(const QString& layoutId, const QString& itemId, const QString& webpageId) {
    TreeItemModel* layoutNode = m_treeItemModelMap.value(layoutId, nullptr);
    if (!layoutNode) {
        qCDebug(lcModel) << "LayoutTreeModel::AddWebpageItem LayoutID not contains " << layoutId;
        return;
    }
    qCDebug(lcModel) << "LayoutTreeModel::AddWebpageItem LayoutID" << layoutId << ", ItemID" << itemId
                         << ", webpageId" << webpageId;
    QCoreServiceDatabase* db = cache();
    Core::Webpage webpage;
    // A page unknown to the cache gets no row. As with cameras, a later update of the layout tries
    // again.
    if (!db || !db->FindWebpage(webpageId.toStdString(), webpage)) {
        return;
    }
    addItemNodeUnder(layoutNode,
                     newTreeItemInfo(webpageId, ItemTypes::WebPage, ItemStatus::Normal, q(webpage.name), itemId));
}

void LayoutTreeModel::AddLocalFileItem(const QString& layoutId, const QString& itemId, const QString& fileUrl) {
    TreeItemModel* layoutNode = m_treeItemModelMap.value(layoutId, nullptr);
    if (!layoutNode) {
        qCDebug(lcModel) << "LayoutTreeModel::AddLocalFileItem LayoutID not contains " << layoutId;
        return;
    }
    qCDebug(lcModel) << "LayoutTreeModel::AddLocalFileItem LayoutID" << layoutId << ", ItemID" << itemId
                         << ", fileUrl" << fileUrl;
    const QString name = fileUrl.split(QLatin1Char('/')).last();
    addItemNodeUnder(layoutNode, newTreeItemInfo(fileUrl, ItemTypes::LocalFile, ItemStatus::Normal, name, itemId));
}

// Brings the rows in line with the stored layout by item id, first adding and then removing. With
// rows A and B and stored items B and C, C gets a row, A loses its row and B keeps its node. An
// item that stays is not rebuilt, even if other values of it have changed.
void LayoutTreeModel::UpdateTreeLayoutItem(Core::Layout& layout) {
    qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeLayoutItem()";
    TreeItemModel* layoutNode = m_treeItemModelMap.value(q(layout.layoutID), nullptr);
    if (!layoutNode) {
        return;
    }
    if (layoutNode->getName() != q(layout.name)) {
        layoutNode->setName(q(layout.name));
    }
    // Replaces the whole content of the reference view model, including edits not yet saved.
    // tabClosedWithoutSave relies on this.
    layoutInfo(layoutNode)->setLayout(layout);
    QSet<QString> current;
    for (Core::LayoutItem& item : layout.layoutItems) {
        const QString itemId = q(item.itemID);
        current.insert(itemId);
        qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeLayoutItem()" << itemId;
        if (!m_treeItemModelMap.contains(itemId)) {
            qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeLayoutItem() ADD " << itemId;
            addItemNode(layout, item);
        }
    }
    // Runs from the last row to the first, because a removal shifts only the rows behind it and
    // those still to be checked keep their numbers.
    for (int row = layoutNode->childCount() - 1; row >= 0; --row) {
        TreeItemModel* child = layoutNode->child(row);
        if (!isItemType(child->getItemType())) {
            continue;
        }
        const QString itemId = child->getTreeItemInfo()->itemId();
        if (!current.contains(itemId)) {
            qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeLayoutItem() DELETE uuid:" << child->getUuid()
                                 << ", itemId:" << itemId;
            removeItemNode(child);
        }
    }
    emit invalidate();
}

// ---- sequences -----------------------------------------------------------------------------

void LayoutTreeModel::appendSequenceNode(TreeItemModel* parentNode, TreeItemModel* node) {
    // Sequence nodes are linked to their parent directly, without the appendNode that layout rows
    // use, since their branch does not hang among the top node's children.
    node->setParentItem(parentNode);
    parentNode->appendChild(node);
}

void LayoutTreeModel::buildSequenceSteps(TreeItemModel* sequenceNode, const Core::SequenceLayout& sequence) {
    QCoreServiceDatabase* db = cache();
    for (const Core::SequenceLayoutItem& step : sequence.sequenceLayoutItems) {
        Core::Layout layout;
        // A step whose layout is not in the cache is left out, so a sequence may have fewer nodes
        // than it has steps. Without a cache it gets none.
        if (!db || !db->FindLayout(step.layoutID, layout)) {
            continue;
        }
        // The node's uuid is the layout's id, but it is entered in the map under the step's item
        // id. One layout can appear in several steps of a sequence, and its id alone would not
        // tell them apart.
        auto* info = static_cast<LayoutTreeItemInfo*>(
            newTreeItemInfo(q(layout.layoutID), ItemTypes::SequenceItem, ItemStatus::Normal, q(layout.name), QString()));
        info->setItemId(q(step.itemID));
        info->setLayout(layout);
        auto* node = new TreeItemModel(info, sequenceNode);
        appendSequenceNode(sequenceNode, node);
        m_sequenceItemModelMap.insert(q(step.itemID), node);
    }
}

// The step ids are read from the payloads, so the map entries are removed while the nodes are
// still there.
void LayoutTreeModel::removeSequenceSteps(TreeItemModel* sequenceNode) {
    for (TreeItemModel* step : sequenceNode->children()) {
        m_sequenceItemModelMap.remove(step->getTreeItemInfo()->itemId());
    }
    sequenceNode->removeAllChild();
}

void LayoutTreeModel::AddTreeSequenceItem(Core::SequenceLayout& sequence) {
    qCDebug(lcModel) << "LayoutTreeModel::AddTreeSequenceItem()";
    const QString id = q(sequence.sequenceLayoutID);
    if (m_sequenceItemModelMap.contains(id)) {
        qCDebug(lcModel) << "LayoutTreeModel::AddTreeSequenceItem() already added return";
        return;
    }
    auto* node = new TreeItemModel(
        newTreeItemInfo(id, ItemTypes::Sequence, ItemStatus::Normal, q(sequence.name), QString()), m_sequenceRootItem);
    appendSequenceNode(m_sequenceRootItem, node);
    // Sequence ids and step ids share this map. Code that wants a sequence has to check what it
    // found, as deleteItems does by type and onRemoveSequences by parent.
    m_sequenceItemModelMap.insert(id, node);
    buildSequenceSteps(node, sequence);
}

void LayoutTreeModel::UpdateTreeSequenceItem(Core::SequenceLayout& sequence) {
    qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeSequenceItem()";
    const QString id = q(sequence.sequenceLayoutID);
    TreeItemModel* node = m_sequenceItemModelMap.value(id, nullptr);
    if (!node) {
        qCDebug(lcModel) << "LayoutTreeModel::UpdateTreeSequenceItem() not contains - return" << id
                             << q(sequence.name);
        return;
    }
    node->setName(q(sequence.name));
    // Unlike layout rows, steps are not compared but built anew on every update, even when only
    // the name changed. Do not hold on to a step's node or view model across this call.
    removeSequenceSteps(node);
    buildSequenceSteps(node, sequence);
}

// ---- service events ------------------------------------------------------------------------

void LayoutTreeModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    // An event without data has no type to ask for and is dropped.
    if (!event || !event->eventData) {
        return;
    }
    const EventBase& e = *event->eventData;
    // The type id decides as which class the event is read, so a new case must hand the event to a
    // handler that reads it as exactly that class.
    switch (e.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId: {
        const auto& ev = as<Device::DeviceStatusEvent>(e);
        qCDebug(lcModel) << "LayoutTreeModel::Event_DeviceStatus deviceUuid " << q(ev.deviceID);
        onChannelStatuses("LayoutTreeModel::Event_DeviceStatus", ev.deviceStatus.channelStatuses);
        break;
    }
    case Device::ChannelStatusEvent::TypeId:
        onChannelStatuses("LayoutTreeModel::Event_ChannelStatus", as<Device::ChannelStatusEvent>(e).channelStatuses);
        break;
    case Core::FullInfoEvent::TypeId:
        onFullInfo(e);
        break;
    case Core::SaveLayoutEvent::TypeId:
        onSaveLayout(e);
        break;
    case Core::RemoveLayoutsEvent::TypeId:
        onRemoveLayouts(e);
        break;
    case Core::SaveSequenceLayoutEvent::TypeId:
        onSaveSequence(e);
        break;
    case Core::RemoveSequenceLayoutsEvent::TypeId:
        onRemoveSequences(e);
        break;
    case Core::SaveWebpageEvent::TypeId:
        onSaveWebpage(e);
        break;
    case Core::RemoveWebpagesEvent::TypeId:
        onRemoveWebpages(e);
        break;
    case Core::SaveChannelsEvent::TypeId:
        onSaveChannels(e);
        break;
    case Core::SaveLayoutsEvent::TypeId:
        onSaveLayouts(e);
        break;
    default:
        break;
    }
}

// Serves both status events, since a device's status also brings the statuses of its channels. The
// tag only tells the two apart in the log.
void LayoutTreeModel::onChannelStatuses(const char* tag, const std::map<std::string, Device::ChannelStatus>& statuses) {
    for (const auto& entry : statuses) {
        const Device::ChannelStatus& channelStatus = entry.second;
        const QString channelUuid = q(Library::ChannelKey::join(channelStatus.deviceID, channelStatus.channelID));
        // Many channels may be in no layout at all. Looking them up with constFind skips them
        // without leaving an empty entry behind, as operator[] would.
        const auto ids = m_resourceItemIdsMap.constFind(channelUuid);
        if (ids == m_resourceItemIdsMap.constEnd()) {
            continue;
        }
        const int status = channelItemStatus(channelStatus.status);
        for (const QString& itemId : *ids) {
            const auto found = m_treeItemModelMap.constFind(itemId);
            if (found == m_treeItemModelMap.constEnd()) {
                qCDebug(lcModel) << tag << "m_treeItemModelMap.contains() false " << itemId;
            } else if (!found.value()) {
                qCDebug(lcModel) << tag << "m_treeItemModelMap.contains() true nullptr " << itemId;
            } else {
                qCDebug(lcModel) << tag << "channelUuid [" << channelUuid << "] status [" << status << "]";
                found.value()->getTreeItemInfo()->setItemStatus(status);
            }
        }
    }
}

void LayoutTreeModel::onFullInfo(const EventBase& event) {
    const auto& ev = as<Core::FullInfoEvent>(event);
    qCDebug(lcModel) << "LayoutTreeModel::Event_FullInfo() Layout:" << ev.layouts.size()
                         << ", Sequence:" << ev.sequenceLayouts.size();
    // The snapshot adds what is missing; nodes already present stay as they are.
    addLayouts(ev.layouts);
    emit expandRoot();
}

void LayoutTreeModel::onSaveLayout(const EventBase& event) {
    qCDebug(lcModel) << "LayoutTreeModel::Event_SaveLayout";
    Core::Layout layout = as<Core::SaveLayoutEvent>(event).layout;
    const QString id = q(layout.layoutID);
    // The order of the tests matters: a layout that already has a row is updated whether or not it
    // is shared, and only a new one is kept out for being shared.
    if (m_treeItemModelMap.contains(id)) {
        UpdateTreeLayoutItem(layout);
    } else if (isShared(id)) {
        qCDebug(lcModel) << "LayoutTreeModel::Event_SaveLayout SharedLayout return" << id;
    } else {
        AddTreeLayoutItem(layout);
        emit layoutAdded();
    }
}

// Treats each layout of the batch as onSaveLayout does, except that no layoutAdded is emitted for
// the new ones.
void LayoutTreeModel::onSaveLayouts(const EventBase& event) {
    qCDebug(lcModel) << "LayoutTreeModel::Event_SaveLayouts";
    std::map<std::string, Core::Layout> layouts = as<Core::SaveLayoutsEvent>(event).layouts;
    for (auto& entry : layouts) {
        const QString id = q(entry.first);
        if (m_treeItemModelMap.contains(id)) {
            UpdateTreeLayoutItem(entry.second);
        } else if (isShared(id)) {
            qCDebug(lcModel) << "LayoutTreeModel::Event_SaveLayouts SharedLayout continue" << id;
        } else {
            AddTreeLayoutItem(entry.second);
        }
    }
}

void LayoutTreeModel::onRemoveLayouts(const EventBase& event) {
    for (const std::string& id : as<Core::RemoveLayoutsEvent>(event).layoutIDs) {
        TreeItemModel* layoutNode = m_treeItemModelMap.value(q(id), nullptr);
        // The id could also be that of an item, as both kinds are in the map; only layouts are
        // removed here.
        if (!layoutNode || layoutNode->getItemType() != ItemTypes::Layout) {
            continue;
        }
        m_treeItemModelMap.remove(q(id));
        // The items' entries have to leave both maps before the layout goes with its rows.
        // Otherwise a later status or name event would follow them to nodes that no longer exist.
        for (TreeItemModel* child : layoutNode->children()) {
            forgetItem(child);
        }
        removeNode(layoutNode);
    }
}

void LayoutTreeModel::onSaveSequence(const EventBase& event) {
    qCDebug(lcModel) << "LayoutTreeModel::Event_SaveSequenceLayout";
    Core::SequenceLayout sequence = as<Core::SaveSequenceLayoutEvent>(event).sequenceLayout;
    if (m_sequenceItemModelMap.contains(q(sequence.sequenceLayoutID))) {
        UpdateTreeSequenceItem(sequence);
    } else {
        AddTreeSequenceItem(sequence);
    }
}

void LayoutTreeModel::onRemoveSequences(const EventBase& event) {
    for (const std::string& id : as<Core::RemoveSequenceLayoutsEvent>(event).sequenceLayoutIDs) {
        TreeItemModel* node = m_sequenceItemModelMap.value(q(id), nullptr);
        // A step's parent is its sequence, not the sequence root, so this lets only sequences
        // through.
        if (!node || node->parentItem() != m_sequenceRootItem) {
            continue;
        }
        // The steps' map entries point below this node, so they are cleared before it is removed.
        removeSequenceSteps(node);
        m_sequenceItemModelMap.remove(q(id));
        m_sequenceRootItem->removeChild(node->row());
    }
}

void LayoutTreeModel::onSaveWebpage(const EventBase& event) {
    const auto& webpage = as<Core::SaveWebpageEvent>(event).webpage;
    const auto ids = m_resourceItemIdsMap.constFind(q(webpage.webpageID));
    // A page can stand in several layouts, and each of its rows takes the new name. A page in no
    // layout renames nothing, but invalidate is still emitted below.
    if (ids != m_resourceItemIdsMap.constEnd()) {
        for (const QString& itemId : *ids) {
            if (TreeItemModel* node = findNode(itemId)) {
                node->setName(q(webpage.name));
            }
        }
    }
    emit invalidate();
}

void LayoutTreeModel::onRemoveWebpages(const EventBase& event) {
    qCDebug(lcModel) << "LayoutTreeModel::Event_RemoveWebpage()";
    for (const std::string& id : as<Core::RemoveWebpagesEvent>(event).webpageIDs) {
        const QString webpageId = q(id);
        qCDebug(lcModel) << "LayoutTreeModel::Event_RemoveWebpage() webpageId:" << webpageId;
        if (!m_resourceItemIdsMap.contains(webpageId)) {
            continue;
        }
        // Taking the whole set out clears the resource entry in one go and gives the loop a copy
        // that nothing else changes. Each item's own entry is taken below, so forgetItem is not
        // needed here.
        const QSet<QString> itemIds = m_resourceItemIdsMap.take(webpageId);
        for (const QString& itemId : itemIds) {
            qCDebug(lcModel) << "LayoutTreeModel::Event_RemoveWebpage() itemId:" << itemId;
            if (TreeItemModel* node = m_treeItemModelMap.take(itemId)) {
                removeNode(node);
            }
        }
    }
    emit invalidate();
}

void LayoutTreeModel::onSaveChannels(const EventBase& event) {
    qCDebug(lcModel) << "LayoutTreeModel::Event_SaveChannels()";
    for (const auto& channel : as<Core::SaveChannelsEvent>(event).channels) {
        // A channel that is not in use is passed over, and its rows keep the name they have.
        if (!channel.use) {
            continue;
        }
        const QString key = q(Library::ChannelKey::join(channel.deviceID, channel.channelID));
        const auto ids = m_resourceItemIdsMap.constFind(key);
        if (ids == m_resourceItemIdsMap.constEnd()) {
            continue;
        }
        for (const QString& itemId : *ids) {
            qCDebug(lcModel) << "LayoutTreeModel::Event_SaveChannels() itemId:" << itemId;
            if (TreeItemModel* node = findNode(itemId)) {
                node->setName(q(channel.name));
            }
        }
    }
    emit invalidate();
}

// ---- edits mirrored from the grids -----------------------------------------------------------

void LayoutTreeModel::addLayoutItems(QString layoutId, QList<QVariant> items) {
    qCDebug(lcModel) << "LayoutTreeModel::addLayoutItem" << layoutId;
    LayoutTreeItemInfo* info = getLayoutItemInfo(layoutId);
    if (!info) {
        qCDebug(lcModel) << "LayoutTreeModel::addLayoutItem not contains return " << layoutId;
        return;
    }
    for (const QVariant& value : qAsConst(items)) {
        auto* item = qobject_cast<MediaLayoutItemViewModel*>(value.value<QObject*>());
        // An object of another class is passed over, and so is an item that already has a row, so
        // repeating the call adds no second row.
        if (!item || m_treeItemModelMap.contains(item->itemId())) {
            continue;
        }
        switch (item->itemType()) {
        case MediaLayoutItemViewModel::Camera:
            AddCameraItem(layoutId, item->itemId(), item->deviceId(), item->channelId());
            break;
        case MediaLayoutItemViewModel::LocalResource:
        case MediaLayoutItemViewModel::Image:
            AddLocalFileItem(layoutId, item->itemId(), item->localResource().toString());
            break;
        case MediaLayoutItemViewModel::Webpage:
            AddWebpageItem(layoutId, item->itemId(), item->webPageId());
            break;
        default:
            break;
        }
    }
    // The view model gets the full list, including items that received no row above, for example a
    // camera whose device is not in the cache.
    info->layoutViewModel()->syncAddedItems(items);
}

void LayoutTreeModel::removeLayoutItems(QString layoutId, const QStringList& itemIds) {
    LayoutTreeItemInfo* info = getLayoutItemInfo(layoutId);
    if (!info) {
        qCDebug(lcModel) << "LayoutTreeModel::removeLayoutItem not contains return " << layoutId;
        return;
    }
    TreeItemModel* layoutNode = findNode(layoutId);
    for (const QString& itemId : qAsConst(itemIds)) {
        TreeItemModel* node = findNode(itemId);
        // Only this layout's own rows: an id of another layout's item is not ours to drop.
        if (node && node->parentItem() == layoutNode) {
            removeItemNode(node);
        }
    }
    // All ids are passed on, also those without a row, such as zoom targets, because the view
    // model has to lose these items too.
    info->layoutViewModel()->syncRemovedItems(itemIds);
}

// Only the reference view model follows such a change; no row is added, removed or renamed.
void LayoutTreeModel::updateLayoutItems(QString layoutId, QList<QVariant> items) {
    if (LayoutTreeItemInfo* info = getLayoutItemInfo(layoutId)) {
        info->layoutViewModel()->syncUpdatedItems(items);
    }
}

void LayoutTreeModel::updateLayoutProperty(QString layoutId, QVariant layoutModel) {
    LayoutTreeItemInfo* info = getLayoutItemInfo(layoutId);
    // The cast gives null for an empty variant or an object of another class, and then nothing is
    // copied.
    auto* model = qobject_cast<MediaLayoutViewModel*>(layoutModel.value<QObject*>());
    if (info && model) {
        info->layoutViewModel()->syncPropertyUpdatdLayout(model);
    }
}

// Takes back edits that were mirrored from a grid but not saved, by running the stored layout
// through the normal update. If A and B are stored and the grid dropped A and added C, A gets a
// row again, C loses its row and the view model is reloaded. An id the tree or the cache does not
// know is skipped.
void LayoutTreeModel::tabClosedWithoutSave(const QStringList& layoutIds) {
    qCDebug(lcModel) << "LayoutTreeModel::tabClosedWithoutSave()";
    QCoreServiceDatabase* db = cache();
    if (!db) {
        return;
    }
    for (const QString& layoutId : qAsConst(layoutIds)) {
        Core::Layout layout;
        if (getLayoutItemInfo(layoutId) && db->FindLayout(layoutId.toStdString(), layout)) {
            UpdateTreeLayoutItem(layout);
        }
    }
}

// ---- edits from the tree ----------------------------------------------------------------------

void LayoutTreeModel::dropSource(const QString& layoutId, DragItemListModel* source) {
    qCDebug(lcModel) << "LayoutTreeModel::dropSource()";
    LayoutTreeItemInfo* info = getLayoutItemInfo(layoutId);
    if (!info || !source) {
        return;
    }
    // Collects each uuid once, so a source dragged twice is added once, with the type of its first
    // entry. The map is sorted, so items are added in the order of their uuids and not in that of
    // the drag.
    QMap<QString, int> dropped;
    for (const DragItemModel* item : source->itemList()) {
        if (item && !dropped.contains(item->uuid())) {
            dropped.insert(item->uuid(), item->itemType());
        }
    }
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it) {
        const QString& uuid = it.key();
        qCDebug(lcModel) << "LayoutTreeModel::dropSource" << uuid << it.value();
        switch (it.value()) {
        case ItemTypes::Camera: {
            qCDebug(lcModel) << "LayoutTreeModel::dropSource Camera";
            // A camera's uuid is the joined key of device and channel, which is taken apart again
            // here. A text that does not parse adds nothing, and the other dropped items go on.
            const Library::ChannelKey key = Library::ChannelKey::parse(uuid);
            if (key.isValid()) {
                info->addCamera(key.deviceId(), key.channelId());
            }
            break;
        }
        case ItemTypes::WebPage:
            qCDebug(lcModel) << "LayoutTreeModel::dropSource WebPage";
            info->addWebpage(uuid);
            break;
        case ItemTypes::LocalFile:
            qCDebug(lcModel) << "LayoutTreeModel::dropSource LocalFile";
            info->addLocalfile(uuid);
            break;
        default:
            break;
        }
    }
    // One save covers everything dropped. No rows are created here: UpdateTreeLayoutItem adds them
    // when a save event brings the layout.
    info->saveLayout();
}

// Takes ids joined by colons and sorts them into layouts, items by layout, and sequences before
// the first request goes out. With "L1:I1:I2", where I1 lies in L1 and I2 in L2, L1 is removed, I1
// is skipped because its layout goes anyway, and I2 is taken out of L2, which is then saved.
// Shared layouts and their items are left alone.
void LayoutTreeModel::deleteItems(QString keys) {
    const QStringList parts = keys.split(QLatin1Char(':'));
    // Lets an item find its layout among the keys wherever it stands in the text, before or after
    // the item.
    const QSet<QString> all(parts.cbegin(), parts.cend());
    QStringList layouts;
    QMap<QString, QStringList> items;
    QStringList sequences;
    for (const QString& key : parts) {
        if (key.isEmpty()) {
            continue; // an empty key names nothing
        }
        TreeItemModel* node = findNode(key);
        if (node && node->getItemType() == ItemTypes::Layout) {
            if (!isShared(key) && !layouts.contains(key)) {
                layouts.append(key);
            }
        } else if (node && node->parentItem() && node->parentItem()->getItemType() == ItemTypes::Layout) {
            const QString parentId = node->parentItem()->getUuid();
            if (!isShared(parentId) && !all.contains(parentId) && !items[parentId].contains(key)) {
                items[parentId].append(key);
            }
        } else if (!node) {
            // Sequences are not in the layout map, so they are looked up only once that search has
            // failed. The id of a single step is refused by the type test.
            TreeItemModel* sequence = findSequenceNode(key);
            if (sequence && sequence->getItemType() == ItemTypes::Sequence && !sequences.contains(key)) {
                sequences.append(key);
            }
        }
    }
    for (const QString& id : qAsConst(layouts)) {
        Request_RemoveLayout(id);
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.value().isEmpty()) {
            continue;
        }
        LayoutTreeItemInfo* info = getLayoutItemInfo(it.key());
        for (const QString& itemId : it.value()) {
            // All of a layout's items are taken out first, so that one save afterwards covers them
            // together.
            info->removeItem(itemId);
        }
        info->saveLayout();
    }
    for (const QString& id : qAsConst(sequences)) {
        Request_RemoveSequenceLayout(id);
    }
}

void LayoutTreeModel::changeDisplayName(QString uuid, int itemType, QString name) {
    qCDebug(lcModel) << "LayoutTreeModel::changeDisplayName uuid:" << uuid << ", itemType:" << itemType
                         << ", name:" << name;
    // Only layouts can be renamed through this model; a call for another type does nothing.
    if (itemType != ItemTypes::Layout) {
        return;
    }
    QCoreServiceDatabase* db = cache();
    Core::Layout layout;
    if (!db || !db->FindLayout(uuid.toStdString(), layout)) {
        return;
    }
    // The stored items go under the new name; unsaved edits of the reference view model are
    // discarded when the save event reloads it.
    layout.name = name.toStdString();
    for (Core::LayoutItem& item : layout.layoutItems) {
        if (item.itemType < 0 || item.itemType > 4) {
            // The store takes no type it does not know: such an item goes as a layout's view
            // model writes it, with the record's default type.
            MediaLayoutItemViewModel unknown;
            unknown.fromCoreServiceLayoutItem(item);
            item = unknown.toCoreServiceLayoutItem();
        }
    }
    // The row is not renamed here. UpdateTreeLayoutItem does that when the save event arrives, so
    // the tree shows the old name until then and keeps it if the request fails.
    Request_UpdateLayout(layout);
}

// Sends a layout without items under a fresh id to be saved. It makes no row itself: onSaveLayout
// adds the row and emits layoutAdded when the service reports the new layout.
void LayoutTreeModel::makeNewLayout() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = cache();
    if (!bridge || !db) {
        return;
    }
    Core::User user;
    db->GetLoginUser(user);
    auto request = std::make_shared<Core::SaveLayoutRequest>();
    Core::Layout& layout = request->layout;
    layout.layoutID = newUuid().toStdString();
    layout.userName = user.loginID;
    layout.name = "Layout";
    layout.isLocked = false;
    // A width of 160 to a height of 90 gives the cells a 16:9 shape.
    layout.cellWidth = 160.0f;
    layout.cellHeight = 90.0f;
    layout.cellSpacing = 0.0f;
    layout.fillMode = 0;
    layout.profile = 0;
    qCDebug(lcModel) << "LayoutTreeModel::makeNewLayout - User" << q(user.loginID) << user.userType;
    // The callback captures its own copy of the name, because the reply may come after this
    // function has returned.
    const QString name = q(layout.name);
    bridge->RequestToCoreService(&Core::ICoreService::SaveLayout, this, request, [name](const QCoreServiceReplyPtr& reply) {
        // No reply, a reply without data and a reply marked as failed all count as failure. The
        // outcome is only logged; the tree changes through events.
        if (!reply || !reply->responseData || reply->responseData->isFailed()) {
            qCDebug(lcModel) << "LayoutTreeModel::makeNewLayout - RequestToCoreService : add fail " << name;
        } else {
            qCDebug(lcModel) << "LayoutTreeModel::makeNewLayout - RequestToCoreService : add success " << name;
        }
    });
}

// The request gets its own copy of the layout, so the caller's object may go away as soon as this
// returns.
void LayoutTreeModel::Request_UpdateLayout(Core::Layout& layout) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Core::SaveLayoutRequest>();
    request->layout = layout;
    bridge->RequestToCoreService(&Core::ICoreService::SaveLayout, this, request, [](const QCoreServiceReplyPtr& reply) {
        if (!reply || !reply->responseData || reply->responseData->isFailed()) {
            qCDebug(lcModel) << "LayoutTreeModel::Request_UpdateLayout fail";
        } else {
            qCDebug(lcModel) << "LayoutTreeModel::Request_UpdateLayout success";
        }
    });
}

// The request takes a list of ids but is sent with just one, so each layout succeeds or fails
// separately. Its row stays until onRemoveLayouts handles the event.
void LayoutTreeModel::Request_RemoveLayout(const QString& layoutId) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Core::RemoveLayoutsRequest>();
    request->layoutIDs = {layoutId.toStdString()};
    bridge->RequestToCoreService(&Core::ICoreService::RemoveLayouts, this, request,
                                 [layoutId](const QCoreServiceReplyPtr& reply) {
        if (!reply || !reply->responseData || reply->responseData->isFailed()) {
            qCDebug(lcModel) << "LayoutTreeModel::Request_RemoveLayout - RequestToCoreService : delete fail " << layoutId;
        } else {
            qCDebug(lcModel) << "LayoutTreeModel::Request_RemoveLayout - RequestToCoreService : delete success "
                                 << layoutId;
        }
    });
}

// Works like Request_RemoveLayout for one sequence; its node and steps go in onRemoveSequences.
void LayoutTreeModel::Request_RemoveSequenceLayout(const QString& sequenceId) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Core::RemoveSequenceLayoutsRequest>();
    request->sequenceLayoutIDs = {sequenceId.toStdString()};
    bridge->RequestToCoreService(&Core::ICoreService::RemoveSequenceLayouts, this, request,
                                 [sequenceId](const QCoreServiceReplyPtr& reply) {
        if (!reply || !reply->responseData || reply->responseData->isFailed()) {
            qCDebug(lcModel) << "LayoutTreeModel::Request_RemoveSequenceLayout - RequestToCoreService : delete fail "
                                 << sequenceId;
        } else {
            qCDebug(lcModel) << "LayoutTreeModel::Request_RemoveSequenceLayout - RequestToCoreService : delete success "
                                 << sequenceId;
        }
    });
}
