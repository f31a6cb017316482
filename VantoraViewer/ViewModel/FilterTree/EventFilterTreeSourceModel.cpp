/*
 * Lays a set of event-type names out as a tree of leaves and one level of groups. The catalogue
 * steps take each name they place out of the set, so whatever remains at the end belongs under the
 * catch-all group. A name index shared by adding, removing and lookup maps raw names to nodes and
 * must change together with the tree. A rebuild clears both before placing names, while an update
 * compares the index with what is offered now, adds the missing names and then removes the stale
 * ones. Once connected, queued service events trigger that update.
 */
#include "EventFilterTreeSourceModel.h"

#include "ViewModel/EventLog/EventTypeNames.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace {
constexpr const char* kTag = "[EventFilterTreeSourceModel] ";

using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

const QString kDynamicEvent = QStringLiteral("DynamicEvent");
// This is itself one of the four reasons, so the merged leaf has a real event name as its uuid and
// index key, whichever reason brought it in.
const QString kMergedDisconnect = QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedByService");
// The four reasons a device is disconnected show as the one merged leaf.
const QStringList kDisconnectReasons{kMergedDisconnect, QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithError"),
                                     QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithRestriction"),
                                     QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized")};

// The list order is the order of the children. "Tampering" has no "VideoAnalytics." prefix but
// belongs here, so on its own it is enough to make the group.
const QStringList kVideoAnalyticsMembers{"VideoAnalytics.Passing",  "VideoAnalytics.Intrusion",
                                         "VideoAnalytics.Entering", "VideoAnalytics.Exiting",
                                         "VideoAnalytics.Appearing", "VideoAnalytics.Disappearing",
                                         "Tampering",               "VideoAnalytics.Loitering"};
// The members plus the bare group name. A set holding just "VideoAnalytics" therefore makes the
// group without children, which stays selectable in flags().
const QStringList kVideoAnalyticsOpeners{"VideoAnalytics",           "VideoAnalytics.Passing",
                                         "VideoAnalytics.Intrusion", "VideoAnalytics.Entering",
                                         "VideoAnalytics.Exiting",   "VideoAnalytics.Appearing",
                                         "VideoAnalytics.Disappearing", "VideoAnalytics.Loitering",
                                         "Tampering"};
const QStringList kAudioAnalyticsMembers{"AudioAnalytics.Scream", "AudioAnalytics.Gunshot", "AudioAnalytics.Explosion",
                                         "AudioAnalytics.GlassBreak"};
// These two also serve as the openers, so the bare name "Tracking" does not open the group. Alone
// in a set it ends up as a leaf under "DynamicEvent".
const QStringList kTrackingMembers{"Tracking.Start", "Tracking.End"};
const QStringList kVideolossMembers{"Videoloss.Start", "Videoloss.End"};

// Row order of the single system types. "SDFull", "SDFail" and "LowFps" are listed with and
// without the "SystemEvent." prefix, and each spelling gets its own leaf.
const QStringList kSystemLeaves{
    "SystemEvent.DualSMPSFail",      "SystemEvent.FanError",        "SystemEvent.CPUFanError",
    "SystemEvent.FrameFanError",     "SystemEvent.LeftFanError",    "SystemEvent.RightFanError",
    "SystemEvent.HDDFull",           "SystemEvent.SDFull",          "SDFull",
    "SystemEvent.NASFull",           "SystemEvent.HDDNone",         "SystemEvent.HDDFail",
    "SystemEvent.SDFail",            "SystemEvent.NASFail",         "SDFail",
    "SystemEvent.HDDError",          "SystemEvent.RAIDDegrade",     "SystemEvent.RAIDRebuildStart",
    "SystemEvent.RAIDFail",          "SystemEvent.iSCSIDisconnect", "SystemEvent.NASDisconnect",
    "SystemEvent.RecordFiltering",   "SystemEvent.RecordingError",  "SystemEvent.CpuOverload",
    "SystemEvent.NetTxTrafficOverflow", "SystemEvent.NetCamTrafficOverFlow", "SystemEvent.VPUError",
    "SystemEvent.MemoryError",       "SystemEvent.LowFps",          "LowFps",
    "SystemEvent.NewFWAvailable"};

const QStringList kAuditLeaves{"User Login",          "Backup Settings",     "Restore Settings", "Initialize Settings",
                               "Log Settings",        "User Settings",       "User Group Settings",
                               "Event Rule Settings", "Schedule Settings",   "Device Settings",  "Channel Settings",
                               "Device Status",       "PTZ Control",         "Watching Live",    "Watching Playback",
                               "Exporting Video"};

// QSet has no fixed iteration order, so the names are sorted to make log lines comparable from one
// call to the next.
QString joined(const QSet<QString>& names) {
    QStringList list = names.values();
    list.sort();
    return list.join(QStringLiteral(", "));
}

// Without a bridge or a database the result is empty, and the callers then work with the base set
// alone. For updateAllEventData() this means that leaves outside the base set are removed.
QSet<QString> deviceEventNames() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB() : nullptr;
    return db ? db->GetDynamicEventList() : QSet<QString>();
}

} // namespace

