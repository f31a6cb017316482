// The monitoring screen in a real window over a stand-in grid: the panels' width limits by
// dragging, folding panels widening the grid's tile area, the fold buttons, the tree
// splitter, the full-screen key's lock-out, the shortcut box's rules and the volume popup.
#include "QmlWarnings.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include <QDir>
#include <QImage>
#include <QJSValue>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The screen fills the window; the grid stand-in records what it is asked and paints the tile
// area it is given.
const char* const kScreenQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/MainWindow/Content/Monitoring"

Window {
    width: 1280; height: 680; visible: true; color: "#121212"
    title: "Monitoring"
    property alias view: monitoring
    property alias grid: grid
    property alias userGroup: userGroup
    property alias audio: audio
    property alias events: events
    property int fullScreenChanges: 0
    property bool fullScreen: false

    MonitoringView {
        id: monitoring
        anchors.fill: parent
        selectedViewingGrid: grid
        windowFullScreen: fullScreen
        userGroup: userGroup
        audioManager: audio
        eventList: events
        onFullScreenModeChanged: { fullScreenChanges++; fullScreen = onOff }
    }
    Rectangle {
        id: grid
        objectName: "grid"
        parent: monitoring.viewingGridView
        anchors.fill: parent
        color: "#1b2028"
        property bool gridLineVisible: true
        property real viewX: 0
        property real viewY: 0
        property real viewWidth: width
        property real viewHeight: height
        property bool itemNameAlwaysVisible: false
        property bool videoStatus: false
        property bool isFullScreen: false
        property var focusedItem: null
        property var calls: []
        property QtObject layout: QtObject { property string layoutId: "L1" }
        signal itemsAdded(var items)
        function record(call) { var list = calls; list.push(call); calls = list }
        function cleanUp() { record("cleanUp") }
        function saveLayout() { record("save") }
        Rectangle {
            x: grid.viewX; y: grid.viewY; width: grid.viewWidth; height: grid.viewHeight
            color: "#2b3440"
        }
    }
    QtObject { id: userGroup; property bool playback: true; property bool isAdmin: true; property bool audio: true }
    QtObject { id: audio; property bool enable: true; property int volume: 50 }
    QtObject {
        id: events
        property QtObject eventListModel: QtObject { property int alertAlarmCount: 0 }
        property bool eventTestVisible: false
        property int tests: 0
        function testPriorityAlarm() { tests++ }
    }
}
)";

// Mouse positions given to QTest are window coordinates, so the centre goes through mapToScene.
// Taking it from the item's own x and y would miss by the offset of its parents.
QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Each test builds its own engine and window, so a fold, a drag or a property written by one test
// never reaches the next. The tests drive the view with mouse events or its QML functions and read
// the outcome back through properties by name, which makes the property names in the QML part of
// what these tests rely on.
class MonitoringScreen : public ::testing::Test {
protected:
    // The order matters: types and resources come first because the scene imports from qrc, then
    // the engine with its context properties, then the scene. A fatal assertion here skips the
    // test body, but TearDown still runs, so it has to cope with a root that was never created.
    void SetUp() override {
        registerQmlTypes();
        Vantora::Viewer::initProgramResources();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // The right panel's lists read the window's context, as in a program window.
        m_engine->rootContext()->setContextProperty(QStringLiteral("eventListViewModel"),
                                                    EventListViewModel::getInstance());
        // Context properties are set before create(), because bindings run during creation. A name
        // missing at that moment would print a reference error, which the warning check in
        // TearDown is there to catch.
        m_engine->rootContext()->setContextProperty(QStringLiteral("bookmarkListViewModel"), &m_bookmarks);
        QQmlComponent component(m_engine.get());
        component.setData(kScreenQml, QUrl(QStringLiteral("qrc:/monitoring-test.qml")));
        // create() returns null when the scene does not compile. The assertion then prints the
        // component's error string, which is the quickest way to find a broken import or a
        // misspelt property.
        m_root.reset(component.create());
        ASSERT_NE(m_root, nullptr) << component.errorString().toStdString();
        m_window = qobject_cast<QQuickWindow*>(m_root.get());
        ASSERT_NE(m_window, nullptr);
        // A window that is not yet exposed has not been through its first display, so the geometry
        // checks and mouse events wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_view = object("view");
        m_grid = object("grid");
        ASSERT_NE(m_view, nullptr);
    }
    void TearDown() override {
        // The scene goes before the engine its bindings run in. Deferred deletions are then
        // carried out at once, so that a warning printed while objects are destroyed is still in
        // the list when the last line checks it.
        m_root.reset();
        m_engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // The aliases of the root window are read as properties. A name that is missing or holds
    // another type gives null, so a name used here must exist in the scene above. The same goes
    // for child() on the monitoring view and childOf() on a given owner.
    QQuickItem* object(const char* name) const { return m_root->property(name).value<QQuickItem*>(); }
    QObject* plain(const char* name) const { return m_root->property(name).value<QObject*>(); }
    QQuickItem* child(const char* name) const { return m_view->property(name).value<QQuickItem*>(); }
    QQuickItem* childOf(QQuickItem* owner, const char* name) const { return owner->property(name).value<QQuickItem*>(); }
    // A property that does not exist reads as 0 here and as an empty string in text(), so an
    // unexpected 0 in a failure can also mean a renamed property.
    qreal real(QObject* object, const char* name) const { return object->property(name).toReal(); }
    QString text(QObject* object, const char* name) const { return object->property(name).toString(); }

    // Presses at `from`, moves by `dx`, `dy` in `steps` moves and releases.
    void drag(QPoint from, int dx, int dy, int steps = 4) {
        // Each position is counted from the starting point and multiplied before it is divided, so
        // rounding does not add up and the last move lands exactly on the target. A dx of -50 in
        // four steps gives -12, -25, -37 and -50.
        QTest::mousePress(m_window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(m_window, from + QPoint(dx * step / steps, dy * step / steps));
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, from + QPoint(dx, dy));
    }
    // A split bar's drag area away from its fold button.
    QPoint onBar(const char* bar) const {
        QQuickItem* item = child(bar);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 4)).toPoint();
    }
    void click(QQuickItem* item) { QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item)); }
    // qWaitFor keeps handling events while it polls, which is what lets animations and timers
    // advance. It returns as soon as the condition holds, so the 5000 ms only cost time when a
    // test fails.
    bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    // The tile area the grid was given matches the split bars and the media controller.
    void expectTileAreaFollowsTheBars() {
        // Compares exact positions, so call it only once the panels have stopped moving. At the
        // start the left bar is at 240 and the right one at 1280 - 240 - 1 = 1039, which gives a
        // width of 1039 - 240 - 1 = 798. With the left panel folded its bar is at 0 and the same
        // sum gives 1038.
        QQuickItem* left = child("leftSplitBar");
        QQuickItem* right = child("rightSplitBar");
        EXPECT_EQ(real(m_grid, "viewX"), left->x());
        EXPECT_EQ(real(m_grid, "viewY"), 0);
        EXPECT_EQ(real(m_grid, "viewWidth"), right->x() - left->x() - right->width());
        EXPECT_EQ(real(m_grid, "viewHeight"), m_view->height() - child("mediaController")->height());
    }

    // Members are destroyed in reverse order, so the warning collector, declared first, outlives
    // the engine and the scene. It also exists before SetUp runs and so is there while the scene
    // loads.
    QmlWarnings m_warnings;
    // Outlives the engine that shows it.
    BookmarkListViewModel m_bookmarks;
    // Declared before the root so that the scene is destroyed first even if TearDown's explicit
    // resets were dropped.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // This pointer and the two below it look into the scene that m_root owns. They are not to be
    // deleted and are invalid once TearDown has reset the root.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_view = nullptr;
    QQuickItem* m_grid = nullptr;
};

