/*
 * Keeps one tree of groups, camera channels, web pages and local files in step with the service. A
 * full snapshot, from the cache or a full-information event, goes through fill(); later events go
 * through coreServiceEventTriggered(), which handles web pages here and passes the rest to
 * m_groups. Both sides share the node map, keyed by id, and the resource root node, so the
 * category tree has to exist before anything is added. Channels use a key joined from device id
 * and channel id, and adding, renaming and removing must all use the same form.
 */
#include "ResourceTreeModel.h"

#include "QCoreServiceDatabase.h"

#include "ServiceEvents.h"

#include "ViewerLogging.h"

#include "Export/FileWriteManager.h"

#include <QDebug>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

const QString ResourceTreeModel::kEmptyUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

using TreeRecords::as;

namespace {
QString q(const std::string& text) { return TreeRecords::text(text); }
} // namespace

// m_groups is handed the node map and the resource root pointer, so keep both declared ahead of it
// in the class: members are initialised in declaration order. Its two callbacks let the builder
// emit invalidate() and place a channel at the top of the resource category through this model.
ResourceTreeModel::ResourceTreeModel(QObject* parent)
    : BaseTreeModel(parent),
      m_groups(*this, m_treeItemModelMap, m_resourceRootItem, "ResourceTreeModel", {lcModel, "[ResourceTreeModel] "},
               {[this] { emit invalidate(); },
                [this](const Device::Device::Channel& channel) { AddTreeChannelItemToRoot(channel); }}) {
    qCDebug(lcModel) << "ResourceTreeModel()";
    m_roleNames[kDisplayRole] = "display";
    // Runs in the constructor body, when the base and m_groups are already built, so virtual calls
    // reach this class's buildCategoryTree() and forgetTree().
    setupCategoryTree();
    TreeRecords::followServiceEvents(this, &ResourceTreeModel::coreServiceEventTriggered);
    // Queued, so onEndExport() runs later from this object's event loop and not inside the export
    // manager's emit.
    connect(Media::FileWriteManager::getInstance(), &Media::FileWriteManager::endExport, this,
            &ResourceTreeModel::onEndExport, Qt::QueuedConnection);
}

ResourceTreeModel::~ResourceTreeModel() {
    qCDebug(lcModel) << "~ResourceTreeModel()";
    // The map holds plain pointers into the tree, so clearing it deletes no node; it goes first so
    // that no key leads to a node being destroyed. Calling destroyTree() here, not from the base
    // destructor, means virtual calls still reach this class.
    m_treeItemModelMap.clear();
    destroyTree();
}

void ResourceTreeModel::buildCategoryTree() {
    m_rootItem = new TreeItemModel(
        newTreeItemInfo(TreeRecords::newUuid(), ItemType::MainRoot, ItemStatus::Normal, tr("Root")), nullptr);
    m_resourceRootItem = new TreeItemModel(
        newTreeItemInfo(kEmptyUuid, ItemType::ResourceRoot, ItemStatus::Normal, tr("Root")), m_rootItem);
    // This category gets a new uuid at each build and is not entered in the map, so reach it
    // through localFileRoot(), not findNode().
    m_localFileRootItem = new TreeItemModel(
        newTreeItemInfo(TreeRecords::newUuid(), ItemType::LocalFileRoot, ItemStatus::Normal, tr("Local Files")),
        m_rootItem);
    m_rootItem->appendChild(m_resourceRootItem);
    // Top-level groups name the nil uuid as their parent; this entry lets that id resolve like any
    // other group id.
    m_treeItemModelMap.insert(kEmptyUuid, m_resourceRootItem);
    m_rootItem->appendChild(m_localFileRootItem);
}

// Drops the pointers without deleting nodes. Any node pointer added to this class must be reset
// here too, or it would dangle after a reset.
void ResourceTreeModel::forgetTree() {
    m_treeItemModelMap.clear();
    m_resourceRootItem = nullptr;
    m_localFileRootItem = nullptr;
}

void ResourceTreeModel::clear() {
    qCDebug(lcModel) << "ResourceTreeModel::clear()";
    resetCategoryTree();
}

BaseTreeItemInfo* ResourceTreeModel::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                     const QString& displayName) {
    return TreeRecords::makeItemInfo(this, uuid, type, status, displayName);
}

DeviceTreeItemInfo* ResourceTreeModel::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                       const QString& displayName, const QString& modelName,
                                                       const QString& deviceName, const QString& address,
                                                       int channelNumber, const QString& deviceUuid) {
    return TreeRecords::makeDeviceItemInfo(this, uuid, type, status, displayName, modelName, deviceName, address,
                                           channelNumber, deviceUuid);
}

// Goes through m_groups instead of appending to the parent directly, so web pages added during
// fill() pass through the object that does the staging.
void ResourceTreeModel::addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info) { m_groups.addNode(parentNode, info); }

// ---- building ------------------------------------------------------------------------------

void ResourceTreeModel::initializeTree() {
    qCDebug(lcModel) << "ResourceTreeModel::initializeTree()";
    QCoreServiceDatabase* db = TreeRecords::cache();
    // Without a cache the tree stays as it is and expandRoot() is not emitted.
    if (!db) {
        return;
    }
    fill(db->GetGroups(), db->GetDevices(), db->GetDevicesStatus(), db->GetWebpages(), db->GetChannelGroupMappings());
}