EventFilterTreeSourceModel::EventFilterTreeSourceModel(QObject* parent) : BaseTreeModel(parent) {
    m_roleNames[kDisplayRole] = "display";
    // The root has a random uuid and no entry in the name index, so no event name can look it up.
    m_rootItem = new TreeItemModel(newTreeItemInfo(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                   ItemType::MainRoot, ItemStatus::Normal, tr("Root")),
                                   nullptr);
    // Offered whatever the devices announce. Names outside this set, such as the system and audit
    // types, appear in catalogue mode when the database lists them.
    m_baseEventSet = {"MotionDetection",
                      "FaceDetection",
                      "Videoloss.Start",
                      "Videoloss.End",
                      "Tampering",
                      "AudioDetection",
                      "VideoAnalytics.Passing",
                      "VideoAnalytics.Intrusion",
                      "VideoAnalytics.Entering",
                      "VideoAnalytics.Exiting",
                      "VideoAnalytics.Appearing",
                      "VideoAnalytics.Disappearing",
                      "VideoAnalytics.Loitering",
                      "Tracking.Start",
                      "Tracking.End",
                      "DefocusDetection",
                      "FogDetection",
                      "AudioAnalytics.Scream",
                      "AudioAnalytics.Gunshot",
                      "AudioAnalytics.Explosion",
                      "AudioAnalytics.GlassBreak",
                      "NetworkAlarmInput"};
}

// The index holds plain pointers into the tree, so it is emptied before the nodes go.
EventFilterTreeSourceModel::~EventFilterTreeSourceModel() {
    m_nameIndex.clear();
    destroyTree();
}

// The root's name is shown as given, while every other name is translated through EventTypeNames.
// The translation affects the display name alone; the uuid stays raw because filters and the index
// rely on it.
BaseTreeItemInfo* EventFilterTreeSourceModel::newTreeItemInfo(const QString& uuid, ItemType::ItemType type,
                                                              int status, const QString& name) {
    auto* info = new BaseTreeItemInfo(this);
    info->setUuid(uuid);
    info->setType(type);
    info->setItemStatus(status);
    if (type == ItemType::MainRoot) {
        info->setDisplayName(name);
    } else {
        info->setDisplayName(EventTypeNames::displayName(name.toStdString()));
    }
    return info;
}

// Inserting replaces an index entry of the same name, so the index then points at the newest node.
// Callers avoid duplicates by taking each name out of their set as they place it.
TreeItemModel* EventFilterTreeSourceModel::AddChildend(TreeItemModel* parent, ItemType::ItemType type,
                                                       const QString& name) {
    auto* node = new TreeItemModel(newTreeItemInfo(name, type, ItemStatus::Normal, name), parent);
    appendNode(parent, node);
    m_nameIndex.insert(name, node);
    return node;
}

// QSet::remove() reports whether the name was there, so one call both tests for it and consumes
// it.
void EventFilterTreeSourceModel::addLeaf(QSet<QString>& names, const QString& name) {
    if (names.remove(name)) {
        AddChildend(m_rootItem, ItemType::Event, name);
    }
}

// For example {"Tracking.End"} opens "Tracking" and gives it one child; without an opener the set
// and the tree stay untouched.
void EventFilterTreeSourceModel::addGroup(QSet<QString>& names, const QString& group, const QStringList& openers,
                                          const QStringList& members) {
    const bool opened = std::any_of(openers.begin(), openers.end(), [&](const QString& n) { return names.contains(n); });
    if (!opened) {
        return;
    }
    // A later call that brings more members of a group already shown adds them to it.
    TreeItemModel* node = m_nameIndex.value(group, nullptr);
    // The index can hold a leaf under the group's name, such as a bare "Tracking" under
    // "DynamicEvent". The type and parent checks keep that leaf from being used as the group.
    if (!node || node->getItemType() != ItemType::EventGroup || node->parentItem() != m_rootItem) {
        node = AddChildend(m_rootItem, ItemType::EventGroup, group);
    }
    // Consumed here, or the group's own name would be left over and show up again as a leaf under
    // "DynamicEvent".
    names.remove(group);
    for (const QString& member : members) {
        if (names.remove(member)) {
            AddChildend(node, ItemType::Event, member);
        }
    }
}

