/*
 * Builds the records the model tests feed in, and reads back what a model or a QML binding makes
 * of them. The makers only fill fields, so a test composes a whole service state from several
 * calls on one FullInfoEvent before it sends it. Trees come back as plain text and a binding as a
 * number, which keeps the expectations short.
 */
#include "ModelTestSupport.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"

#include "VantoraViewerDefine.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QMetaEnum>

namespace Vantora::Test {

void RunPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents() can leave deferred deletions waiting, so they are asked for by
    // type. They come second, to catch objects on which a handler of the first pass called
    // deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Picks up what the destructors posted in turn.
    QCoreApplication::processEvents();
}

std::string DumpTree(const QAbstractItemModel& model, const QModelIndex& parent, int depth) {
    using Define = VantoraViewerDefine::VantoraItemType;
    using Status = VantoraViewerDefine::VantoraItemStatus;
    std::string text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        auto* info = qobject_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole).value<QObject*>());
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ');
        if (!info) {
            // A row without an item object still gets its line, but its children are not walked.
            text += "<no payload>\n";
            continue;
        }
        const char* type = QMetaEnum::fromType<Define::ItemType>().valueToKey(info->itemType());
        const char* status = QMetaEnum::fromType<Status::ItemStatus>().valueToKey(info->itemStatus());
        // valueToKey() gives null for a value outside the enum, and a std::string must not be
        // built from null.
        text += std::string(type ? type : "?") + " " + info->displayName().toStdString() + " " +
                (status ? status : "?") + "\n";
        text += DumpTree(model, index, depth + 1);
    }
    return text;
}

Core::Group MakeGroup(const std::string& id, const std::string& name, const std::string& parent) {
    Core::Group group;
    group.groupID = id;
    group.name = name;
    group.parentGroupID = parent;
    return group;
}

void AddOperator(Core::FullInfoEvent& info, const std::string& loginID, bool playback) {
    Core::UserGroup group;
    group.userGroupID = "g1";
    group.name = "operators";
    group.permission.playback = playback;
    info.userGroups[group.userGroupID] = group;
    Core::User user;
    user.userID = "u1";
    user.loginID = loginID;
    user.userGroupID = group.userGroupID;
    user.userType = 2;
    info.users[user.userID] = user;
}

void AddDevice(Core::FullInfoEvent& info, const std::string& id, const std::string& host, int deviceStatus,
               const std::vector<ChannelSetup>& channels) {
    Device::Device device;
    device.deviceID = id;
    device.connectInfo.host = host;
    device.model = "model-" + id;
    device.deviceName = "name-" + id;
    Device::DeviceStatus status;
    status.deviceID = id;
    status.status = static_cast<Device::DeviceStatusType>(deviceStatus);
    for (const auto& wanted : channels) {
        Device::Device::Channel channel;
        channel.deviceID = id;
        channel.channelID = wanted.id;
        channel.name = wanted.name;
        // Kept distinct from `name`, so that a row showing the wrong one of the two is betrayed by
        // the prefix.
        channel.channelName = "reported-" + wanted.name;
        channel.use = wanted.use;
        device.channels[wanted.id] = channel;
        // A negative status leaves the channel with no status record at all.
        if (wanted.status >= 0) {
            Device::ChannelStatus channelStatus;
            channelStatus.deviceID = id;
            channelStatus.channelID = wanted.id;
            channelStatus.status = wanted.status;
            status.channelStatuses[wanted.id] = channelStatus;
        }
    }
    info.devices[id] = device;
    info.devicesStatus[id] = status;
}

void AddWebpage(Core::FullInfoEvent& info, const std::string& id, const std::string& name) {
    Core::Webpage webpage;
    webpage.webpageID = id;
    webpage.name = name;
    info.webpages[id] = webpage;
}

QmlIntBinding::QmlIntBinding(QObject* target, const char* property) {
    m_engine.rootContext()->setContextProperty(QStringLiteral("target"), target);
    QQmlComponent component(&m_engine);
    // A property the target lacks is no compile error: the object is still created and `shown`
    // stays 0.
    component.setData(QByteArray("import QtQml 2.15\nQtObject { property int shown: target.") + property + " }\n",
                      QUrl());
    m_object.reset(component.create());
    if (!m_object) {
        m_error = component.errorString().toStdString();
    }
}

// Members go in reverse order, so the bound object is destroyed before its engine.
QmlIntBinding::~QmlIntBinding() = default;

// A bound property may itself hold -1; valid() tells that apart from a failed creation.
int QmlIntBinding::value() const { return m_object ? m_object->property("shown").toInt() : -1; }

} // namespace Vantora::Test
