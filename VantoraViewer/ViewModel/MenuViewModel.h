#pragma once

// One window's login status as the header's buttons see it.
#include <QObject>

class MenuViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool LoginStatus READ loginStatus WRITE setLoginStatus NOTIFY LoginStatusChangedEvent)
public:
    explicit MenuViewModel(QObject* parent = nullptr);
    ~MenuViewModel() override;

    bool loginStatus() const { return m_loginStatus; }
    void setLoginStatus(bool status);

signals:
    void LoginStatusChangedEvent(bool arg);

private:
    bool m_loginStatus = false;
};
