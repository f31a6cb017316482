// The monitoring screen's smaller controls walked in French in the program's own start-up on
// Xvfb with the display's pointer and keyboard, once the first steps bring the recorder
// simulator's channel live: the seek bar's bubble shows while the pointer rests on its
// handle; the calendar names its weekdays in French and a day chosen in it is what the
// timeline shows, the playback staying where it was; "233555" typed into the hours of Event
// Search's From reads 23:35:55; the camera menu's open button adds the row's channel number;
// and a user's layout tree draws the user's own, own locked and shared layouts with three
// icons of their own. A second walk opens both calendars in German. Screenshots:
// panel-controls-walk-<stage>.png.
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceManager.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJSValue>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// Goes into the SaveUser request that creates the guard and is later typed into the login page, so
// both uses must read this one constant or the guard's login fails.
const char* const kGuardPassword = "Guard#Pass-42";

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("panel-controls-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

// What an operator of the chosen language reads for a text of the program.
QString translated(const char* source) {
    // QCoreApplication::translate gives the source text back when it finds no translation in this
    // context, so a result equal to the source means that the language was not loaded or lacks the
    // text.
    return QCoreApplication::translate("VantoraLinguist", source);
}

// The program starts in the language its settings name before the first start.
void chooseLanguage(const char* language) {
    // Must run before the program is started by run(). WriteOnly empties a file that is already
    // there, so only the [Main] group with its one key remains. The text reaches the disk when
    // `settings` is destroyed on return. A failed ASSERT leaves only this function, which is why
    // the tests call it inside ASSERT_NO_FATAL_FAILURE.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile settings(data + QStringLiteral("/viewer_settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray("[Main]\nLanguage=") + language + "\n");
}

// Rows of a query on the service's management database, "|" between the columns.
QString management(const QString& query) {
    // Asks the sqlite3 command-line tool in a process of its own, opened read-only so that a look
    // at the database cannot change it. The call blocks until the tool ends, for at most 30
    // seconds.
    const QString file =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer/management.sqlite");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        // A failed start, a timeout or an SQL error all give this word. It equals no count, so a
        // step that polls for one goes on waiting instead of ending on the error.
        return QStringLiteral("unread");
    }
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// The shown row of a tree whose text is `text`, or with `text` empty the first camera row.
QQuickItem* treeRow(const char* tree, const QString& text) {
    // Rows come from the visual tree in the order collect gives them, and the first match wins.
    // Invisible rows and rows without width are passed over, since a click on their centre would
    // hit something else. A match by text does not look at the item type, so the name must be
    // unique within the tree.
    QQuickItem* view = qobject_cast<QQuickItem*>(find(tree));
    if (view == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> rows;
    collect(view, QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        if (!row->isVisible() || row->width() <= 0) {
            continue;
        }
        const bool camera = row->property("itemType").toInt() == 4 && !row->property("text").toString().isEmpty();
        if (text.isEmpty() ? camera : row->property("text").toString() == text) {
            return row;
        }
    }
    return nullptr;
}

// The menu a tree has open, or null.
QObject* openMenu(const char* tree) {
    // currentMenu may arrive as a QJSValue wrapping the object or as a plain object pointer, and
    // each needs its own conversion. A menu whose `opened` is not yet true counts as none, so a
    // step that waits on this does not click into a menu that is still opening.
    QObject* view = find(tree);
    QObject* menus = view ? view->property("contextMenu").value<QObject*>() : nullptr;
    const QVariant current = menus ? menus->property("currentMenu") : QVariant();
    QObject* menu = current.userType() == qMetaTypeId<QJSValue>() ? current.value<QJSValue>().toQObject()
                                                                  : current.value<QObject*>();
    return menu && menu->property("opened").toBool() ? menu : nullptr;
}
// A shown icon button of the menu's button row: its buttons are the row's delegates, found
// in the visual tree.
QQuickItem* menuButton(QObject* menu, const char* name) {
    return firstShown(menu ? menu->findChild<QQuickItem*>(QStringLiteral("buttonRow")) : nullptr, name);
}

QObject* playerOf(QQuickItem* tile) {
    return tile ? tile->property("player").value<QObject*>() : nullptr;
}
QObject* itemModelOf(QQuickItem* tile) {
    return tile ? tile->property("itemModel").value<QObject*>() : nullptr;
}
// A tile without a player counts as not seekable, so callers may ask before the tile has been
// given one.
bool seekable(QQuickItem* tile) {
    QObject* player = playerOf(tile);
    return player && player->property("seekable").toBool();
}
// Tells a playback tile from a live one only by its seekable player, and takes the first such tile
// in the grid's order. Null while there is no grid or no such tile, which lets a step poll it.
QQuickItem* playbackTile() {
    QQuickItem* grid = selectedGrid();
    for (QQuickItem* tile : grid ? gridTiles(grid) : QList<QQuickItem*>()) {
        if (seekable(tile)) {
            return tile;
        }
    }
    return nullptr;
}

QObject* panel() {
    return find("mediaControllerView");
}
QObject* mediaControlModel() {
    return panel() ? panel()->property("mediaControlModel").value<QObject*>() : nullptr;
}
QQuickItem* panelPart(const char* name) {
    return firstShown(qobject_cast<QQuickItem*>(find("controlButtonAreaView")), name);
}
QQuickItem* seekBar() {
    return timeline() ? timeline()->property("seekBar").value<QQuickItem*>() : nullptr;
}
// Null while the bar or the handle itself is hidden, so a non-null result can be pointed at. The
// walk also uses the null to decide whether it must first click the play position marker.
QQuickItem* seekHandle() {
    QQuickItem* bar = seekBar();
    QQuickItem* handle = bar && bar->isVisible() ? bar->property("handle").value<QQuickItem*>() : nullptr;
    return handle && handle->isVisible() ? handle : nullptr;
}
// Unlike seekHandle, this returns the bubble even while it is hidden, because the steps test its
// visibility themselves, both before the pointer comes and after it leaves.
QQuickItem* seekBubble() {
    return seekBar() ? seekBar()->property("bubble").value<QQuickItem*>() : nullptr;
}

// The popup's calendar while the popup shows, and its cell of the day.
QQuickItem* calendarOf(QObject* popup) {
    // A hidden popup gives null although its calendar object may still exist. The steps rely on
    // this: a null panelCalendar() is their sign that the popup has closed.
    return popup && popup->property("visible").toBool() ? popup->property("calendar").value<QQuickItem*>() : nullptr;
}
QQuickItem* panelCalendar() {
    return calendarOf(panel() ? panel()->property("calendarPopup").value<QObject*>() : nullptr);
}
// Does not look at whether the popup shows, so it is called only in steps that have already seen
// the calendar.
QQuickItem* calendarCloseButton() {
    QObject* popup = panel() ? panel()->property("calendarPopup").value<QObject*>() : nullptr;
    return popup ? popup->property("closeButton").value<QQuickItem*>() : nullptr;
}
QQuickItem* dayCell(QQuickItem* calendar, const QDate& day) {
    // Cells are named "day_" plus the ISO date, year-month-day with leading zeros. The byte array
    // behind constData() is a temporary that lives until the end of this statement, so the pointer
    // may be used in the call but not kept.
    return firstShown(calendar, ("day_" + day.toString(Qt::ISODate)).toLatin1().constData());
}
// Joins the names with spaces in collect's order and keeps repeats, so the result checks the order
// of the week as well as its letters. A null calendar gives an empty text, which matches no
// expected week.
QString weekDays(QQuickItem* calendar) {
    QList<QQuickItem*> names;
    if (calendar != nullptr) {
        collect(calendar, QStringLiteral("weekDayName"), names);
    }
    QStringList texts;
    for (QQuickItem* name : names) {
        texts << name->property("text").toString();
    }
    return texts.join(QLatin1Char(' '));
}
QString calendarTodayText(QQuickItem* calendar) {
    QQuickItem* today = firstShown(calendar, "todayButton");
    return today ? today->property("text").toString() : QString();
}

// Walks from the window to its content and on to the filter view, and gives null as soon as one
// link is absent. It is looked up afresh on each call, so nothing keeps a pointer to the window's
// parts once the window is closed.
QObject* eventSearchFilter() {
    QQuickWindow* search = window("eventSearchWindow");
    QObject* content = search ? search->property("content").value<QObject*>() : nullptr;
    return content ? content->property("filterView").value<QObject*>() : nullptr;
}
QQuickItem* fromTimeEditor() {
    return eventSearchFilter() ? eventSearchFilter()->property("fromTimeEditor").value<QQuickItem*>() : nullptr;
}
// Event Search's range calendar while its popup shows.
QQuickItem* rangeCalendar() {
    QObject* popup =
        eventSearchFilter() ? eventSearchFilter()->findChild<QObject*>(QStringLiteral("filterCalendarPopup")) : nullptr;
    // Here the popup's contentItem is itself the calendar, while the media controller's popup
    // exposes its own through a `calendar` property. dayCell and weekDays work on either.
    return popup && popup->property("opened").toBool() ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
}
QQuickItem* fromHours() {
    return firstShown(fromTimeEditor(), "hourField");
}
QString callText(QObject* object, const char* method) {
    // The return argument is a QVariant because that is the type an untyped QML function returns;
    // another type would not match and the call would fail. After a failed call the value stays
    // invalid and the text empty, so a comparison with a time fails too.
    QVariant value;
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, value));
    return value.toString();
}

