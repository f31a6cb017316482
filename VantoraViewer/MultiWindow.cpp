/*
 * Builds one viewer window: its QML engine, its own view models and the context properties through
 * which the QML reaches them and the process-wide objects. Calls from outside are mostly passed on
 * as view model signals, which the receivers turn into visible changes, while requests from the
 * login and password view models travel outward through Request(). The constructor prepares all
 * state before it loads the QML, and the destructor removes the QML before the view models.
 * Layouts are opened by looking their ids up in the resource view model's layout tree, so that
 * tree has to be filled first.
 */
#include "MultiWindow.h"

#include "FilePathConveter.h"
#include "LanguageManager.h"
#include "Model/LayoutTreeItemInfo.h"
#include "Model/UserGroupModel.h"
#include "ViewModel/ExportVideoProgressModel.h"
#include "ViewModel/InitialPasswordSettingViewModel.h"
#include "ViewModel/LayoutNavigationViewModel.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/LoginViewModel.h"
#include "ViewModel/MenuViewModel.h"
#include "ViewModel/NotificationViewModel.h"
#include "ViewModel/PasswordStrengthChecker.h"
#include "ViewModel/ResourceViewModel.h"
#include "ViewModel/SequenceAddViewModel.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/ManualDiscoveryViewModel.h"
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"
#include "ViewModel/WebpageAddViewModel.h"
#include "ViewerLogging.h"
#include "WindowHost.h"

#include "AudioOutput/AudioOutputManager.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QLocaleManager.h"

#include <QDate>
#include <QDebug>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>
#include <QWindow>

namespace {

// "Mmm d yyyy" in English whatever the locale, from the compiler's date.
QString buildDateText() {
    // The compiler pads a one-digit day with a second space, as in "Jan  5"; simplified() folds
    // the two into one so that the single-space pattern matches. The C locale is needed because
    // the month name is always English.
    const QDate date = QLocale(QLocale::C).toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return QLocale(QLocale::C).toString(date, QStringLiteral("MMM d yyyy"));
}

} // namespace

