// The right panel's view models in the program's windows, over the bridge on the scripted
// service with real windows on Xvfb: every window shares the one event list and has a
// bookmark list of its own, events reach every window, a window opened later fills its list
// from the cache, and logout empties the lists.
#include "PanelTestSupport.h"
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "Model/BookmarkListModel.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewerRequest.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include "ServiceEvents.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using VantoraViewerDefine::makeViewerRequest;

// Each bookmark made here covers the same second on channel 1 of dev-1, from 1767000000000 to
// 1767000001000, so only the id and the name tell two of them apart.
Bookmark MakeBookmark(const std::string& id, const std::string& name) {
    Bookmark bookmark;
    bookmark.bookmarkID = id;
    bookmark.name = name;
    bookmark.deviceID = "dev-1";
    bookmark.channelID = "1";
    bookmark.startTime = 1767000000000;
    bookmark.endTime = bookmark.startTime + 1000;
    return bookmark;
}

// Each test gets a fresh window handler, while the bridge, the scripted service and the event list
// are shared by the whole process. SetUp therefore puts the shared parts into a known state, and
// TearDown empties the event list again.
class PanelWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        // The file goes before loadSetting reads it, so that nothing an earlier run stored there
        // reaches this test.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/viewer_settings.ini");
        QLocalSettings* settings = ScriptedBridge::Bridge().Settings();
        settings->loadSetting();
        settings->setLicenseAgreed();
        // The windows keep their layouts under the login id, as after a login.
        settings->setLoginId(QStringLiteral("operator"));
        ScriptedBridge::Service().Answer("GetServiceInformation", [](const std::shared_ptr<RequestBase>&) {
            auto response = std::make_shared<GetServiceInformationResponse>();
            response->serviceID = "service-1";
            return std::vector<std::shared_ptr<ResponseBase>>{response};
        });
        // b1 goes out before any window exists. A window that fills its list from the cache
        // therefore shows it, and one that waits for the next full information does not.
        auto info = PanelFullInfo();
        info->bookmarks["b1"] = MakeBookmark("b1", "Open gate");
        ScriptedBridge::Send(info);
        EventListViewModel::getInstance()->clear();
        m_language.setLanguage(1);
        // The handler keeps a pointer to m_language. The member order makes the language manager
        // outlive it.
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
    }
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        // What the destroyed windows left in the event queue runs here, while the handler they
        // belonged to still exists.
        RunPostedEvents();
        m_handler.reset();
        EventListViewModel::getInstance()->clear();
        // Checked last, so that a QML warning raised while the windows are taken down fails the
        // test as well.
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    MultiWindow* Open(bool first) { return m_handler->window(m_handler->initializeNewWindow(first)); }
    // Reads what the QML of that window sees under the name. A name that is not set, or that holds
    // no object, gives null, which then fails the comparison with the expected model.
    static QObject* Context(MultiWindow* window, const char* name) {
        return window->engine()->rootContext()->contextProperty(QString::fromUtf8(name)).value<QObject*>();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    QmlWarnings m_warnings;
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
};

TEST_F(PanelWindows, EveryWindowSharesTheEventListAndHasABookmarkListOfItsOwn) {
    MultiWindow* first = Open(true);
    MultiWindow* second = Open(false);
    EXPECT_EQ(Context(first, "eventListViewModel"), EventListViewModel::getInstance());
    EXPECT_EQ(Context(second, "eventListViewModel"), EventListViewModel::getInstance());
    EXPECT_EQ(Context(first, "bookmarkListViewModel"), first->bookmarkListViewModel());
    EXPECT_EQ(Context(second, "bookmarkListViewModel"), second->bookmarkListViewModel());
    // The two counts below mean something only when the lists are different objects, hence the
    // fatal check.
    ASSERT_NE(first->bookmarkListViewModel(), second->bookmarkListViewModel());
    // The first window's list waits for the login's full information; a later one reads the cache.
    EXPECT_EQ(first->bookmarkListViewModel()->bookmarkListModel()->count(), 0);
    EXPECT_TRUE(second->bookmarkListViewModel()->bookmarkListModel()->contains(QStringLiteral("b1")));
}

TEST_F(PanelWindows, EventsReachEveryWindowAndLogoutEmptiesTheLists) {
    MultiWindow* first = Open(true);
    MultiWindow* second = Open(false);
    // Sent again with both windows open, this is the full information the first window's list has
    // been waiting for.
    ScriptedBridge::Send(PanelFullInfo());
    // Both spies are in place before the bookmark is sent, so that no selection signal is missed.
    QSignalSpy firstSelected(first->bookmarkListViewModel()->bookmarkListModel(), &BookmarkListModel::selectedBookmarkChanged);
    QSignalSpy secondSelected(second->bookmarkListViewModel()->bookmarkListModel(),
                              &BookmarkListModel::selectedBookmarkChanged);
    auto saved = std::make_shared<SaveBookmarkEvent>();
    saved->bookmark = MakeBookmark("b2", "Parcel left");
    ScriptedBridge::Send(saved);
    for (MultiWindow* window : {first, second}) {
        EXPECT_TRUE(window->bookmarkListViewModel()->bookmarkListModel()->contains(QStringLiteral("b2")));
    }
    // One saved bookmark selects once in each window; a count of 2 would mean the event had
    // reached a list twice.
    EXPECT_EQ(firstSelected.count(), 1);
    EXPECT_EQ(secondSelected.count(), 1);
    auto event = std::make_shared<ShowEventPanelEvent>();
    event->eventLog.deviceID = "dev-1";
    event->eventLog.channelID = "2";
    event->eventLog.type = "MotionDetection";
    ScriptedBridge::Send(event);
    // Two windows are open, yet one event makes one row, because they show the same list.
    EXPECT_EQ(EventListViewModel::getInstance()->eventListModel()->count(), 1);

    m_handler->Request(makeViewerRequest(VantoraViewerDefine::ViewerRequest::Logout));
    RunPostedEvents();
    ASSERT_EQ(m_handler->windowCount(), 1);
    // The window is looked up by key again. Two windows have become one, so at least one of the
    // pointers taken above no longer has a window behind it.
    EXPECT_EQ(m_handler->window(m_handler->windowKeys().first())->bookmarkListViewModel()->bookmarkListModel()->count(), 0);
    EXPECT_EQ(EventListViewModel::getInstance()->eventListModel()->count(), 0);
}

} // namespace
} // namespace Vantora::Test