TEST_F(MonitoringScreen, StartsWithBothPanelsOpenAt240AndTheGridTakesTheAreaBetweenThem) {
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("OPEN"));
    EXPECT_EQ(text(m_view, "rightViewState"), QStringLiteral("OPEN"));
    EXPECT_EQ(child("leftView")->width(), 240);
    EXPECT_EQ(child("rightView")->width(), 240);
    EXPECT_EQ(text(child("mediaController"), "state"), QStringLiteral("show"));
    EXPECT_EQ(child("shortcutBox")->height(), 90);
    expectTileAreaFollowsTheBars();
    EXPECT_EQ(real(m_grid, "viewX"), 240);
    // The 1280 pixel window less two panels of 240 and two split bars of 1 pixel leaves 798.
    EXPECT_EQ(real(m_grid, "viewWidth"), 1280 - 240 - 240 - 1 - 1);
}

// `bar` and `panel` are property names on the monitoring view, `dx` is the pointer's travel and
// `width` the panel width expected afterwards, starting from 240.
struct DragCase {
    const char* name;
    const char* bar;
    const char* panel;
    int dx;
    qreal width;
};

// Adds the parameter to the common fixture, so every case starts from a fresh window with both
// panels at 240.
class PanelDrag : public MonitoringScreen, public ::testing::WithParamInterface<DragCase> {};

// The width is read straight after the release without waiting, so the drag has to set it
// directly. If the folding animation also ran during a drag, the panel would lag behind the
// pointer and these exact comparisons would fail.
TEST_P(PanelDrag, ClampsThePanelWidthAndMovesTheTileArea) {
    const DragCase& c = GetParam();
    drag(onBar(c.bar), c.dx, 0);
    EXPECT_EQ(child(c.panel)->width(), c.width);
    EXPECT_TRUE(m_view->property("panelAnimationEnabled").toBool()) << "the release switches the animation on again";
    expectTileAreaFollowsTheBars();
}

