// The right panel in a real window on an Xvfb display of the run's own, over the bridge on
// the scripted service: both tabs with their rows, the filter popups, playback from a row on
// the selected grid and the bookmark selection both ways.
#include "PanelTestSupport.h"
#include "QmlWarnings.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/FilterTree/EventFilterTreeSourceModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include "QLocaleManager.h"
#include "ServiceEvents.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// The panel beside a stand-in grid that records what it was asked; its one camera tile
// shows dev-1's channel 1.
const char* const kPanelQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/MainWindow/Content/Monitoring/Event"

Window {
    width: 300; height: 720; visible: true; color: "#121212"
    title: "Right panel"
    property alias panel: panel
    property alias grid: grid
    Item {
        id: grid
        objectName: "grid"
        property var calls: []
        property var gridItems: [lobbyTile, webTile]
        property var focusedItem: lobbyTile
        signal itemsAdded(var items)
        signal itemsRemoved(var itemIds)
        function checkNewVideoChannel(deviceId, channelId, isPlayback, startTime) {
            var list = calls; list.push(deviceId + " " + channelId + " " + isPlayback + " " + startTime); calls = list
        }
        QtObject { id: lobbyTile; property bool isCamera: true
                   property var itemModel: QtObject { property string deviceId: "dev-1"; property string channelId: "1" } }
        QtObject { id: webTile; property bool isCamera: false; property var itemModel: null }
    }
    RightPanelView {
        id: panel
        anchors.fill: parent
        selectedViewingGrid: grid
    }
}
)";

// Paints a diagonal gradient and encodes it in memory. The size of 320 by 180 matters: the
// snapshot test derives the expected height from these proportions.
QByteArray Jpeg(QColor from, QColor to) {
    QImage picture(320, 180, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    // The painter has to let go of the image before the image is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

// The bookmark lasts 60 seconds from its start, and the JPEG bytes are copied into it, so the
// caller's array may go away afterwards.
Bookmark MakeBookmark(const std::string& id, const std::string& name, const std::string& device,
                      const std::string& channel, std::int64_t start, const QByteArray& jpeg) {
    Bookmark bookmark;
    bookmark.bookmarkID = id;
    bookmark.name = name;
    bookmark.deviceID = device;
    bookmark.channelID = channel;
    bookmark.description = "Seen by the night guard";
    bookmark.startTime = start;
    bookmark.endTime = start + 60000;
    bookmark.image.assign(jpeg.begin(), jpeg.end());
    return bookmark;
}

// Returned as the base type, so that the result can be handed straight to ScriptedBridge::Send.
std::shared_ptr<EventBase> ChannelEvent(const std::string& device, const std::string& channel, const std::string& type,
                                        std::int64_t time) {
    auto event = std::make_shared<ShowEventPanelEvent>();
    event->eventLog.deviceID = device;
    event->eventLog.channelID = channel;
    event->eventLog.type = type;
    event->eventLog.serviceUtcTimeMsec = time;
    return event;
}

// Walks the item tree depth first and appends to the list, parents before children. isVisible is
// false as well when a parent is hidden, so rows on the tab that is not showing are left out. The
// result is in tree order, which need not be the order on screen; callers that care about position
// sort by y.
void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name && item->isVisible()) {
        found << item;
    }
    for (QQuickItem* child : item->childItems()) {
        Collect(child, name, found);
    }
}

constexpr std::int64_t kTime = 1767000000000; // late December 2025