// The handler and the language manager are used during construction and so must not be null; the
// destructor does not delete them. The view models are created without a QObject parent, which
// leaves the unique pointers as their only owners.
MultiWindow::MultiWindow(QString guid, WindowHost* handler, LanguageManager* languageManager,
                         MainViewModel::ViewerMode viewerMode, QObject* parent)
    : QObject(parent),
      m_guid(std::move(guid)),
      m_handler(handler),
      m_languageManager(languageManager),
      m_engine(std::make_unique<QQmlApplicationEngine>()),
      m_initialPasswordSettingViewModel(std::make_unique<InitialPasswordSettingViewModel>()),
      m_mainViewModel(std::make_unique<MainViewModel>()),
      m_menuViewModel(std::make_unique<MenuViewModel>()),
      m_loginViewModel(std::make_unique<LoginViewModel>()),
      m_resourceViewModel(std::make_unique<ResourceViewModel>()),
      m_sequenceAddViewModel(std::make_unique<SequenceAddViewModel>()),
      m_bookmarkListViewModel(std::make_unique<BookmarkListViewModel>()),
      m_autoDiscoveryViewModel(std::make_unique<AutoDiscoveryViewModel>()),
      m_manualDiscoveryViewModel(std::make_unique<ManualDiscoveryViewModel>()),
      m_systemMaintenanceViewModel(std::make_unique<SystemMaintenanceViewModel>()),
      m_webpageAddViewModel(std::make_unique<WebpageAddViewModel>()),
      m_layoutNavigationViewModel(std::make_unique<LayoutNavigationViewModel>()),
      m_userGroupModel(std::make_unique<UserGroupModel>()) {
    // Mode, build date and login state are set before the QML is loaded, so its first bindings
    // already read the right values.
    m_mainViewModel->setViewerMode(viewerMode);
    m_mainViewModel->setBuildDate(buildDateText());
    // Both view models that send requests share one exit, Request(), which decides what leaves the
    // window.
    connect(m_loginViewModel.get(), &LoginViewModel::SendRequest, this, &MultiWindow::Request);
    connect(m_initialPasswordSettingViewModel.get(), &InitialPasswordSettingViewModel::SendRequest, this,
            &MultiWindow::Request);
    // A window opened after the login takes over the current state here; later changes have to
    // come through further SetLoginStatus() calls.
    SetLoginStatus(m_handler->isLoggedIn());

    // Lets the engine find QML modules in the compiled-in resources.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // The names below are what the QML looks up at run time, so renaming one here without the QML
    // shows up only as a reference error there. They are all set before load(): a binding
    // evaluated earlier would not find its object.
    QQmlContext* context = m_engine->rootContext();
    // The process-wide objects first, then the window's own, in the order the views know.
    context->setContextProperty(QStringLiteral("gAudioManager"), Vantora::Media::AudioOutputManager::Instance());
    context->setContextProperty(QStringLiteral("passwordStrengthChecker"), PasswordStrengthChecker::getInstance());
    context->setContextProperty(QStringLiteral("filePathConveter"), FilePathConveter::getInstance());
    context->setContextProperty(QStringLiteral("localSettingViewModel"), LocalSettingViewModel::getInstance());
    context->setContextProperty(QStringLiteral("exportVideoProgressModel"), ExportVideoProgressModel::getInstance());
    context->setContextProperty(QStringLiteral("notificationViewModel"), NotificationViewModel::getInstance());
    context->setContextProperty(QStringLiteral("languageManager"), m_languageManager);
    context->setContextProperty(QStringLiteral("localeManager"), QLocaleManager::Instance());
    // Has to come before setUiLanguage(), which reads back the locale chosen here. The locale
    // manager is shared by the process, so each new window applies the stored language again.
    QLocaleManager::Instance()->setLocale(QCoreServiceManager::Instance()->Settings()->language());
    // The views that name days themselves (the calendar's weekdays) read the chosen language's
    // locale from the engine, as the locale manager's formats come from it.
    m_engine->setUiLanguage(QLocaleManager::Instance()->locale().name());
    // Connected after the initial language is in place; from then on a change only needs the texts
    // of the running QML refreshed.
    connect(m_languageManager, &LanguageManager::languageChanged, this, &MultiWindow::ApplyLanguage);
    context->setContextProperty(QStringLiteral("windowHandler"), m_handler);
    context->setContextProperty(QStringLiteral("windowGuid"), m_guid);
    context->setContextProperty(QStringLiteral("initialPasswordSettingViewModel"), m_initialPasswordSettingViewModel.get());
    context->setContextProperty(QStringLiteral("mainViewModel"), m_mainViewModel.get());
    context->setContextProperty(QStringLiteral("menuViewModel"), m_menuViewModel.get());
    context->setContextProperty(QStringLiteral("loginViewModel"), m_loginViewModel.get());
    context->setContextProperty(QStringLiteral("resourceViewModel"), m_resourceViewModel.get());
    context->setContextProperty(QStringLiteral("sequenceAddViewModel"), m_sequenceAddViewModel.get());
    context->setContextProperty(QStringLiteral("webpageAddViewModel"), m_webpageAddViewModel.get());
    // The right panel: the event list is the process's, the bookmark list the window's own.
    context->setContextProperty(QStringLiteral("eventListViewModel"), EventListViewModel::getInstance());
    context->setContextProperty(QStringLiteral("bookmarkListViewModel"), m_bookmarkListViewModel.get());
    context->setContextProperty(QStringLiteral("layoutNavigationViewModel"), m_layoutNavigationViewModel.get());
    context->setContextProperty(QStringLiteral("manualDiscoveryViewModel"), m_manualDiscoveryViewModel.get());
    context->setContextProperty(QStringLiteral("autoDiscoveryViewModel"), m_autoDiscoveryViewModel.get());
    context->setContextProperty(QStringLiteral("systemMaintenanceViewModel"), m_systemMaintenanceViewModel.get());
    // The logged-in user's rights, for gating screens; the service still checks every request.
    context->setContextProperty(QStringLiteral("userGroupModel"), m_userGroupModel.get());
    // Comes last, since a qrc URL is loaded within this call and the bindings run at once.
    // Afterwards the first root object is the window that the destructor and openDeviceRegister()
    // look up.
    m_engine->load(QUrl(QStringLiteral("qrc:/Qml/View/VantoraViewer.qml")));
}