// Both panels stop at 240 when narrowed, but the left one may grow to 600 and the right one only
// to 350. The right panel widens when its bar moves left: -50 gives 240 + 50 = 290, while -500
// would give 740 and is held at 350. On the left, 500 also asks for 740 and is held at 600.
INSTANTIATE_TEST_SUITE_P(
    SplitBars, PanelDrag,
    ::testing::Values(DragCase{"LeftFarRight", "leftSplitBar", "leftView", 500, 600},
                      DragCase{"LeftFarLeft", "leftSplitBar", "leftView", -500, 240},
                      DragCase{"LeftWithin", "leftSplitBar", "leftView", 100, 340},
                      DragCase{"RightFarLeft", "rightSplitBar", "rightView", -500, 350},
                      DragCase{"RightFarRight", "rightSplitBar", "rightView", 500, 240},
                      DragCase{"RightWithin", "rightSplitBar", "rightView", -50, 290}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// The panel is first dragged to 240 + 160 = 400, a width other than the default, so that unfolding
// shows whether the width was remembered or merely reset to 240.
TEST_F(MonitoringScreen, FoldingTheLeftPanelWidensTheTileAreaAndUnfoldingBringsBackItsWidth) {
    drag(onBar("leftSplitBar"), 160, 0);
    ASSERT_EQ(child("leftView")->width(), 400);
    const qreal openWidth = real(m_grid, "viewWidth");

    click(child("leftFoldButton"));
    // The state and the visibility of the box and the bar change at once, while the width is
    // animated. That is why only the width below needs a wait.
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("HIDE"));
    EXPECT_FALSE(child("shortcutBox")->isVisible());
    EXPECT_FALSE(child("leftSplitBar")->isVisible());
    ASSERT_TRUE(waitFor([&] { return child("leftView")->width() == 0; }));
    EXPECT_EQ(real(m_grid, "viewX"), 0);
    // The tile area was 1280 - 400 - 240 - 2 = 638 wide and gains the whole 400 of the panel,
    // which makes 1038.
    EXPECT_EQ(real(m_grid, "viewWidth"), openWidth + 400);
    EXPECT_FALSE(child("leftFoldButton")->property("pointsLeft").toBool());

    // Hiding a hidden panel keeps the width remembered before.
    QMetaObject::invokeMethod(m_view, "showAndHideLeftView", Q_ARG(QVariant, false));
    // The panel's present width is 0. Had the second hide stored it, the click below would open
    // the panel to nothing.
    EXPECT_EQ(real(m_view, "leftViewWidthBeforeHide"), 400);
    click(child("leftFoldButton"));
    ASSERT_TRUE(waitFor([&] { return child("leftView")->width() == 400; }));
    EXPECT_TRUE(child("shortcutBox")->isVisible());
    EXPECT_EQ(real(m_grid, "viewWidth"), openWidth);
    expectTileAreaFollowsTheBars();
}

// Full screen left and entered again at once hides the panels while they still open.
TEST_F(MonitoringScreen, APanelHiddenAgainWhileItOpensComesBackAtItsFullWidth) {
    // The function and property names are put together from the side: "Left" gives
    // showAndHideLeftView, leftView and leftViewWidthBeforeHide. Both sides run in the same
    // window, so each must end at 240 for the check after the loop to hold.
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const QByteArray showAndHide = QByteArray("showAndHide") + side + "View";
        const QByteArray panel = QByteArray(side).toLower() + "View";
        QMetaObject::invokeMethod(m_view, showAndHide.constData(), Q_ARG(QVariant, false));
        ASSERT_TRUE(waitFor([&] { return child(panel.constData())->width() == 0; }));
        // The show and the hide after it are direct calls with no event handling in between, so
        // the opening animation has had no time to move the panel from 0 when the hide arrives.
        // The QML functions take untyped arguments, hence the QVariant in Q_ARG.
        QMetaObject::invokeMethod(m_view, showAndHide.constData(), Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(m_view, showAndHide.constData(), Q_ARG(QVariant, false));
        // The remembered width has to be the full 240, not the width the panel has halfway through
        // opening. Otherwise the next show would bring back a sliver.
        EXPECT_EQ(real(m_view, (QByteArray(side).toLower() + "ViewWidthBeforeHide").constData()), 240);
        QMetaObject::invokeMethod(m_view, showAndHide.constData(), Q_ARG(QVariant, true));
        ASSERT_TRUE(waitFor([&] { return child(panel.constData())->width() == 240; }));
    }
    expectTileAreaFollowsTheBars();
}

// Both sizes are taken before anything folds, so the growth can be checked as a difference: the
// width gains the right panel's 240, the height gains whatever height the media controller had.
TEST_F(MonitoringScreen, FoldingTheRightPanelAndTheMediaControllerGrowsTheTileArea) {
    const qreal openWidth = real(m_grid, "viewWidth");
    const qreal openHeight = real(m_grid, "viewHeight");
    click(child("rightFoldButton"));
    ASSERT_TRUE(waitFor([&] { return child("rightView")->width() == 0; }));
    EXPECT_EQ(real(m_grid, "viewWidth"), openWidth + 240);
    // With the panel folded, the arrow turns round and points left, the way the panel will open.
    EXPECT_TRUE(child("rightFoldButton")->property("pointsLeft").toBool());

    // The panel folds over 300 ms; the tile area takes its whole height once it has.
    const qreal panelHeight = child("mediaController")->height();
    QMetaObject::invokeMethod(child("mediaController"), "showAndHide", Q_ARG(QVariant, false));
    ASSERT_TRUE(waitFor([&] { return child("mediaController")->height() == 0; }));
    EXPECT_EQ(real(m_grid, "viewHeight"), openHeight + panelHeight);
    expectTileAreaFollowsTheBars();
}

// `hasGrid` says whether a viewing grid is selected, `gridLines` is the grid's own setting and
// `shown` is the visibility expected of both fold buttons.
struct FoldCase {
    const char* name;
    bool hasGrid;
    bool gridLines;
    bool shown;
};

class FoldButtons : public MonitoringScreen, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(FoldButtons, ShowWithTheGridsGuideLinesAndWithoutAGrid) {
    const FoldCase& c = GetParam();
    m_grid->setProperty("gridLineVisible", c.gridLines);
    if (!c.hasGrid) {
        // The null is passed as a typed QObject pointer, so the property holds a null object as it
        // would with no grid selected, rather than an invalid variant.
        m_view->setProperty("selectedViewingGrid", QVariant::fromValue<QObject*>(nullptr));
    }
    EXPECT_EQ(child("leftFoldButton")->isVisible(), c.shown);
    EXPECT_EQ(child("rightFoldButton")->isVisible(), c.shown);
    // The arrows point at the panels' outer edges while they are open.
    EXPECT_TRUE(child("leftFoldButton")->property("pointsLeft").toBool());
    EXPECT_FALSE(child("rightFoldButton")->property("pointsLeft").toBool());
}

// The last case switches the lines off as well as taking the grid away. The buttons must still
// show, which proves that a missing grid counts before the line setting.
INSTANTIATE_TEST_SUITE_P(GuideLines, FoldButtons,
                         ::testing::Values(FoldCase{"GridWithLines", true, true, true},
                                           FoldCase{"GridWithoutLines", true, false, false},
                                           FoldCase{"NoGrid", false, false, true}),
                         [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// The tree splitter and the two bars: limits, folding either tree and the remembered height.
class TreeSplitter : public MonitoringScreen {
protected:
    QQuickItem* area() const { return child("treeArea"); }
    QQuickItem* resource() const { return child("resourceView"); }
    QQuickItem* layout() const { return child("layoutView"); }
    // The height the two trees share: the area less two title bars of 34 and the splitter of 3. An
    // area of 500 leaves 500 - 68 - 3 = 429. It is worked out anew on each call, so it stays right
    // after the window is resized.
    qreal room() const { return area()->height() - 2 * 34 - 3; }
    // One pointer move: a move that breaks a limit is refused whole.
    void moveSplitter(int dy) { drag(centreOf(childOf(area(), "splitter")), 0, dy, 1); }
    // A click on the arrow toggles, so the same call folds an open tree and unfolds a folded one.
    // Tests have to keep count of which state they are in.
    void fold(const char* bar) { click(childOf(childOf(area(), bar), "foldArrow")); }
    int cursor() const { return area()->findChild<QQuickItem*>(QStringLiteral("treeSplitterArea"))->cursor().shape(); }
};

// The start height is compared exactly, fractions included, so it has to follow the same formula
// as the view. An area of 600, for example, gives 400 - 30 = 370.
TEST_F(TreeSplitter, StartsAtTwoThirdsLessThirtyAndRefusesMovesPastEitherLimit) {
    const qreal start = area()->height() * 2 / 3 - 30;
    ASSERT_EQ(resource()->height(), start);
    EXPECT_EQ(layout()->height(), room() - start);
    EXPECT_EQ(cursor(), Qt::SizeVerCursor);

    // `dy` is one pointer move and `height` the resource tree's height expected after it.
    struct Move {
        int dy;
        qreal height;
    };
    // What the layout tree has at the start. The first move asks for all but 52 of it, the second
    // would leave the resource tree 82. The 8 pixels beyond each limit are more than the cast to
    // int can cut off, so both moves stay out of bounds.
    const qreal layoutLeft = room() - start;
    // Too far down leaves the layout tree below 60; too far up the resource tree below 90.
    const Move moves[] = {{int(layoutLeft - 60 + 8), start},
                          {int(-(start - 90) - 8), start},
                          {20, start + 20},
                          {-40, start - 20}};
    // The moves build on one another. The two refused ones leave the start height, the third adds
    // 20, and the fourth takes 40 from there, ending 20 below the start.
    for (const Move& move : moves) {
        moveSplitter(move.dy);
        EXPECT_EQ(resource()->height(), move.height) << "move by " << move.dy;
        EXPECT_GE(layout()->height(), 60);
        EXPECT_GE(resource()->height(), 90);
    }
}

TEST_F(TreeSplitter, FoldingTheLayoutTreeGivesItsRoomAndUnfoldingLeavesIt60) {
    fold("layoutBar");
    EXPECT_FALSE(layout()->isVisible());
    EXPECT_EQ(resource()->height(), room());
    // The arrow cursor shows that there is nothing to drag. The move below confirms it by trying.
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
    const qreal folded = resource()->height();
    moveSplitter(-40);
    EXPECT_EQ(resource()->height(), folded) << "the splitter rests while a tree is folded";
    fold("layoutBar");
    EXPECT_TRUE(layout()->isVisible());
    // Unfolding does not bring back the layout tree's former height. The resource tree had grown
    // to all the room and gives up only the minimum of 60; with 429 to share it would keep 369.
    EXPECT_EQ(layout()->height(), 60);
}

TEST_F(TreeSplitter, FoldingTheResourceTreeRemembersItsHeightAndLeavesItsRoomToTheLayoutTree) {
    // The splitter is moved away from its start height first, so that the height coming back after
    // unfolding can only be the remembered one.
    moveSplitter(-50);
    const qreal height = resource()->height();
    fold("resourceBar");
    EXPECT_FALSE(resource()->isVisible());
    EXPECT_EQ(layout()->height(), room());
    // The resource bar stays in place; the layout bar moves up under it.
    EXPECT_EQ(childOf(area(), "layoutBar")->y(), 34 + 3);
    fold("resourceBar");
    EXPECT_EQ(resource()->height(), height);

    // Remembered as all the room: reduced so that the layout tree keeps 60.
    fold("layoutBar");
    // The layout tree is already folded here, so the resource tree fills the whole room at the
    // moment it is folded, and that is the height it remembers. The next call unfolds it to the
    // same height.
    fold("resourceBar");
    fold("resourceBar");
    fold("layoutBar");
    EXPECT_EQ(resource()->height(), room() - 60);
    EXPECT_EQ(layout()->height(), 60);
}

// The third pair repeats the first after the flag has been written from the other side. A link
// that a single write breaks, as an assignment does to a plain QML binding, would show up there.
TEST_F(TreeSplitter, EitherTreesDragShowsInBothTrees) {
    const struct {
        QQuickItem* from;
        QQuickItem* to;
    } drags[] = {{resource(), layout()}, {layout(), resource()}, {resource(), layout()}};
    for (const auto& d : drags) {
        d.from->setProperty("treeDragStarted", true);
        EXPECT_TRUE(d.to->property("treeDragStarted").toBool());
        d.from->setProperty("treeDragStarted", false);
        EXPECT_FALSE(d.to->property("treeDragStarted").toBool());
    }
}

TEST_F(TreeSplitter, AShorterWindowKeepsTheLayoutTree60) {
    moveSplitter(100);
    m_window->setHeight(520);
    // The new size reaches the view through window events, so the heights are read only after the
    // view itself reports 520.
    ASSERT_TRUE(waitFor([&] { return m_view->height() == 520; }));
    // The shrinking window is paid for by the resource tree: the layout tree is held at its
    // minimum and the other gets what remains.
    EXPECT_EQ(layout()->height(), 60);
    EXPECT_EQ(resource()->height(), room() - 60);
}

// The platform's full-screen key calls fullScreenKeyPressed (the test display's platform may
// name no such key, so the test presses it through that function).
TEST_F(MonitoringScreen, TheFullScreenKeyTogglesOncePerSecondAndRestoresWhatWasShown) {
    // The call is direct, so two presses in a row leave no time for the lock's timer to fire
    // between them. The test window answers the view's signal by counting it and feeding the new
    // state back through windowFullScreen, as an owner of the view has to.
    const auto press = [&] { QMetaObject::invokeMethod(m_view, "fullScreenKeyPressed"); };
    press();
    press();
    EXPECT_EQ(m_root->property("fullScreenChanges").toInt(), 1) << "the second press is locked out";
    EXPECT_TRUE(m_root->property("fullScreen").toBool());
    // This flag is the lock: presses of the key are ignored while it is set. The interval is read
    // from the timer below instead of being measured, which keeps the test independent of the
    // machine's speed.
    EXPECT_TRUE(m_view->property("changingScreenMode").toBool());
    EXPECT_TRUE(m_grid->property("isFullScreen").toBool()) << "the grid's Escape key leaves full screen";
    EXPECT_EQ(m_view->property("screenModeTimer").value<QObject*>()->property("interval").toInt(), 1000);
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("HIDE"));
    EXPECT_EQ(text(m_view, "rightViewState"), QStringLiteral("HIDE"));
    EXPECT_EQ(text(child("mediaController"), "state"), QStringLiteral("hide"));

    // Without this wait the next press would still be locked out and the count would stay at 1.
    ASSERT_TRUE(waitFor([&] { return !m_view->property("changingScreenMode").toBool(); }));
    press();
    EXPECT_EQ(m_root->property("fullScreenChanges").toInt(), 2);
    EXPECT_FALSE(m_root->property("fullScreen").toBool());
    EXPECT_FALSE(m_grid->property("isFullScreen").toBool());
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("OPEN"));
    EXPECT_EQ(text(m_view, "rightViewState"), QStringLiteral("OPEN"));
    EXPECT_EQ(text(child("mediaController"), "state"), QStringLiteral("show"));
    // The states are back to OPEN immediately, but the widths arrive with the animation.
    ASSERT_TRUE(waitFor([&] { return child("leftView")->width() == 240 && child("rightView")->width() == 240; }));
}

// The right panel is hidden before full screen is entered, so leaving must bring back the left
// panel and the media controller but not the right panel. Leaving full screen restores what was
// shown and does not simply open everything.
TEST_F(MonitoringScreen, TheFullScreenButtonIsNotLockedOutAndKeepsAHiddenRightPanelHidden) {
    QMetaObject::invokeMethod(m_view, "showAndHideRightView", Q_ARG(QVariant, false));
    QQuickItem* button = childOf(child("shortcutBox"), "fullScreenButton");
    // A real click works here because the box is still visible. The second press emits the
    // button's signal instead, since an item hidden with its panel receives no mouse events.
    click(button);
    EXPECT_EQ(m_root->property("fullScreenChanges").toInt(), 1);
    EXPECT_TRUE(button->property("checked").toBool());
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("HIDE"));
    EXPECT_EQ(text(child("mediaController"), "state"), QStringLiteral("hide"));
    // The lock belongs to the key alone. If the button set it too, the press that follows at once
    // would be swallowed.
    EXPECT_FALSE(m_view->property("changingScreenMode").toBool());

    // The box hides with its panel; a second press of the button right away still toggles.
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(m_root->property("fullScreenChanges").toInt(), 2);
    EXPECT_FALSE(button->property("checked").toBool());
    EXPECT_EQ(text(m_view, "leftViewState"), QStringLiteral("OPEN"));
    EXPECT_EQ(text(m_view, "rightViewState"), QStringLiteral("HIDE"));
    EXPECT_EQ(text(child("mediaController"), "state"), QStringLiteral("show"));
    ASSERT_TRUE(waitFor([&] { return child("leftView")->width() == 240; }));
}

