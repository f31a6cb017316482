// A logged-in window of the program over the bridge on the scripted service: the monitoring
// screen around the current tab's grid, the window's full-screen switch and the tab keys.
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/MainViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QLocaleManager.h"
#include "ScriptedCoreService.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace Vantora::Viewer;
using VantoraViewerDefine::makeViewerRequest;

namespace {

// Handles everything pending in one turn. Deferred deletions get their own call, because
// sendPostedEvents without a type can leave deleteLater objects waiting when no event loop returns
// to its level; processEvents then takes what the window system has queued and what the first two
// calls posted.
void runPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The bridge can be made once per process, and the first view model that reaches it makes
// it, so the scripted service and the login come before every suite of this program.
class ScriptedBridge : public ::testing::Environment {
public:
    // One service shared by every test of the program. Calls recorded by an earlier test may still
    // be listed, so a test that counts calls has to compare with a count taken just before its own
    // action.
    static inline std::shared_ptr<Vantora::Test::ScriptedCoreService> s_service;

    // Order matters here: resources and QML types are registered before a window loads QML, and
    // the scripted answers are in place before the manager starts and can send requests. The
    // language of the locale manager is read from the manager's settings, so it can be set only
    // after the instance exists.
    void SetUp() override {
        initProgramResources();
        registerQmlTypes();
        s_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
        s_service->SetFullInfo(std::make_shared<Vantora::Core::FullInfoEvent>());
        // The setup window's log pages search as they show, and the device windows scan and
        // read profiles; the real service answers each with its typed response, here an empty one.
        answerEmpty<Vantora::Core::DiscoverDevicesResponse>("DiscoverDevices");
        answerEmpty<Vantora::Core::GetDeviceProfileResponse>("GetDeviceProfile");
        answerEmpty<Vantora::Core::GetEventLogResponse>("GetEventLog");
        answerEmpty<Vantora::Core::GetSystemLogResponse>("GetSystemLog");
        answerEmpty<Vantora::Core::GetAuditLogResponse>("GetAuditLog");
        QCoreServiceManager::CreateInstance(s_service)->Start();
        QLocaleManager::Instance()->setLocale(QCoreServiceManager::Instance()->Settings()->language());
        // Set by the login callback when a reply arrives; the reply's content is not looked at.
        // The wait also asks for the service's event handler, since tests push events through it.
        bool loggedIn = false;
        QCoreServiceManager::Instance()->Login(QStringLiteral("admin"), QStringLiteral("pw"), qApp,
                                               [&](const QCoreServiceReplyPtr&) { loggedIn = true; });
        Vantora::Test::WaitUntil([&] {
            runPosted();
            return loggedIn && s_service->HasEventHandler();
        });
    }
    // The manager is stopped first and the events it left are delivered while the instance still
    // exists; only then is it released, and the service it was given is dropped last.
    void TearDown() override {
        QCoreServiceManager::Instance()->Stop();
        runPosted();
        QCoreServiceManager::Release();
        s_service.reset();
    }

private:
    // Registers an answer for one operation that ignores the request and returns a list holding
    // one default-constructed Response. A new object is made on each call, so no two replies share
    // state.
    template <typename Response>
    static void answerEmpty(const std::string& operation) {
        s_service->Answer(operation, [](const std::shared_ptr<Vantora::RequestBase>&) {
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{std::make_shared<Response>()};
        });
    }
};
::testing::Environment* const kScriptedBridge = ::testing::AddGlobalTestEnvironment(new ScriptedBridge);

// Builds a fresh handler, language manager and logged-in main window for each test, on top of the
// one shared bridge. The accessors are public because the wiring cases are plain lambdas that get
// the fixture by reference and cannot reach its protected members.
class MonitoringWindow : public ::testing::Test {
public:
    QQuickWindow* rootObject() const { return m_root; }
    MultiWindowHandler* handler() const { return m_handler.get(); }
    QQuickItem* view() const { return m_view; }
    QQuickItem* gridItem() const { return grid(); }

protected:
    void SetUp() override {
        // Stops here when the login of the environment did not finish, so the failure points at
        // the bridge instead of at a later wait for the window.
        ASSERT_TRUE(ScriptedBridge::s_service->HasEventHandler());
        // Chosen before the window is made, so the texts the tests compare do not depend on the
        // machine's own locale or on a language set by another test.
        m_language.setLanguage(1);
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
        m_window = m_handler->window(m_handler->initializeNewWindow(true));
        ASSERT_NE(m_window, nullptr);
        // value(0) gives null for an empty list, so QML that failed to load ends in the assertion
        // below and not in an out-of-range access.
        m_root = qobject_cast<QQuickWindow*>(m_window->engine()->rootObjects().value(0));
        ASSERT_NE(m_root, nullptr);
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return m_root->isExposed();
        }));
        // The first screen comes with the service's answer; the login goes after it, as a user's.
        QObject* pages = item("pageLoader");
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return !pages->property("source").toUrl().isEmpty();
        }));
        m_window->Request(makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
        // The view has to exist as soon as the request returns, since the lookup is not repeated.
        // What may come later, its becoming visible and the first tab's grid, is waited for below.
        m_view = item("monitoringView");
        ASSERT_NE(m_view, nullptr);
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return m_view->isVisible() && grid() != nullptr;
        })) << "shown " << m_root->property("monitoringShown").toBool() << " visible " << m_view->isVisible()
            << " tabs " << tabCount();
    }
    // Windows are destroyed while the handler still exists, and events are run after each stage so
    // that deferred deletions really happen. The warnings are checked last, which makes a QML
    // warning raised during destruction fail the test as well.
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        runPosted();
        m_handler.reset();
        runPosted();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Searches the whole object tree below the root window by objectName and gives null when
    // nothing of that name and type is found.
    QQuickItem* item(const char* name) const { return m_root->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    // Reads a property of the monitoring view that holds an item. A missing property or one of
    // another type gives null, not an error.
    QQuickItem* child(const char* name) const { return m_view->property(name).value<QQuickItem*>(); }
    // Read anew on each call because the selected grid changes with the tab; a pointer kept across
    // a tab change means the earlier tab's grid.
    QQuickItem* grid() const { return child("selectedViewingGrid"); }
    int tabCount() const { return item("layoutNavigationView")->property("tabCount").toInt(); }
    // Runs pending events before each check, so the condition sees the state after queued work and
    // deferred deletions. The condition may be called many times and should only read.
    bool waitFor(const std::function<bool()>& done) {
        return Vantora::Test::WaitUntil([&] {
            runPosted();
            return done();
        });
    }

    // Declared first, so it is constructed before the language manager and the handler and
    // destroyed after them.
    QmlWarnings m_warnings;
    // The handler keeps working with the address it was given, so this member stands before
    // m_handler: members are destroyed in reverse order and the handler goes first.
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
    // This pointer and the two below are borrowed from the window the handler made. They are good
    // only until TearDown destroys the windows.
    MultiWindow* m_window = nullptr;
    QQuickWindow* m_root = nullptr;
    QQuickItem* m_view = nullptr;
};