// Synthetic keys go to whatever holds the keyboard focus, so the item must have the active focus
// and its window must be the active one. Typing before both hold would send digits elsewhere.
bool focusIn(QQuickItem* item) {
    QQuickWindow* shown = item ? item->window() : nullptr;
    return shown && shown->isActive() && shown->activeFocusItem() == item;
}

// Licence, the administrator's password and the login, ending on the monitoring screen.
std::vector<Step> loggedIn() {
    // The German walk begins with these steps in place of firstSteps, so it needs no recorder.
    // Each step pairs a condition to wait for with what is done once it holds; the last does
    // nothing and only waits for the monitoring screen and its grid.
    return {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kAdminPassword);
             find("confirmPasswordBox")->setProperty("text", kAdminPassword);
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView"); }, [] { logIn(); }},
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [] {}},
    };
}

// The steps only describe the walk; nothing in them happens until run(). Their lambdas hold the
// locals below by reference, and some of these carry a value from one step to a later one, so
// every such local has to be declared before the steps and outlive run().
TEST(PanelControlsWalk, SeekBubbleCalendarTimeEditorCameraMenuAndLayoutIconsInFrench) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    ASSERT_NO_FATAL_FAILURE(chooseLanguage("French"));
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    // Three days of recordings up to an hour ahead, so that the calendar offers earlier days
    // and the play position lies inside the recording period.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The bounds are seconds since the epoch: 3 * 86400 is 259200 seconds back and 3600 ahead. Two
    // days back counts as the chosen day, and its midnight lies less than 72 hours ago at any time
    // of day, so, clock changes aside, the whole of that day is inside the recordings.
    ASSERT_EQ(recorder.Control("recording 0 " + std::to_string(now - 3 * 86400) + " " + std::to_string(now + 3600)),
              "OK");

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    // Separate from the pointer because a QProcess runs one program at a time, and because the
    // steps can then wait for the typing and for the mouse independently.
    QProcess keyboard;
    // All ids are made here, ahead of the steps, since the guard's group must name the shared
    // layout before that layout has been saved.
    const QString guards = QCoreServiceManager::CreateNewUUidQString();
    const QString own = QCoreServiceManager::CreateNewUUidQString();
    const QString locked = QCoreServiceManager::CreateNewUUidQString();
    const QString shared = QCoreServiceManager::CreateNewUUidQString();
    int tilesBefore = 0;
    QString menuDevice;
    QString menuChannel;
    int eventsBefore = 0;
    const QDate chosenDay = QDate::currentDate().addDays(-2);
    const qint64 dayStart = QDateTime(chosenDay, QTime(0, 0)).toMSecsSinceEpoch();
    // Taken from the next day's midnight and not by adding 24 hours, so the range also fits a
    // local day that a clock change makes 23 or 25 hours long.
    const qint64 dayEnd = QDateTime(chosenDay.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    qint64 playedAt = 0;
    const auto eventRows = [] {
        QObject* list = find("eventList");
        return list ? list->property("count").toInt() : 0;
    };

    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("panel-controls-walk"));
    const auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add({
        // ---- the seek bubble on the resting pointer ------------------------------------------
        {"motion", [&] { return recorder.WaitForEventStreams(1, std::chrono::milliseconds(1)); },
         [&] {
             // Counted before the push, because the next step waits for a larger count. Counted
             // afterwards, the new row might already be included and the wait would never end.
             eventsBefore = eventRows();
             ASSERT_TRUE(recorder.PushEvent("MotionDetection", 0, true));
         }},
        {"event row",
         [&] {
             return eventRows() > eventsBefore && firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
         },
         [&pointer] {
             pointerClick(pointer, centreOf(firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow")), 1,
                          2);
         }},
        {"playback",
         [&pointer] { return idle(pointer) && playbackTile() && timeline()->property("playsBack").toBool(); },
         [&pointer] {
             // The play position shown on the timeline, as the scroll bar's marker centres it.
             QQuickItem* marker = firstShown(timeline(), "playPositionMarker");
             // The marker is clicked only if no handle shows yet. Either way the next step waits
             // for the handle, so nothing is assumed here about how soon it appears.
             if (seekHandle() == nullptr && marker != nullptr) {
                 pointerClick(pointer, centreOf(marker), 1);
             }
         }},
        {"handle", [&pointer] { return idle(pointer) && seekHandle() != nullptr; },
         [&pointer] {
             // Without this check a bubble that is permanently visible would pass the next step as
             // well; the test is that the pointer brings it up.
             EXPECT_FALSE(seekBubble()->isVisible()) << "the bubble before the pointer came";
             const QPoint at = centreOf(seekHandle());
             // One xdotool run makes both moves: first to a point 30 pixels below the handle,
             // then, 0.1 seconds later, onto it. The handle so sees the pointer arrive even if it
             // already rested there. With the handle at (400, 700) the path is (400, 730), then
             // (400, 700).
             xdotool(pointer, {"mousemove", QString::number(at.x()), QString::number(at.y() + 30), "sleep", "0.1",
                               "mousemove", QString::number(at.x()), QString::number(at.y())});
         }},
        {"bubble", [&pointer] { return idle(pointer) && seekBubble()->isVisible(); },
         [&pointer] {
             // The property is a floating-point count of milliseconds, exact at this size. The
             // bubble must show this same moment as local time with two digits in each part, so
             // five past eight and nine seconds reads 08:05:09.
             const qint64 time = static_cast<qint64>(seekBar()->property("time").toDouble());
             EXPECT_EQ(seekBubble()->property("clockText").toString(),
                       QDateTime::fromMSecsSinceEpoch(time).toString(QStringLiteral("hh:mm:ss")));
             saveStage(mainWindow(), "seek-bubble");
             // The pointer leaves the handle for the tile; the bubble goes with it.
             xdotool(pointer, clickAt(centreOf(playbackTile())));
         }},

        // ---- the calendar in French, a day chosen in it ------------------------------------
        {"bubble gone", [&pointer] { return idle(pointer) && !seekBubble()->isVisible(); },
         [&pointer] { pointerClick(pointer, centreOf(panelPart("calendarButton")), 1); }},
        {"calendar",
         [&] {
             QQuickItem* cell = dayCell(panelCalendar(), chosenDay);
             return idle(pointer) && cell && cell->property("opacity").toDouble() > 0 &&
                    firstShown(cell, "dayText") != nullptr;
         },
         [&] {
             // Monday comes first: lundi, mardi, mercredi, jeudi, vendredi, samedi, dimanche.
             EXPECT_EQ(weekDays(panelCalendar()), QStringLiteral("L M M J V S D"));
             EXPECT_EQ(calendarTodayText(panelCalendar()), translated("Today"));
             // The comparison above would also hold if both sides had fallen back to the English
             // source text, so this line proves that a French text was really found.
             EXPECT_NE(translated("Today"), QStringLiteral("Today"));
             saveStage(mainWindow(), "calendar-french");
             // Noted before the click on the day, so that the next step can tell playback that ran
             // on from playback that jumped back.
             playedAt = static_cast<qint64>(panel()->property("focusedMediaPlayPosition").toDouble());
             pointerClick(pointer, centreOf(dayCell(panelCalendar(), chosenDay)), 1);
         }},
        // The timeline shows exactly that day; the drawn range glides there.
        {"day shown",
         [&] {
             QObject* model = mediaControlModel();
             // The model's range and the drawn one must both match. The drawn bounds are
             // fractional while they glide, so they are rounded to whole milliseconds, and the
             // step goes on only once the movement has reached the day's two midnights.
             return idle(pointer) && model->property("visibleStartTime").toLongLong() == dayStart &&
                    model->property("visibleEndTime").toLongLong() == dayEnd &&
                    std::llround(timeline()->property("timelineStartTime").toDouble()) == dayStart &&
                    std::llround(timeline()->property("timelineEndTime").toDouble()) == dayEnd;
         },
         [&] {
             // What the calendar moves is the timeline: the tile plays on where it was.
             const qint64 playing = static_cast<qint64>(panel()->property("focusedMediaPlayPosition").toDouble());
             EXPECT_GE(playing, playedAt);
             // The event was pushed today, while dayEnd is the midnight that began yesterday. Had
             // the click moved the playback into the chosen day, the position would be below
             // dayEnd.
             EXPECT_GT(playing, dayEnd);
             EXPECT_TRUE(seekable(state.tile));
             saveStage(mainWindow(), "calendar-day-chosen");
             pointerClick(pointer, centreOf(calendarCloseButton()), 1);
         }},

        // ---- Event Search's From typed digit by digit ---------------------------------------
        {"calendar closed", [&pointer] { return idle(pointer) && panelCalendar() == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(item("eventSearchButton")), 1); }},
        {"event search", [&pointer] { return idle(pointer) && fromHours() != nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(fromHours()), 1); }},
        {"hours", [&pointer] { return idle(pointer) && focusIn(fromHours()); },
         [&keyboard] {
             // All six digits are sent to the hours field, 120 milliseconds apart, with no key to
             // change fields. The editor itself has to pass on after two digits: 23, then 35, then
             // 55. The next step waits for this process, so the click on the search button cannot
             // take the focus halfway.
             xdotool(keyboard, {"type", "--delay", "120", "233555"});
         }},
        {"typed", [&keyboard] { return idle(keyboard); },
         [&pointer] {
             pointerClick(pointer,
                          centreOf(firstShown(window("eventSearchWindow")->contentItem(), "filterSearchButton")), 1);
         }},
        {"searched", [&pointer] { return idle(pointer) && !fromTimeEditor()->property("controlFocus").toBool(); },
         [&pointer] {
             // Read only after the editor has lost the focus. The text shows what the operator
             // sees; the fromDateTime call below shows what the search uses, which must combine
             // the same time with today's date.
             EXPECT_EQ(callText(fromTimeEditor(), "getTimeText"), QStringLiteral("23:35:55"));
             // The search's From.
             QVariant from;
             QMetaObject::invokeMethod(eventSearchFilter(), "fromDateTime", Q_RETURN_ARG(QVariant, from));
             EXPECT_EQ(from.toDateTime(), QDateTime(QDate::currentDate(), QTime(23, 35, 55)));
             saveStage(window("eventSearchWindow"), "event-search-from");
             pointerClick(pointer,
                          centreOf(firstShown(window("eventSearchWindow")->contentItem(), "eventSearchCloseButton")),
                          1);
         }},
        // ---- the camera menu's open button -------------------------------------------------
        {"channel row",
         [&pointer] {
             if (!idle(pointer) || window("eventSearchWindow") != nullptr) {
                 return false;
             }
             // This condition also acts: while no camera row shows, it unfolds the tree and
             // reports false, so the row is looked for again at the next poll, when the tree has
             // had time to create it.
             if (treeRow("resourceView", QString()) == nullptr) {
                 QMetaObject::invokeMethod(find("resourceView"), "expandAll");
                 return false;
             }
             return selectedGrid() != nullptr;
         },
         [&] {
             tilesBefore = selectedGrid()->property("itemCount").toInt();
             QQuickItem* row = treeRow("resourceView", QString());
             QObject* payload = row->property("payload").value<QObject*>();
             ASSERT_NE(payload, nullptr);
             const QString key = payload->property("uuid").toString();
             // The key is the device id, an underscore and the channel, so "abc_1" gives "abc".
             // Cutting at the last underscore keeps an id that contains underscores whole.
             menuDevice = key.left(key.lastIndexOf(QLatin1Char('_')));
             menuChannel = QString::number(payload->property("channelNumber").toInt());
             pointerClick(pointer, centreOf(row), 3);
         }},
        {"camera menu", [&pointer] { return idle(pointer) && menuButton(openMenu("resourceView"), "openButton"); },
         [&pointer] {
             EXPECT_EQ(openMenu("resourceView")->property("kind").toString(), QStringLiteral("camera"));
             saveStage(mainWindow(), "camera-menu");
             pointerClick(pointer, centreOf(menuButton(openMenu("resourceView"), "openButton")), 1);
         }},
        {"opened", [&] { return idle(pointer) && selectedGrid()->property("itemCount").toInt() == tilesBefore + 1; },
         [&] {
             // The step's condition has already seen exactly one tile more than before, so the
             // channel was added and did not replace another. The last tile is taken as the new
             // one.
             QObject* added = itemModelOf(gridTiles(selectedGrid()).last());
             ASSERT_NE(added, nullptr);
             EXPECT_EQ(added->property("deviceId").toString(), menuDevice);
             EXPECT_EQ(added->property("channelId").toString(), menuChannel);
         }},

        // ---- the layout tree's icons -------------------------------------------------------
        // A guard's own layout, the guard's own locked one, and the administrator's layout
        // that the guard's group lists: the guard's tree shows it as shared.
        {"guard and layouts", [] { return true; },
         [&] {
             // The group is requested first, then the user who names it, then the layouts. No
             // result is read here; the next step polls the database until the user and layouts
             // are there, so a refused request shows as that step never being reached.
             auto group = std::make_shared<Vantora::Core::SaveUserGroupRequest>();
             group->userGroup.userGroupID = guards.toStdString();
             group->userGroup.name = "Gardes";
             group->userGroup.permission.playback = true;
             group->userGroup.resources = Vantora::Core::UserGroup::Resource{};
             // The guard does not own this layout. Its id in the group's resources is what brings
             // it into the guard's tree, so it must be the same id as the one stored for
             // "Partagée" below.
             group->userGroup.resources->layouts = {shared.toStdString()};
             QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveUserGroup, qApp,
                                                                   group, nullptr);
             auto user = std::make_shared<Vantora::Core::SaveUserRequest>();
             user->user.userID = QCoreServiceManager::CreateNewUUidString();
             user->user.loginID = "guard";
             user->user.password = kGuardPassword;
             user->user.userGroupID = guards.toStdString();
             user->user.name = "Guard";
             user->user.userType = 2;
             QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveUser, qApp, user,
                                                                   nullptr);
             // The owner is given by login id, and together with the lock it sets which icon the
             // guard will see: own, own and locked, or owned by somebody else.
             const auto store = [](const QString& id, const char* name, const std::string& owner, bool isLocked) {
                 auto request = std::make_shared<Vantora::Core::SaveLayoutRequest>();
                 request->layout.layoutID = id.toStdString();
                 request->layout.name = name;
                 request->layout.userName = owner;
                 request->layout.isLocked = isLocked;
                 QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveLayout, qApp,
                                                                       request, nullptr);
             };
             store(own, "Hall", "guard", false);
             store(locked, "Coffre", "guard", true);
             store(shared, "Partagée", Setup::kAdminID, false);
         }},
        {"stored",
         [&] {
             // Three is the number of store calls, so the walk must not have saved another layout
             // earlier. An unreadable database gives "unread" and the step tries again.
             return management(QStringLiteral("SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='guard'")) == "1" &&
                    management(QStringLiteral("SELECT COUNT(*) FROM T_LAYOUT")) == "3";
         },
         [&pointer] { xdotool(pointer, clickOn(item("userButton"))); }},
        {"log out", [&pointer] { return idle(pointer) && shown("logoutMenuItem"); },
         [&pointer] { xdotool(pointer, clickOn(item("logoutMenuItem"))); }},
        {"log in as the guard", [&pointer] { return idle(pointer) && pageShown("loginView") && shown("idField"); },
         [&pointer, &keyboard] {
             xdotool(pointer, clickOn(item("idField")));
             // Each wait lets one xdotool run end before the next begins, so the click that
             // focuses a field comes before the keys meant for it.
             pointer.waitForFinished(10000);
             // Select-all and BackSpace empty the field first, since it may still hold the former
             // login. `type` takes all arguments after it as text, so it has to stand last in the
             // chain, and Return below needs a run of its own.
             xdotool(keyboard, {"key", "ctrl+a", "BackSpace", "type", "guard"});
             keyboard.waitForFinished(10000);
             xdotool(pointer, clickOn(item("passwordField")));
             pointer.waitForFinished(10000);
             xdotool(keyboard, {"key", "ctrl+a", "BackSpace", "type", QString::fromLatin1(kGuardPassword)});
             keyboard.waitForFinished(10000);
             xdotool(keyboard, {"key", "Return"});
         }},
        {"layout rows",
         [&keyboard] {
             if (!idle(keyboard) || pageShown("loginView") || !shown("layoutView")) {
                 return false;
             }
             if (!treeRow("layoutView", QStringLiteral("Partagée"))) {
                 QMetaObject::invokeMethod(find("layoutView"), "expandAll");
                 return false;
             }
             return treeRow("layoutView", "Hall") && treeRow("layoutView", "Coffre");
         },
         // The Resources tree folded, as a person makes room for the layouts.
         [&pointer] { xdotool(pointer, clickOn(firstShown(item("resourceBar"), "foldArrow"))); }},
        {"layouts in view",
         [&pointer] {
             QQuickItem* tree = item("layoutView");
             const QRectF view = tree->mapRectToScene(QRectF(0, 0, tree->width(), tree->height()));
             for (const QString& name :
                  {QStringLiteral("Hall"), QStringLiteral("Coffre"), QStringLiteral("Partagée")}) {
                 QQuickItem* row = treeRow("layoutView", name);
                 // Each row must lie wholly inside the tree's rectangle, both in scene
                 // coordinates. The icons are cut from a picture of the window, and a row scrolled
                 // out of view would yield the pixels of something else.
                 if (row == nullptr || !view.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height())))) {
                     return false;
                 }
             }
             return idle(pointer);
         },
         [] {
             const QString names[] = {QStringLiteral("Hall"), QStringLiteral("Coffre"), QStringLiteral("Partagée")};
             const char* const keys[] = {"layout", "layout_locked", "shared_layout"};
             QImage grab = mainWindow()->grabWindow();
             QList<QImage> icons;
             for (int i = 0; i < 3; ++i) {
                 QQuickItem* row = treeRow("layoutView", names[i]);
                 // The key only tells which icon was chosen. The comparison of the pixels further
                 // down also catches two different keys that draw the same picture.
                 EXPECT_EQ(row->property("iconKey").toString(), QLatin1String(keys[i])) << names[i].toStdString();
                 QQuickItem* icon = firstShown(row, "resourceIcon");
                 ASSERT_NE(icon, nullptr) << names[i].toStdString();
                 const QRectF area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
                 const qreal ratio = grab.devicePixelRatio();
                 // Item positions are in logical units and the grabbed picture is in device
                 // pixels. At a ratio of 2, an icon of 16 by 16 at (10, 20) is cut out as 32 by 32
                 // at (20, 40).
                 icons << grab.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
             }
             // Drawn as the eye sees them, each differs from the other two.
             EXPECT_NE(icons[0], icons[1]);
             EXPECT_NE(icons[0], icons[2]);
             EXPECT_NE(icons[1], icons[2]);
             QQuickItem* tree = item("layoutView");
             const QRect area = tree->mapRectToScene(QRectF(0, 0, tree->width(), tree->height())).toRect();
             // QImage::save does not create folders, so the folder has to exist before the
             // enlarged picture is written.
             QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
             grab.copy(area)
                 .scaled(area.size() * 2)
                 .save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/panel-controls-walk-layout-icons.png"));
             saveStage(mainWindow(), "layout-tree");
         }},
        {"quit", [] { return true; }, [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }},
    });
    const int exitCode = run(steps, "VantoraViewerPanelControlsWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
    // Read after the program has ended, so these are the stored rows and not what a view showed.
    // They come in name order with the lock as 1 or 0: only "Coffre" is locked, and "Partagée"
    // still belongs to the administrator although the guard could see it.
    EXPECT_EQ(management(QStringLiteral("SELECT NAME,USERNAME,LOCKED FROM T_LAYOUT ORDER BY NAME")),
              QStringLiteral("Coffre|guard|1\nHall|guard|0\nPartagée|admin|0"));
}

