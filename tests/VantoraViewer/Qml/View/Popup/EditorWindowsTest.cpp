// The bookmark dialog with its menu and tip, the sequence editor and the web-page editor as a
// person sees them, on Xvfb: titles and texts, what OK sends, and what it refuses with a
// message; screenshots under the build folder. Any Qt warning fails a test.
#include "DeviceListTestData.h"
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QmlRegistrations.h"
#include "ViewModel/MediaController/BookmarkModel.h"
#include "ViewModel/SequenceAddViewModel.h"
#include "ViewModel/WebpageAddViewModel.h"
#include "WaitUntil.h"

#include "ServiceRequests.h"

#include <QDateTime>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Vantora::Test::Editors {
namespace {

using DeviceList::CallMark;

// C++ cannot see QML ids, so each part a test needs is published as an alias on the window and
// read back with Child(host, "popup") and the like. The popup and the menu share the one
// BookmarkModel, so a bookmark chosen on the model is the one both work on. The width of 640 is
// what the tip is kept inside.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Vantora.MediaController 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"
import "qrc:/Qml/View/Popup/Sequence"
import "qrc:/Qml/View/Popup/Webpage"
Window {
    id: host
    width: 640; height: 200; visible: true
    color: "#121212"
    property alias bookmarks: bookmarks
    property alias popup: popup
    property alias menu: menu
    property alias tip: tip
    property alias tile: tile
    property alias sequenceEditor: sequenceEditor
    property alias webpageEditor: webpageEditor
    BookmarkModel { id: bookmarks }
    // Stands in for the focused tile: its picture under a title bar, handed out alone.
    Item {
        id: tile
        width: 322; height: 182
        property int grabs: 0
        function getThumbnailImage(callback, imageWidth) {
            ++grabs
            picture.grabToImage(callback, Qt.size(imageWidth, Math.round(imageWidth * picture.height / picture.width)))
        }
        Rectangle {
            id: picture
            anchors { fill: parent; margins: 1 }
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3FC6AE" }
                GradientStop { position: 1.0; color: "#F37321" }
            }
        }
        Rectangle { width: parent.width; height: 24; color: "#B0000000" }
    }
    BookmarkPopupView {
        id: popup; bookmarkModel: bookmarks; thumbnailSource: tile
        // The channel recorded from June 2021 to March 2026.
        firstRecordTime: new Date(2021, 5, 1).getTime(); lastRecordTime: new Date(2026, 2, 1, 12).getTime()
    }
    BookmarkContextMenu { id: menu; bookmarkModel: bookmarks }
    BookmarkTooltipView { id: tip }
    SequenceAddView { id: sequenceEditor }
    WebpageAddView { id: webpageEditor }
}
)";

// The text carries no time zone, so Qt reads it as local time. The time editors are compared in
// local time too, so 10:00:05 in an editor is kStart + 5000 wherever the test runs.
const qint64 kStart = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate).toMSecsSinceEpoch();

// Alternates between the bridge and the event loop, since handling what one delivers can queue
// work for the other. It is a fixed number of rounds and not a wait for a result: anything that
// needs a rendered frame or the window system goes through WaitUntil.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        ScriptedBridge::Settle();
        RunPostedEvents();
    }
}

// Gives null when the property does not exist or holds no object, so a misspelt alias shows up as
// a null pointer.
QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