TEST_F(MonitoringWindow, ShowsThePanelsBarsAndControllerAroundTheCurrentGrid) {
    QQuickItem* area = child("treeArea");
    ASSERT_NE(area, nullptr);
    // Goes through the area's property to the bar and then to the title by objectName, because
    // both bars use the same title name and a search from the window could find the wrong one.
    const auto barTitle = [&](const char* bar) {
        return area->property(bar).value<QQuickItem*>()->findChild<QQuickItem*>(QStringLiteral("treeBarTitle"))->property("text").toString();
    };
    // The bars' own texts, resources and layouts, in the English file's words.
    EXPECT_EQ(barTitle("resourceBar"), QStringLiteral("Resource"));
    EXPECT_EQ(barTitle("layoutBar"), QStringLiteral("Layout"));
    // The real grid of the first tab keeps its tiles between the split bars.
    EXPECT_EQ(grid()->property("viewX").toReal(), 240);
    // The left and right panels take 240 each and 2 more go to the space between: a view 1280 wide
    // leaves 1280 - 240 - 240 - 2 = 798 for the tiles.
    EXPECT_EQ(grid()->property("viewWidth").toReal(), m_view->width() - 240 - 240 - 2);
    EXPECT_EQ(grid()->property("viewHeight").toReal(), m_view->height() - child("mediaController")->height());
    EXPECT_TRUE(child("leftFoldButton")->isVisible());
    // The administrator of the scripted service may use every button.
    QQuickItem* box = child("shortcutBox");
    EXPECT_TRUE(box->property("setupButton").value<QQuickItem*>()->isEnabled());
    // The tool tips of the box's buttons, as the manual names them.
    for (const auto& [button, tip] : {std::pair{"alertAlarmButton", "Priority alarm"},
                                      std::pair{"clearScreenButton", "Remove all video"},
                                      std::pair{"videoStatusButton", "Status"}}) {
        // Looked up by objectName within the box, so renaming a button in QML fails the null check
        // with the button's name in the message.
        QQuickItem* shortcut = box->findChild<QQuickItem*>(QString::fromLatin1(button));
        ASSERT_NE(shortcut, nullptr) << button;
        EXPECT_EQ(shortcut->property("toolTipText").toString(), QString::fromLatin1(tip)) << button;
    }

    // Pending changes are applied first, so that the grabbed picture matches the state checked
    // above.
    runPosted();
    const QImage image = m_root->grabWindow();
    // QImage::save does not create folders, so the path has to exist before the picture is
    // written. The picture is for people to look at; the checks below use the image in memory.
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/monitoring.png"));
    // The grabbed image is in device pixels while item positions are logical. At a ratio of 2 the
    // point (600, 39) is read at (1200, 78); without the factor the checks would hit other pixels
    // on a scaled display.
    const qreal scale = image.devicePixelRatio();
    // The header's orange line, the left panel's background, the split bar's grey.
    EXPECT_EQ(image.pixelColor(QPoint(600, 39) * scale).rgb(), QColor(0xF3, 0x73, 0x21).rgb());
    // The bar's position is taken from the item itself, 300 below its top, and mapped to the
    // window, so the check follows the bar if the panel's width changes.
    const QPointF bar = child("leftSplitBar")->mapToScene(QPointF(0, 300));
    EXPECT_EQ(image.pixelColor((bar * scale).toPoint()).rgb(), QColor(0x31, 0x31, 0x31).rgb());
}

