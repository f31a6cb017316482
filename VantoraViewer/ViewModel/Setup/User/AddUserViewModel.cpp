#include "AddUserViewModel.h"

#include "ViewerLogging.h"

#include "NewRecordId.h"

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
constexpr const char* kTag = "[AddUserViewModel] ";

// Stores a new value; true when it differed, so that only a change is announced.
template <class T>
bool Changed(T& member, const T& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

} // namespace

AddUserViewModel::AddUserViewModel(QObject* parent) : QObject(parent) {
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &AddUserViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

AddUserViewModel::~AddUserViewModel() {
    qCDebug(lcViewModel) << "~AddUserViewModel()";
}

void AddUserViewModel::setUserGuid(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserViewModel::setUserGuid:{}", value.toStdString());
    if (Changed(m_userGuid, value)) {
        emit userGuidChanged();
    }
}

void AddUserViewModel::setLoginId(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserViewModel::setLoginId Name:{}", value.toStdString());
    if (Changed(m_loginId, value)) {
        emit loginIdChanged();
    }
}

void AddUserViewModel::setPassword(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserViewModel::setPassword");
    if (Changed(m_password, value)) {
        emit passwordChanged();
    }
}

void AddUserViewModel::setName(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserViewModel::setName:{}", value.toStdString());
    if (Changed(m_name, value)) {
        emit nameChanged();
    }
}

void AddUserViewModel::setDescription(const QString& value) {
    if (Changed(m_description, value)) {
        emit descriptionChanged();
    }
}

void AddUserViewModel::setIsOwner(bool value) {
    if (Changed(m_isOwner, value)) {
        emit isOwnerChanged();
    }
}

void AddUserViewModel::setGroupId(const QString& value) {
    if (Changed(m_groupId, value)) {
        emit groupIdChanged();
    }
}

void AddUserViewModel::readUser(const QString& userId) {
    VLOG_DEBUG(kTag, "AddUserViewModel::readUser ID:{}", userId.toStdString());
    const auto users = QCoreServiceManager::Instance()->DB()->GetUsers();
    const auto user = users.find(userId.toStdString());
    if (!userId.isEmpty() && user != users.end()) {
        const Vantora::Core::User& record = user->second;
        VLOG_DEBUG(kTag, "AddUserViewModel::readUser Name:{}", record.name);
        setUserGuid(userId);
        setLoginId(QString::fromStdString(record.loginID));
        // Never a stored password: a save without one keeps what the service holds.
        setPassword(QString());
        setName(QString::fromStdString(record.name));
        setDescription(QString::fromStdString(record.description));
        setIsOwner(record.userType == 0);
        setGroupId(QString::fromStdString(record.userGroupID));
        return;
    }
    setUserGuid(NewRecordId());
    setLoginId(QString());
    setPassword(QString());
    setName(QString());
    setDescription(QString());
    setIsOwner(false);
    setGroupId(QString());
}

bool AddUserViewModel::isDuplicateLoginId(const QString& loginId) const {
    VLOG_DEBUG(kTag, "AddUserViewModel::isDuplicateLoginId Name:{}", loginId.toStdString());
    if (loginId.isEmpty()) {
        return false;
    }
    const std::string wanted = loginId.toStdString();
    const std::string self = m_userGuid.toStdString();
    for (const auto& [id, user] : QCoreServiceManager::Instance()->DB()->GetUsers()) {
        if (user.loginID == wanted && id != self) {
            VLOG_DEBUG(kTag, "AddUserViewModel::isDuplicateLoginId id:{} found", wanted);
            return true;
        }
    }
    VLOG_DEBUG(kTag, "AddUserViewModel::isDuplicateLoginId id:{} can'tfound", wanted);
    return false;
}

void AddUserViewModel::saveUser() {
    VLOG_DEBUG(kTag, "AddUserViewModel::saveUser Name:{}", m_name.toStdString());
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    const std::string login = m_loginId.toStdString();
    const std::string self = m_userGuid.toStdString();
    for (const auto& [id, user] : db->GetUsers()) {
        if (user.loginID == login && id != self) {
            emit resultMessage(QStringLiteral("Exist user name"));
            return;
        }
    }
    const auto groups = db->GetUserGroups();
    const auto group = groups.find(m_groupId.toStdString());
    // An empty or unknown group counts as no administrator group.
    const bool adminGroup = group != groups.end() && group->second.permission.isAdminGroup;

    auto request = std::make_shared<Vantora::Core::SaveUserRequest>();
    Vantora::Core::User& user = request->user;
    user.userID = self;
    user.loginID = login;
    user.password = m_password.toStdString();
    user.userGroupID = m_groupId.toStdString();
    user.name = m_name.toStdString();
    user.userType = login == "admin" ? 0 : (adminGroup ? 1 : 2);
    user.description = m_description.toStdString();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveUser, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code =
                reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
            const QString text = QString::fromStdString(Vantora::responseErrorText(code));
            emit resultMessage(code == Vantora::NoError ? QStringLiteral("Success") : text);
            qCDebug(lcViewModel) << "AddUserViewModel::saveUser() response:" << text;
        });
}

void AddUserViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::SaveUserGroupEvent::TypeId:
    case Vantora::Core::RemoveUserGroupsEvent::TypeId:
    case Vantora::Core::SaveUserEvent::TypeId:
    case Vantora::Core::RemoveUsersEvent::TypeId:
    case Vantora::Core::SaveLayoutEvent::TypeId:
    case Vantora::Core::RemoveLayoutsEvent::TypeId:
        readUser(m_userGuid);
        break;
    default:
        break;
    }
}