// The fields up to `rightHidden` are the inputs, the rest are the enabled states expected. `setup`
// stands for both the setup and the register button, which follow the same right.
struct BoxCase {
    const char* name;
    bool playback;
    bool isAdmin;
    bool audio;
    int alarms;
    bool rightHidden;
    bool eventSearch;
    bool setup;
    bool alertAlarm;
    bool volume;
};

class ShortcutBoxRules : public MonitoringScreen, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ShortcutBoxRules, EnableTheButtonsByRightAndState) {
    const BoxCase& c = GetParam();
    QObject* user = plain("userGroup");
    user->setProperty("playback", c.playback);
    user->setProperty("isAdmin", c.isAdmin);
    user->setProperty("audio", c.audio);
    plain("events")->property("eventListModel").value<QObject*>()->setProperty("alertAlarmCount", c.alarms);
    if (c.rightHidden) {
        QMetaObject::invokeMethod(m_view, "showAndHideRightView", Q_ARG(QVariant, false));
    }
    QQuickItem* box = child("shortcutBox");
    EXPECT_EQ(childOf(box, "eventSearchButton")->isEnabled(), c.eventSearch);
    EXPECT_EQ(childOf(box, "setupButton")->isEnabled(), c.setup);
    EXPECT_EQ(childOf(box, "registerButton")->isEnabled(), c.setup);
    EXPECT_EQ(childOf(box, "alertAlarmButton")->isEnabled(), c.alertAlarm);
    EXPECT_EQ(childOf(box, "volumeButton")->isEnabled(), c.volume);
    // These four depend on no right, so they must stay enabled even in the case where every right
    // is missing.
    for (const char* always : {"fullScreenButton", "clearScreenButton", "channelNameButton", "videoStatusButton"}) {
        EXPECT_TRUE(childOf(box, always)->isEnabled()) << always;
    }
    // The picture has to follow the enabled state, so that a button that cannot be used also looks
    // that way.
    EXPECT_EQ(text(childOf(box, "eventSearchButton"), "pictureState"), c.eventSearch ? "normal" : "dim");
}

