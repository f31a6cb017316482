/*
 * Turns a device tree model into comparable text, keeps Qt's item-model testers on a model and on
 * a sorted proxy over it, and packs plain test values into service events. The dump recurses
 * through the payload object behind each index. The event makers return pointers to EventBase, so
 * one list can mix their kinds, and the two status makers share one helper for the channel map.
 */
#include "DeviceTreeTestSupport.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"

#include "VantoraViewerDefine.h"

#include <QMetaEnum>

namespace Vantora::Test {

std::string DumpTreeWithKeys(const QAbstractItemModel& model, const QModelIndex& parent, int depth) {
    using Define = VantoraViewerDefine::VantoraItemType;
    using Status = VantoraViewerDefine::VantoraItemStatus;
    std::string text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        auto* info = qobject_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole).value<QObject*>());
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ');
        // A row whose payload is missing or of another type still gets its indented line, but its
        // children are skipped with it.
        if (!info) {
            text += "<no payload>\n";
            continue;
        }
        // valueToKey returns null for a value that has no enumerator, and a std::string must not
        // be built from null, hence the ? fallback.
        const char* type = QMetaEnum::fromType<Define::ItemType>().valueToKey(info->itemType());
        const char* status = QMetaEnum::fromType<Status::ItemStatus>().valueToKey(info->itemStatus());
        text += std::string(type ? type : "?") + " " + info->displayName().toStdString() + " " +
                (status ? status : "?") + " " + info->uuid().toStdString() + "\n";
        text += DumpTreeWithKeys(model, index, depth + 1);
    }
    return text;
}

// The model is not owned and must outlive this object. The proxy is sorted before its tester
// attaches, and members die in reverse order, so that tester goes before the proxy it watches.
TestedTree::TestedTree(QAbstractItemModel* model)
    : m_modelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal) {
    m_proxy.setSourceModel(model);
    m_proxy.doSort(Qt::AscendingOrder);
    m_proxyTester =
        std::make_unique<QAbstractItemModelTester>(&m_proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

std::shared_ptr<EventBase> AddDeviceEventOf(const Core::FullInfoEvent& info, const std::string& deviceID) {
    auto event = std::make_shared<Core::AddDeviceEvent>();
    // at throws for an ID that is not in devices, while a missing status entry leaves the event's
    // deviceStatus as constructed.
    event->device = info.devices.at(deviceID);
    const auto status = info.devicesStatus.find(deviceID);
    if (status != info.devicesStatus.end()) {
        event->deviceStatus = status->second;
    }
    return event;
}

std::shared_ptr<EventBase> RemoveDevicesEventOf(const std::vector<std::string>& deviceIDs) {
    auto event = std::make_shared<Core::RemoveDevicesEvent>();
    event->deviceIDs = deviceIDs;
    return event;
}

std::shared_ptr<EventBase> UpdateDevicesEventOf(const std::vector<Device::Device>& devices) {
    auto event = std::make_shared<Core::UpdateDevicesEvent>();
    event->devices = devices;
    return event;
}

namespace {
std::map<std::string, Device::ChannelStatus> channelStatuses(const std::string& deviceID,
                                                             const std::vector<std::pair<std::string, int>>& channels) {
    std::map<std::string, Device::ChannelStatus> statuses;
    // Keys are bare channel IDs without the device. A channel listed twice keeps its last value:
    // {"1", 4} then {"1", 2} stores 2.
    for (const auto& [channelID, value] : channels) {
        Device::ChannelStatus status;
        status.deviceID = deviceID;
        status.channelID = channelID;
        status.status = value;
        statuses[channelID] = status;
    }
    return statuses;
}
} // namespace

std::shared_ptr<EventBase> DeviceStatusEventOf(const std::string& deviceID, int status,
                                               const std::vector<std::pair<std::string, int>>& channels) {
    auto event = std::make_shared<Device::DeviceStatusEvent>();
    event->deviceID = deviceID;
    event->deviceStatus.deviceID = deviceID;
    // The cast lets a case pass a bare int and checks no range.
    event->deviceStatus.status = static_cast<Device::DeviceStatusType>(status);
    event->deviceStatus.channelStatuses = channelStatuses(deviceID, channels);
    return event;
}

std::shared_ptr<EventBase> ChannelStatusEventOf(const std::string& deviceID,
                                                const std::vector<std::pair<std::string, int>>& channels) {
    auto event = std::make_shared<Device::ChannelStatusEvent>();
    event->deviceID = deviceID;
    event->channelStatuses = channelStatuses(deviceID, channels);
    return event;
}

} // namespace Vantora::Test
