#include "UserListViewModel.h"

#include "ViewerLogging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDebug>

namespace {
constexpr const char* kTag = "[UserListViewModel] ";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

Vantora::ErrorCode CodeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
}

} // namespace

UserListViewModel::UserListViewModel(QObject* parent)
    : SetupTableModel({"UserGuid", "Check", "ID", "Name", "Type", "Group ID", "Group", "Description"}, Check, parent) {
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &UserListViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

void UserListViewModel::reset() {
    beginResetModel();
    clearRows();
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    const auto users = db->GetUsers();
    const auto groups = db->GetUserGroups();
    for (const auto& [id, user] : users) {
        const auto group = groups.find(user.userGroupID);
        appendRow({Text(id), false, Text(user.loginID), Text(user.name), user.userType == 0, Text(user.userGroupID),
                   group != groups.end() ? Text(group->second.name) : QString(), Text(user.description)});
    }
    VLOG_DEBUG(kTag, "UserListViewModel::reset() end {}", users.size());
    sortWithinReset(Id, Qt::AscendingOrder);
    endResetModel();
    // The highlight and the checks are gone: bindings on the three properties must hear so.
    announceSelection();
}

int UserListViewModel::selectedRowCount() const {
    const int count = SetupTableModel::selectedRowCount();
    VLOG_DEBUG(kTag, "[UserListViewModel] selectedRowCount:{}", count);
    return count;
}

QString UserListViewModel::getUserId(int rowNum) const {
    if (rowNum < 0 || rowNum >= rows().size()) {
        return {};
    }
    return rows()[dataRow(rowNum)][UserGuid].toString();
}

void UserListViewModel::deleteUser() {
    VLOG_DEBUG(kTag, "UserListViewModel::deleteUser start size:{} ", rows().size());
    auto request = std::make_shared<Vantora::Core::RemoveUsersRequest>();
    bool ownerChecked = false;
    for (const QVector<QVariant>& row : rows()) {
        if (!row[Check].toBool()) {
            continue;
        }
        if (row[Type].toBool()) {
            ownerChecked = true;
            continue;
        }
        const std::string id = row[UserGuid].toString().toStdString();
        VLOG_DEBUG(kTag, "UserListViewModel::deleteUser id:{} {}", id, row[Id].toString().toStdString());
        request->userIDs.push_back(id);
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::RemoveUsers, this, request, [this, ownerChecked](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code = CodeOf(reply);
            qCDebug(lcViewModel) << "UserListViewModel::deleteUser() response:"
                     << QString::fromStdString(Vantora::responseErrorText(code));
            if (ownerChecked) {
                emit resultMessage(false, QStringLiteral("admin can't remove"));
            } else if (code != Vantora::NoError) {
                emit resultMessage(false, QString::fromStdString(Vantora::responseErrorText(code)));
            } else {
                reset();
                emit resultMessage(true, QStringLiteral("Success"));
            }
        });
}

void UserListViewModel::editUser(int row, int col, const QString& item) {
    VLOG_DEBUG(kTag, "UserListViewModel::editUser row:{} col:{} item:{}", row, col, item.toStdString());
    if (row < 0 || row >= rows().size()) {
        return;
    }
    const std::string id = rows()[dataRow(row)][UserGuid].toString().toStdString();
    const auto users = QCoreServiceManager::Instance()->DB()->GetUsers();
    const auto user = users.find(id);
    if (user == users.end()) {
        return;
    }
    auto request = std::make_shared<Vantora::Core::SaveUserRequest>();
    request->user = user->second;
    // Nothing secret travels back: a save without a password keeps the stored one.
    request->user.password.clear();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveUser, this, request, [](const QCoreServiceReplyPtr& reply) {
            qCDebug(lcViewModel) << "UserListViewModel::editUser() response:"
                     << QString::fromStdString(Vantora::responseErrorText(CodeOf(reply)));
        });
}

void UserListViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::SaveUserGroupEvent::TypeId:
    case Vantora::Core::RemoveUserGroupsEvent::TypeId:
    case Vantora::Core::SaveUserEvent::TypeId:
    case Vantora::Core::RemoveUsersEvent::TypeId:
        reset();
        break;
    default:
        break;
    }
}
