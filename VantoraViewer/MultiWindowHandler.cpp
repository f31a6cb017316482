/*
 * Keeps the set of open windows and carries login state and saved layouts between them and the
 * settings. Windows are looked up by guid in a map, while a key list keeps their creation order;
 * both must change together, since loops over the list dereference what the map returns. A
 * window's request arrives in Request, which updates the login flag, informs the windows and
 * switches their views. Logout and exit save the open windows before closing them. After a login,
 * a service event loads that state, refills the open window, creates the others and then moves
 * them into place.
 */
#include "MultiWindowHandler.h"

#include "MultiWindow.h"
#include "ViewModel/NotificationViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"

#include "Logging.h"
#include "ViewerLogging.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QWindow>
#include <QUuid>

namespace {
// Its Qt debug lines go through lcWindow; the exit line goes to the default logger.
constexpr const char* kTag = "[MultiWindowHandler] ";
} // namespace

MultiWindowHandler::MultiWindowHandler(LanguageManager* languageManager, QObject* parent)
    : WindowHost(parent), m_languageManager(languageManager) {
    // Registered under the fully qualified spelling used in the signal and slot signatures, so
    // that the pointer can also travel through queued connections.
    qRegisterMetaType<VantoraViewerDefine::ViewerRequestSharedPtr>("VantoraViewerDefine::ViewerRequestSharedPtr");
    // Queued, so the restore runs from this object's event loop and not inside the code that
    // raised the event, whichever thread that was.
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &MultiWindowHandler::coreServiceEventTriggered, Qt::QueuedConnection);
    // A restart quits the loop with the windows still open: they are saved as a logout would,
    // so that the next start reopens them where they were. After exitProgram none is left.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            // An empty key list must not be saved: it would overwrite the layouts exitProgram has
            // just stored with empty ones.
            if (m_login && !m_windowsKeyList.isEmpty()) {
                saveLatestSetting();
            }
        });
    }
}

// The windows have no parent: they go only through destroyWindow.
MultiWindowHandler::~MultiWindowHandler() = default;

void MultiWindowHandler::setIsSettingsOpened(bool opened) {
    m_isSettingsOpened = opened;
    emit isSettingsOpenedChanged(opened);
}

// Common part of the initializeNewWindow forms. The window is in both containers before its
// objects are initialized, so code running during that step already finds it by key and counts it.
MultiWindow* MultiWindowHandler::createWindow(const char* form, bool initializeObjects, const QString& detail) {
    const QString guid = QUuid::createUuid().toString();
    qCDebug(lcWindow).noquote() << QStringLiteral("[MultiWindowHandler] %1()--1-- %2").arg(QLatin1String(form), detail)
                                << guid;
    auto* window = new MultiWindow(guid, this, m_languageManager, MainViewModel::Windowed, nullptr);
    m_windows.insert(guid, window);
    m_windowsKeyList.append(guid);
    if (initializeObjects) {
        window->initializeObjects();
    }
    // Direct, so Request has finished with all windows, the sender included, when the sender's
    // emit returns. The connections are made after initializeObjects, so a signal emitted during
    // that call does not pass through them.
    connect(window, &MultiWindow::RequestToAllWindows, this, &MultiWindowHandler::Request, Qt::DirectConnection);
    connect(this, &MultiWindowHandler::SetLogin, window, &MultiWindow::SetLoginStatus, Qt::DirectConnection);
    connect(window, &MultiWindow::setupWindowClosed, this, [this] { setIsSettingsOpened(false); }, Qt::DirectConnection);
    return window;
}

// With isFirst true, which is the default, initializeObjects is not called here; further windows
// pass false and get it at once. The returned guid is the key for window() and destroyWindow().
QString MultiWindowHandler::initializeNewWindow(bool isFirst) {
    MultiWindow* window = createWindow("initializeNewWindow", !isFirst, isFirst ? QStringLiteral("true") : QStringLiteral("false"));
    qCDebug(lcWindow).noquote() << "[MultiWindowHandler] initializeNewWindow()--2-- " << window->guid()
                       << ", count:" << windowCount() << ", Windows:" << m_windowsKeyList;
    return window->guid();
}