// Depth first, the item itself before its children, in the order of childItems. A hidden match is
// passed over, and isVisible is also false below a hidden parent, so null means "not on show" and
// not only "not there". Tests call this directly where a missing item is a valid outcome, because
// Find records a failure for it.
QQuickItem* FindBelow(QQuickItem* item, const QString& name) {
    if (item->objectName() == name && item->isVisible()) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickWindow* Quick(QObject* window) { return qobject_cast<QQuickWindow*>(window); }

// A visible item of the window by object name.
QQuickItem* Find(QObject* window, const QString& name) {
    QQuickItem* item = FindBelow(Quick(window)->contentItem(), name);
    // The ASSERT macros need a function that returns void, so a missing item is recorded here as a
    // failure and null still goes back to the caller.
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

// For items that repeat under one object name, such as the lines of the sequence editor. A hidden
// item counts as 0, but its children are still visited.
int CountBelow(QQuickItem* item, const QString& name) {
    int count = item->objectName() == name && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems()) {
        count += CountBelow(child, name);
    }
    return count;
}

QVariant Call(QObject* object, const char* method, const QVariantList& args = {}) {
    QVariant result;
    // An empty QGenericArgument marks an unused place, so one call serves methods of up to five
    // arguments. openNewBookmark uses all five.
    QGenericArgument a[5];
    for (int i = 0; i < args.size(); ++i) {
        // Q_ARG keeps a pointer to the value and no copy. The list is const and outlives the call,
        // so the elements stay where they are until the method has run.
        a[i] = Q_ARG(QVariant, args[i]);
    }
    EXPECT_TRUE(QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3], a[4]))
        << method;
    return result;
}

// The window system exposes a window some time after QML shows it, and a window can only be
// grabbed or clicked reliably once that has happened. Settling inside the poll lets the events
// that bring the exposure through.
bool WaitExposed(QObject* window) {
    return WaitUntil([&] {
        Settle();
        return Quick(window)->isExposed();
    });
}

// A click in the middle of the item, as the pointer gives it.
void Click(QObject* window, QQuickItem* item) {
    ASSERT_TRUE(item);
    // mouseClick wants window coordinates, which are the scene's coordinates in a Quick window. An
    // item of 80 by 30 at scene position (100, 50) is clicked at (140, 65).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(Quick(window), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Settle();
}

// Types into a text box (the field inside the style kit's box) after clearing it.
void Type(QObject* window, QQuickItem* box, const QString& text) {
    ASSERT_TRUE(box);
    auto* field = box->property("textField").value<QQuickItem*>();
    ASSERT_TRUE(field);
    field->setProperty("text", QString());
    // Key events go to the window's active focus item, so the field needs the focus before the
    // first key. The text is typed key by key and not set as a property, so that the field's own
    // input handling runs as it does for a person.
    field->forceActiveFocus();
    for (const QChar c : text) {
        // toLatin1 gives 0 for a character outside Latin-1, so the texts passed in have to stay
        // within it.
        QTest::keyClick(Quick(window), c.toLatin1());
    }
    Settle();
}

void SaveShot(QObject* window, const char* name) {
    // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
    ASSERT_TRUE(WaitExposed(window));
    const QImage image = Quick(window)->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    // QImage::save does not create folders. mkpath also succeeds when the folder is already there,
    // so the order of the tests does not matter.
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/" + name + ".png"));
}

// The state each test starts from, sent as one full-information event. The tests compare against
// these exact values: "Front gate" in the popup's title, the bookmark "Delivery" from 10:00:00 to
// 10:00:04, and "Door panel" in the web-page editor.
void Cache() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "rec", "10.0.0.1", 4, {{"1", "Front gate"}});
    Core::Bookmark delivery;
    delivery.bookmarkID = "b1";
    delivery.deviceID = "rec";
    delivery.channelID = "1";
    delivery.name = "Delivery";
    delivery.description = "A parcel left at the gate";
    delivery.startTime = kStart;
    delivery.endTime = kStart + 4000;
    info->bookmarks["b1"] = delivery;
    // IDs and names sort in opposite ways, and L2 goes in first. A layout box that starts with
    // "Parking" therefore follows the IDs, and neither the names nor the order of insertion.
    for (const auto& [id, name] : {std::pair{"L2", "Lobby"}, {"L1", "Parking"}}) {
        Core::Layout layout;
        layout.layoutID = id;
        layout.name = name;
        info->layouts[id] = layout;
    }
    Core::Webpage page;
    page.webpageID = "auth";
    page.name = "Door panel";
    page.url = "https://door.example.test/panel";
    page.useAuth = true;
    page.userName = "viewer";
    // The web-page editor must not show this value, yet has to send it back when the password box
    // is left empty.
    page.password = "Stored#Page7";
    info->webpages["auth"] = page;
    ScriptedBridge::Send(info);
}