TEST_F(MonitoringWindow, FullScreenHidesTheHeaderAndLeavingItRestoresTheWindowedMode) {
    QQuickItem* header = item("header");
    ASSERT_NE(header, nullptr);
    // Functions written in QML take their arguments as QVariant, hence the wrapped bool. The call
    // runs directly on this thread, so the results are checked without waiting.
    QMetaObject::invokeMethod(m_view, "changeFullScreenMode", Q_ARG(QVariant, true));
    EXPECT_FALSE(header->isVisible());
    EXPECT_EQ(m_window->mainViewModel()->viewerMode(), MainViewModel::FullScreen);
    // With the header hidden the view starts at the top of the window; in windowed mode it starts
    // at 40, below the header, as checked at the end.
    EXPECT_EQ(m_view->y(), 0);
    EXPECT_TRUE(grid()->property("isFullScreen").toBool());
    // The grid's Escape key leaves full screen.
    m_root->requestActivate();
    // Key events reach an item only through the active window and its focus item. Both are set up
    // before Escape is sent, or the key would not arrive at the grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_root));
    grid()->forceActiveFocus();
    QTest::keyClick(m_root, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return header->isVisible(); }));
    EXPECT_EQ(m_window->mainViewModel()->viewerMode(), MainViewModel::Windowed);
    // The same way back without the key: on and off again directly, with the windowed layout,
    // header and left panel expected at once.
    QMetaObject::invokeMethod(m_view, "changeFullScreenMode", Q_ARG(QVariant, true));
    QMetaObject::invokeMethod(m_view, "changeFullScreenMode", Q_ARG(QVariant, false));
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(m_window->mainViewModel()->viewerMode(), MainViewModel::Windowed);
    EXPECT_EQ(m_view->y(), 40);
    EXPECT_EQ(child("leftView")->property("visible").toBool(), true);
}

TEST_F(MonitoringWindow, TheNewAndCloseKeysOpenAndCloseTabs) {
    m_root->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_root));
    ASSERT_EQ(tabCount(), 1);
    // The new-tab key is the platform's standard one, while closing is spelled out as Ctrl+W,
    // since the standard close key differs between platforms.
    QTest::keySequence(m_root, QKeySequence(QKeySequence::New));
    ASSERT_TRUE(waitFor([&] { return tabCount() == 2; }));
    QTest::keySequence(m_root, QKeySequence(QStringLiteral("Ctrl+W")));
    ASSERT_TRUE(waitFor([&] { return tabCount() == 1; }));
    // The last tab closed leaves a new empty one.
    QTest::keySequence(m_root, QKeySequence(QStringLiteral("Ctrl+W")));
    // The count is 1 both before and after this close, so there is no change to wait for; the
    // events are run once and the count is compared.
    runPosted();
    EXPECT_EQ(tabCount(), 1);
    ASSERT_NE(grid(), nullptr);

    // A layout never stored: Ctrl+S asks for its name, proposing "Layout".
    QObject* dialog = grid()->property("saveDialog").value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    QTest::keySequence(m_root, QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(waitFor([&] { return dialog->property("visible").toBool(); }));
    // A plain save of an unnamed layout uses the dialog with saveAs off; the tree's "save as"
    // request opens its own dialog with saveAs on.
    EXPECT_FALSE(dialog->property("saveAs").toBool());
    EXPECT_EQ(dialog->property("name").toString(), QStringLiteral("Layout"));
    QMetaObject::invokeMethod(dialog, "close");
    ASSERT_TRUE(waitFor([&] { return !dialog->property("visible").toBool(); }));

    // A hidden screen takes no keys.
    m_root->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_root));
    m_root->setProperty("monitoringShown", false);
    QTest::keySequence(m_root, QKeySequence(QKeySequence::New));
    runPosted();
    EXPECT_EQ(tabCount(), 1);
}