void ResourceTreeModel::fill(const Groups& groups, const std::map<std::string, Device::Device>& devices,
                             const std::map<std::string, Device::DeviceStatus>& statuses,
                             const std::map<std::string, Core::Webpage>& webpages, const Mappings& mappings) {
    // Groups are filled before web pages because placeFor() needs a page's mapped group to be in
    // place. Both steps stay between beginStaging() and endStaging().
    m_groups.beginStaging();
    m_groups.fill(groups, devices, statuses, mappings);
    for (const auto& entry : webpages) {
        addWebpage(entry.second, mappings);
    }
    m_groups.endStaging();
    // Local files are in none of the arguments, so they are loaded separately, before the view is
    // told to expand.
    reloadFileItems();
    emit expandRoot();
}

TreeItemModel* ResourceTreeModel::AddTreeGroupItem(const Core::Group& group) {
    QCoreServiceDatabase* db = TreeRecords::cache();
    return m_groups.addGroup(group, db ? db->GetGroups() : Groups{});
}

void ResourceTreeModel::AddTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    QCoreServiceDatabase* db = TreeRecords::cache();
    m_groups.addChannels(device, status, db ? db->GetChannelGroupMappings() : Mappings{});
}

void ResourceTreeModel::AddTreeWebpageItem(const Core::Webpage& webpage) {
    QCoreServiceDatabase* db = TreeRecords::cache();
    addWebpage(webpage, db ? db->GetChannelGroupMappings() : Mappings{});
}

void ResourceTreeModel::addWebpage(const Core::Webpage& webpage, const Mappings& mappings) {
    // A null place means the page is skipped without an error.
    if (TreeItemModel* parentNode = m_groups.placeFor(webpage.webpageID, mappings)) {
        addNode(parentNode, newTreeItemInfo(q(webpage.webpageID), ItemType::WebPage, ItemStatus::Normal, q(webpage.name)));
    }
}

void ResourceTreeModel::AddTreeChannelItemToRoot(const Device::Device::Channel& channel) {
    // With no cache these stay default-constructed, and the channel is still added, with empty
    // device details.
    Device::Device device;
    Device::DeviceStatus status;
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        db->FindDevice(channel.deviceID, device);
        db->FindDeviceStatus(channel.deviceID, status);
    }
    // Device "d1" with channel "2" gives the key "d1_2" and channel number 2. A channel id that is
    // not a number gives 0, since toInt() returns 0 on failure.
    addNode(m_resourceRootItem,
            newTreeItemInfo(q(channel.deviceID + "_" + channel.channelID), ItemType::Camera,
                            TreeRecords::deviceItemStatus(status), q(channel.name), q(device.model),
                            q(device.deviceName), q(device.connectInfo.host), q(channel.channelID).toInt(), QString()));
}

// ---- changing ------------------------------------------------------------------------------

void ResourceTreeModel::UpdateTreeGroupItem(const Core::Group& group) { m_groups.updateGroup(group); }

void ResourceTreeModel::UpdateTreeChannelItem(const Device::Device::Channel& channel) {
    m_groups.renameItem(q(channel.deviceID + "_" + channel.channelID), q(channel.name));
}

void ResourceTreeModel::UpdateTreeWebpageItem(const Core::Webpage& webpage) {
    m_groups.renameItem(q(webpage.webpageID), q(webpage.name));
}

void ResourceTreeModel::RemoveTreeChannelItem(const QString& key) { m_groups.removeItem(key); }

// ---- service events ------------------------------------------------------------------------

void ResourceTreeModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    const EventBase& e = *event->eventData;
    // Each as<>() cast relies on the type id matched by its case, so the two must name the same
    // event type.
    switch (e.EventTypeId()) {
    case Core::FullInfoEvent::TypeId:
        onFullInfo(e);
        break;
    case Core::SaveWebpageEvent::TypeId:
        onSaveWebpage(e);
        break;
    case Core::RemoveWebpagesEvent::TypeId:
        onRemoveWebpages(e);
        break;
    case Core::SaveGroupEvent::TypeId:
        // Handled apart from the default branch because a true result from saveGroup() must also
        // emit expandSelectedIndex().
        if (m_groups.saveGroup(as<Core::SaveGroupEvent>(e).group)) {
            emit expandSelectedIndex();
        }
        break;
    default:
        m_groups.handleEvent(e);
        break;
    }
}

void ResourceTreeModel::onFullInfo(const EventBase& event) {
    const auto& ev = as<Core::FullInfoEvent>(event);
    qCDebug(lcModel) << "ResourceTreeModel::Event_FullInfo() groups:" << ev.groups.size() << ", devices:" << ev.devices.size()
             << ", webpages:" << ev.webpages.size();
    // The event is one consistent snapshot; the cache may already hold later changes.
    fill(ev.groups, ev.devices, ev.devicesStatus, ev.webpages, ev.channelGroupMappings);
}

void ResourceTreeModel::onSaveWebpage(const EventBase& event) {
    const auto& webpage = as<Core::SaveWebpageEvent>(event).webpage;
    // One event serves both new and changed pages, and the map tells them apart. A known page is
    // only renamed and keeps its place; a new one is placed by its mapping and then the view is
    // told to expand.
    if (findNode(q(webpage.webpageID))) {
        UpdateTreeWebpageItem(webpage);
    } else {
        AddTreeWebpageItem(webpage);
        emit expandSelectedIndex();
    }
}

void ResourceTreeModel::onRemoveWebpages(const EventBase& event) {
    for (const auto& id : as<Core::RemoveWebpagesEvent>(event).webpageIDs) {
        m_groups.removeItem(q(id));
    }
}