// Members are destroyed in reverse order, so the warnings collector outlives everything that could
// still warn. The view models stand before the engine because QML holds plain pointers to them
// through the context properties.
class EditorWindows : public ::testing::Test {
protected:
    // Runs once for all tests, as resources and type registration belong to the process. Both must
    // be done before loadData, whose scene imports a registered module and folders under qrc.
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        Cache();
        for (const char* operation : {"SaveBookmark", "RemoveBookmarks", "SaveSequenceLayout", "SaveWebpage"}) {
            ScriptedBridge::Service().AnswerCode(operation, NoError);
        }
        // The tests compare whole display texts, so the language is fixed before any QML is
        // loaded.
        language.setLanguage(1);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Set before loadData, because bindings look these names up while the scene is being
        // created. A name unknown at that moment gives a Qt warning, and TearDown turns a warning
        // into a failure.
        engine->rootContext()->setContextProperty("sequenceAddViewModel", &sequences);
        engine->rootContext()->setContextProperty("webpageAddViewModel", &webpages);
        engine->loadData(kHost);
        // loadData returns nothing; a scene that fails to load shows only as an empty list of root
        // objects.
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        host = engine->rootObjects().first();
        bookmarks = qobject_cast<BookmarkModel*>(Child(host, "bookmarks"));
        ASSERT_TRUE(bookmarks);
        // Puts the model on the channel that bookmark b1 belongs to, before a test opens a
        // bookmark or chooses one by ID.
        bookmarks->onSelectedChannelChanged("rec", "1");
        ASSERT_TRUE(WaitExposed(host));
    }
    void TearDown() override {
        // The engine goes first and the queue is emptied next, so warnings raised while the QML
        // objects are destroyed are in the list when it is checked.
        engine.reset();
        Settle();
        EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
    }

    QmlWarnings warnings;
    LanguageManager language;
    SequenceAddViewModel sequences;
    WebpageAddViewModel webpages;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // host and bookmarks are owned by the engine and are not valid after TearDown has reset it.
    QObject* host = nullptr;
    BookmarkModel* bookmarks = nullptr;
};

