#pragma once

// One window's login form and its logout: the saved-login entries of the local settings,
// the login through the bridge, and the logged-in and logout requests to all windows.
#include "ViewerRequest.h"

#include <QObject>
#include <QString>

class LoginViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool savePasswordChecked READ savePasswordChecked WRITE setSavePasswordChecked NOTIFY savePasswordCheckedChanged)
    Q_PROPERTY(bool autologinChecked READ autologinChecked WRITE setAutologinChecked NOTIFY autologinCheckedChanged)
    Q_PROPERTY(bool logout READ logout WRITE setLogout NOTIFY logoutChanged)
    Q_PROPERTY(QString loginId READ loginId NOTIFY loginIdChanged)
public:
    explicit LoginViewModel(QObject* parent = nullptr);
    ~LoginViewModel() override;

    QString id() const { return m_id; }
    void setId(const QString& id);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool savePasswordChecked() const { return m_savePasswordChecked; }
    // The box on the form only: the settings file follows at the next login.
    void setSavePasswordChecked(bool checked);
    bool autologinChecked() const { return m_autologinChecked; }
    void setAutologinChecked(bool checked);
    bool logout() const { return m_logout; }
    void setLogout(bool logout);
    QString loginId() const;

public slots:
    void loginExecute();
    void logoutExecute();
    void loadLocalSetting();

signals:
    void idChanged(QString& id);
    void passwordChanged(QString& password);
    void savePasswordCheckedChanged(bool checked);
    void autologinCheckedChanged(bool checked);
    void logoutChanged(bool logout);
    void loginIdChanged();
    void openErrorMessageDialog(int errorCode, int lockedSeconds = 0);
    void SendRequest(VantoraViewerDefine::ViewerRequestSharedPtr request);

private:
    QString m_id;
    QString m_password;
    bool m_savePasswordChecked = true;
    bool m_autologinChecked = false;
    bool m_logout = false;
};
