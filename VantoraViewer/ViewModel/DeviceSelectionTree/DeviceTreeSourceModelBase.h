#pragma once

#include "Model/BaseTreeModel.h"
#include "Model/DeviceTreeItemInfo.h"
#include "Model/GroupTreeBuilder.h"

#include "QCoreServiceEvent.h"

#include "DeviceRecords.h"

#include <QMap>
#include <QString>

#include <map>
#include <string>

// What the device trees share: an invisible root with one category root below it, an index
// from item key to node, the payload factories and the selectability scheme. The item index
// holds every node that a key can name; it never owns them.
class DeviceTreeSourceModelBase : public BaseTreeModel {
    Q_OBJECT
public:
    static const QString kEmptyUuid;

    ~DeviceTreeSourceModelBase() override;

    // The index of the node with that item key; invalid when the key names no node.
    Q_INVOKABLE QModelIndex getModelIndex(const QString& uuid) const;
    // Enabled always; selectable only for the kinds the tree lets a page pick.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TreeItemModel* categoryRoot() const { return m_categoryRoot; }
    TreeItemModel* findNode(const QString& key) const { return m_itemIndex.value(key, nullptr); }

    BaseTreeItemInfo* newTreeItemInfo(const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                                      int status, const QString& displayName);
    DeviceTreeItemInfo* newTreeItemInfo(const QString& uuid, VantoraViewerDefine::VantoraItemType::ItemType type,
                                        int status, const QString& displayName, const QString& modelName,
                                        const QString& deviceName, const QString& address, int channelNumber);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

protected:
    using Devices = std::map<std::string, Vantora::Device::Device>;
    using Statuses = std::map<std::string, Vantora::Device::DeviceStatus>;

    explicit DeviceTreeSourceModelBase(QObject* parent);

    // Both roots inside one model reset; the category root is entered under the nil uuid.
    void setupCategoryTree(const QString& rootName,
                           VantoraViewerDefine::VantoraItemType::ItemType invisibleRootType =
                               VantoraViewerDefine::VantoraItemType::ResourceRoot);
    void connectServiceEvents();

    virtual bool isSelectableType(int itemType) const = 0;
    // The four device-set events (full information, add, remove, update devices) call
    // rebuildOnServiceEvent; trees that follow more events override the whole dispatch.
    virtual void handleServiceEvent(const Vantora::EventBase& event);
    virtual void rebuildOnServiceEvent() {}

    // Whole rebuild from one copy of the cache's devices and statuses, inside one model
    // reset; addDeviceNodes adds a device and its children without row notifications.
    void rebuildFromCache();
    virtual void addDeviceNodes(const Vantora::Device::Device&, const Vantora::Device::DeviceStatus&) {}

    // For use inside a model reset only: no row notifications.
    void clearCategory();
    TreeItemModel* addSilently(TreeItemModel* parentNode, BaseTreeItemInfo* info);

    static const Vantora::Device::DeviceStatus& statusOf(const Statuses& statuses, const std::string& deviceID);
    static int deviceItemStatus(const Vantora::Device::DeviceStatus& status) { return TreeRecords::deviceItemStatus(status); }
    static int channelItemStatus(std::int32_t value) { return TreeRecords::channelItemStatus(value); }
    // Left-filled with zeros to the number of digits of `count`; never shortened.
    static QString padded(const std::string& id, std::size_t count);
    static QString q(const std::string& text) { return TreeRecords::text(text); }

    TreeItemModel* m_categoryRoot = nullptr;
    QMap<QString, TreeItemModel*> m_itemIndex;
};