TEST_F(EditorWindows, ANewBookmarkTakesItsPictureAndABlankNameIsRefused) {
    QObject* popup = Child(host, "popup");
    // A QML signal with var parameters is seen from C++ with QVariant ones, hence the signature.
    // The spy has to exist before the popup opens, as opening it already asks for the first seek.
    QSignalSpy seeks(popup, SIGNAL(seekRequested(QVariant)));
    Call(popup, "openNewBookmark", {"rec", "1", -1, kStart, kStart + 30000});
    // A first picture at once, before the seek has shown the start: the bookmark has one
    // even when no later picture comes. The later one waits here until it is let go.
    QObject* tile = Child(host, "tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->property("grabs").toInt(), 1);
    QObject* timer = Child(popup, "thumbnailTimer");
    EXPECT_TRUE(timer->property("running").toBool());
    QMetaObject::invokeMethod(timer, "stop");
    ASSERT_TRUE(WaitExposed(popup));
    EXPECT_EQ(Find(popup, "titleLabel")->property("text").toString(), "Bookmark - Front gate");
    EXPECT_EQ(Find(popup, "nameLabel")->property("text").toString(), "Name");
    EXPECT_EQ(Find(popup, "nameBox")->property("text").toString(), "Bookmark");
    EXPECT_EQ(Find(popup, "applyButton")->property("text").toString(), "OK");
    ASSERT_EQ(seeks.size(), 1);
    EXPECT_EQ(seeks[0][0].toLongLong(), kStart); // playback moves to the start first
    // grabToImage hands over its result only after a frame has been rendered. The grab is counted
    // at once, so the count can be 1 while the model still has no picture.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !bookmarks->currentBookmark().image.empty();
    }));
    // The picture after the seek follows.
    QMetaObject::invokeMethod(timer, "start");
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return tile->property("grabs").toInt() == 2;
    }));
    const auto& jpeg = bookmarks->currentBookmark().image;
    const QImage picture = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()), "JPG");
    // The tile is 322 by 182 with margins of 1, so the picture is 320 by 180, and 192 * 180 / 320
    // is 108. The pixel checked next lies about 7 tile pixels down, where the title bar would be.
    // The plain gradient has a green of about 195 there; under the bar's alpha of 0xB0 it would be
    // about 60, so the limit of 150 tells them apart.
    EXPECT_EQ(picture.size(), QSize(192, 108)); // the picture's ratio at 192 pixels wide
    // Only the picture: the tile's title bar across its top stays out.
    EXPECT_GT(QColor(picture.pixel(96, 4)).green(), 150);
    // The limits come from the two record times given to the popup in the scene, and not from the
    // year of the bookmark being edited.
    for (const char* editor : {"startDate", "endDate"}) {
        EXPECT_EQ(Find(popup, editor)->property("minimumYear").toInt(), 2021) << editor;
        EXPECT_EQ(Find(popup, editor)->property("maximumYear").toInt(), 2026) << editor;
    }
    // A start edited in new mode moves the bookmark, playback and the timeline's selection.
    QSignalSpy ranges(popup, SIGNAL(rangeEdited(QVariant,QVariant)));
    // setTimeText changes only what the editor holds; applyStart carries it to the model. 10:00:05
    // is 5 s after kStart, and the end at 30 s stays as it was.
    Call(Find(popup, "startTime"), "setTimeText", {10, 0, 5});
    Call(popup, "applyStart");
    EXPECT_EQ(bookmarks->startTime(), kStart + 5000);
    ASSERT_EQ(seeks.size(), 2);
    EXPECT_EQ(seeks[1][0].toLongLong(), kStart + 5000);
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0][0].toLongLong(), kStart + 5000);
    EXPECT_EQ(ranges[0][1].toLongLong(), kStart + 30000);
    Type(popup, Find(popup, "nameBox"), "Parcel at the gate");
    EXPECT_EQ(bookmarks->name(), "Parcel at the gate");
    SaveShot(popup, "bookmark-popup");

    // Three spaces are not an empty string, so a check for emptiness alone would let this name
    // through.
    Type(popup, Find(popup, "nameBox"), "   ");
    // Taken just before the click, so that it covers what OK sends and nothing from opening or
    // editing. The same mark serves the second OK below: one save in all means the refused click
    // sent none.
    CallMark mark;
    Click(popup, Find(popup, "applyButton"));
    QObject* message = Child(popup, "messageDialog");
    EXPECT_TRUE(message->property("visible").toBool());
    EXPECT_EQ(message->property("message").toString(), "Name does not allow blanks.");
    EXPECT_TRUE(popup->property("visible").toBool());
    EXPECT_TRUE(mark.Operations().empty());
    QMetaObject::invokeMethod(message, "close");
    Settle();

    Type(popup, Find(popup, "nameBox"), "Parcel");
    Click(popup, Find(popup, "applyButton"));
    const auto saves = mark.Requests<Core::SaveBookmarkRequest>("SaveBookmark");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->bookmark.name, "Parcel");
    EXPECT_EQ(saves[0]->bookmark.startTime, kStart + 5000);
    EXPECT_EQ(saves[0]->bookmark.endTime, kStart + 30000);
    EXPECT_FALSE(saves[0]->bookmark.image.empty());
    EXPECT_FALSE(popup->property("visible").toBool());
}