// Runs the real panel on view models of the test's own. SetUp feeds them through the bridge before
// the QML is loaded, the helpers find items by object name and send mouse events to the window,
// and the grid in kPanelQml records the playback calls as strings.
class RightPanel : public ::testing::Test {
protected:
    void SetUp() override {
        registerQmlTypes();
        Vantora::Viewer::initProgramResources();
        // As every window does before it shows a time.
        QLocaleManager::Instance()->setLocale(ScriptedBridge::Bridge().Settings()->language());
        auto info = PanelFullInfo();
        // b1 starts two hours before kTime and b2 one hour before it. Newest first therefore puts
        // b2, "Parcel left", above b1, "Open gate", and the tests count on these positions.
        for (const Bookmark& bookmark :
             {MakeBookmark("b1", "Open gate", "dev-2", "1", kTime - 7200000, Jpeg(QColor(40, 90, 160), QColor(200, 210, 90))),
              MakeBookmark("b2", "Parcel left", "dev-1", "1", kTime - 3600000, Jpeg(QColor(150, 60, 40), QColor(40, 40, 40)))}) {
            info->bookmarks[bookmark.bookmarkID] = bookmark;
        }
        ScriptedBridge::Send(info);
        m_events = std::make_unique<EventListViewModel>();
        m_bookmarks = std::make_unique<BookmarkListViewModel>();
        // The bookmarks were sent before this view model existed, so the list has to be filled
        // explicitly here. The events below arrive while the event model is already there.
        m_bookmarks->initializeList();
        ScriptedBridge::Send(ChannelEvent("dev-1", "1", "MotionDetection", kTime - 60000));
        ScriptedBridge::Send(ChannelEvent("dev-2", "1", "Tampering", kTime - 30000));
        // The alarm carries the latest time, yet it is sent before the custom event that is ten
        // seconds older. The order of the rows therefore cannot come from the order of arrival.
        auto alarm = std::make_shared<PriorityAlarmEvent>();
        alarm->deviceID = "dev-1";
        alarm->channelID = "2";
        alarm->eventRuleName = "Yard intrusion";
        alarm->alarmUtcTimeMsec = kTime;
        ScriptedBridge::Send(alarm);
        ScriptedBridge::Send(ChannelEvent("dev-1", "1", "Company.CustomEvent", kTime - 10000));

        // A property map tells QML when a value changes, so a test can take the playback right
        // away and give it back while the panel is open.
        m_userGroup.insert(QStringLiteral("playback"), true);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* context = m_engine->rootContext();
        // The three context properties are set before the component is created. A binding that did
        // not find its name would log a warning, and TearDown fails the test on any warning.
        context->setContextProperty(QStringLiteral("eventListViewModel"), m_events.get());
        context->setContextProperty(QStringLiteral("bookmarkListViewModel"), m_bookmarks.get());
        context->setContextProperty(QStringLiteral("userGroupModel"), &m_userGroup);
        QQmlComponent component(m_engine.get());
        component.setData(kPanelQml, QUrl(QStringLiteral("qrc:/right-panel-test.qml")));
        // create returns null when the QML does not compile, and the assertion then prints the
        // reason. The object it returns belongs to the caller, here m_root.
        m_root.reset(component.create());
        ASSERT_NE(m_root, nullptr) << component.errorString().toStdString();
        m_window = qobject_cast<QQuickWindow*>(m_root.get());
        ASSERT_NE(m_window, nullptr);
        // Clicks and grabs need a window that is on the screen, so nothing goes on before it is
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_panel = m_root->property("panel").value<QQuickItem*>();
        m_grid = m_root->property("grid").value<QObject*>();
        ASSERT_NE(m_panel, nullptr);
    }
    // Takes things down from the user to the used: first the QML objects, then the engine, then
    // the view models that the engine's context holds by plain pointer. Were the models to go
    // first, bindings that are still alive would be left with null objects and could log warnings.
    void TearDown() override {
        m_root.reset();
        m_engine.reset();
        m_bookmarks.reset();
        m_events.reset();
        RunPostedEvents();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Searches afresh at each call, so the pointers describe this moment. Fetch them again after a
    // filter or a deletion has changed the rows.
    QList<QQuickItem*> Visible(const char* name) const {
        QList<QQuickItem*> found;
        Collect(m_window->contentItem(), QString::fromUtf8(name), found);
        return found;
    }
    // Follows QObject parents rather than the item tree. That is how popups are found, since they
    // are not items, and it finds hidden ones as well. Returns null when no object has the name.
    QObject* Named(const char* name) const { return m_root->findChild<QObject*>(QString::fromUtf8(name)); }
    QQuickItem* View(const char* name) const { return m_panel->findChild<QQuickItem*>(QString::fromUtf8(name)); }
    // The texts of the visible items named `textName` below the visible rows named `rowName`,
    // top to bottom.
    QStringList Texts(const char* rowName, const char* textName) const {
        QList<QQuickItem*> rows = Visible(rowName);
        // Positions are compared in scene coordinates, as rows may have different parents.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList texts;
        for (QQuickItem* row : rows) {
            QList<QQuickItem*> found;
            Collect(row, QString::fromUtf8(textName), found);
            // A row without such a text adds an empty string, so that entry n always belongs to
            // row n. Where a row has several, the first one in the tree counts.
            texts << (found.isEmpty() ? QString() : found.first()->property("text").toString());
        }
        return texts;
    }
    // Sends the event to the window at the item's centre, not to the item itself. Whatever lies on
    // top there receives it, so a popup that is still closing can swallow the click.
    void Click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_window, button, Qt::NoModifier, centre);
    }
    void DoubleClick(QQuickItem* item) {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
    }
    // A popup counts as opened when it is visible and no transition is running. While it fades out
    // it is neither Opened nor Closed, so wait for Closed before clicking what lay beneath it.
    bool Opened(const char* popup) const { return Named(popup) && Named(popup)->property("opened").toBool(); }
    // Gone from the screen, its closing transition over: until then it still takes the pointer.
    bool Closed(const char* popup) const { return Named(popup) && !Named(popup)->property("visible").toBool(); }
    // The pictures are for a person to look at; no test compares them.
    void Save(const char* file) {
        const QImage grab = m_window->grabWindow();
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        grab.save(folder + QLatin1Char('/') + QString::fromUtf8(file));
    }
    // Until the window has drawn a frame: the layouts place their items only then, and a
    // press where a clipping list has no size yet reaches nothing.
    void WaitFrame() {
        // The spy is connected before the update is asked for, so the frame cannot slip by unseen.
        // The update is needed because a scene with no changes would not draw.
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        // A fatal assertion leaves this helper, not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_TRUE(swapped.wait(5000));
    }
    void ShowBookmarks() {
        // Sets the property directly instead of clicking the tab; SetTab covers the click. The
        // frame awaited afterwards gives the new rows their places, so that they can be clicked at
        // once.
        m_panel->setProperty("currentTab", 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("bookmarkItem").size() == 2; }));
        WaitFrame();
    }
    void SetTab(int tab) {
        WaitFrame();
        // Exactly one tab button may match, since the click goes to the first one found.
        QList<QQuickItem*> tabs = Visible(tab == 0 ? "eventTab" : "bookmarkTab");
        ASSERT_EQ(tabs.size(), 1);
        Click(tabs.first());
        ASSERT_EQ(m_panel->property("currentTab").toInt(), tab);
    }

    QmlWarnings m_warnings;
    // Declared before the engine and the root object, so it outlives the QML bound to it.
    QQmlPropertyMap m_userGroup;
    std::unique_ptr<EventListViewModel> m_events;
    std::unique_ptr<BookmarkListViewModel> m_bookmarks;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // The three plain pointers refer to objects that m_root owns and are valid until TearDown
    // resets it.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_panel = nullptr;
    QObject* m_grid = nullptr;
};

