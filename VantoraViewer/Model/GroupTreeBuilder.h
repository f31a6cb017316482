#pragma once

#include "BaseTreeModel.h"
#include "DeviceTreeItemInfo.h"

#include "DeviceRecords.h"
#include "ManagementRecords.h"
#include "ServiceEvents.h"

#include <spdlog/fmt/fmt.h>

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "QCoreServiceManager.h"

class QCoreServiceDatabase;

// What every tree model reads the same way: record texts, the two item-status rules, the
// payload factories (each payload owned by its model) and the bridge's cache.
namespace TreeRecords {

inline QString text(const std::string& value) { return QString::fromStdString(value); }
QString newUuid();
// Channel status values 2 and 4 are good video.
int channelItemStatus(std::int32_t value);
int deviceItemStatus(const Vantora::Device::DeviceStatus& status);
// Null without a bridge.
QCoreServiceDatabase* cache();

// Queues the bridge's service events to `slot` on the model's thread.
template <typename Model>
void followServiceEvents(Model* model, void (Model::*slot)(QCoreServiceEventPtr)) {
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        QObject::connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, model, slot, Qt::QueuedConnection);
    }
}

template <typename Event>
const Event& as(const Vantora::EventBase& event) {
    return static_cast<const Event&>(event);
}

// Sets the four values every payload has; returns `info`.
BaseTreeItemInfo* initItemInfo(BaseTreeItemInfo* info, const QString& uuid,
                               VantoraViewerDefine::VantoraItemType::ItemType type, int status, const QString& displayName);
BaseTreeItemInfo* makeItemInfo(QObject* owner, const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                               int status, const QString& displayName);
DeviceTreeItemInfo* makeDeviceItemInfo(QObject* owner, const QString& uuid,
                                       VantoraViewerDefine::VantoraItemType::ItemType type, int status,
                                       const QString& displayName, const QString& modelName, const QString& deviceName,
                                       const QString& address, int channelNumber, const QString& deviceUuid = QString());

} // namespace TreeRecords

// The one walk up a group's parent chain over the stored records. Each group is passed once,
// so a chain that loops ends the walk instead of running for ever.
struct ParentChain {
    enum End { AtRoot, AtStop, AtUnknown, InLoop };
    End end = AtRoot;
    std::string at;                                   // the parent id the walk ended on
    std::vector<const Vantora::Core::Group*> passed;  // the start, then each ancestor passed

    // From `start` up: ends at the nil uuid, at a group seen before, at the first parent
    // `stop` accepts, or at a parent the records lack, in that order.
    static ParentChain walk(const std::map<std::string, Vantora::Core::Group>& groups, const Vantora::Core::Group& start,
                            const std::function<bool(const std::string&)>& stop);
};

// The group tree of the trees that show the operator's groups: groups to any depth under the
// category root, channels under their mapped group or at the top, all kept in step by the
// group, mapping, channel, device and status events. It builds in its model's nodes and key
// index; two rules hold for every such tree:
// - loop guard: a group is never placed below itself, neither from records whose parent chain
//   loops nor by a save that names one of its own descendants as the new parent;
// - one parent: a key has at most one node, and a mapping moves that node from wherever it
//   sits.
// Its trace lines name the model (`owner`) as the model's own lines did, and go where the
// model's own lines go.
class GroupTreeBuilder {
public:
    using Groups = std::map<std::string, Vantora::Core::Group>;
    using Mappings = std::map<std::string, std::string>;
    using Devices = std::map<std::string, Vantora::Device::Device>;
    using Statuses = std::map<std::string, Vantora::Device::DeviceStatus>;
    using Channel = Vantora::Device::Device::Channel;

    struct Hooks {
        std::function<void()> renamed;                            // a node got a new name in place
        std::function<void(const Channel&)> addChannelToRoot;     // a saved channel the tree lacks
    };
    // Qt's debug stream under `qtCategory` when it is set, else the application log under `tag`.
    struct Trace {
        const QLoggingCategory& (*qtCategory)();
        const char* tag;
    };

    // `categoryRoot` is read at each use: a model may build its category tree again.
    GroupTreeBuilder(BaseTreeModel& model, QMap<QString, TreeItemModel*>& index, TreeItemModel* const& categoryRoot,
                     const char* owner, Trace trace, Hooks hooks);

    // Inside a model reset: nodes are appended without row notifications.
    void setSilent(bool silent) { m_silent = silent; }
    // Between these, nodes added below a node that already shows are held back, and each such
    // parent gets all of its new rows in one insertion when the staging ends (a node added
    // below a held one comes in with it). A fill is then one insertion per parent: a sorted
    // proxy in front places each row once, instead of shifting its rows for every row.
    void beginStaging();
    void endStaging();

    TreeItemModel* findNode(const QString& key) const { return m_index.value(key, nullptr); }
    TreeItemModel* addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info);

    // Every group (ancestors first), then every device's used channels.
    void fill(const Groups& groups, const Devices& devices, const Statuses& statuses, const Mappings& mappings);
    // The group's node, its missing ancestors added first; null when the chain loops or ends
    // at an unknown group (nothing is added then).
    TreeItemModel* addGroup(const Vantora::Core::Group& group, const Groups& groups);
    // Moves the group under its new parent when that is known and not inside the group; renames.
    void updateGroup(const Vantora::Core::Group& group);
    // Under the mapped group's node, or the category root when unmapped; null when the mapped
    // group has no node (the item then gets none).
    TreeItemModel* placeFor(const std::string& key, const Mappings& mappings) const;
    void addChannels(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status,
                     const Mappings& mappings);
    void renameItem(const QString& key, const QString& name);
    void removeItem(const QString& key);

    // True when it added the group, false when it updated one.
    bool saveGroup(const Vantora::Core::Group& group);
    void saveChannels(const std::vector<Channel>& channels);
    // The events whose handling every group tree shares; false for any other.
    bool handleEvent(const Vantora::EventBase& event);

private:
    template <typename... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const;
    void forgetSubtree(TreeItemModel* node);
    void onDeviceStatus(const Vantora::EventBase& event);
    void onChannelStatus(const Vantora::EventBase& event);
    void onRemoveDevices(const Vantora::EventBase& event);
    void onRemoveGroups(const Vantora::EventBase& event);
    void onAddGroupMapping(const Vantora::EventBase& event);
    void onRemoveGroupMapping(const Vantora::EventBase& event);
    void onUpdateGroupMapping(const Vantora::EventBase& event);

    BaseTreeModel& m_model;
    QMap<QString, TreeItemModel*>& m_index;
    TreeItemModel* const& m_categoryRoot;
    const char* m_owner;
    Trace m_trace;
    Hooks m_hooks;
    bool m_silent = false;
    bool m_staging = false;
    // Each showing parent with its held rows, in the order they were first held.
    std::vector<std::pair<TreeItemModel*, QList<TreeItemModel*>>> m_held;
    QHash<TreeItemModel*, std::size_t> m_heldParents;  // index into m_held
    QSet<TreeItemModel*> m_heldNodes;                  // every node that has not come in yet
};