// Playback opens the event search, administration the setup and register buttons, audio the
// volume. The priority-alarm button needs two things at once, alarms and a hidden right panel: 2
// alarms with the panel shown leave it off, as do 0 alarms with the panel hidden.
INSTANTIATE_TEST_SUITE_P(
    Rights, ShortcutBoxRules,
    ::testing::Values(BoxCase{"Administrator", true, true, true, 0, false, true, true, false, true},
                      BoxCase{"NoRights", false, false, false, 0, false, false, false, false, false},
                      BoxCase{"PlaybackOnly", true, false, false, 0, false, true, false, false, false},
                      BoxCase{"AudioOnly", false, false, true, 0, false, false, false, false, true},
                      BoxCase{"AlarmsWithThePanelShown", true, true, true, 2, false, true, true, false, true},
                      BoxCase{"AlarmsWithThePanelHidden", true, true, true, 2, true, true, true, true, true},
                      BoxCase{"NoAlarmsWithThePanelHidden", true, true, true, 0, true, true, true, false, true}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(MonitoringScreen, ShortcutBoxButtonsActOnTheSelectedGridAndTheRightPanel) {
    QQuickItem* box = child("shortcutBox");
    // The spies are made before the clicks because they count only what is emitted after they are
    // connected.
    QSignalSpy search(m_view, SIGNAL(eventSearchPopupOpen()));
    QSignalSpy setup(m_view, SIGNAL(openSetup()));
    click(childOf(box, "eventSearchButton"));
    click(childOf(box, "setupButton"));
    EXPECT_EQ(search.count(), 1);
    EXPECT_EQ(setup.count(), 1);

    click(childOf(box, "channelNameButton"));
    click(childOf(box, "videoStatusButton"));
    click(childOf(box, "clearScreenButton"));
    // The toggles write straight to the selected grid, and their checked look is read back from
    // it. The grid therefore holds the state, and the box keeps no copy that could differ.
    EXPECT_TRUE(m_grid->property("itemNameAlwaysVisible").toBool());
    EXPECT_TRUE(m_grid->property("videoStatus").toBool());
    EXPECT_TRUE(childOf(box, "channelNameButton")->property("checked").toBool());
    EXPECT_EQ(text(childOf(box, "videoStatusButton"), "pictureState"), QStringLiteral("select"));
    EXPECT_EQ(m_grid->property("calls").toStringList(), QStringList{"cleanUp"});

    // Without a grid the toggles show unchecked and do nothing.
    m_view->setProperty("selectedViewingGrid", QVariant::fromValue<QObject*>(nullptr));
    // The grid object still exists and still has both settings on, but it is no longer selected.
    // The button shows unchecked for want of a grid, and the clicks below must leave the old
    // grid's setting and its call list as they were.
    EXPECT_FALSE(childOf(box, "channelNameButton")->property("checked").toBool());
    click(childOf(box, "channelNameButton"));
    click(childOf(box, "clearScreenButton"));
    EXPECT_TRUE(m_grid->property("itemNameAlwaysVisible").toBool());
    EXPECT_EQ(m_grid->property("calls").toStringList(), QStringList{"cleanUp"});

    // The priority-alarm button brings back a hidden right panel.
    plain("events")->property("eventListModel").value<QObject*>()->setProperty("alertAlarmCount", 1);
    // The button is enabled only while alarms exist and the right panel is hidden, so both are
    // arranged before the click. Waiting for width 0 makes the later 240 proof of a real
    // reopening.
    QMetaObject::invokeMethod(m_view, "showAndHideRightView", Q_ARG(QVariant, false));
    ASSERT_TRUE(waitFor([&] { return child("rightView")->width() == 0; }));
    click(childOf(box, "alertAlarmButton"));
    EXPECT_EQ(text(m_view, "rightViewState"), QStringLiteral("OPEN"));
    ASSERT_TRUE(waitFor([&] { return child("rightView")->width() == 240; }));

    // The test button shows only with the event list's test flag.
    QQuickItem* test = childOf(box, "testButton");
    EXPECT_FALSE(test->isVisible());
    plain("events")->setProperty("eventTestVisible", true);
    ASSERT_TRUE(test->isVisible());
    click(test);
    EXPECT_EQ(plain("events")->property("tests").toInt(), 1);
}

TEST_F(MonitoringScreen, TheRegisterMenuOffersBothWaysAndShowsTheButtonPressedWhileOpen) {
    QQuickItem* box = child("shortcutBox");
    QQuickItem* button = childOf(box, "registerButton");
    // The menu is read as a plain QObject because a popup is not a visual item itself, so item
    // helpers such as click() work on its entries only.
    QObject* menu = box->property("registerMenu").value<QObject*>();
    QSignalSpy p2p(m_view, SIGNAL(openP2pRegister()));
    QSignalSpy credential(m_view, SIGNAL(openInitializeDeviceCredential()));
    click(button);
    ASSERT_TRUE(waitFor([&] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(text(button, "pictureState"), QStringLiteral("select"));
    // The entries are looked up by object name from the window's root, after the menu has opened,
    // because they are not exposed as properties of the box.
    QQuickItem* autoEntry = m_root->findChild<QQuickItem*>(QStringLiteral("autoRegisterEntry"));
    QQuickItem* p2pEntry = m_root->findChild<QQuickItem*>(QStringLiteral("p2pRegisterEntry"));
    ASSERT_NE(autoEntry, nullptr);
    ASSERT_NE(p2pEntry, nullptr);
    EXPECT_EQ(text(autoEntry, "text"), QStringLiteral("Auto register"));
    EXPECT_EQ(text(p2pEntry, "text"), QStringLiteral("DDNS & P2P register"));
    // Without saved credentials the automatic run asks for them first.
    click(autoEntry);
    EXPECT_EQ(credential.count(), 1);
    // Choosing an entry closes the menu. The closing has to be complete before the button is
    // clicked again, or that click would meet a menu still on its way out.
    ASSERT_TRUE(waitFor([&] { return !menu->property("opened").toBool(); }));
    click(button);
    ASSERT_TRUE(waitFor([&] { return menu->property("opened").toBool(); }));
    click(p2pEntry);
    EXPECT_EQ(p2p.count(), 1);
}

struct LookCase {
    const char* name;
    bool enable;
    int volume;
    const char* icon;
};

// The icon depends on two inputs. It is "volume" only when output is on and the volume is above 0;
// switched off at 50 it is "mute", just as it is when on at 0.
class VolumeLook : public MonitoringScreen, public ::testing::WithParamInterface<LookCase> {};

TEST_P(VolumeLook, ShowsTheVolumeOnlyWhileOutputIsOnAndAudible) {
    const LookCase& c = GetParam();
    QObject* audio = plain("audio");
    audio->setProperty("enable", c.enable);
    audio->setProperty("volume", c.volume);
    EXPECT_EQ(text(childOf(child("shortcutBox"), "volumeButton"), "iconName"), QString::fromLatin1(c.icon));
}

INSTANTIATE_TEST_SUITE_P(Looks, VolumeLook,
                         ::testing::Values(LookCase{"OnAndAudible", true, 50, "volume"},
                                           LookCase{"OnAtZero", true, 0, "mute"},
                                           LookCase{"Off", false, 50, "mute"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(MonitoringScreen, TheVolumePopupOpensUnderItsButtonAndSetsTheVolumeFrom0To100) {
    QQuickItem* box = child("shortcutBox");
    QQuickItem* button = childOf(box, "volumeButton");
    QObject* popup = box->property("volumePopup").value<QObject*>();
    QObject* audio = plain("audio");
    click(button);
    ASSERT_TRUE(waitFor([&] { return popup->property("opened").toBool(); }));
    EXPECT_EQ(text(button, "pictureState"), QStringLiteral("select"));
    // Centred under the button, 4 pixels below it.
    EXPECT_EQ(real(popup, "x") + real(popup, "width") / 2, button->x() + button->width() / 2 + button->parentItem()->x());
    // The button's x and y are relative to its parent, while the popup is placed in the box, so
    // the parent's offset is added on both axes before comparing.
    EXPECT_EQ(real(popup, "y"), button->y() + button->height() + button->parentItem()->y() + 4);

    QQuickItem* slider = m_root->findChild<QQuickItem*>(QStringLiteral("volumeSlider"));
    ASSERT_NE(slider, nullptr);
    // The slider's range is the volume's own, so values pass between the two without scaling.
    EXPECT_EQ(real(slider, "from"), 0);
    EXPECT_EQ(real(slider, "to"), 100);
    EXPECT_EQ(real(slider, "value"), 50);
    // Written from outside the slider, as another part of the program might do, to show that the
    // open popup follows the volume.
    audio->setProperty("volume", 80);
    EXPECT_EQ(real(slider, "value"), 80);

    // Dragging the handle to either end writes 100 and 0.
    const QPoint middle = centreOf(slider);
    // Starting from the middle, a move by the full width goes half a width past the end, so the
    // result shows that the value is held at 100. The drag back does the same at 0.
    drag(middle, int(slider->width()), 0);
    EXPECT_EQ(audio->property("volume").toInt(), 100);
    drag(centreOf(slider), -int(slider->width()), 0);
    EXPECT_EQ(audio->property("volume").toInt(), 0);
    // A drag makes the slider assign its own value, which would end a plain binding to the volume.
    // This write checks that the link survives.
    audio->setProperty("volume", 30);
    EXPECT_EQ(real(slider, "value"), 30) << "the slider follows the volume after a drag";

    // The speaker switches output off, which disables the slider.
    click(m_root->findChild<QQuickItem*>(QStringLiteral("volumeSpeakerButton")));
    // The volume itself is still 30 here, so the mute icon and the disabled slider come from the
    // output switch alone.
    EXPECT_FALSE(audio->property("enable").toBool());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(text(button, "iconName"), QStringLiteral("mute"));

    // A click outside closes it.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(640, 300));
    // The press is in the tile area, well away from the popup and its button. Clicking the button
    // instead would test its toggling, not the closing by an outside click.
    ASSERT_TRUE(waitFor([&] { return !popup->property("opened").toBool(); }));
}

// The screen's numbers as the QML calls them.
struct RuleCase {
    // `function` is looked up by name in the rules script, `arguments` are passed in order, and
    // `result` is a number, a truth value or a map.
    const char* function;
    QVariantList arguments;
    QVariant result;
};

// Tests the script's functions on their own, without a window, so limits can be checked with exact
// numbers that would be awkward to reach by dragging. The resources must be registered first
// because the script is imported from qrc.
TEST(MonitoringRules, GiveThePanelWidthsTreeHeightsTileAreaAndFoldButtons) {
    Vantora::Viewer::initProgramResources();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A script's functions cannot be invoked from C++ by themselves, so a small object wraps them.
    // Its single function picks a rule by name and spreads the argument list over the rule's
    // parameters, and a new rule needs only a row in the table.
    component.setData("import QtQml 2.15\n"
                      "import 'qrc:/Qml/View/MainWindow/Content/Monitoring/MonitoringRules.js' as Rules\n"
                      "QtObject { function call(name, args) { return Rules[name].apply(null, args) } }",
                      QUrl(QStringLiteral("qrc:/monitoring-rules-test.qml")));
    std::unique_ptr<QObject> rules(component.create());
    ASSERT_NE(rules, nullptr) << component.errorString().toStdString();
    // A map stands in for the grid, since the rule only needs something with a gridLineVisible
    // property. The empty QVariant in the table stands for no grid.
    const QVariantMap withLines{{"gridLineVisible", true}};
    const QVariantMap withoutLines{{"gridLineVisible", false}};
    // Expected for a left bar at 240, a right bar at 1039 of width 1, a view 680 high and a media
    // controller of 120: the width is 1039 - 240 - 1 = 798 and the height 680 - 120 = 560.
    const QVariantMap area{{"x", 240}, {"y", 0}, {"width", 798}, {"height", 560}};
    // A tree area 500 high leaves 429 to the two trees.
    const RuleCase cases[] = {
        {"draggedLeftWidth", {240, 500}, 600},
        {"draggedLeftWidth", {300, -100}, 240},
        {"draggedLeftWidth", {300, 50}, 350},
        {"draggedRightWidth", {240, -500}, 350},
        {"draggedRightWidth", {300, 20}, 280},
        {"splitterMoved", {200, 500, 10, true, true}, 210},
        {"splitterMoved", {200, 500, 180, true, true}, 200},  // the layout tree would keep 49
        {"splitterMoved", {100, 500, -20, true, true}, 100},  // the resource tree would keep 80
        {"splitterMoved", {200, 500, 10, false, true}, 200},
        {"splitterMoved", {200, 500, 10, true, false}, 200},
        {"heightAfterToggle", {300, 500, true}, 300},
        {"heightAfterToggle", {400, 500, true}, 369},
        {"heightAfterToggle", {400, 500, false}, 429},
        {"heightAfterResize", {-30, 600, true}, 370},
        {"heightAfterResize", {400, 500, true}, 369},
        {"heightAfterResize", {100, 500, false}, 429},
        {"tileArea", {240, 1039, 1, 680, 120}, area},
        {"foldButtonsVisible", {QVariant()}, true},
        {"foldButtonsVisible", {withLines}, true},
        {"foldButtonsVisible", {withoutLines}, false},
    };
    // In the height rules the final flag tells whether the layout tree is open: 400 wanted in an
    // area of 500 becomes 429 - 60 = 369 with it open and the full 429 with it folded. A height of
    // -30 in an area of 600 gives the starting height, 600 * 2 / 3 - 30 = 370.
    for (const RuleCase& c : cases) {
        QVariant result;
        QMetaObject::invokeMethod(rules.get(), "call", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, QString::fromLatin1(c.function)), Q_ARG(QVariant, c.arguments));
        // A value returned from JavaScript can arrive wrapped as a QJSValue. It is unwrapped
        // first, because the comparisons below need the plain number, truth value or map.
        if (result.canConvert<QJSValue>()) {
            result = result.value<QJSValue>().toVariant();
        }
        // Only the tile area is a map and is compared key by key. Everything else is compared as a
        // number, with true as 1 and false as 0, so the script may return an integer or a double
        // for the same value.
        if (c.result.type() == QVariant::Map) {
            EXPECT_EQ(result.toMap(), c.result.toMap()) << c.function;
        } else {
            EXPECT_EQ(result.toDouble(), c.result.toDouble()) << c.function << " " << QVariant(c.arguments).toStringList().join(',').toStdString();
        }
    }
}

}  // namespace