MultiWindow::~MultiWindow() {
    qCDebug(lcWindow) << "~MultiWindow()";
    // A setup window that goes with this window would leave the process-wide flag set, and no
    // window could open a setup window again.
    if (QObject* root = m_engine->rootObjects().value(0)) {
        // The value is null when the root has no such property or it holds no window, and then
        // there is nothing to report.
        auto* setup = root->property("setupWindow").value<QWindow*>();
        if (setup != nullptr && setup->isVisible()) {
            // Must be emitted before the engine is reset, because the root object and its property
            // are gone after that.
            emit setupWindowClosed();
        }
    }
    // The QML goes first: view models deleted under live bindings would turn them to null
    // reads and warnings while the window is torn down.
    m_engine.reset();
    // From here on the reverse of the construction order, so a view model goes before those
    // created ahead of it. A newly added one belongs at the matching place; left out, it would
    // still be deleted with the members, but after all of these.
    m_userGroupModel.reset();
    m_layoutNavigationViewModel.reset();
    m_webpageAddViewModel.reset();
    m_systemMaintenanceViewModel.reset();
    m_manualDiscoveryViewModel.reset();
    m_autoDiscoveryViewModel.reset();
    m_bookmarkListViewModel.reset();
    m_sequenceAddViewModel.reset();
    m_resourceViewModel.reset();
    m_loginViewModel.reset();
    m_menuViewModel.reset();
    m_mainViewModel.reset();
    m_initialPasswordSettingViewModel.reset();
}

void MultiWindow::Request(VantoraViewerDefine::ViewerRequestSharedPtr request) {
    qCDebug(lcWindow) << "MultiWindow::Request()";
    // The test relies on the order of the enum: types up to and including Logout go to all
    // windows, later ones are dropped here, as is a null request. A new type that all windows
    // should get has to stand before Logout.
    if (request && request->type <= VantoraViewerDefine::ViewerRequest::Logout) {
        emit RequestToAllWindows(request);
    }
}

// The two view models each keep a login status of their own, so they are changed together; setting
// just one would let the menu and the main view disagree.
void MultiWindow::SetLoginStatus(bool status) {
    m_mainViewModel->setLoginStatus(status);
    m_menuViewModel->setLoginStatus(status);
}

// Re-evaluates the bindings that use translated strings without loading the QML again, so the
// window keeps its open layouts and other state.
void MultiWindow::ApplyLanguage() { m_engine->retranslate(); }

// This and the next five calls change nothing themselves: each emits a signal of the main view
// model, and the effect is up to whatever is connected to it.
void MultiWindow::ShowPasswordChangeView() { emit m_mainViewModel->showPasswordChangeView(); }
void MultiWindow::ShowLoginView() { emit m_mainViewModel->showLoginView(); }
void MultiWindow::ShowMonitoringView() { emit m_mainViewModel->showMonitoringView(); }
void MultiWindow::close() { emit m_mainViewModel->close(); }
void MultiWindow::refreshWindowPosition() { emit m_mainViewModel->refreshWindowPosition(); }
void MultiWindow::setPosition(int x, int y) { emit m_mainViewModel->setPosition(x, y); }
// The number must be one of the ViewerMode values, as the cast takes it unchanged.
void MultiWindow::setViewerMode(int mode) {
    m_mainViewModel->setViewerMode(static_cast<MainViewModel::ViewerMode>(mode));
}

// Empties the open layouts, the resource tree and the bookmark list.
void MultiWindow::clear() {
    // The tabs close first, since layoutOpen() gave them view models taken from items of the
    // layout tree, which belongs to the resource view model emptied next.
    m_layoutNavigationViewModel->closeAll();
    m_resourceViewModel->clear();
    m_bookmarkListViewModel->clear();
}