// The drawn row of a tree whose text is `text`, or null.
QQuickItem* treeRow(QQuickItem* item, const QString& text) {
    // Only visible rows count, because a view may keep hidden delegates that still hold an old
    // text. The text must match in full.
    if (item->objectName() == QLatin1String("resourceItem") && item->isVisible() &&
        item->property("text").toString() == text) {
        return item;
    }
    // Walks the visual children and not the QObject children, since delegates made by a view hang
    // in the visual tree. The search goes depth first and the first match ends it.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* row = treeRow(child, text)) {
            return row;
        }
    }
    return nullptr;
}

// A layout dragged from the layout tree and dropped on the grid opens in its own tab.
TEST_F(MonitoringWindow, ALayoutDroppedOnTheGridFromTheLayoutTreeOpensInItsTab) {
    const QString id = QStringLiteral("0b8f4c2e-7d1a-4e3b-9c5f-2a6d8e1f3b70");
    // Plays the service's notice that a layout was saved, which is how the tree learns of it
    // without a request from this window.
    auto saved = std::make_shared<Vantora::Core::SaveLayoutEvent>();
    saved->layout.layoutID = id.toStdString();
    saved->layout.name = "Dock";
    // The login user's own layout, not a shared one.
    Vantora::Core::User user;
    QCoreServiceManager::Instance()->DB()->GetLoginUser(user);
    saved->layout.userName = user.loginID;
    ASSERT_TRUE(ScriptedBridge::s_service->Emit(saved));
    QQuickItem* layouts = item("layoutView");
    ASSERT_NE(layouts, nullptr);
    // The row being drawn shows that the event went through the bridge into the model and the
    // view; before that the model indexes below could still miss it.
    ASSERT_TRUE(waitFor([&] { return treeRow(layouts, QStringLiteral("Dock")) != nullptr; }));
    auto* proxy = layouts->property("model").value<QAbstractItemModel*>();
    auto* selection = layouts->property("selection").value<QItemSelectionModel*>();
    ASSERT_NE(proxy, nullptr);
    ASSERT_NE(selection, nullptr);
    // The layouts are children of the tree's first top-level row, so the search runs over that
    // row's children.
    const QModelIndex root = proxy->index(0, 0);
    QModelIndex dock;
    for (int row = 0; row < proxy->rowCount(root); ++row) {
        // 257 is Qt::UserRole + 1, the model's first role of its own, and it carries the row's
        // object. Rows without one give null and are passed over.
        QObject* payload = proxy->index(row, 0, root).data(257).value<QObject*>();
        if (payload != nullptr && payload->property("uuid").toString() == id) {
            dock = proxy->index(row, 0, root);
        }
    }
    ASSERT_TRUE(dock.isValid());
    // Stands in for the mouse drag: the row is selected, fillPayload then prepares the drag list,
    // and the list is handed to the grid's drop function. Filling before selecting would leave the
    // layout out of the drop.
    selection->select(dock, QItemSelectionModel::ClearAndSelect);
    QMetaObject::invokeMethod(layouts, "fillPayload");
    QVariant accepted;
    QMetaObject::invokeMethod(grid(), "dropDragItems", Q_RETURN_ARG(QVariant, accepted),
                              Q_ARG(QVariant, layouts->property("dragItemListModel")), Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, 0));
    EXPECT_TRUE(accepted.toBool());
    QQuickItem* navigator = item("layoutNavigationView");
    ASSERT_TRUE(waitFor([&] { return navigator->property("currentUuid").toString() == id; }));
    // The layout opens beside the tab that was there, so one tab becomes two.
    EXPECT_EQ(tabCount(), 2);
}

