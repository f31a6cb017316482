#pragma once

// What the device tree tests share: a tree written out with its item keys, an item-model
// tester on the model and on a sorted proxy over it for the whole life of a case, and events
// built in one line each.
#include "ModelTestSupport.h"

#include "Model/TreeProxyModel.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {

using Events = std::vector<std::shared_ptr<EventBase>>;

// One line per row below `parent`, depth first, two spaces of indent per level:
// "<ItemType key> <displayName> <ItemStatus key> <uuid>".
std::string DumpTreeWithKeys(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(), int depth = 0);

// The model's own tester and a tester on an ascending ResourceTreeProxyModel over it.
class TestedTree {
public:
    explicit TestedTree(QAbstractItemModel* model);
    TreeProxyModel& proxy() { return m_proxy; }

private:
    QAbstractItemModelTester m_modelTester;
    TreeProxyModel m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
};

std::shared_ptr<EventBase> AddDeviceEventOf(const Core::FullInfoEvent& info, const std::string& deviceID);
std::shared_ptr<EventBase> RemoveDevicesEventOf(const std::vector<std::string>& deviceIDs);
std::shared_ptr<EventBase> UpdateDevicesEventOf(const std::vector<Device::Device>& devices);
std::shared_ptr<EventBase> DeviceStatusEventOf(const std::string& deviceID, int status,
                                               const std::vector<std::pair<std::string, int>>& channels);
std::shared_ptr<EventBase> ChannelStatusEventOf(const std::string& deviceID,
                                                const std::vector<std::pair<std::string, int>>& channels);

} // namespace Vantora::Test
