#pragma once

// One window's state: the screen it shows before and after login, its login status and
// viewer mode, and the screens and position its QML reports to the window manager.
#include <QObject>
#include <QString>
#include <QStringList>

class MainViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool LoginStatus READ loginStatus WRITE setLoginStatus NOTIFY LoginStatusChangedEvent)
    Q_PROPERTY(MainViewModel::ViewerMode viewerMode READ viewerMode WRITE setViewerMode NOTIFY viewerModeChanged)
    Q_PROPERTY(QString buildDate READ buildDate CONSTANT)
public:
    enum ViewerMode {
        Windowed = 0,
        Maximized = 1,
        Minimized = 2,
        FullScreen = 3,
    };
    Q_ENUM(ViewerMode)

    explicit MainViewModel(QObject* parent = nullptr);
    ~MainViewModel() override;

    bool loginStatus() const { return m_loginStatus; }
    void setLoginStatus(bool status);
    ViewerMode viewerMode() const { return m_viewerMode; }
    void setViewerMode(ViewerMode mode);
    QString buildDate() const { return m_buildDate; }
    void setBuildDate(const QString& date) { m_buildDate = date; }

    QStringList screenList() const { return m_screens; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    // In full screen, the mode it was entered from, which leaving it returns to.
    ViewerMode fullScreenReturnMode() const { return m_fullScreenReturnMode; }

public slots:
    void getServiceInformation();
    void setLicenseAgreed();
    void setScreen(QStringList info);
    // In full screen `x`, `y` are where the window returns to on leaving it, in
    // `fullScreenReturnMode`.
    void setWindowPosition(int x, int y, int viewerMode, int fullScreenReturnMode = Windowed);
    void openManual();

signals:
    void LoginStatusChangedEvent(bool status);
    void viewerModeChanged(MainViewModel::ViewerMode mode);
    void showLicenseAgreementView();
    void showPasswordChangeView();
    void showLoginView();
    void showMonitoringView();
    void close();
    void refreshScreen();
    void refreshWindowPosition();
    void setPosition(int x, int y);
    void initializeTree();

private:
    bool m_loginStatus = false;
    ViewerMode m_viewerMode = Windowed;
    QString m_buildDate;
    QStringList m_screens;
    int m_x = 0;
    int m_y = 0;
    ViewerMode m_fullScreenReturnMode = Windowed;
};