TEST_F(MonitoringWindow, TheScreensRequestsOpenTabsAndTheSetupWindow) {
    // A tree's layout: its tab is added and selected.
    QMetaObject::invokeMethod(m_view, "selectLayout", Q_ARG(QVariant, 7), Q_ARG(QVariant, QStringLiteral("Lobby")),
                              Q_ARG(QVariant, QStringLiteral("7d1c9a52-5a3e-4b8e-9d7f-0c2b1a3e4f50")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(nullptr)));
    ASSERT_EQ(tabCount(), 2);
    QQuickItem* navigator = item("layoutNavigationView");
    EXPECT_EQ(navigator->property("currentUuid").toString(), QStringLiteral("7d1c9a52-5a3e-4b8e-9d7f-0c2b1a3e4f50"));
    // A grid's "open in new tab": a new tab, selected, with the items.
    QQuickItem* before = grid();
    QMetaObject::invokeMethod(before, "openInNewTabTriggered", Q_ARG(QVariant, QVariantList{}));
    ASSERT_EQ(tabCount(), 3);
    EXPECT_NE(grid(), before);

    // A grid's event-rule entry opens the setup window on that page.
    QMetaObject::invokeMethod(grid(), "eventRulesSetupOpenTriggered", Q_ARG(QVariant, QVariantList{}));
    ASSERT_TRUE(waitFor([&] { return m_handler->isSettingsOpened(); }));
    // The same pointer is used again after the window is closed and reopened, so this relies on
    // closing only hiding the window and not deleting it.
    QObject* setup = m_root->property("setupWindow").value<QObject*>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->property("pageStack").value<QObject*>()->property("currentIndex").toInt(), 4);
    QMetaObject::invokeMethod(setup, "close");
    ASSERT_TRUE(waitFor([&] { return !m_handler->isSettingsOpened(); }));
    // The shortcut box's setup button opens it on the device list.
    QMetaObject::invokeMethod(child("shortcutBox")->property("setupButton").value<QObject*>(), "clicked");
    ASSERT_TRUE(waitFor([&] { return m_handler->isSettingsOpened(); }));
    EXPECT_EQ(setup->property("pageStack").value<QObject*>()->property("currentIndex").toInt(), 0);
    QMetaObject::invokeMethod(setup, "close");
    ASSERT_TRUE(waitFor([&] { return !m_handler->isSettingsOpened(); }));
}

// Every shown text of the window, for a look over what a person reads.
void shownTexts(QQuickItem* item, QStringList& texts) {
    // isVisible is false also when a parent is hidden, so leaving here drops the whole hidden
    // branch.
    if (!item->isVisible()) {
        return;
    }
    // An item without a text property gives an invalid value, which fails the type check and is
    // skipped, so no list of text types is needed.
    const QVariant text = item->property("text");
    if (text.type() == QVariant::String && !text.toString().isEmpty()) {
        texts << text.toString();
    }
    for (QQuickItem* child : item->childItems()) {
        shownTexts(child, texts);
    }
}

struct WordingCase {
    // The number handed to LanguageManager::setLanguage; the code beside it only names the trace
    // and the picture files.
    int language;
    const char* code;
    // Three words a person reads on the monitoring screen and the setup window's tree.
    const char* resources;
    const char* event;
    // May be only a part of a shown text, unlike the two words above, which must match a text in
    // full.
    const char* settings;
};

TEST_F(MonitoringWindow, GermanAndJapaneseWordTheScreenAndTheSetupWindow) {
    const WordingCase cases[] = {
        {9, "de", "Ressourcen", "Ereignis", "Einstellungen"},
        {13, "ja", "\u30ea\u30bd\u30fc\u30b9", "\u30a4\u30d9\u30f3\u30c8", "\u8a2d\u5b9a"},
    };
    QQuickItem* area = child("treeArea");
    ASSERT_NE(area, nullptr);
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    // Both languages go through the same window, so this also shows that a change of language
    // rewords a screen that is already built.
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_language.setLanguage(c.language);
        runPosted();
        const QString resources = QString::fromUtf8(c.resources);
        QQuickItem* title = area->property("resourceBar").value<QQuickItem*>()->findChild<QQuickItem*>(
            QStringLiteral("treeBarTitle"));
        // The texts are collected only after the title has changed; read earlier, they could still
        // be in the language before.
        ASSERT_TRUE(waitFor([&] { return title->property("text").toString() == resources; }))
            << title->property("text").toString().toStdString();
        QStringList texts;
        shownTexts(m_root->contentItem(), texts);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.event))) << texts.join(" | ").toStdString();
        // No English word of the screen's own is left.
        for (const char* english : {"Resources", "Resource", "Event", "Bookmark", "Search", "Channels"}) {
            // contains compares whole texts with case, so "Event" left as a label is caught, while
            // a longer text that merely includes the word is not.
            EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
        }
        m_root->grabWindow().save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/monitoring-%1.png")
                                      .arg(QLatin1String(c.code)));

        QMetaObject::invokeMethod(child("shortcutBox")->property("setupButton").value<QObject*>(), "clicked");
        ASSERT_TRUE(waitFor([&] { return m_handler->isSettingsOpened(); }));
        QObject* setup = m_root->property("setupWindow").value<QObject*>();
        auto* setupWindow = qobject_cast<QQuickWindow*>(setup);
        ASSERT_NE(setupWindow, nullptr);
        // isSettingsOpened can hold before the window is on screen; its texts and its picture are
        // taken once it is exposed.
        ASSERT_TRUE(waitFor([&] { return setupWindow->isExposed(); }));
        QStringList setupTexts;
        shownTexts(setupWindow->contentItem(), setupTexts);
        // filter looks for the word inside each text, so a longer entry such as "Allgemeine
        // Einstellungen" would satisfy the German case too.
        EXPECT_TRUE(setupTexts.contains(QString::fromUtf8(c.settings)) ||
                    setupTexts.filter(QString::fromUtf8(c.settings)).size() > 0)
            << setupTexts.join(" | ").toStdString();
        for (const char* english : {"Device", "Maintenance", "User", "Event rules", "Event log"}) {
            EXPECT_FALSE(setupTexts.contains(QString::fromLatin1(english))) << english;
        }
        runPosted();
        setupWindow->grabWindow().save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/setup-%1.png")
                                           .arg(QLatin1String(c.code)));
        QMetaObject::invokeMethod(setup, "close");
        // The next language must start with the window closed, or its wait for the opened window
        // would pass at once on the old one.
        ASSERT_TRUE(waitFor([&] { return !m_handler->isSettingsOpened(); }));
    }
}