// Starts from all four rows and narrows them step by step. The camera filter leaves two, the type
// filter on top of it leaves one, and resetting the type filter brings back two.
TEST_F(RightPanel, TheEventTabShowsItsRowsWithTheAlarmOnTopAndItsFilterPopupsOpenOneAtATime) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventRow").size() == 4; }));
    WaitFrame();
    Save("event-panel.png");
    // The names follow from the device and channel: dev-1 channel 2 is Yard, dev-1 channel 1 is
    // Lobby and dev-2 channel 1 is Gate. Below the alarm the events stand at 10, 30 and 60 seconds
    // before kTime.
    EXPECT_EQ(Texts("eventRow", "eventSourceName"), QStringList({"Yard", "Lobby", "Gate", "Lobby"}));
    // The expected text comes from the same locale manager the panel uses, so the check does not
    // depend on the time zone or date format of the machine.
    EXPECT_EQ(Texts("eventRow", "eventOccurrenceTime").first(),
              QLocaleManager::Instance()->getDateTime(QDateTime::fromMSecsSinceEpoch(kTime).toLocalTime()));
    // A known type is shown by its display name, while the custom type appears just as it was
    // sent.
    EXPECT_EQ(Texts("eventRow", "eventAlarmType"),
              QStringList({"Yard intrusion", "Company.CustomEvent", "Tampering detection", "Motion detection"}));
    EXPECT_EQ(Visible("eventPriorityMark").size(), 1);
    // The waiting priority alarm, and it alone, carries its small icon.
    ASSERT_EQ(Visible("eventPriorityIcon").size(), 1);
    EXPECT_EQ(Visible("eventPriorityIcon").first()->property("status").toInt(), 1); // Image.Ready

    QList<QQuickItem*> cameraButton = Visible("eventCameraFilterButton");
    ASSERT_EQ(cameraButton.size(), 1);
    Click(cameraButton.first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("eventCameraFilterMenu"); }));
    Save("event-panel-camera-menu.png");
    // "On layout": the grid's one camera tile.
    QList<QQuickItem*> onLayout = Visible("cameraFilterItem1");
    ASSERT_FALSE(onLayout.isEmpty());
    Click(onLayout.first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("eventCameraFilterMenu"); }));
    // The camera tile shows dev-1 channel 1, which leaves the custom event and the motion event.
    // The alarm is on channel 2 and is filtered out too, although it is still waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventRow").size() == 2; }));
    EXPECT_EQ(Texts("eventRow", "eventAlarmType"), QStringList({"Company.CustomEvent", "Motion detection"}));

    Click(Visible("eventTypeFilterButton").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("eventTypeFilterPopup"); }));
    EXPECT_FALSE(Opened("eventCameraFilterMenu"));
    // The tree lists the types, the test alarm among them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Visible("eventTypeTree").isEmpty(); }));
    Save("event-panel-type-filter.png");
    // Choosing a type in the tree narrows the list to it; the "all" state shows every type again.
    QObject* tree = Named("eventTypeTree");
    ASSERT_NE(tree, nullptr);
    // The tree works on a proxy over the type model. An index found in the source model belongs to
    // that model and has to be mapped before the tree can use it.
    auto* types = qobject_cast<QSortFilterProxyModel*>(tree->property("treeModel").value<QObject*>());
    ASSERT_NE(types, nullptr);
    auto* source = qobject_cast<EventFilterTreeSourceModel*>(types->sourceModel());
    ASSERT_NE(source, nullptr);
    const QModelIndex motion = types->mapFromSource(source->getIndexByValue(QStringLiteral("MotionDetection")));
    ASSERT_TRUE(motion.isValid());
    // Functions written in QML take their arguments as QVariant, so even the index and the bool
    // are wrapped.
    QMetaObject::invokeMethod(tree, "selectIndex", Q_ARG(QVariant, QVariant::fromValue(motion)), Q_ARG(QVariant, true));
    // One row and not two, because the camera filter is still on and the custom event on the same
    // camera has another type.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventRow").size() == 1; }));
    EXPECT_EQ(Texts("eventRow", "eventAlarmType"), QStringList({"Motion detection"}));
    QMetaObject::invokeMethod(tree, "reset");
    // Back to two rows rather than four: reset touches the types, not the camera filter.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventRow").size() == 2; }));
    QMetaObject::invokeMethod(m_panel, "closeFilterPopups");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("eventTypeFilterPopup"); }));
}

