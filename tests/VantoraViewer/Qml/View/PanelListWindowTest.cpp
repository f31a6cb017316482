// The panel list models in real views: the painted picture item, and list views over the
// live event and bookmark proxies, on an Xvfb display of the run's own.
#include "QmlWarnings.h"

#include "Model/BookmarkItemModel.h"
#include "Model/BookmarkListModel.h"
#include "Model/BookmarkListSortFilterProxyModel.h"
#include "Model/EventListFilterProxyModel.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"
#include "Model/ImageItem.h"
#include "QmlRegistrations.h"

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The rectangle of the pixels that are not transparent; empty when there are none.
QRect drawnRect(const QImage& image) {
    // Starts as a null rectangle, which leaves a union unchanged, so the first drawn pixel sets
    // the result. Pixels at (2, 3) and (4, 5) give x 2, y 3 and a size of 3 x 3; gaps between them
    // are not noticed.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

// The expected left edge fits item width / 2 - (scaled width - 1) / 2 in whole numbers: for a
// scaled width of 25 on an item 100 wide that is 50 - 12 = 38. The top edge follows in the same
// way, 25 - 24 = 1, which leaves 49 of the 50 rows inside the item.
struct PaintCase {
    QSize item;
    QSize picture;
    QRect drawn; // as far as it falls inside the item
};

class PaintCases : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintCases, ThePictureIsScaledToTheHeightCentredWhenNarrowAndCutWhenWide) {
    const PaintCase& c = GetParam();
    QImage picture(c.picture, QImage::Format_ARGB32);
    // An opaque colour makes every painted pixel count in drawnRect(). A picture of size 0 x 0 is
    // a null image, on which fill() does nothing.
    picture.fill(Qt::red);
    ImageItem item;
    item.setSize(c.item);
    item.setImage(picture);
    EXPECT_EQ(item.image(), picture);

    // The canvas has the item's size, so whatever is painted beyond the item is cut off, as the
    // expected rectangles assume.
    QImage canvas(c.item, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read. paint() is called directly,
        // so neither a window nor an engine is needed.
        QPainter painter(&canvas);
        item.paint(&painter);
    }
    // When nothing was drawn, the null rectangle equals the default one of the last case.
    EXPECT_EQ(drawnRect(canvas), c.drawn);
}

// The centre of the scaled picture is taken in whole pixels ((size - 1) / 2), so on an item of
// even height the picture stands one pixel below the top.
INSTANTIATE_TEST_SUITE_P(Sizes, PaintCases,
                         ::testing::Values(
                             // 400 x 100 becomes 200 x 50 at x = 0, cut at the right.
                             PaintCase{{100, 50}, {400, 100}, {0, 1, 100, 49}},
                             // 100 x 200 becomes 25 x 50 at x = 38.
                             PaintCase{{100, 50}, {100, 200}, {38, 1, 25, 49}},
                             // Scaled up to the height.
                             PaintCase{{100, 50}, {10, 10}, {26, 1, 50, 49}},
                             // Already of the item's height.
                             PaintCase{{200, 100}, {50, 100}, {76, 1, 50, 99}},
                             // As wide as the item once scaled: one pixel in, its last column cut.
                             PaintCase{{100, 50}, {200, 100}, {1, 1, 99, 49}},
                             // No picture: nothing is drawn.
                             PaintCase{{100, 50}, {0, 0}, {}}));

TEST(ImageItemRegistration, TheTypeIsOfferedAsImageItemOfItsModule) {
    // The import in the QML text is resolved when the component is compiled, so the types have to
    // be registered before that.
    registerQmlTypes();
    QmlWarnings warnings;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport Vantora.ImageItem 1.0\nImageItem { width: 10; height: 10 }\n",
                      QUrl(QStringLiteral("qrc:/image-item-test.qml")));
    // create() returns null when the text did not compile, and the message then carries the
    // component's errors. The object is declared after the engine and so destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // The cast shows that the QML name leads to this C++ class and not merely to some type that
    // can be created.
    EXPECT_NE(qobject_cast<ImageItem*>(object.get()), nullptr);
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

// The text expects the context properties `eventProxy` and `bookmarkProxy`, and the test finds its
// items by the object names, so a name has to be changed in both places. A picture of 160 x 90
// scaled to the thumbnail's height of 52 is about 92 wide, so it fills the 92 x 52 item and the
// centre pixel shows the picture's colour.
const char* const kPanelsQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Vantora.ImageItem 1.0

