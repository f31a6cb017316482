#pragma once

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>

// The add/edit-user popup: one user read from the cache into properties, a duplicate check
// of login ids, and one save request. No stored password ever reaches it: the service sends
// user records with the password blanked and keeps the stored one when a save carries none.
class AddUserViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userGuid READ userGuid WRITE setUserGuid NOTIFY userGuidChanged)
    Q_PROPERTY(QString loginId READ loginId WRITE setLoginId NOTIFY loginIdChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool isOwner READ isOwner WRITE setIsOwner NOTIFY isOwnerChanged)
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
public:
    explicit AddUserViewModel(QObject* parent = nullptr);
    ~AddUserViewModel() override;

    Q_INVOKABLE void readUser(const QString& userId);
    Q_INVOKABLE void saveUser();
    Q_INVOKABLE bool isDuplicateLoginId(const QString& loginId) const;

    QString userGuid() const { return m_userGuid; }
    QString loginId() const { return m_loginId; }
    QString password() const { return m_password; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    bool isOwner() const { return m_isOwner; }
    QString groupId() const { return m_groupId; }

    void setUserGuid(const QString& value);
    void setLoginId(const QString& value);
    void setPassword(const QString& value);
    void setName(const QString& value);
    void setDescription(const QString& value);
    void setIsOwner(bool value);
    void setGroupId(const QString& value);

signals:
    void userGuidChanged();
    void loginIdChanged();
    void passwordChanged();
    void nameChanged();
    void descriptionChanged();
    void isOwnerChanged();
    void groupIdChanged();
    void resultMessage(const QString& msg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    QString m_userGuid;
    QString m_loginId;
    QString m_password;
    QString m_name;
    QString m_description;
    bool m_isOwner = false;
    QString m_groupId;
};