// Double-clicks the waiting alarm twice, first without the playback right and then with it. The
// first must change nothing, neither in the grid's calls nor in the count of waiting alarms.
TEST_F(RightPanel, ADoubleClickPlaysTheRowBackOnTheGridAndPlaysTheAlarmOnlyWithThePlaybackRight) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventRow").size() == 4; }));
    WaitFrame();
    // Looks the rows up again at each call, because playing the alarm may move or rebuild them.
    auto rowAt = [&](int position) {
        QList<QQuickItem*> rows = Visible("eventRow");
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows.at(position);
    };
    m_userGroup.insert(QStringLiteral("playback"), false);
    DoubleClick(rowAt(0));
    EXPECT_TRUE(m_grid->property("calls").toStringList().isEmpty());
    // The alarm still waits: a double-click that may not play does not count as having dealt with
    // it.
    EXPECT_EQ(m_events->eventListModel()->alertAlarmCount(), 1);

    m_userGroup.insert(QStringLiteral("playback"), true);
    DoubleClick(rowAt(0));
    // The grid writes each call as device, channel, playback flag and start time, so the alarm
    // gives "dev-1 2 true 1767000000000". Comparing the whole list also shows that the refused
    // double-click left no call behind.
    EXPECT_EQ(m_grid->property("calls").toStringList(), QStringList({QStringLiteral("dev-1 2 true %1").arg(kTime)}));
    EXPECT_EQ(m_events->eventListModel()->alertAlarmCount(), 0);
    // The mark goes when the row is drawn anew, so this waits, while the model's count above is
    // already right when the double-click returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("eventPriorityMark").isEmpty(); }));
    EXPECT_TRUE(Visible("eventPriorityIcon").isEmpty());
    // The played alarm stands among the events by its time: it is the newest.
    EXPECT_EQ(Texts("eventRow", "eventSourceName").first(), QStringLiteral("Yard"));
}

