// The tab strip in a real window: its tabs with their widths, texts and tooltips, one grid per
// tab of which only the current one shows, the window's open requests reaching the current
// grid, the grids' changes reaching the tab's layout, kept grids through a multi-tab close,
// renames from the service, and reordering that stays in the view.
#include "ModelTestSupport.h"
#include "QmlWarnings.h"
#include "ScriptedBridge.h"

#include "Model/LayoutTabListModel.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/LayoutNavigationViewModel.h"
#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewModel/MediaLayoutViewModel.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

// The strip in a header over a tile area; each tab's grid is a stand-in that records what it
// was asked and shows its layout's id.
const char* const kStripQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/MainWindow/Header/LayoutNavigator"

Window {
    width: 800; height: 240; visible: true; color: "#121212"
    title: "Layout tabs"
    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40; color: "#232323"
        LayoutNavigationView {
            objectName: "navigator"
            anchors { left: parent.left; leftMargin: 16; top: parent.top; bottom: parent.bottom; bottomMargin: 2 }
            maxWidth: 600
            gridParent: area
            gridComponent: standIn
        }
    }
    Item {
        id: area
        objectName: "area"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
    }
    Component {
        id: standIn
        Rectangle {
            objectName: "grid"
            color: "#2b3440"
            property var layout: null
            property var calls: []
            signal itemsAdded(var items)
            signal itemsUpdated(var items)
            signal itemsRemoved(var itemIds)
            signal layoutPropertyUpdated(var layoutModel)
            function record(call) { var list = calls; list.push(call); calls = list }
            function setLayout(model) { layout = model; record("setLayout") }
            function addNewVideoChannel(deviceId, channelId) { record("video " + deviceId + " " + channelId) }
            function addNewWebpage(id) { record("web " + id) }
            function addNewLocalFile(url) { record("file " + url) }
            function addNewDragItems(model) { record("drag") }
            function addNewGridItems(items) { record("items " + items.length) }
            function saveLayout() { record("save") }
            function saveAsDialog() { record("saveAs") }
            function removeTile(itemId) { itemsRemoved([itemId]) }
            Keys.onPressed: record("key " + event.key)
            Text {
                anchors.centerIn: parent
                color: "#e5e5e5"; font.pixelSize: 16
                text: parent.layout ? "Grid of " + parent.layout.layoutId : ""
            }
        }
    }
}
)";

class TabStrip : public ::testing::Test {
protected:
    void SetUp() override {
        registerQmlTypes();
        Vantora::Viewer::initProgramResources();
        m_model = std::make_unique<LayoutNavigationViewModel>();
        m_model->addTab(7, QStringLiteral("Entrance"), QStringLiteral("L1"));
        m_model->addTab(7, QStringLiteral("Parking deck level two, north ramp"), QStringLiteral("L2"));
        // The third tab gets no id or name from the test, so tests find it by position and by its
        // default text "Layout".
        m_model->makeNewTab();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // Set before the component is created, because the strip's bindings look the name up while
        // they load.
        m_engine->rootContext()->setContextProperty(QStringLiteral("layoutNavigationViewModel"), m_model.get());
        QQmlComponent component(m_engine.get());
        // The text comes from memory, so the URL only gives relative names a base and error
        // messages a source.
        component.setData(kStripQml, QUrl(QStringLiteral("qrc:/layout-tabs-test.qml")));
        m_root.reset(component.create());
        ASSERT_NE(m_root, nullptr) << component.errorString().toStdString();
        m_window = qobject_cast<QQuickWindow*>(m_root.get());
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_navigator = m_root->findChild<QQuickItem*>(QStringLiteral("navigator"));
        m_strip = m_root->findChild<QQuickItem*>(QStringLiteral("layoutTabStrip"));
        ASSERT_NE(m_navigator, nullptr);
        ASSERT_NE(m_strip, nullptr);
        // The view creates its delegates in its own time. Waiting for the last of the three lets
        // the tests use positions 0 to 2 without a null check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Tab(2) != nullptr; }));
    }
    // The QML tree goes first, while the engine and model its bindings use still exist, then the
    // engine, then the model. The warnings are judged after the posted events, so late deletions
    // count as well.
    void TearDown() override {
        m_root.reset();
        m_engine.reset();
        m_model.reset();
        RunPostedEvents();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // The tab delegate at a view position.
    QQuickItem* Tab(int visualIndex) const {
        // Stays null when the view has no delegate at that position, which is what the waits on
        // Tab test for.
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(m_strip, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, visualIndex));
        return item;
    }
    // Needs an existing delegate at the position, as neither lookup is checked for null.
    QString TabText(int visualIndex) const {
        return Tab(visualIndex)->findChild<QQuickItem*>(QStringLiteral("tabText"))->property("text").toString();
    }
    QObject* Grid(const char* uuid) const {
        QVariant grid;
        // Functions written in QML take and return var, so both the argument and the result must
        // be passed as QVariant for the call to match.
        QMetaObject::invokeMethod(m_navigator, "gridOf", Q_RETURN_ARG(QVariant, grid), Q_ARG(QVariant, QString::fromUtf8(uuid)));
        return grid.value<QObject*>();
    }
    QObject* CurrentGrid() const { return m_navigator->property("currentGrid").value<QObject*>(); }
    QStringList Calls(QObject* grid) const { return grid->property("calls").toStringList(); }
    void Call(const char* function, const QString& uuid) {
        QMetaObject::invokeMethod(m_navigator, function, Q_ARG(QVariant, uuid));
    }