// On an empty tree the order of these steps is the row order; on a filled one, new top-level rows
// are appended after the existing ones. {"FogDetection", "Tracking.End", "Foo"} gives the leaf
// "FogDetection", then "Tracking" with one child, then "DynamicEvent" holding "Foo".
void EventFilterTreeSourceModel::addEventData(QSet<QString>& names) {
    addLeaf(names, "AlertAlarm");
    addLeaf(names, "MotionDetection");
    addGroup(names, "VideoAnalytics", kVideoAnalyticsOpeners, kVideoAnalyticsMembers);
    for (const char* name : {"FaceDetection", "DefocusDetection", "FogDetection", "AudioDetection"}) {
        addLeaf(names, name);
    }
    addGroup(names, "AudioAnalytics", QStringList{"AudioAnalytics"} + kAudioAnalyticsMembers, kAudioAnalyticsMembers);
    addGroup(names, "Tracking", kTrackingMembers, kTrackingMembers);
    addGroup(names, "Videoloss", kVideolossMembers, kVideolossMembers);
    addLeaf(names, "NetworkAlarmInput");
    for (const QString& name : kSystemLeaves) {
        addLeaf(names, name);
    }
    addLeaf(names, "SystemEvent.CoreService.DeviceConnected");
    bool disconnect = false;
    for (const QString& reason : kDisconnectReasons) {
        // The removal has to stand left of the ||. The other way round, the first hit would skip
        // the remaining removals, and those reasons would fall through to "DynamicEvent".
        disconnect = names.remove(reason) || disconnect;
    }
    if (disconnect) {
        AddChildend(m_rootItem, ItemType::Event, kMergedDisconnect);
    }
    addLeaf(names, "SystemEvent.CoreService.FirmwareUpgrade");
    for (const QString& name : kAuditLeaves) {
        addLeaf(names, name);
    }

    if (names.isEmpty()) {
        return;
    }
    TreeItemModel* dynamic = m_nameIndex.value(kDynamicEvent, nullptr);
    if (!dynamic) {
        dynamic = AddChildend(m_rootItem, ItemType::EventGroup, kDynamicEvent);
    }
    // The group's own name is never a leaf of it: that leaf would take the group's index entry.
    names.remove(kDynamicEvent);
    // The loop shrinks `names`, so it iterates over a copy. The order of these leaves is that of
    // the QSet and therefore not fixed.
    const QSet<QString> rest = names;
    for (const QString& name : rest) {
        AddChildend(dynamic, ItemType::Event, name);
        names.remove(name);
    }
}

void EventFilterTreeSourceModel::removeIndexedNode(TreeItemModel* node) {
    // Entries of the node's subtree go with it, so the index never points at a deleted node.
    QList<TreeItemModel*> pending{node};
    while (!pending.isEmpty()) {
        TreeItemModel* current = pending.takeLast();
        const QString uuid = current->getUuid();
        // The pointer comparison matters when a newer node has taken over the name: its entry must
        // survive the removal of the older node.
        if (m_nameIndex.value(uuid, nullptr) == current) {
            m_nameIndex.remove(uuid);
        }
        pending.append(current->children());
    }
    // Comes last, because the walk above still reads the uuids and children of the nodes.
    removeNode(node);
}

// Names without a node are skipped, and the set itself is left unchanged.
void EventFilterTreeSourceModel::removeEventData(QSet<QString>& names) {
    for (const QString& name : names) {
        TreeItemModel* node = m_nameIndex.value(name, nullptr);
        if (!node) {
            continue;
        }
        // Fetched before the removal, since the node cannot be asked for its parent afterwards.
        TreeItemModel* parentNode = node->parentItem();
        removeIndexedNode(node);
        // Taking "Tracking.Start" out of a group of two leaves the group in place; taking
        // "Tracking.End" as well removes the group with it. The root is never removed, however
        // empty it gets.
        if (parentNode && parentNode != m_rootItem && parentNode->getItemType() != ItemType::MainRoot &&
            parentNode->childCount() == 0) {
            removeIndexedNode(parentNode);
        }
    }
}