// Follows the bookmark tab through both directions of selection, playback and the two filters. The
// steps build on each other: each filter is set while the state left by the one before still
// holds.
TEST_F(RightPanel, TheBookmarkTabShowsItsRowsNewestFirstAndSelectsBothWays) {
    // The signal is declared in QML and has no C++ member to point to, so the spy names it by its
    // signature.
    QSignalSpy selected(m_panel, SIGNAL(bookmarkSelected(QString)));
    SetTab(0);
    Click(Visible("eventCameraFilterButton").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("eventCameraFilterMenu"); }));
    // Switching tabs closes the other tab's popups.
    ShowBookmarks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("eventCameraFilterMenu"); }));
    EXPECT_EQ(Texts("bookmarkItem", "bookmarkName"), QStringList({"Parcel left", "Open gate"}));
    EXPECT_EQ(Texts("bookmarkItem", "bookmarkCameraName"), QStringList({"Lobby", "Gate"}));
    EXPECT_EQ(Texts("bookmarkItem", "bookmarkDescription").first(), QStringLiteral("Seen by the night guard"));
    // The snapshot follows the panel's width at the picture's proportions.
    QQuickItem* snapshot = Visible("bookmarkSnapshot").first();
    // At a width of 240, for example, the height has to be 135. Half a pixel of slack allows for
    // rounding.
    EXPECT_NEAR(snapshot->height(), snapshot->width() * 180 / 320, 0.5);

    QList<QQuickItem*> items = Visible("bookmarkItem");
    // Sorted from the top, item 0 is b2 and item 1 is b1.
    std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    Click(items.at(1));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), QStringLiteral("b1"));
    QQuickItem* list = View("bookmarkList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("currentIndex").toInt(), 1);
    // The other direction: an id given from outside moves the list's current row, here from 1 back
    // to 0.
    QMetaObject::invokeMethod(m_panel, "setSelectedBookmarkId", Q_ARG(QVariant, QStringLiteral("b2")));
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    DoubleClick(items.at(0));
    // One entry in the list shows that the single click before only selected. b2 starts an hour
    // before kTime, so the call reads "dev-1 1 true 1766996400000".
    EXPECT_EQ(m_grid->property("calls").toStringList(),
              QStringList({QStringLiteral("dev-1 1 true %1").arg(kTime - 3600000)}));

    Click(Visible("bookmarkTimeFilterButton").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("bookmarkTimeFilterMenu"); }));
    QStringList modes;
    // The digit at the end of the object name is the number of the mode, so this also pins the
    // order of the menu.
    for (int mode = 0; mode < 5; ++mode) {
        modes << Visible(QStringLiteral("timeFilterItem%1").arg(mode).toUtf8().constData())
                     .first()
                     ->property("text")
                     .toString();
    }
    EXPECT_EQ(modes, QStringList({"Any time", "Last day", "Last 7 days", "Last 30 days", "Selected on timeline"}));
    Save("bookmark-panel-time-menu.png");
    // "Selected on timeline" follows the range the media controller reports.
    Click(Visible("timeFilterItem4").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("bookmarkTimeFilterMenu"); }));
    // The range ends 5,000,000 ms before kTime. b1, at 7,200,000 ms before, lies inside it, and
    // b2, at 3,600,000 ms before, comes after its end. The times are passed as double, the number
    // type of QML, which holds such millisecond values exactly.
    QMetaObject::invokeMethod(m_panel, "setVisibleTime", Q_ARG(QVariant, double(kTime - 8000000)),
                              Q_ARG(QVariant, double(kTime - 5000000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("bookmarkItem").size() == 1; }));
    EXPECT_EQ(Texts("bookmarkItem", "bookmarkName"), QStringList({"Open gate"}));
    Click(Visible("bookmarkCameraFilterButton").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("bookmarkCameraFilterMenu"); }));
    EXPECT_FALSE(Opened("bookmarkTimeFilterMenu"));
    // This choice has to let both cameras through, since the two rows awaited at the end belong to
    // dev-2 and dev-1.
    Click(Visible("cameraFilterItem0").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("bookmarkCameraFilterMenu"); }));
    Click(Visible("bookmarkTimeFilterButton").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("bookmarkTimeFilterMenu"); }));
    // Item 0 is "Any time", which lifts the timeline range and brings b2 back.
    Click(Visible("timeFilterItem0").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("bookmarkItem").size() == 2 && !Opened("bookmarkTimeFilterMenu"); }));
    Save("bookmark-panel.png");
}