    QmlWarnings m_warnings;
    std::unique_ptr<LayoutNavigationViewModel> m_model;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // These three point into the tree that m_root owns and are no longer valid once teardown
    // resets it.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_navigator = nullptr;
    QQuickItem* m_strip = nullptr;
};

TEST_F(TabStrip, ThreeTabsShowTheirTextsInEqualWidthsWithOneGridEachAndTheFirstCurrent) {
    EXPECT_EQ(m_strip->width(), 390); // 130 per tab, below the room the header leaves
    // One pixel less than the tab's 130 pixel share of the strip.
    EXPECT_EQ(Tab(0)->width(), 129);
    EXPECT_EQ(TabText(0), QStringLiteral("Entrance"));
    EXPECT_EQ(TabText(2), QStringLiteral("Layout"));
    // The name is too long for the tab, so the text is cut short and the tooltip has to carry it
    // in full.
    auto* longText = Tab(1)->findChild<QQuickItem*>(QStringLiteral("tabText"));
    EXPECT_TRUE(longText->property("truncated").toBool());
    EXPECT_EQ(Tab(1)->findChild<QObject*>(QStringLiteral("tabToolTip"))->property("text").toString(),
              QStringLiteral("Parking deck level two, north ramp"));

    QObject* first = Grid("L1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Grid("L2"), nullptr);
    EXPECT_EQ(CurrentGrid(), first);
    EXPECT_TRUE(first->property("visible").toBool());
    EXPECT_FALSE(Grid("L2")->property("visible").toBool());
    // Each grid took its tab's own layout, named and identified by the tab.
    auto* layout = qobject_cast<MediaLayoutViewModel*>(first->property("layout").value<QObject*>());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->layoutId(), QStringLiteral("L1"));
    EXPECT_EQ(layout->name(), QStringLiteral("Entrance"));

    const QImage grab = m_window->grabWindow();
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    grab.save(folder + QStringLiteral("/layout-tabs.png"));
    // The current tab's orange mark under its text, and the current grid below the header.
    const qreal scale = grab.devicePixelRatio();
    // The grab is in device pixels while items use logical ones, so each point is multiplied by
    // the scale. This one lies halfway across the tab, one pixel above its bottom edge.
    const QPointF mark = Tab(0)->mapToScene(QPointF(Tab(0)->width() / 2, Tab(0)->height() - 1));
    EXPECT_EQ(grab.pixelColor((mark * scale).toPoint()).rgb(), QColor(0xF3, 0x73, 0x21).rgb());
    EXPECT_EQ(grab.pixelColor(QPoint(10, 200) * scale).rgb(), QColor(0x2b, 0x34, 0x40).rgb());
}