// Both calendars, the media controller's and Event Search's range calendar, in German.
TEST(PanelControlsWalk, CalendarsNameTheirWeekdaysInGerman) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    ASSERT_NO_FATAL_FAILURE(chooseLanguage("German"));
    QProcess pointer;
    std::vector<Step> steps = loggedIn();
    std::vector<Step> own = {
        {"calendar button", [] { return panelPart("calendarButton") != nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(panelPart("calendarButton")), 1); }},
        {"calendar",
         [&pointer] { return idle(pointer) && panelCalendar() && dayCell(panelCalendar(), QDate::currentDate()); },
         [&pointer] {
             // Montag, Dienstag, Mittwoch, Donnerstag, Freitag, Samstag, Sonntag. English initials
             // would already differ at the second letter.
             EXPECT_EQ(weekDays(panelCalendar()), QStringLiteral("M D M D F S S"));
             EXPECT_EQ(calendarTodayText(panelCalendar()), translated("Today"));
             EXPECT_NE(translated("Today"), QStringLiteral("Today"));
             saveStage(mainWindow(), "calendar-german");
             pointerClick(pointer, centreOf(calendarCloseButton()), 1);
         }},
        {"calendar closed", [&pointer] { return idle(pointer) && panelCalendar() == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(item("eventSearchButton")), 1); }},
        {"event search",
         [&pointer] {
             QQuickWindow* search = window("eventSearchWindow");
             // The media controller has a button of the same name, so the search starts from this
             // window's own content and cannot find the other one.
             return idle(pointer) && search && firstShown(search->contentItem(), "calendarButton");
         },
         [&pointer] {
             pointerClick(pointer, centreOf(firstShown(window("eventSearchWindow")->contentItem(), "calendarButton")),
                          1);
         }},
        {"range calendar",
         [&] { return idle(pointer) && rangeCalendar() && dayCell(rangeCalendar(), QDate::currentDate()); },
         [&] {
             EXPECT_EQ(weekDays(rangeCalendar()), QStringLiteral("M D M D F S S"));
             saveStage(window("eventSearchWindow"), "range-calendar-german");
         }},
        {"quit", [] { return true; }, [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }},
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerPanelControlsWalkTests", std::chrono::seconds(180));

    expectCleanEnd(exitCode, steps);
}

} // namespace