TEST_F(EditorWindows, AnOpenedBookmarkIsEditedWithItsStartFixed) {
    QObject* popup = Child(host, "popup");
    Call(popup, "openBookmarkPopup", {"b1"});
    ASSERT_TRUE(WaitExposed(popup));
    EXPECT_EQ(Find(popup, "nameBox")->property("text").toString(), "Delivery");
    EXPECT_EQ(Find(popup, "descriptionBox")->property("text").toString(), "A parcel left at the gate");
    EXPECT_FALSE(Find(popup, "startDate")->isEnabled());
    EXPECT_FALSE(Find(popup, "startTime")->isEnabled());
    EXPECT_TRUE(Find(popup, "endDate")->isEnabled());
    // b1 is the only bookmark in the cache, so it is row 0, and opening it in the popup has also
    // selected it in the model.
    EXPECT_EQ(bookmarks->index(0).data(BookmarkModel::SelectedRole).toBool(), true);
    Call(Find(popup, "endTime"), "setTimeText", {10, 0, 9});
    Call(popup, "applyEnd");
    EXPECT_EQ(bookmarks->endTime(), kStart + 9000);
    // The start of a saved bookmark stays, whatever its editor holds.
    QObject* startTime = FindBelow(Quick(popup)->contentItem(), "startTime");
    ASSERT_TRUE(startTime);
    // Calling the functions directly goes past the disabled editor. 11:00:00 is an hour after the
    // saved start and also later than the end at 10:00:09, and applyStart has to leave the model
    // untouched.
    Call(startTime, "setTimeText", {11, 0, 0});
    Call(popup, "applyStart");
    EXPECT_EQ(bookmarks->startTime(), kStart);
    CallMark mark;
    Click(popup, Find(popup, "applyButton"));
    const auto saves = mark.Requests<Core::SaveBookmarkRequest>("SaveBookmark");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->bookmark.bookmarkID, "b1");
    EXPECT_EQ(saves[0]->bookmark.startTime, kStart);
    EXPECT_EQ(saves[0]->bookmark.endTime, kStart + 9000);
}

// An end changed by the arrow keys and by typed digits is saved as shown, with no Return.
TEST_F(EditorWindows, TheEndAsShownIsSavedWithoutReturn) {
    QObject* popup = Child(host, "popup");
    Call(popup, "openBookmarkPopup", {"b1"});
    ASSERT_TRUE(WaitExposed(popup));
    QQuickItem* endTime = Find(popup, "endTime");
    ASSERT_TRUE(endTime);
    // The search starts at the end editor and not at the window, so a field of the same name
    // elsewhere in the popup cannot be picked. The editor holds 10:00:04: Up makes the minute 01,
    // and the digits 4 and 2 replace the seconds, which gives 10:01:42.
    Click(popup, FindBelow(endTime, "minuteField"));
    QTest::keyClick(Quick(popup), Qt::Key_Up);
    Click(popup, FindBelow(endTime, "secondField"));
    QTest::keyClick(Quick(popup), '4');
    QTest::keyClick(Quick(popup), '2');
    Settle();
    EXPECT_EQ(Call(endTime, "getTimeText").toString().toStdString(), "10:01:42");
    CallMark mark;
    // applyEnd is not called here, so OK itself has to take over the editor's time: 60000 ms for
    // the minute and 42000 ms for the seconds.
    Click(popup, Find(popup, "applyButton"));
    const auto saves = mark.Requests<Core::SaveBookmarkRequest>("SaveBookmark");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->bookmark.endTime, kStart + 60000 + 42000);
}