TEST_F(TabStrip, OpenRequestsGoToTheCurrentGridByKind) {
    // The second tab is selected first, so that a request sent to the first grid regardless of the
    // selection would be noticed.
    QMetaObject::invokeMethod(m_navigator, "selectUuid", Q_ARG(QVariant, QStringLiteral("L2")));
    QObject* grid = Grid("L2");
    ASSERT_EQ(CurrentGrid(), grid);
    // The first argument decides the call: 4 reaches addNewVideoChannel with both ids, 12
    // addNewWebpage and 17 addNewLocalFile, while 2 leaves no entry in the grid's list.
    emit m_model->mediaOpen(4, QStringLiteral("dev1"), QStringLiteral("2"));
    emit m_model->mediaOpen(12, QStringLiteral("web1"), QString());
    emit m_model->mediaOpen(17, QStringLiteral("file:///tmp/a.mp4"), QString());
    emit m_model->mediaOpen(2, QStringLiteral("group1"), QString()); // no tile kind
    emit m_model->gridItemsMediaOpen({QVariant(1), QVariant(2)});
    // The list starts with setLayout because each grid records being given its layout. The two
    // variants sent together arrive as one call, hence "items 2".
    EXPECT_EQ(Calls(grid), QStringList({"setLayout", "video dev1 2", "web web1", "file file:///tmp/a.mp4", "items 2"}));
    EXPECT_EQ(Calls(Grid("L1")), QStringList({"setLayout"}));
}

// The keys of a grid whose tab is hidden go to the grid shown in its place, never to the hidden
// one; a tab switch while the keys are elsewhere leaves them there.
TEST_F(TabStrip, TheShownGridTakesTheKeysOfTheHiddenOne) {
    auto* first = qobject_cast<QQuickItem*>(Grid("L1"));
    auto* second = qobject_cast<QQuickItem*>(Grid("L2"));
    ASSERT_TRUE(first && second);
    // Focus inside the window and the key press below depend on the window being active, so this
    // comes before any focus check.
    m_window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    first->forceActiveFocus();
    ASSERT_TRUE(first->hasActiveFocus());
    // The first grid holds the keys at this moment, so hiding it must pass them on to the second.
    QMetaObject::invokeMethod(m_navigator, "selectUuid", Q_ARG(QVariant, QStringLiteral("L2")));
    ASSERT_EQ(CurrentGrid(), second);
    EXPECT_TRUE(second->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Delete);
    EXPECT_EQ(Calls(first), QStringList({"setLayout"}));
    EXPECT_EQ(Calls(second), QStringList({"setLayout", QStringLiteral("key %1").arg(Qt::Key_Delete)}));

    auto* area = m_root->findChild<QQuickItem*>(QStringLiteral("area"));
    // Now no grid holds the keys, so the switch back to L1 must not pull them into the grid it
    // shows.
    area->forceActiveFocus();
    QMetaObject::invokeMethod(m_navigator, "selectUuid", Q_ARG(QVariant, QStringLiteral("L1")));
    EXPECT_TRUE(area->hasActiveFocus());
    EXPECT_FALSE(first->hasActiveFocus());
}

TEST_F(TabStrip, AGridsAddedTileMarksItsTabUnsavedAndTheSaveEntriesCallTheGrid) {
    QObject* grid = Grid("L2");
    auto* layout = qobject_cast<MediaLayoutViewModel*>(grid->property("layout").value<QObject*>());
    ASSERT_NE(layout, nullptr);
    auto* saveEntry = Tab(1)->findChild<QObject*>(QStringLiteral("saveLayoutEntry"));
    ASSERT_NE(saveEntry, nullptr);
    EXPECT_FALSE(saveEntry->property("enabled").toBool());

    MediaLayoutItemViewModel tile;
    tile.setItemId(QStringLiteral("tile-1"));
    // The signal's parameter is a var holding a list, so the list is wrapped in a QVariant of its
    // own. The tile goes in as a plain QObject pointer.
    QMetaObject::invokeMethod(grid, "itemsAdded",
                              Q_ARG(QVariant, QVariant(QVariantList{QVariant::fromValue<QObject*>(&tile)})));
    ASSERT_NE(layout->item(QStringLiteral("tile-1")), nullptr);
    // The unsaved mark is a "* " before the name, and the save entry becomes enabled along with
    // it.
    EXPECT_TRUE(TabText(1).startsWith(QStringLiteral("* Parking")));
    EXPECT_TRUE(saveEntry->property("enabled").toBool());

    // Invoking the entry's signal stands for a click, so the menu need not be open.
    QMetaObject::invokeMethod(saveEntry, "triggered");
    QMetaObject::invokeMethod(Tab(1)->findChild<QObject*>(QStringLiteral("saveLayoutAsEntry")), "triggered");
    EXPECT_EQ(Calls(grid), QStringList({"setLayout", "save", "saveAs"}));

    QMetaObject::invokeMethod(grid, "removeTile", Q_ARG(QVariant, QStringLiteral("tile-1")));
    EXPECT_EQ(layout->item(QStringLiteral("tile-1")), nullptr);
}

