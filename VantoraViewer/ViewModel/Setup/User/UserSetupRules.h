#pragma once

#include <QObject>
#include <QString>

class AddUserGroupViewModel;
class AddUserViewModel;

// What the user and user-group dialogs decide, kept out of QML so that it can be tested:
// which group controls are editable, the order of the user dialog's checks, and the
// sequence that saves a new group before the user who joins it.
class UserSetupRules : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* userViewModel READ userViewModel WRITE setUserViewModel NOTIFY userViewModelChanged)
    Q_PROPERTY(QObject* groupViewModel READ groupViewModel WRITE setGroupViewModel NOTIFY groupViewModelChanged)
    Q_PROPERTY(bool usingAddUser READ usingAddUser NOTIFY usingAddUserChanged)
public:
    // The resource selection type a group save carries.
    enum SelectionType { NoDevice = 0, AllDevices = 1, SomeChannels = 2 };
    Q_ENUM(SelectionType)

    explicit UserSetupRules(QObject* parent = nullptr);

    // Name field, permission boxes and channel tree. `newGroupChosen`: the user dialog's combo
    // stands on "New user group".
    Q_INVOKABLE static bool groupEditable(bool isGroupView, bool isAdminGroup, bool isOwner, bool newGroupChosen);
    // Only the user dialog with an existing group chosen shows the layouts read-only.
    Q_INVOKABLE static bool layoutTreeEnabled(bool isGroupView, bool newGroupChosen);
    Q_INVOKABLE static bool groupComboEnabled(bool isOwner) { return !isOwner; }
    Q_INVOKABLE static bool exportVideoEnabled(bool playback) { return playback; }
    // "Setup" only mirrors the administrators' group; nobody grants it here.
    Q_INVOKABLE static bool setupEnabled() { return false; }
    Q_INVOKABLE static bool setupChecked(const QString& groupName);
    Q_INVOKABLE static int selectionType(bool allDevices, int checkedChannels);

    // The first failing check of the user dialog as a text key, or empty when all pass. Every
    // save carries the password typed twice, an edit too, whoever is edited: it passes when
    // the password checker's test() accepts it.
    Q_INVOKABLE static QString userCheck(const QString& loginId, bool duplicate, const QString& password,
                                         const QString& confirm, const QString& groupName);

    // The user dialog's "OK": checks the fields held by the user view model, then saves the
    // group first when `groupGuid` is empty, else the user at once. Returns the failing
    // check's key (nothing sent) or empty. The group view model's permissions are set before.
    Q_INVOKABLE QString acceptUser(const QString& confirm, const QString& groupName, const QString& groupGuid,
                                   int selectionType, const QStringList& channels, const QStringList& layouts);

    QObject* userViewModel() const;
    QObject* groupViewModel() const;
    void setUserViewModel(QObject* model);
    void setGroupViewModel(QObject* model);
    bool usingAddUser() const { return m_usingAddUser; }

signals:
    void userViewModelChanged();
    void groupViewModelChanged();
    void usingAddUserChanged();
    // A failed check's key, or a save's answer ("Success" or the service's error text).
    void userResult(const QString& message);
    // The new group saved for the user, before the user's own save is sent.
    void groupSaved(const QString& groupId);

private:
    void onGroupResult(const QString& message, const QString& groupId);
    void setUsingAddUser(bool value);

    AddUserViewModel* m_user = nullptr;
    AddUserGroupViewModel* m_group = nullptr;
    bool m_usingAddUser = false;
};