void MultiWindow::initializeObjects() {
    m_resourceViewModel->initializeTree();
    m_bookmarkListViewModel->initializeList();
    // Emitted last, after the calls that set up the tree and the bookmark list have returned.
    emit m_mainViewModel->initializeTree();
}

// The three overloads differ in the form of what is to be opened, and each has its own signal on
// the layout navigation view model. None keeps its argument beyond the call.
void MultiWindow::mediaOpen(int type, const QString& itemId, const QString& channelNumber) {
    qCDebug(lcWindow) << "[MultiWindow] mediaOpen" << type << itemId << channelNumber;
    emit m_layoutNavigationViewModel->mediaOpen(type, itemId, channelNumber);
}

void MultiWindow::mediaOpen(DragItemListModel* dragItemListModel) {
    qCDebug(lcWindow) << "[MultiWindow] mediaOpen DragItemListModel";
    // The list model is passed on as a plain pointer; its ownership does not change here.
    emit m_layoutNavigationViewModel->listMediaOpen(dragItemListModel);
}

void MultiWindow::mediaOpen(const QVariantList& items) {
    qCDebug(lcWindow) << "[MultiWindow] mediaOpen QVariantList" << items;
    emit m_layoutNavigationViewModel->gridItemsMediaOpen(items);
}

QStringList MultiWindow::getSavedLayoutList() const { return m_layoutNavigationViewModel->getSavedLayoutList(); }

void MultiWindow::openDeviceRegister() {
    if (QObject* root = m_engine->rootObjects().value(0)) {
        // The function is found by name in the root QML object, so it must keep this name there; a
        // mismatch is noticed only at run time. Without a root object the call does nothing.
        QMetaObject::invokeMethod(root, "openDeviceRegister");
    }
}

// Replaces the open tabs with the given layouts, in the order of the list. An id the tree does not
// know is skipped: of three ids with one unknown, two are opened. An empty list, or one with only
// unknown ids, ends with a single new tab.
void MultiWindow::layoutOpen(const QStringList& layoutIds) {
    qCDebug(lcWindow) << "[MultiWindow] layoutOpen" << layoutIds;
    // Happens before any lookup, so the old tabs are gone even if no id is found.
    m_layoutNavigationViewModel->closeAll();
    for (const QString& layoutId : layoutIds) {
        LayoutTreeItemInfo* info = m_resourceViewModel->layoutTreeModel()->getLayoutItemInfo(layoutId);
        if (info == nullptr) {
            qCDebug(lcWindow) << "[MultiWindow] layoutOpen layoutTreeItemInfo == nullptr" << layoutId;
            continue;
        }
        qCDebug(lcWindow) << "[MultiWindow] layoutOpen signal" << layoutId;
        emit m_layoutNavigationViewModel->layoutOpen(info->uuid(), info->displayName(), info->layoutViewModel());
    }
    // A window never stays without a tab.
    if (m_layoutNavigationViewModel->layoutTabModel()->count() == 0) {
        m_layoutNavigationViewModel->makeNewTab();
    }
}

QStringList MultiWindow::screenInfo() {
    // Asks for the screen list to be renewed before it is read; the returned list is the new one
    // only if the receivers update it within the emit.
    emit m_mainViewModel->refreshScreen();
    return m_mainViewModel->screenList();
}

// Joins position and mode with colons: x = -1920, y = 0 and a mode numbered m give "-1920:0:m",
// and full screen with return mode r gives "-1920:0:m:r". The modes are written as numbers, so
// renumbering the enum changes what such a text means to its reader.
QString MultiWindow::positionInfo() const {
    const QString entry = QStringLiteral("%1:%2:%3")
                              .arg(m_mainViewModel->x())
                              .arg(m_mainViewModel->y())
                              .arg(static_cast<int>(m_mainViewModel->viewerMode()));
    // Full screen adds the mode it returns to; a reader of the three fields ignores it.
    if (m_mainViewModel->viewerMode() == MainViewModel::FullScreen) {
        return entry + QStringLiteral(":%1").arg(static_cast<int>(m_mainViewModel->fullScreenReturnMode()));
    }
    return entry;
}