TEST_F(MonitoringWindow, FoldingTheLeftPanelWidensTheTilesOfTheRealGrid) {
    const qreal width = grid()->property("viewWidth").toReal();
    QMetaObject::invokeMethod(m_view, "showAndHideLeftView", Q_ARG(QVariant, false));
    // The tiles move to the left edge when the panel is gone, and the width is compared only after
    // that. With a view 1280 wide they grow from 798 to 798 + 240 = 1038.
    ASSERT_TRUE(waitFor([&] { return grid()->property("viewX").toReal() == 0; }));
    EXPECT_EQ(grid()->property("viewWidth").toReal(), width + 240);
}

TEST_F(MonitoringWindow, TheLayoutTreesSaveAsSendsACopyUnderTheNameGiven) {
    QObject* layout = grid()->property("layout").value<QObject*>();
    ASSERT_NE(layout, nullptr);
    QObject* tree = m_view->property("layoutView").value<QObject*>();
    ASSERT_TRUE(QMetaObject::invokeMethod(tree, "saveLayoutAs", Q_ARG(QVariant, QVariant::fromValue(layout)),
                                          Q_ARG(QVariant, QStringLiteral("Lobby#"))));
    QObject* dialog = m_view->property("layoutSaveAsDialog").value<QObject*>();
    ASSERT_TRUE(waitFor([&] { return dialog->property("visible").toBool(); }));
    // Replaces the proposed "Lobby#" as typing would, so the request below proves that the field's
    // text is sent and not the proposal.
    dialog->property("nameField").value<QObject*>()->setProperty("text", QStringLiteral("Lobby copy"));
    // Taken before accepting, because the service is shared and may already hold calls of earlier
    // tests: with 2 recorded, the wait below is for the third.
    const std::size_t before = ScriptedBridge::s_service->CallsOf("SaveLayout").size();
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "accept"));
    ASSERT_TRUE(ScriptedBridge::s_service->WaitCalls("SaveLayout", before + 1));
    // The cast is unchecked and rests on the operation's name: a call recorded as "SaveLayout"
    // carries a SaveLayoutRequest.
    const auto request = std::static_pointer_cast<Vantora::Core::SaveLayoutRequest>(
        ScriptedBridge::s_service->CallsOf("SaveLayout").back().request);
    EXPECT_EQ(request->layout.name, "Lobby copy");
    // The copy needs an id of its own; with the same id it would stand for the original layout.
    EXPECT_NE(QString::fromStdString(request->layout.layoutID), layout->property("layoutId").toString());
    EXPECT_FALSE(dialog->property("visible").toBool());
}

// Each request of the screen's panels and grid, emitted on the real view, reaches the window
// or call it asks for.
struct WiringCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // Which object emits: a property of the monitoring view, or "view" for the view itself.
    const char* sender;
    std::function<void(QObject*, MonitoringWindow&)> fire;
    // Polled until it holds, so it must have no side effects and must give false, not crash, while
    // the window does not exist yet.
    std::function<bool(MonitoringWindow&)> reached;
};

// GoogleTest finds this by argument type and prints the case's name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const WiringCase& c, std::ostream* out) { *out << c.name; }

