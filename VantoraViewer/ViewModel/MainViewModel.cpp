#include "MainViewModel.h"

#include <QDebug>

MainViewModel::MainViewModel(QObject* parent) : QObject(parent) {}

MainViewModel::~MainViewModel() = default;

void MainViewModel::setLoginStatus(bool status) {
    m_loginStatus = status;
    emit LoginStatusChangedEvent(status);
}

void MainViewModel::setViewerMode(ViewerMode mode) {
    qDebug() << "MainViewModel::setViewerMode()" << m_viewerMode << mode;
    if (m_viewerMode == mode) {
        return;
    }
    m_viewerMode = mode;
    emit viewerModeChanged(mode);
}

void MainViewModel::getServiceInformation() {
    if (m_loginStatus) {
        emit showMonitoringView();
        return;
    }
    emit showLoginView();
}

void MainViewModel::setLicenseAgreed() { getServiceInformation(); }

void MainViewModel::setScreen(QStringList info) { m_screens = std::move(info); }

void MainViewModel::setWindowPosition(int x, int y, int viewerMode) {
    qDebug() << "MainViewModel::setWindowPosition()" << x << y;
    m_x = x;
    m_y = y;
    // The window manager only reads the mode here; the window already is in it.
    m_viewerMode = static_cast<ViewerMode>(viewerMode);
}

void MainViewModel::openManual() {}