TEST_F(EditorWindows, TheBookmarkMenuFollowsTheRightsAndTheTipStaysInsideTheTimeline) {
    QObject* menu = Child(host, "menu");
    bookmarks->setId("b1");
    struct Case {
        bool exportAllowed;
        bool administrator;
        QStringList entries;
    };
    // Both rights are switched together: four entries without them, six with both.
    const Case cases[] = {
        {false, false, {"Zoom to bookmark", "Edit bookmark", "Delete bookmark", "Event search"}},
        {true, true, {"Zoom to bookmark", "Edit bookmark", "Delete bookmark", "Export video", "Event search", "Event log"}},
    };
    for (const Case& c : cases) {
        menu->setProperty("exportAllowed", c.exportAllowed);
        menu->setProperty("isAdministrator", c.administrator);
        Call(menu, "openAt", {20, 20});
        // A popup's opened property turns true only when its opening transition has ended, so it
        // is polled.
        ASSERT_TRUE(WaitUntil([&] {
            Settle();
            return menu->property("opened").toBool();
        }));
        QStringList entries;
        // The entries are items inside the host window, so the search starts there. The list
        // follows the order of these names, so the comparison proves which entries are shown and
        // their texts, but not their order in the menu.
        for (const char* name : {"zoomToBookmark", "editBookmark", "deleteBookmark", "exportVideo", "eventSearch", "eventLog"}) {
            if (QQuickItem* item = FindBelow(Quick(host)->contentItem(), name)) {
                entries << item->property("text").toString();
            }
        }
        EXPECT_EQ(entries, c.entries);
        QMetaObject::invokeMethod(menu, "close");
        Settle();
    }
    // 4 s is shorter than the 10 s the timeline shows at least: centred on the bookmark.
    const QVariantMap zoom = Call(menu, "zoomRange", {kStart, kStart + 4000}).toMap();
    // 6 s are missing to reach 10 s, and half of them goes to each side: 3 s before the start and
    // 3 s after the end.
    EXPECT_EQ(zoom["start"].toLongLong(), kStart - 3000);
    EXPECT_EQ(zoom["end"].toLongLong(), kStart + 7000);
    // 90000000 ms are 25 hours. The range is cut at 86400000 ms, which are 24 hours, and the start
    // is kept.
    const QVariantMap cut = Call(menu, "exportRange", {kStart, kStart + 90000000.0}).toMap();
    EXPECT_EQ(cut["end"].toLongLong(), kStart + 86400000);

    Call(menu, "openAt", {20, 20});
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return menu->property("opened").toBool();
    }));
    Click(host, Find(host, "deleteBookmark"));
    QObject* confirm = Child(menu, "deleteDialog");
    EXPECT_EQ(confirm->property("message").toString(), "Delete bookmark Delivery\nThis action cannot be undone.");
    CallMark mark;
    // Invoking a signal emits it, so the menu's handler runs as if the dialog's button had been
    // pressed.
    QMetaObject::invokeMethod(confirm, "applyButtonClicked");
    Settle();
    const auto removals = mark.Requests<Core::RemoveBookmarksRequest>("RemoveBookmarks");
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->bookmarkIDs, std::vector<std::string>{"b1"});

    QObject* tip = Child(host, "tip");
    // Centred on x = 630, the tip would run past the window's right edge at 640, so it has to move
    // left until its right side meets that edge. The second tip at 300 has room on both sides:
    // even at the full 250 it would reach only from 175 to 425.
    Call(tip, "showAt", {630, 120, "Delivery",
                         "A parcel left at the gate, with a long note that has to wrap inside the tip"});
    Settle();
    EXPECT_LE(tip->property("width").toDouble(), 250.0);
    EXPECT_DOUBLE_EQ(tip->property("x").toDouble() + tip->property("width").toDouble(), 640.0); // kept inside
    EXPECT_TRUE(Find(host, "tooltipName")->property("font").value<QFont>().bold());
    Call(tip, "showAt", {300, 120, "Gate", ""});
    Settle();
    EXPECT_DOUBLE_EQ(tip->property("x").toDouble() + tip->property("width").toDouble() / 2, 300.0); // centred
}