class MonitoringWiring : public MonitoringWindow, public ::testing::WithParamInterface<WiringCase> {};

// Returns the list packed in one QVariant, so that emit1 passes it as a single argument.
QVariant keys(std::initializer_list<const char*> list) {
    QVariantList out;
    for (const char* key : list)
        out << QString::fromLatin1(key);
    return out;
}

// A QML signal can be invoked by name like a method, which emits it. ASSERT_TRUE leaves only this
// helper, so after a misspelled signal the test goes on to its wait, with the failure already
// recorded.
void emit0(QObject* sender, const char* signal) { ASSERT_TRUE(QMetaObject::invokeMethod(sender, signal)); }
// Fits signals whose one parameter is a QVariant. invokeMethod matches the types exactly, so a
// signal with a typed parameter needs its own call.
void emit1(QObject* sender, const char* signal, const QVariant& arg) {
    ASSERT_TRUE(QMetaObject::invokeMethod(sender, signal, Q_ARG(QVariant, arg)));
}

// The window's own child window of that property, shown.
std::function<bool(MonitoringWindow&)> shown(const char* property, const char* title = nullptr) {
    // The returned check keeps the bare pointers, so property and title have to be string
    // literals. The property is read on each poll, as the window may be made only on demand; a
    // null title means that the title does not matter.
    return [=](MonitoringWindow& f) {
        QObject* window = f.rootObject()->property(property).value<QObject*>();
        return window && window->property("visible").toBool() &&
               (!title || window->property("title").toString() == QString::fromUtf8(title));
    };
}
// The setup window shown at a page; `channelPane` tells which pane of the device list shows.
std::function<bool(MonitoringWindow&)> setupAt(int page, int channelPane = -1) {
    // channelPane has three values: -1 leaves the pane unchecked, 1 wants the channel pane and 0
    // wants it hidden. setupAt(0, 1) thus holds only on page 0 with channelPaneShown true.
    return [=](MonitoringWindow& f) {
        QObject* setup = f.rootObject()->property("setupWindow").value<QObject*>();
        if (!setup || !f.handler()->isSettingsOpened() ||
            setup->property("pageStack").value<QObject*>()->property("currentIndex").toInt() != page)
            return false;
        return channelPane < 0 ||
               setup->property("deviceListPage").value<QObject*>()->property("channelPaneShown").toBool() == (channelPane == 1);
    };
}

// Indexes in the setup window's page stack; they have to follow the order of the pages there.
constexpr int kDeviceList = 0;
constexpr int kEventLog = 5;

TEST_P(MonitoringWiring, TheRequestReachesItsWindow) {
    const WiringCase& c = GetParam();
    // The casts bring the view and the grid to the common QObject type the conditional needs. Any
    // other word is read as a property of the view, and an unknown one gives null and fails below.
    QObject* sender = QByteArray(c.sender) == "view" ? static_cast<QObject*>(m_view)
                      : QByteArray(c.sender) == "grid" ? static_cast<QObject*>(grid())
                                                       : m_view->property(c.sender).value<QObject*>();
    ASSERT_NE(sender, nullptr) << c.sender;
    c.fire(sender, *this);
    EXPECT_TRUE(waitFor([&] { return c.reached(*this); })) << c.name;
}