// The root node survives the reset. The index is cleared inside it, so views that query the model
// after endResetModel() find no entry for a deleted node.
void EventFilterTreeSourceModel::removeAll() {
    beginResetModel();
    m_rootItem->removeAllChild();
    m_nameIndex.clear();
    endResetModel();
}

void EventFilterTreeSourceModel::setAllEventData() {
    QSet<QString> names = m_baseEventSet;
    names.unite(deviceEventNames());
    // Logged before the names are placed, because addEventData() empties the set.
    VLOG_DEBUG(kTag, "EventFilterTreeSourceModel setAllEventData: {}", joined(names).toStdString());
    removeAll();
    addEventData(names);
}

// Taken by value, since addEventData() uses the set up and the caller's copy should stay whole. An
// empty set leaves an empty tree.
void EventFilterTreeSourceModel::setEventData(QSet<QString> names) {
    removeAll();
    addEventData(names);
}

// Works by difference instead of a reset, so nodes that are still offered stay as they are.
void EventFilterTreeSourceModel::updateAllEventData() {
    const QSet<QString> dynamicNames = deviceEventNames();
    const bool mergedShown = m_nameIndex.contains(kMergedDisconnect);
    // A disconnect reason is shown through the merged leaf, so it is missing only when that is.
    const auto shown = [&](const QString& name) {
        return m_nameIndex.contains(name) || (mergedShown && kDisconnectReasons.contains(name));
    };
    QSet<QString> added;
    for (const QString& name : m_baseEventSet) {
        if (!shown(name)) {
            added.insert(name);
        }
    }
    for (const QString& name : dynamicNames) {
        if (!shown(name)) {
            added.insert(name);
        }
    }
    VLOG_DEBUG(kTag, "EventFilterTreeSourceModel addedEvent: {}", joined(added).toStdString());
    // Adding comes before removing so that a group does not vanish in between. If "DynamicEvent"
    // shows only "A" and the devices now offer only "B", "B" joins first, and removing "A" still
    // leaves a child.
    addEventData(added);

    QSet<QString> current = m_baseEventSet;
    current.unite(dynamicNames);
    const bool disconnectOffered = std::any_of(kDisconnectReasons.begin(), kDisconnectReasons.end(),
                                               [&](const QString& reason) { return current.contains(reason); });
    QSet<QString> removed;
    // Names are collected first because removal changes the map being iterated. Groups are passed
    // over here; they go in removeEventData() when their last child does.
    for (auto it = m_nameIndex.cbegin(); it != m_nameIndex.cend(); ++it) {
        if (it.value()->getItemType() != ItemType::Event || current.contains(it.key())) {
            continue;
        }
        // If the devices announce only DeviceDisconnectedWithError, the merged leaf's own name is
        // not in `current`, yet the leaf has to stay.
        if (it.key() == kMergedDisconnect && disconnectOffered) {
            continue;
        }
        removed.insert(it.key());
    }
    VLOG_DEBUG(kTag, "EventFilterTreeSourceModel removedEvent: {}", joined(removed).toStdString());
    removeEventData(removed);
}

void EventFilterTreeSourceModel::setAlertAlarm() { m_baseEventSet.insert("AlertAlarm"); }

// Group names are found as well as leaves. Of the disconnect reasons only the merged leaf's own
// name has an entry; the other three give an invalid index.
QModelIndex EventFilterTreeSourceModel::getIndexByValue(const QString& name) const {
    TreeItemModel* node = m_nameIndex.value(name, nullptr);
    return node ? getIndex(node) : QModelIndex();
}

void EventFilterTreeSourceModel::connectCoreService() {
    // A queued connection stores its arguments until the event loop delivers them, which needs the
    // type registered. The slot then runs in this model's thread. Each call adds another
    // connection, so one call per model is enough.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &EventFilterTreeSourceModel::coreServiceEventTriggered, Qt::QueuedConnection);
    }
}

void EventFilterTreeSourceModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    // Only these three events lead to an update; all others are ignored.
    const int type = event->eventData->EventTypeId();
    if (type == Vantora::Core::FullInfoEvent::TypeId || type == Vantora::Core::AddDeviceEvent::TypeId ||
        type == Vantora::Core::RemoveDevicesEvent::TypeId) {
        updateAllEventData();
    }
}

Qt::ItemFlags EventFilterTreeSourceModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    // The child count is read on every call, so a group's flags follow its children as they come
    // and go.
    if (nodeOf(index)->childCount() > 0) {
        result &= ~Qt::ItemIsSelectable;
    }
    return result;
}
