#pragma once

// One window's first-run screen: the password of the built-in administrator "admin" goes to
// the service's set-up; on success it may become the saved login, and every window moves on
// to the login screen.
#include "ViewerRequest.h"

#include <QObject>
#include <QString>

class InitialPasswordSettingViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChangedEvent)
    Q_PROPERTY(bool savePasswordChecked READ savePasswordChecked WRITE setSavePasswordChecked NOTIFY savePasswordCheckedChanged)
public:
    explicit InitialPasswordSettingViewModel(QObject* parent = nullptr);
    ~InitialPasswordSettingViewModel() override;

    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool savePasswordChecked() const { return m_savePasswordChecked; }
    void setSavePasswordChecked(bool checked);

public slots:
    void initializePassword();

signals:
    void passwordChangedEvent(QString& arg);
    void savePasswordCheckedChanged(bool arg);
    void SendRequest(VantoraViewerDefine::ViewerRequestSharedPtr request);

private:
    QString m_password;
    bool m_savePasswordChecked = false;
};