TEST_F(EditorWindows, TheSequenceEditorAddsStepsOfFiftyAndRefusesAStepWithoutALayout) {
    QObject* editor = Child(host, "sequenceEditor");
    Call(editor, "open");
    ASSERT_TRUE(WaitExposed(editor));
    EXPECT_EQ(Find(editor, "titleLabel")->property("text").toString(), "New layout");
    EXPECT_EQ(CountBelow(Quick(editor)->contentItem(), "sequenceStep"), 1);
    EXPECT_EQ(CountBelow(Quick(editor)->contentItem(), "layoutBox"), 0); // the add line only
    Type(editor, Find(editor, "sequenceNameBox"), "Night tour");
    Click(editor, Find(editor, "addStepButton"));
    // Looked up again and not kept from the first click, as adding a step may move or rebuild the
    // line that holds the button.
    Click(editor, Find(editor, "addStepButton"));
    EXPECT_EQ(CountBelow(Quick(editor)->contentItem(), "layoutBox"), 2);
    EXPECT_EQ(Find(editor, "layoutBox")->property("currentText").toString(), "Parking"); // L1 first
    SaveShot(editor, "sequence-editor");
    CallMark mark;
    Click(editor, Find(editor, "applyButton"));
    const auto saves = mark.Requests<Core::SaveSequenceLayoutRequest>("SaveSequenceLayout");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->sequenceLayout.name, "Night tour");
    ASSERT_EQ(saves[0]->sequenceLayout.sequenceLayoutItems.size(), 2u);
    // Neither step was touched after it was added, so both carry the defaults: the first layout
    // and a delay of 50 ms.
    for (const auto& step : saves[0]->sequenceLayout.sequenceLayoutItems) {
        EXPECT_EQ(step.layoutID, "L1");
        EXPECT_EQ(step.delayMs, 50);
    }
    EXPECT_TRUE(editor->property("visible").toBool()); // OK leaves the editor open

    // A user without layouts: the step's layout box has no entry.
    ScriptedBridge::Send(std::make_shared<Core::FullInfoEvent>());
    // The editor is still open from the first part. It is opened again after the cache was
    // emptied, so the step added next finds no layout to start with.
    Call(editor, "open");
    Click(editor, Find(editor, "addStepButton"));
    // A mark of its own, because the first one still covers the save made above.
    CallMark refused;
    Click(editor, Find(editor, "applyButton"));
    EXPECT_TRUE(refused.Operations().empty());
    QObject* message = Child(editor, "messageDialog");
    EXPECT_TRUE(message->property("visible").toBool());
    EXPECT_EQ(message->property("message").toString(), SequenceAddViewModel::kStepWithoutLayoutText);
    QMetaObject::invokeMethod(message, "close");
    Settle();
}