QString MultiWindowHandler::initializeNewWindowWithLayouts(const QStringList& layoutIds) {
    MultiWindow* window = createWindow("initializeNewWindowWithLayouts", true);
    // Comes after createWindow has run initializeObjects, so the layouts go into an initialized
    // window. The other forms that open content keep the same order.
    window->layoutOpen(layoutIds);
    qCDebug(lcWindow).noquote() << "[MultiWindowHandler] initializeNewWindowWithLayouts()--2-- " << window->guid()
                       << ", count:" << windowCount() << ", Windows:" << m_windowsKeyList;
    return window->guid();
}

QString MultiWindowHandler::initializeNewWindowWithMediaOpen(int type, const QString& itemId,
                                                             const QString& channelNumber) {
    MultiWindow* window = createWindow("initializeNewWindowWithMediaOpen", true);
    window->mediaOpen(type, itemId, channelNumber);
    qCDebug(lcWindow).noquote() << "[MultiWindowHandler] initializeNewWindowWithMediaOpen()--2-- " << window->guid()
                       << ", count:" << windowCount() << ", Windows:" << m_windowsKeyList;
    return window->guid();
}

QString MultiWindowHandler::initializeNewWindowWithItems(DragItemListModel* dragItemListModel) {
    MultiWindow* window = createWindow("initializeNewWindowWithItems", true);
    window->mediaOpen(dragItemListModel);
    qCDebug(lcWindow).noquote() << "[MultiWindowHandler] initializeNewWindowWithItems()--2-- " << window->guid()
                       << ", count:" << windowCount() << ", Windows:" << m_windowsKeyList;
    return window->guid();
}

QString MultiWindowHandler::initializeNewWindowWithGridItems(const QVariantList& items) {
    MultiWindow* window = createWindow("initializeNewWindowWithGridItems", true);
    window->mediaOpen(items);
    qCDebug(lcWindow).noquote() << "[MultiWindowHandler] initializeNewWindowWithGridItems()--2-- " << window->guid()
                       << ", count:" << windowCount() << ", Windows:" << m_windowsKeyList;
    return window->guid();
}

// Lists what a new window should not cover. Popups, tooltips and other window types are left out,
// and so are minimized windows, which can still report themselves visible. A null `except` leaves
// no window out. The rectangles are QWindow::geometry, which excludes the window manager's
// decoration.
QVariantList MultiWindowHandler::windowFrames(QWindow* except) const {
    QVariantList frames;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const bool ownWindow = window->type() == Qt::Window || window->type() == Qt::Dialog;
        if (window != except && ownWindow && window->isVisible() && window->visibility() != QWindow::Minimized) {
            frames.append(window->geometry());
        }
    }
    return frames;
}

QPoint MultiWindowHandler::pointerPosition() const { return QCursor::pos(); }

void MultiWindowHandler::destroyWindow(const QString& key) {
    qCDebug(lcWindow) << "[MultiWindowHandler] destroyWindow() --1--" << key << windowCount() << m_windowsKeyList;
    // take() removes the map entry and returns null for an unknown key, so a repeated call does
    // nothing.
    if (MultiWindow* window = m_windows.take(key)) {
        m_windowsKeyList.removeAll(key);
        // Deferred to the event loop, because the call may come from the window's own code or QML,
        // which must be able to return first. The window can no longer be reached by key from here
        // on.
        window->deleteLater();
    }
    qCDebug(lcWindow) << "[MultiWindowHandler] destroyWindow() --2--" << key << windowCount() << m_windowsKeyList;
}