TEST_F(TabStrip, CloseAllButThisKeepsThatTabsGridAndSelectsIt) {
    // A QPointer turns null when its object is deleted, so the test can watch the closed grid go
    // without touching freed memory, and can tell that the kept one was not rebuilt.
    QPointer<QObject> kept = Grid("L2");
    QPointer<QObject> closed = Grid("L1");
    QMetaObject::invokeMethod(Tab(1)->findChild<QObject*>(QStringLiteral("closeAllButThisEntry")), "triggered");
    EXPECT_EQ(m_model->layoutTabModel()->getLayoutIdList(), QStringList({"L2"}));
    // The model's list is already short by now, but the grid may be deleted later from the event
    // loop, so this has to wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    EXPECT_EQ(Grid("L2"), kept.data());
    EXPECT_EQ(CurrentGrid(), kept.data());
    EXPECT_TRUE(kept->property("visible").toBool());
}

TEST_F(TabStrip, ClosingTheLastTabLeavesANewCurrentTabWithItsGrid) {
    // Leaves L1 as the only tab, at position 0, so that the close below hits the last one.
    QMetaObject::invokeMethod(m_navigator, "closeAllButThis", Q_ARG(QVariant, QStringLiteral("L1")));
    QMetaObject::invokeMethod(Tab(0)->findChild<QObject*>(QStringLiteral("closeEntry")), "triggered");
    const QStringList ids = m_model->layoutTabModel()->getLayoutIdList();
    ASSERT_EQ(ids.size(), 1);
    // A different id shows that the old tab was replaced and not just kept open.
    EXPECT_NE(ids.first(), QStringLiteral("L1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tab(0) != nullptr; }));
    EXPECT_EQ(TabText(0), QStringLiteral("Layout"));
    EXPECT_EQ(CurrentGrid(), Grid(ids.first().toUtf8().constData()));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(CurrentGrid(), nullptr);
}

TEST_F(TabStrip, ARenameFromTheServiceRenamesTheTabAndItsRow) {
    // The model's own signal stands for the service's message. L1 must change in both the delegate
    // and the model's row, while L2 keeps its name.
    emit m_model->layoutNameChanged(QStringLiteral("L1"), QStringLiteral("Hall"));
    EXPECT_EQ(TabText(0), QStringLiteral("Hall"));
    EXPECT_EQ(m_model->layoutTabModel()->index(0, 0).data(LayoutTabListModel::NameRole).toString(),
              QStringLiteral("Hall"));
    EXPECT_EQ(TabText(1), QStringLiteral("Parking deck level two, north ramp"));
}

TEST_F(TabStrip, DraggingATabMovesItInTheViewOnly) {
    // Kept to recognise the same delegate at its new position after the drop.
    QQuickItem* first = Tab(0);
    const QPoint start = first->mapToScene(QPointF(20, 20)).toPoint();
    const QPoint end = Tab(2)->mapToScene(QPointF(60, 20)).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
    // Small moves let the strip see a drag instead of one jump. From 20 pixels into the first tab
    // to 60 into the third is about 300 pixels, so each of the ten steps covers about 30.
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(m_window, start + (end - start) * step / 10);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, end);
    // The view lays its delegates out again on its next polish.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tab(2) == first; }));
    EXPECT_EQ(TabText(2), QStringLiteral("Entrance"));
    // The view now shows Entrance last, yet the model still lists L1 before L2. Only the first two
    // ids are compared, because the third tab's id is not known to the test.
    EXPECT_EQ(m_model->layoutTabModel()->getLayoutIdList().mid(0, 2), QStringList({"L1", "L2"}));
}

} // namespace
} // namespace Vantora::Test
