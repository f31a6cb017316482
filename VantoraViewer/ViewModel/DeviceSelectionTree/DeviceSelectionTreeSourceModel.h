#pragma once

#include "DeviceTreeSourceModelBase.h"

#include "Model/GroupTreeBuilder.h"

#include "ManagementRecords.h"

// The event search page's channel filter: the operator's groups to any depth with the in-use
// channels under their mapped group, unmapped channels under the category root. Filled from
// the cache or the full-information event, then kept in step item by item by the service
// events. Only channels are selectable.
class DeviceSelectionTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceSelectionTreeSourceModel(QObject* parent = nullptr);

    // Each look-up below takes a fresh copy of the cache; the fills pass one copy to the run.
    TreeItemModel* AddTreeGroupItem(const Vantora::Core::Group& group);
    void AddTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    void AddTreeChannelItemToRoot(const Vantora::Device::Device::Channel& channel);
    void UpdateTreeGroupItem(const Vantora::Core::Group& group);
    void UpdateTreeChannelItem(const Vantora::Device::Device::Channel& channel);
    void RemoveTreeChannelItem(const QString& key);

public slots:
    // Replaces the tree's contents with the cache's, inside one model reset.
    void initializeTree();

signals:
    // A channel or group was renamed in place: the proxy re-sorts and re-filters.
    void invalidate();

protected:
    bool isSelectableType(int itemType) const override;
    void handleServiceEvent(const Vantora::EventBase& event) override;

private:
    using Groups = GroupTreeBuilder::Groups;
    using Mappings = GroupTreeBuilder::Mappings;

    void fill(const Groups& groups, const Devices& devices, const Statuses& statuses, const Mappings& mappings);

    GroupTreeBuilder m_groups;
};