// Closes the newest windows first until `downTo` are left. With three windows and downTo 1,
// indexes 2 and 1 go and index 0 stays; downTo 0 closes them all.
void MultiWindowHandler::closeWindows(int downTo) {
    // Counting down keeps the remaining indexes valid, as destroyWindow shortens the list on each
    // pass.
    for (int index = m_windowsKeyList.size() - 1; index >= downTo; --index) {
        const QString key = m_windowsKeyList.at(index);
        MultiWindow* window = m_windows.value(key);
        window->clear();
        window->close();
        destroyWindow(key);
    }
}

void MultiWindowHandler::exitProgram() {
    VLOG_INFO(kTag, "MultiWindowHandler::exitProgram()");
    // Settings are stored per login id, so they are written only while someone is logged in, and
    // before closing, since they are read from the live windows.
    if (m_login) {
        saveLatestSetting();
    }
    closeWindows(0);
}

// Handles the login-state requests and ignores the other types. Logout only saves and tidies up;
// the flag and the views change with the LoggedOut request.
void MultiWindowHandler::Request(VantoraViewerDefine::ViewerRequestSharedPtr request) {
    using VantoraViewerDefine::ViewerRequest;
    qCDebug(lcWindow) << "[MultiWindowHandler] Request() " << request->type;
    switch (request->type) {
    case ViewerRequest::ShowPasswordChange:
    case ViewerRequest::LoggedOut:
        m_login = false;
        // Emitted before the views are switched below, so each window knows its new login status
        // when its view changes.
        emit SetLogin(false);
        break;
    case ViewerRequest::LoggedIn:
        m_login = true;
        emit SetLogin(true);
        break;
    case ViewerRequest::Logout:
        // Has to come before closeWindows: the tabs and positions of the closed windows could not
        // be read afterwards.
        saveLatestSetting();
        qCDebug(lcWindow) << "[MultiWindowHandler] Request() Logout --1--  Windows:" << m_windowsKeyList;
        // Leaves the oldest window open, so that there is still one to show the login view.
        closeWindows(1);
        qCDebug(lcWindow) << "[MultiWindowHandler] Request() Logout --2--  Windows:" << m_windowsKeyList;
        // These two lists are singletons shared by the windows, so they are emptied once here,
        // apart from the per-window clear below.
        NotificationViewModel::getInstance()->clear();
        EventListViewModel::getInstance()->clear();
        for (MultiWindow* window : qAsConst(m_windows)) {
            window->clear();
        }
        // Skips the view switch below, whose default branch would otherwise show the password
        // change view.
        return;
    default:
        return;
    }
    // Only LoggedIn, LoggedOut and ShowPasswordChange get this far, so the default branch stands
    // for ShowPasswordChange.
    for (MultiWindow* window : qAsConst(m_windows)) {
        switch (request->type) {
        case ViewerRequest::LoggedIn: window->ShowMonitoringView(); break;
        case ViewerRequest::LoggedOut: window->ShowLoginView(); break;
        default: window->ShowPasswordChangeView(); break;
        }
    }
}

// Builds lists that run parallel to the key list: layouts[i] and positions[i] describe the same
// window. The restore depends on that order.
void MultiWindowHandler::saveLatestSetting() {
    QList<QStringList> layouts;
    QStringList screens;
    QStringList positions;
    for (const QString& key : qAsConst(m_windowsKeyList)) {
        MultiWindow* window = m_windows.value(key);
        layouts.append(window->getSavedLayoutList());
        qCDebug(lcWindow) << "[MultiWindowHandler] saveLatestSetting() windowKey" << key << ", tabList" << layouts.last();
        // The screens describe the display setup and not a window, so asking one window is enough.
        if (key == m_windowsKeyList.first()) {
            screens = window->screenInfo();
        }
        window->refreshWindowPosition();
        positions.append(window->positionInfo());
        qCDebug(lcWindow) << "[MultiWindowHandler] saveLatestSetting() position" << positions.last();
    }
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    const QString loginId = settings->loginId();
    settings->saveLayouts(loginId, layouts);
    settings->saveScreen(loginId, screens);
    settings->saveWindowPosition(loginId, positions);
    qCDebug(lcWindow) << "[MultiWindowHandler] saveLatestSetting()" << loginId << layouts;
}

