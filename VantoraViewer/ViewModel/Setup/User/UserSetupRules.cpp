#include "UserSetupRules.h"

#include "AddUserGroupViewModel.h"
#include "AddUserViewModel.h"

#include "ViewModel/PasswordStrengthChecker.h"

UserSetupRules::UserSetupRules(QObject* parent) : QObject(parent) {}

bool UserSetupRules::groupEditable(bool isGroupView, bool isAdminGroup, bool isOwner, bool newGroupChosen) {
    if (isAdminGroup || isOwner) {
        return false;
    }
    return isGroupView || newGroupChosen;
}

bool UserSetupRules::layoutTreeEnabled(bool isGroupView, bool newGroupChosen) {
    return isGroupView || newGroupChosen;
}

bool UserSetupRules::setupChecked(const QString& groupName) {
    return groupName == QLatin1String("administrator");
}

int UserSetupRules::selectionType(bool allDevices, int checkedChannels) {
    if (allDevices) {
        return AllDevices;
    }
    return checkedChannels > 0 ? SomeChannels : NoDevice;
}

QString UserSetupRules::userCheck(const QString& loginId, bool duplicate, const QString& password,
                                  const QString& confirm, const QString& groupName) {
    if (loginId.isEmpty()) {
        return QStringLiteral("pleaseInputUserName");
    }
    if (duplicate) {
        return QStringLiteral("duplicateIdIsNotAllowed");
    }
    if (password.isEmpty() || password != confirm || PasswordStrengthChecker::getInstance()->test(password) != 0) {
        return QStringLiteral("pleaseCheckPassword");
    }
    if (groupName.isEmpty()) {
        return QStringLiteral("pleaseSelectUserGroup");
    }
    return {};
}

QString UserSetupRules::acceptUser(const QString& confirm, const QString& groupName, const QString& groupGuid,
                                   int selectionType, const QStringList& channels, const QStringList& layouts) {
    if (!m_user || !m_group) {
        return {};
    }
    const QString failed = userCheck(m_user->loginId(), m_user->isDuplicateLoginId(m_user->loginId()),
                                     m_user->password(), confirm, groupName);
    if (!failed.isEmpty()) {
        emit userResult(failed);
        return failed;
    }
    if (!groupGuid.isEmpty()) {
        m_user->setGroupId(groupGuid);
        m_user->saveUser();
        return {};
    }
    setUsingAddUser(true);
    m_group->setGroupName(groupName);
    m_group->saveUserGroup(selectionType, channels, layouts);
    return {};
}

void UserSetupRules::onGroupResult(const QString& message, const QString& groupId) {
    if (!m_usingAddUser) {
        return;
    }
    setUsingAddUser(false);
    if (message != QLatin1String("Success") || !m_user) {
        emit userResult(message);
        return;
    }
    emit groupSaved(groupId);
    m_user->setGroupId(groupId);
    m_user->saveUser();
}

QObject* UserSetupRules::userViewModel() const {
    return m_user;
}

QObject* UserSetupRules::groupViewModel() const {
    return m_group;
}

void UserSetupRules::setUserViewModel(QObject* model) {
    auto* user = qobject_cast<AddUserViewModel*>(model);
    if (user == m_user) {
        return;
    }
    if (m_user) {
        disconnect(m_user, nullptr, this, nullptr);
    }
    m_user = user;
    if (m_user) {
        connect(m_user, &AddUserViewModel::resultMessage, this, &UserSetupRules::userResult);
    }
    emit userViewModelChanged();
}

void UserSetupRules::setGroupViewModel(QObject* model) {
    auto* group = qobject_cast<AddUserGroupViewModel*>(model);
    if (group == m_group) {
        return;
    }
    if (m_group) {
        disconnect(m_group, nullptr, this, nullptr);
    }
    m_group = group;
    if (m_group) {
        connect(m_group, &AddUserGroupViewModel::resultMessage, this, &UserSetupRules::onGroupResult);
    }
    emit groupViewModelChanged();
}

void UserSetupRules::setUsingAddUser(bool value) {
    if (m_usingAddUser != value) {
        m_usingAddUser = value;
        emit usingAddUserChanged();
    }
}