TEST_F(EditorWindows, TheWebpageEditorNamesItsModeAndRefusesAnAddressThatIsNotHttp) {
    QObject* editor = Child(host, "webpageEditor");
    Call(editor, "openNew");
    ASSERT_TRUE(WaitExposed(editor));
    EXPECT_EQ(Find(editor, "titleLabel")->property("text").toString(), "New Web page");
    EXPECT_EQ(Find(editor, "webpageNameBox")->property("text").toString(), "");
    EXPECT_FALSE(Find(editor, "webpageUserIdBox")->isEnabled());

    // Opened over the new-page form without closing it, so this also shows that the fields and the
    // title change over from one mode to the other.
    Call(editor, "openEdit", {"auth"});
    EXPECT_EQ(Find(editor, "titleLabel")->property("text").toString(), "Edit Web page");
    EXPECT_EQ(Find(editor, "webpageNameBox")->property("text").toString(), "Door panel");
    EXPECT_EQ(Find(editor, "webpageUserIdBox")->property("text").toString(), "viewer");
    EXPECT_EQ(Find(editor, "webpagePasswordBox")->property("text").toString(), ""); // never the stored one
    EXPECT_TRUE(Find(editor, "webpagePasswordBox")->isEnabled());
    SaveShot(editor, "webpage-editor");

    Type(editor, Find(editor, "webpageUrlBox"), "file:///etc/passwd");
    // Typing is not filtered: the view model takes the address as it stands, and it is only OK
    // that checks it.
    EXPECT_EQ(webpages.url(), "file:///etc/passwd");
    CallMark mark;
    Click(editor, Find(editor, "applyButton"));
    EXPECT_TRUE(mark.Operations().empty());
    QObject* message = Child(editor, "messageDialog");
    EXPECT_TRUE(message->property("visible").toBool());
    EXPECT_EQ(message->property("message").toString(), WebpageAddViewModel::kInvalidUrlText);
    EXPECT_TRUE(editor->property("visible").toBool());
    QMetaObject::invokeMethod(message, "close");
    Settle();

    Type(editor, Find(editor, "webpageUrlBox"), "door.example.test/panel");
    Click(editor, Find(editor, "applyButton"));
    const auto saves = mark.Requests<Core::SaveWebpageRequest>("SaveWebpage");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->webpage.webpageID, "auth");
    EXPECT_EQ(saves[0]->webpage.url, "http://door.example.test/panel");
    EXPECT_EQ(saves[0]->webpage.password, "Stored#Page7"); // the box was left empty
    EXPECT_FALSE(editor->property("visible").toBool());

    // Clearing the tick empties both boxes and sends no credentials.
    Call(editor, "openEdit", {"auth"});
    // The stored page uses authentication, so the box starts ticked and this click clears it. The
    // name checked next must survive, as only the credentials are dropped.
    Click(editor, Find(editor, "webpageAuthCheck"));
    EXPECT_EQ(Find(editor, "webpageNameBox")->property("text").toString(), "Door panel");
    EXPECT_EQ(webpages.userId(), "");
    CallMark cleared;
    Click(editor, Find(editor, "applyButton"));
    const auto plain = cleared.Requests<Core::SaveWebpageRequest>("SaveWebpage");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_FALSE(plain[0]->webpage.useAuth);
    // Joined, the two are empty only if each of them is.
    EXPECT_EQ(plain[0]->webpage.userName + plain[0]->webpage.password, "");
}

// Each program window gives its QML its own two editors.
TEST_F(EditorWindows, EveryWindowHasItsOwnEditors) {
    QCoreServiceManager::Instance()->Settings()->setLicenseAgreed();
    ScriptedBridge::Service().Answer("GetServiceInformation", [](const std::shared_ptr<RequestBase>&) {
        auto response = std::make_shared<Core::GetServiceInformationResponse>();
        response->serviceID = "service-1";
        return std::vector<std::shared_ptr<ResponseBase>>{response};
    });
    MultiWindowHandler handler(&language);
    // initializeNewWindow gives back a key, and window() turns it into the window. The handler
    // keeps the windows under these keys until destroyWindow is called.
    MultiWindow* first = handler.window(handler.initializeNewWindow(false));
    MultiWindow* second = handler.window(handler.initializeNewWindow(false));
    ASSERT_TRUE(first && second);
    for (MultiWindow* window : {first, second}) {
        QQmlContext* context = window->engine()->rootContext();
        EXPECT_EQ(context->contextProperty("sequenceAddViewModel").value<QObject*>(), window->sequenceAddViewModel());
        EXPECT_EQ(context->contextProperty("webpageAddViewModel").value<QObject*>(), window->webpageAddViewModel());
        // Two null pointers would also pass the comparison above, so this makes sure there is a
        // real object. For the web-page editor the check after the loop does so: two nulls would
        // be equal.
        EXPECT_NE(window->sequenceAddViewModel(), nullptr);
    }
    EXPECT_NE(first->webpageAddViewModel(), second->webpageAddViewModel());
    // The windows go while the fixture is still alive, so warnings from taking them down are in
    // the list TearDown checks, and the language manager they were given still exists.
    for (const QString& key : handler.windowKeys()) {
        handler.destroyWindow(key);
    }
    Settle();
}

} // namespace
} // namespace Vantora::Test::Editors
