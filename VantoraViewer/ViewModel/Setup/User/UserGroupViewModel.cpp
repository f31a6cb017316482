#include "UserGroupViewModel.h"

#include "ViewerLogging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr const char* kTag = "[UserGroupViewModel] ";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

Vantora::ErrorCode CodeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
}

QString ErrorText(Vantora::ErrorCode code) {
    return QString::fromStdString(Vantora::responseErrorText(code));
}

// A count with its noun in the plural form the language gives the number.
QString countText(const char* source, std::size_t count) {
    const int n = static_cast<int>(count);
    return QCoreApplication::translate("VantoraLinguist", source, nullptr, n).arg(n);
}

} // namespace

UserGroupViewModel::UserGroupViewModel(QObject* parent)
    : SetupTableModel({"ID", "Check", "User Group", "Is Admin", "Permission", "Resources", "Layout"}, Check, parent),
      m_permissionNames{"Device Control", "Playback", "Export video", "Local recording", "Ptz control", "Audio", "Mic"} {
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &UserGroupViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

QString UserGroupViewModel::translate(const QVariant& text) const {
    const QByteArray key = text.toString().toUtf8();
    return QCoreApplication::translate("VantoraLinguist", key.constData());
}

QStringList UserGroupViewModel::GetPermissionString(const Vantora::Core::UserGroup& group) const {
    const auto& p = group.permission;
    if (p.isAdminGroup) {
        return {QStringLiteral("All permission")};
    }
    const bool flags[] = {p.deviceControl, p.playback, p.exportVideo, p.localRecording, p.ptzControl, p.audio, p.mic};
    QStringList list;
    for (int i = 0; i < m_permissionNames.size(); ++i) {
        if (flags[i]) {
            list.append(m_permissionNames[i]);
        }
    }
    return list;
}

QString UserGroupViewModel::GetDeviceString(const Vantora::Core::UserGroup& group) const {
    if (group.permission.isAdminGroup || group.accessAllResources) {
        return translate(QStringLiteral("All Devices"));
    }
    if (!group.resources) {
        return {};
    }
    std::size_t count = 0;
    for (const auto& entry : group.resources->devices) {
        count += entry.second.channels.size();
    }
    VLOG_DEBUG(kTag, "UserGroupViewModel::GetDeviceString() size:{}/{}", count, 1);
    if (count >= 2) {
        return countText("%1 channel(s)", count);
    }
    QString result;
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    for (const auto& [deviceID, device] : group.resources->devices) {
        for (const std::string& channelID : device.channels) {
            Vantora::Device::Device::Channel channel;
            if (db->FindChannel(deviceID, channelID, channel)) {
                result = Text(channel.name);
                VLOG_DEBUG(kTag, "UserGroupViewModel::GetDeviceString() channel.name:{}/{}", channel.name,
                           channel.channelID);
            }
        }
    }
    return result;
}

QString UserGroupViewModel::GetLayoutString(const Vantora::Core::UserGroup& group) const {
    if (!group.resources) {
        return {};
    }
    const std::size_t count = group.resources->layouts.size();
    VLOG_DEBUG(kTag, "UserGroupViewModel::GetLayoutString() size:{}", count);
    if (count >= 2) {
        return countText("%1 layout(s)", count);
    }
    QString result;
    const auto layouts = QCoreServiceManager::Instance()->DB()->GetLayouts();
    for (const std::string& id : group.resources->layouts) {
        const auto layout = layouts.find(id);
        if (layout != layouts.end()) {
            result += Text(layout->second.name) + QLatin1Char(',');
        }
    }
    return result;
}

QString UserGroupViewModel::sortText(const QVariant& cell, int column) const {
    if (cell.type() == QVariant::StringList) {
        const QStringList list = cell.toStringList();
        return list.size() == 1 ? list.first() : QString();
    }
    return SetupTableModel::sortText(cell, column);
}

void UserGroupViewModel::reset() {
    beginResetModel();
    clearRows();
    const auto groups = QCoreServiceManager::Instance()->DB()->GetUserGroups();
    for (const auto& [id, group] : groups) {
        appendRow({Text(id), false, Text(group.name), group.permission.isAdminGroup, GetPermissionString(group),
                   GetDeviceString(group), GetLayoutString(group)});
    }
    VLOG_DEBUG(kTag, "UserGroupViewModel::reset() end {}", groups.size());
    sortWithinReset(UserGroupName, Qt::AscendingOrder);
    endResetModel();
    // The highlight and the checks are gone: bindings on the three properties must hear so.
    announceSelection();
}

QString UserGroupViewModel::getUserGroupId(int rowNum) const {
    if (rowNum < 0 || rowNum >= rows().size()) {
        return {};
    }
    return rows()[dataRow(rowNum)][Id].toString();
}

void UserGroupViewModel::deleteUserGroup() {
    VLOG_DEBUG(kTag, "UserGroupViewModel::deleteUserGroup start size:{} ", rows().size());
    auto request = std::make_shared<Vantora::Core::RemoveUserGroupsRequest>();
    bool adminChecked = false;
    for (const QVector<QVariant>& row : rows()) {
        if (!row[Check].toBool()) {
            continue;
        }
        if (row[IsAdmin].toBool()) {
            adminChecked = true;
            continue;
        }
        const std::string id = row[Id].toString().toStdString();
        VLOG_DEBUG(kTag, "UserGroupViewModel::deleteUserGroup id:{} {}", id, row[UserGroupName].toString().toStdString());
        request->userGroupIDs.push_back(id);
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::RemoveUserGroups, this, request,
        [this, adminChecked](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code = CodeOf(reply);
            if (adminChecked) {
                emit resultMessage(false, QStringLiteral("administrator group can't remove"));
            } else if (code != Vantora::NoError) {
                emit resultMessage(false, ErrorText(code));
            } else {
                reset();
                emit resultMessage(true, QStringLiteral("Success"));
            }
            qCDebug(lcViewModel) << ErrorText(code);
        });
}

void UserGroupViewModel::editUserGroup(int row, int col, const QString& item) {
    VLOG_DEBUG(kTag, "UserGroupViewModel::editUserGroup row:{} col:{} item:{}", row, col, item.toStdString());
    if (row < 0 || row >= rows().size()) {
        return;
    }
    const std::string id = rows()[dataRow(row)][Id].toString().toStdString();
    const auto groups = QCoreServiceManager::Instance()->DB()->GetUserGroups();
    const auto group = groups.find(id);
    if (group == groups.end()) {
        return;
    }
    auto request = std::make_shared<Vantora::Core::SaveUserGroupRequest>();
    request->userGroup = group->second;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveUserGroup, this, request,
        [](const QCoreServiceReplyPtr& reply) { qCDebug(lcViewModel) << ErrorText(CodeOf(reply)); });
}

void UserGroupViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::SaveUserGroupEvent::TypeId:
    case Vantora::Core::RemoveUserGroupsEvent::TypeId:
    case Vantora::Core::SaveLayoutEvent::TypeId:
    case Vantora::Core::RemoveLayoutsEvent::TypeId:
        reset();
        break;
    default:
        break;
    }
}