// Counterpart of saveLatestSetting: fills the three lists for the login id now in the settings, so
// that id must already be the new user's.
void MultiWindowHandler::loadLatestSetting(QList<QStringList>& layouts, QStringList& screens, QStringList& positions) {
    qCDebug(lcWindow) << "[MultiWindowHandler] loadLatestSetting()";
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    const QString loginId = settings->loginId();
    settings->loadLayouts(loginId, layouts);
    settings->loadScreen(loginId, screens);
    settings->loadWindowPosition(loginId, positions);
    qCDebug(lcWindow) << "[MultiWindowHandler] loadLatestSetting()" << loginId << layouts << screens << positions;
}

void MultiWindowHandler::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData || event->eventData->EventTypeId() != Vantora::Core::LoadLatestSettingsEvent::TypeId) {
        return;
    }
    qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() --1-- loadLatestSetting";
    QList<QStringList> layouts;
    QStringList savedScreens;
    QStringList positions;
    loadLatestSetting(layouts, savedScreens, positions);

    qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() --2-- Open windows";
    QStringList currentScreens;
    // The window already open takes entry 0, and new ones are created from entry 1 on. With three
    // saved entries and one open window, two are created and the key list again has three keys,
    // matching three positions.
    if (!layouts.isEmpty()) {
        if (!m_windows.isEmpty()) {
            MultiWindow* first = m_windows.first();
            currentScreens = first->screenInfo();
            if (!layouts.first().isEmpty()) {
                first->layoutOpen(layouts.first());
            }
        }
        for (int index = 1; index < layouts.size(); ++index) {
            // A window saved without layouts is still reopened, empty; skipping it would shift the
            // later windows against their positions.
            if (layouts.at(index).isEmpty()) {
                initializeNewWindow(false);
            } else {
                initializeNewWindowWithLayouts(layouts.at(index));
            }
        }
    }

    qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() --3-- Move windows screens" << savedScreens
             << ", current" << currentScreens;
    // Positions are restored only on the same display setup, since on another one they could lie
    // off screen. currentScreens stays empty when there were no layouts or no open window.
    if (savedScreens.size() != currentScreens.size()) {
        return;
    }
    const bool screenChanged = savedScreens != currentScreens;
    qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() --3--1 screenChanged" << screenChanged
             << ", windowPositions" << positions << ", m_windowsKeyList" << m_windowsKeyList;
    // The positions are matched to windows by index alone, so a differing count would give windows
    // each other's places.
    if (screenChanged || positions.size() != m_windowsKeyList.size()) {
        return;
    }
    for (int index = 0; index < positions.size(); ++index) {
        const QStringList parts = positions.at(index).split(QLatin1Char(':'));
        // An edited settings file may hold a shorter entry: that window keeps its place.
        if (parts.size() < 3) {
            qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() skipped position" << positions.at(index);
            continue;
        }
        // toInt gives 0 for text that is not a number and accepts a sign: "-1920" becomes x -1920,
        // a screen left of the primary one.
        const int x = parts.at(0).toInt();
        const int y = parts.at(1).toInt();
        const int mode = parts.at(2).toInt();
        qCDebug(lcWindow) << "[MultiWindowHandler] coreServiceEventTriggered() --3--2" << x << y << mode;
        MultiWindow* window = m_windows.value(m_windowsKeyList.at(index));
        // Moved before the mode is set, so that a maximized or full-screen window starts from its
        // restored place.
        window->setPosition(x, y);
        // Full screen is entered from the mode it returns to, as a person entered it.
        if (mode == MainViewModel::FullScreen && parts.size() >= 4) {
            const int returnMode = parts.at(3).toInt();
            // Any saved value other than Maximized, unreadable text included, falls back to
            // Windowed, so full screen is never given itself as the mode to return to.
            window->setViewerMode(returnMode == MainViewModel::Maximized ? MainViewModel::Maximized
                                                                         : MainViewModel::Windowed);
        }
        window->setViewerMode(mode);
    }
}