// Each row runs as a test with its own new window, so a window found shown was opened by that
// row's request and not by the one before. The ids such as "dev-1" need not exist in the service;
// the rows check which window opens and at which page.
const WiringCase kWiringCases[] = {
    {"ResourceAddDevice", "resourceView", [](QObject* s, auto&) { emit0(s, "openAddDevice"); },
     [](MonitoringWindow& f) { return setupAt(kDeviceList)(f) && shown("deviceRegisterWindow")(f); }},
    {"ResourceAutoRegisterAsksForCredentials", "resourceView", [](QObject* s, auto&) { emit0(s, "autoRegister"); },
     shown("deviceCredentialWindow")},
    {"ResourceP2pRegister", "resourceView", [](QObject* s, auto&) { emit0(s, "openP2pRegister"); },
     shown("p2pRegisterWindow")},
    {"ResourceDeviceCredential", "resourceView",
     [](QObject* s, auto&) { emit0(s, "openInitializeDeviceCredential"); }, shown("deviceCredentialWindow")},
    {"ResourceNewWebpage", "resourceView", [](QObject* s, auto&) { emit1(s, "openWebpageEditor", QString()); },
     shown("webpageEditor", "New Web page")},
    {"ResourceEditWebpage", "resourceView",
     [](QObject* s, auto&) { emit1(s, "openWebpageEditor", QStringLiteral("page-1")); },
     shown("webpageEditor", "Edit Web page")},
    {"ResourceChannelSettings", "resourceView",
     [](QObject* s, auto&) { emit1(s, "openChannelSettings", keys({"dev-1_1"})); }, setupAt(kDeviceList, 1)},
    {"ResourceNvrSettings", "resourceView",
     [](QObject* s, auto&) { emit1(s, "openNvrSettings", keys({"dev-1"})); }, setupAt(kDeviceList, 0)},
    {"ResourceEventLog", "resourceView", [](QObject* s, auto&) { emit0(s, "openEventLog"); }, setupAt(kEventLog)},
    {"ResourceEventSearch", "resourceView",
     [](QObject* s, auto&) { emit1(s, "openEventSearch", keys({"dev-1_1"})); }, shown("eventSearchWindow")},
    {"LayoutChannelSettings", "layoutView",
     [](QObject* s, auto&) { emit1(s, "openChannelSettings", keys({"dev-1_1", "dev-1_2"})); },
     setupAt(kDeviceList, 1)},
    {"LayoutEditWebpage", "layoutView",
     [](QObject* s, auto&) { emit1(s, "openWebpageEditor", QStringLiteral("page-1")); },
     shown("webpageEditor", "Edit Web page")},
    {"LayoutEventSearch", "layoutView", [](QObject* s, auto&) { emit1(s, "openEventSearch", keys({"dev-1_1"})); },
     shown("eventSearchWindow")},
    {"LayoutNvrSettings", "layoutView", [](QObject* s, auto&) { emit1(s, "openNvrSettings", keys({"dev-1"})); },
     setupAt(kDeviceList, 0)},
    {"LayoutEventLog", "layoutView", [](QObject* s, auto&) { emit0(s, "openEventLog"); }, setupAt(kEventLog)},
    {"LayoutSequenceEditor", "layoutView", [](QObject* s, auto&) { emit0(s, "openSequenceEditor"); },
     shown("sequenceEditor")},
    {"LayoutSaveAsProposesTheName", "layoutView",
     [](QObject* s, MonitoringWindow& f) {
         // The grid's current layout serves as the one to copy, since the trees hold none that
         // this test has stored.
         const QVariant layout = f.gridItem()->property("layout");
         ASSERT_TRUE(QMetaObject::invokeMethod(s, "saveLayoutAs", Q_ARG(QVariant, layout),
                                               Q_ARG(QVariant, QStringLiteral("Lobby#"))));
     },
     [](MonitoringWindow& f) {
         // Checks the flag and the proposed name besides the visibility, so a dialog opened as a
         // plain save would not pass.
         QObject* dialog = f.view()->property("layoutSaveAsDialog").value<QObject*>();
         return dialog && dialog->property("visible").toBool() && dialog->property("saveAs").toBool() &&
                dialog->property("name").toString() == QStringLiteral("Lobby#");
     }},
    {"GridWebpageSettings", "grid",
     [](QObject* s, auto&) { emit1(s, "webpageSettingTriggered", QStringLiteral("page-1")); },
     shown("webpageEditor", "Edit Web page")},
    {"GridCameraSettingsSelectTheChannels", "grid",
     [](QObject* s, auto&) {
         // The grid names a channel by a map with the device and the channel apart, where the
         // trees send one key such as "dev-1_1". Both forms must lead to the channel pane.
         QVariantMap item{{QStringLiteral("deviceId"), QStringLiteral("dev-1")}, {QStringLiteral("channelId"), 1}};
         emit1(s, "cameraSetupOpenTriggered", QVariantList{item});
     },
     setupAt(kDeviceList, 1)},
    {"GridOpenInNewWindow", "grid", [](QObject* s, auto&) { emit1(s, "openInNewWindowTriggered", QVariantList{}); },
     [](MonitoringWindow& f) { return f.handler()->windowCount() == 2; }},
    {"ShortcutBoxEventSearch", "view", [](QObject* s, auto&) { emit0(s, "eventSearchPopupOpen"); },
     shown("eventSearchWindow")},
    {"EventPanelEventSearch", "rightPanel",
     [](QObject* s, auto&) {
         // This signal's parameter is a QString and not a QVariant, so emit1 would not match it.
         ASSERT_TRUE(QMetaObject::invokeMethod(s, "eventSearchRequested", Q_ARG(QString, QStringLiteral("dev-1_1"))));
     },
     shown("eventSearchWindow")},
};

// ValuesIn copies the table while the program's static objects are set up, so the table has to
// stay above this line in the same file. The lambda names each test after its case, which lets one
// be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Requests, MonitoringWiring, ::testing::ValuesIn(kWiringCases),
                         [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name); });

}  // namespace
