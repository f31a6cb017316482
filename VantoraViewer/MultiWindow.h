/*
 * Holds the engine and view models of a window and lends them out as raw pointers, while the
 * handler drives the window from outside. The handler creates it, normally calls
 * initializeObjects, and only then opens content with layoutOpen or mediaOpen. A login change
 * leaves through RequestToAllWindows and comes back as SetLoginStatus followed by one of the Show
 * calls. For saving, the handler reads the tabs, screens and position; restoring feeds them back
 * through layoutOpen, setPosition and setViewerMode.
 */
#pragma once

// One top-level window: its own QML engine, root context and per-window view models on
// "qrc:/Qml/View/VantoraViewer.qml". Only the window manager creates and destroys windows.
#include "ViewModel/MainViewModel.h"
#include "ViewerRequest.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class DragItemListModel;
class AutoDiscoveryViewModel;
class BookmarkListViewModel;
class InitialPasswordSettingViewModel;
class LanguageManager;
class LayoutNavigationViewModel;
class MenuViewModel;
class LoginViewModel;
class ManualDiscoveryViewModel;
class QQmlApplicationEngine;
class ResourceViewModel;
class SequenceAddViewModel;
class SystemMaintenanceViewModel;
class UserGroupModel;
class WebpageAddViewModel;
class WindowHost;

class MultiWindow : public QObject {
    Q_OBJECT
public:
    MultiWindow(QString guid, WindowHost* handler, LanguageManager* languageManager,
                MainViewModel::ViewerMode viewerMode, QObject* parent = nullptr);
    // Defined out of line because the unique_ptr members point to types only forward-declared
    // here, and deleting them needs the complete types. Default member destruction would run in
    // reverse declaration order and take the engine last, so the engine has to be reset
    // explicitly.
    ~MultiWindow() override;

    // The handler's key for this window in its map and its creation-order list; destroyWindow
    // takes the same string.
    QString guid() const { return m_guid; }
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    MainViewModel* mainViewModel() const { return m_mainViewModel.get(); }
    LoginViewModel* loginViewModel() const { return m_loginViewModel.get(); }
    InitialPasswordSettingViewModel* initialPasswordSettingViewModel() const { return m_initialPasswordSettingViewModel.get(); }
    MenuViewModel* menuViewModel() const { return m_menuViewModel.get(); }
    SystemMaintenanceViewModel* systemMaintenanceViewModel() const { return m_systemMaintenanceViewModel.get(); }
    ResourceViewModel* resourceViewModel() const { return m_resourceViewModel.get(); }
    LayoutNavigationViewModel* layoutNavigationViewModel() const { return m_layoutNavigationViewModel.get(); }
    AutoDiscoveryViewModel* autoDiscoveryViewModel() const { return m_autoDiscoveryViewModel.get(); }
    ManualDiscoveryViewModel* manualDiscoveryViewModel() const { return m_manualDiscoveryViewModel.get(); }
    SequenceAddViewModel* sequenceAddViewModel() const { return m_sequenceAddViewModel.get(); }
    WebpageAddViewModel* webpageAddViewModel() const { return m_webpageAddViewModel.get(); }
    BookmarkListViewModel* bookmarkListViewModel() const { return m_bookmarkListViewModel.get(); }
    // Opens the window's "Add Device" window on its automatic tab.
    void openDeviceRegister();

    void ShowPasswordChangeView();
    void ShowLoginView();
    void ShowMonitoringView();
    void clear();
    void initializeObjects();
    // Each adds to the current tab's grid.
    void mediaOpen(int type, const QString& itemId, const QString& channelNumber);
    void mediaOpen(DragItemListModel* dragItemListModel);
    void mediaOpen(const QVariantList& items);
    void layoutOpen(const QStringList& layoutIds);
    // Does not remove the window from the handler's lists: closeWindows follows it with
    // destroyWindow.
    void close();
    QStringList getSavedLayoutList() const;
    // Called before positionInfo when saving: that method is const and only reports.
    void refreshWindowPosition();
    QStringList screenInfo();
    // Colon-separated, as the restore parses it: x, y, mode and, for full screen, the mode to
    // return to. "120:80" followed by a mode places the window at x 120, y 80.
    QString positionInfo() const;
    void setPosition(int x, int y);
    void setViewerMode(int mode);

public slots:
    void Request(VantoraViewerDefine::ViewerRequestSharedPtr request);
    // Connected directly to the handler's SetLogin, so it has run before the handler switches the
    // view.
    void SetLoginStatus(bool status);
    void ApplyLanguage();

signals:
    void RequestToAllWindows(VantoraViewerDefine::ViewerRequestSharedPtr request);
    // The window goes while its setup window is open: the setup window goes with it.
    void setupWindowClosed();

private:
    QString m_guid;
    WindowHost* m_handler;
    LanguageManager* m_languageManager;
    // Created in this order; the destructor deletes the engine with its QML first, then the
    // view models in the reverse order.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<InitialPasswordSettingViewModel> m_initialPasswordSettingViewModel;
    std::unique_ptr<MainViewModel> m_mainViewModel;
    std::unique_ptr<MenuViewModel> m_menuViewModel;
    std::unique_ptr<LoginViewModel> m_loginViewModel;
    std::unique_ptr<ResourceViewModel> m_resourceViewModel;
    std::unique_ptr<SequenceAddViewModel> m_sequenceAddViewModel;
    std::unique_ptr<BookmarkListViewModel> m_bookmarkListViewModel;
    std::unique_ptr<AutoDiscoveryViewModel> m_autoDiscoveryViewModel;
    std::unique_ptr<ManualDiscoveryViewModel> m_manualDiscoveryViewModel;
    std::unique_ptr<SystemMaintenanceViewModel> m_systemMaintenanceViewModel;
    std::unique_ptr<WebpageAddViewModel> m_webpageAddViewModel;
    std::unique_ptr<LayoutNavigationViewModel> m_layoutNavigationViewModel;
    std::unique_ptr<UserGroupModel> m_userGroupModel;
};