// Editing and deleting take different ways out of the panel. Editing emits a signal with the
// bookmark's id for others to open the editor, while deleting sends a request to the service.
TEST_F(RightPanel, TheBookmarkMenuDeletesThroughTheServiceAndAsksForTheEditor) {
    ShowBookmarks();
    QSignalSpy edit(m_panel, SIGNAL(openBookmarkPopup(QString)));
    QList<QQuickItem*> items = Visible("bookmarkItem");
    // These pointers are used again for the second right click. That works because no row is
    // removed before the service's event near the end.
    std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    Click(items.at(0), Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("bookmarkListContextMenu"); }));
    Click(Visible("bookmarkEditItem").first());
    // The menu has to be gone completely, or it would take the next right click in place of the
    // row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed("bookmarkListContextMenu"); }));
    ASSERT_EQ(edit.count(), 1);
    EXPECT_EQ(edit.at(0).at(0).toString(), QStringLiteral("b2"));

    // The scripted service is shared by the tests of this process and may already hold such calls,
    // so the test waits for one more than before.
    const std::size_t before = ScriptedBridge::Service().CallsOf("RemoveBookmarks").size();
    Click(items.at(0), Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened("bookmarkListContextMenu"); }));
    Click(Visible("bookmarkDeleteItem").first());
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("RemoveBookmarks", before + 1));
    // The row goes with the service's event, not with the request.
    EXPECT_EQ(Visible("bookmarkItem").size(), 2);
    // The event names b2 alone, so one of the two rows has to remain.
    auto removed = std::make_shared<RemoveBookmarksEvent>();
    removed->bookmarkIDs = {"b2"};
    ScriptedBridge::Send(removed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visible("bookmarkItem").size() == 1; }));
}

} // namespace
} // namespace Vantora::Test