Window {
    width: 800; height: 300; visible: true; color: "#1e1f22"
    title: "Panel lists"
    Row {
        anchors.fill: parent; anchors.margins: 10; spacing: 10
        ListView {
            objectName: "eventList"
            width: 420; height: parent.height; spacing: 4; clip: true
            model: eventProxy
            delegate: Rectangle {
                width: ListView.view.width; height: 40; color: "#2b2d31"
                Rectangle {
                    objectName: "alarmMark"
                    visible: model.isPriorityAlarm && !model.played
                    x: 8; anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10; radius: 5; color: "#f37321"
                }
                Text {
                    objectName: "rowText"
                    x: 26; anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 34; elide: Text.ElideRight
                    color: "#e8e8e8"; font.pixelSize: 14
                    text: model.sourceName + " - " + model.alarmType + "  " + model.occurrenceTime
                }
            }
        }
        ListView {
            objectName: "bookmarkList"
            width: 350; height: parent.height; spacing: 4; clip: true
            model: bookmarkProxy
            delegate: Rectangle {
                width: ListView.view.width; height: 64; color: "#2b2d31"
                ImageItem {
                    objectName: "thumbnail"
                    x: 6; y: 6; width: 92; height: 52
                    image: model.image
                }
                Column {
                    x: 108; anchors.verticalCenter: parent.verticalCenter; spacing: 2
                    Text { objectName: "rowText"; color: "#e8e8e8"; font.pixelSize: 14; text: model.bookmarkName }
                    Text { color: "#a0a0a0"; font.pixelSize: 12; text: model.cameraName + "  " + model.displayTime }
                }
            }
        }
    }
}
)";

EventModel* makeEvent(const char* name, const char* type, qint64 time, bool alarm) {
    auto* event = new EventModel;
    event->setSourceId(QStringLiteral("d1_1"));
    event->setSourceName(QString::fromUtf8(name));
    event->setAlarmType(QString::fromUtf8(type));
    // The time also serves as the last digit of the text, so it has to stay between 0 and 9: 2
    // gives "10:00:02".
    event->setOccurrenceTime(QStringLiteral("2026-12-27 10:00:0%1").arg(time));
    event->setUtcTime(time);
    event->setIsPriorityAlarm(alarm);
    return event;
}

BookmarkItemModel* makeBookmark(const char* id, const char* name, qint64 start, const QColor& colour) {
    QImage picture(160, 90, QImage::Format_RGB32);
    // A single colour is enough to tell by one pixel which bookmark's picture a row shows.
    picture.fill(colour);
    return new BookmarkItemModel(QString::fromUtf8(id), QString::fromUtf8(name), QStringLiteral("d1_1"),
                                 QStringLiteral("Front door"), QString(), QStringLiteral("2026-12-27 09:00"), start,
                                 start + 1000, picture);
}

// The C++ class behind ListView is not part of Qt's public interface, so its method is called by
// name. The result is null for a row that has no delegate at the moment, which lets the test poll
// with it.
QQuickItem* delegateAt(QQuickItem* list, int row) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

TEST(PanelListWindow, ListViewsOverTheEventAndBookmarkProxiesShowTheirRowsAndPictures) {
    registerQmlTypes();
    // Two colours that differ from each other and from the row background, so a missing or swapped
    // picture shows in the pixel checks.
    const QColor older(0xC0, 0x30, 0x30);
    const QColor newer(0x30, 0xB0, 0x50);
    EventListModel events;
    events.setMaxEventCount(1000);
    // Each event goes in on top, so the source order ends as Yard, Gate, Lobby. The view is
    // expected to start with Gate, the priority alarm, so that order has to come from the proxy.
    events.insertFirst(makeEvent("Lobby", "MotionDetection", 1, false));
    events.insertFirst(makeEvent("Gate", "Tampering", 2, true));
    events.insertFirst(makeEvent("Yard", "VideoAnalytics.Intrusion", 3, false));
    EventListFilterProxyModel eventProxy;
    eventProxy.setSourceModel(&events);
    // The capital letter tests that case is ignored: "Gate" and "Tampering" contain only a small
    // "a". "Lobby" and "MotionDetection" contain none, so that row drops out.
    eventProxy.setFilterText(QStringLiteral("A"));
    BookmarkListModel bookmarks;
    // The older bookmark is appended first, so the proxy has to turn the order round: start 300
    // before start 100.
    bookmarks.append(makeBookmark("b1", "Entrance", 100, older));
    bookmarks.append(makeBookmark("b2", "Parking", 300, newer));
    BookmarkListSortFilterProxyModel bookmarkProxy;
    bookmarkProxy.setSourceModel(&bookmarks);

    QmlWarnings warnings;
    QQmlEngine engine;
    // The bindings are evaluated while the component is created, so both names must be set before
    // create(). The models and proxies are declared before the engine and the root object and
    // therefore outlive the views that use them.
    engine.rootContext()->setContextProperty(QStringLiteral("eventProxy"), &eventProxy);
    engine.rootContext()->setContextProperty(QStringLiteral("bookmarkProxy"), &bookmarkProxy);
    QQmlComponent component(&engine);
    component.setData(kPanelsQml, QUrl(QStringLiteral("qrc:/panel-lists-test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* eventList = root->findChild<QQuickItem*>(QStringLiteral("eventList"));
    auto* bookmarkList = root->findChild<QQuickItem*>(QStringLiteral("bookmarkList"));
    ASSERT_NE(eventList, nullptr);
    ASSERT_NE(bookmarkList, nullptr);
    // Delegates come with the layout of the views, some time after the window is shown. Row 1 is
    // the last one expected in both lists, so waiting for it covers row 0 too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegateAt(eventList, 1) && delegateAt(bookmarkList, 1); }));
    EXPECT_EQ(eventList->property("count").toInt(), 2);

    // The waiting alarm on top with its mark; the filter left out the row without an "a".
    QQuickItem* firstEvent = delegateAt(eventList, 0);
    EXPECT_EQ(firstEvent->findChild<QQuickItem*>(QStringLiteral("rowText"))->property("text").toString(),
              QStringLiteral("Gate - Tampering  2026-12-27 10:00:02"));
    // isVisible() is the effective state, so besides the binding of the mark its parents have to
    // be visible as well.
    EXPECT_TRUE(firstEvent->findChild<QQuickItem*>(QStringLiteral("alarmMark"))->isVisible());
    EXPECT_EQ(delegateAt(eventList, 1)->findChild<QQuickItem*>(QStringLiteral("rowText"))->property("text").toString(),
              QStringLiteral("Yard - VideoAnalytics.Intrusion  2026-12-27 10:00:03"));
    // Newest bookmark first, with its own picture.
    QQuickItem* firstBookmark = delegateAt(bookmarkList, 0);
    EXPECT_EQ(firstBookmark->findChild<QQuickItem*>(QStringLiteral("rowText"))->property("text").toString(),
              QStringLiteral("Parking"));
    auto* thumbnail = firstBookmark->findChild<QQuickItem*>(QStringLiteral("thumbnail"));
    ASSERT_NE(thumbnail, nullptr);
    // Scene coordinates are those of the window's content. The second list starts at x = 10 + 420
    // + 10 = 440 and the thumbnail 6 further, so its centre is at x = 446 + 46 = 492 and y = 10 +
    // 6 + 26 = 42. The second row lies 64 + 4 = 68 lower, at y = 110.
    const QPoint centre = thumbnail->mapToScene(QPointF(thumbnail->width() / 2, thumbnail->height() / 2)).toPoint();
    auto* secondThumbnail = delegateAt(bookmarkList, 1)->findChild<QQuickItem*>(QStringLiteral("thumbnail"));
    const QPoint secondCentre =
        secondThumbnail->mapToScene(QPointF(secondThumbnail->width() / 2, secondThumbnail->height() / 2)).toPoint();

    const QImage grab = window->grabWindow();
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    grab.save(folder + QStringLiteral("/panel-lists.png"));
    // The grabbed image counts device pixels, the points above logical ones. At a ratio of 2 the
    // point (492, 42) is found at (984, 84).
    const qreal scale = grab.devicePixelRatio();
    EXPECT_EQ(grab.pixelColor(centre * scale).rgb(), newer.rgb());
    EXPECT_EQ(grab.pixelColor(secondCentre * scale).rgb(), older.rgb());
    // A binding that gets undefined for a text or picture, as from a role the proxy does not
    // offer, shows up here as a warning.
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

} // namespace
