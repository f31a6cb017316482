// The tiles walked in the program's own start-up on Xvfb with the display's pointer and
// keyboard, once the first steps bring a channel of the recorder simulator (its streams with
// sound) live: the Resources panel's search leaving one channel; the focused tile's sound on
// a PulseAudio server of the test's own, moving with the focus and gone while another window
// has it; Live/Playback for the whole of a locked layout, the focus left where it was; a
// bookmark made with the tiles' names shown, whose stored picture holds the video alone and
// whose date editors hold the recordings' years; a motion event played back in the event
// search window and paused by its own media controller; a capture on a zoomed 4x4 layout at
// the camera's own size, its notice below the Auto Fit button; and German menus with no
// entry cut, the notice read in German. Each stage keeps its screenshot
// (tiles-walk-<stage>.png).
#include "FirstStepsWalk.h"

#include "PulseAudioServer.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr int kGerman = 9; // LanguageManager's index
constexpr std::int64_t kFirstRecording = 1685613600; // 2023-06-01 10:00 UTC
const char* const kBookmarkName = "Tiles walk";

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("tiles-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

bool idle(const QProcess& pointer) { return pointer.state() == QProcess::NotRunning; }

// One xdotool command line on the display, after the one before has ended.
void xdotool(QProcess& pointer, const QStringList& arguments) {
    pointer.waitForFinished(10000);
    pointer.start(QStringLiteral("xdotool"), arguments);
}
void moveTo(QProcess& pointer, QPoint at) { xdotool(pointer, {"mousemove", QString::number(at.x()), QString::number(at.y())}); }

// The channel rows the resource tree shows, in their order.
QList<QQuickItem*> shownChannelRows() {
    QList<QQuickItem*> rows;
    collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
    QList<QQuickItem*> shownRows;
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5)) {
            shownRows << row;
        }
    }
    return shownRows;
}
QQuickItem* shownRow(const QString& text, int type = -1) {
    QList<QQuickItem*> rows;
    collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->width() > 0 && row->property("text").toString() == text &&
            (type < 0 || row->property("itemType").toInt() == type)) {
            return row;
        }
    }
    return nullptr;
}
QObject* resourceFilter() {
    QObject* tree = find("resourceView");
    return tree ? tree->property("model").value<QObject*>() : nullptr;
}

QObject* playerOf(QQuickItem* tile) { return tile ? tile->property("player").value<QObject*>() : nullptr; }
bool seekable(QQuickItem* tile) { return playerOf(tile) && playerOf(tile)->property("seekable").toBool(); }
bool loaded(QQuickItem* tile) { return tile && tile->property("pictureOpacity").toDouble() >= 1.0; }
// The selected grid's view has come to rest: no fit pending or running, no tile sliding.
bool settled() {
    QQuickItem* grid = selectedGrid();
    if (!grid || grid->property("viewAnimating").toBool() || grid->property("refitPending").toBool()) {
        return false;
    }
    const QList<QQuickItem*> tiles = gridTiles(grid);
    return std::none_of(tiles.begin(), tiles.end(), [](QQuickItem* t) { return t->property("positionChanging").toBool(); });
}

// Whether the Resources panel's search box holds the keys.
bool searchBoxHasKeys() {
    QQuickItem* box = item("resourceSearchBox");
    return box && box->property("textField").value<QQuickItem*>()->hasActiveFocus();
}

QQuickItem* focusedTile() {
    QQuickItem* grid = selectedGrid();
    return grid ? grid->property("focusedItem").value<QQuickItem*>() : nullptr;
}
// Where a drop or a click lands inside the grid's tile area: its centre, or `dy` above it.
QPoint gridPoint(double dy = 0) {
    QObject* monitoring = find("monitoringView");
    const QPointF centre(monitoring->property("viewX").toDouble() + monitoring->property("viewWidth").toDouble() / 2,
                         monitoring->property("viewHeight").toDouble() / 2 + dy);
    return qobject_cast<QQuickItem*>(monitoring)->mapToGlobal(centre).toPoint();
}
void dragRowToGrid(QProcess& pointer, QQuickItem* row) {
    pointer.waitForFinished(10000);
    pointerDrag(pointer, row->mapToGlobal(QPointF(row->width() / 3, row->height() / 2)).toPoint(), gridPoint());
}

// A shown entry of one of the selected grid's menus, once its menu shows it.
QQuickItem* gridMenuEntry(const char* name) {
    QQuickItem* grid = selectedGrid();
    auto* entry = grid ? grid->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return entry && entry->isVisible() && entry->width() > 0 && entry->height() > 0 ? entry : nullptr;
}
QQuickItem* snapshotButton(QQuickItem* tile) {
    auto* bar = tile ? tile->property("bottomBar").value<QQuickItem*>() : nullptr;
    auto* button = bar ? bar->findChild<QQuickItem*>(QStringLiteral("snapshotButton")) : nullptr;
    return button && button->isVisible() && button->width() > 0 ? button : nullptr;
}

// The streams on the test's sound server, asked at most every 300 ms (the steps are polled
// far more often).
class SoundStreams {
public:
    explicit SoundStreams(const Vantora::Test::PulseAudioServer& server) : m_server(server) {}
    const std::vector<std::string>& now() {
        if (!m_asked.isValid() || m_asked.elapsed() >= 300) {
            m_lines = m_server.SinkInputs().value_or(std::vector<std::string>{"pactl failed"});
            m_asked.start();
        }
        return m_lines;
    }

private:
    const Vantora::Test::PulseAudioServer& m_server;
    QElapsedTimer m_asked;
    std::vector<std::string> m_lines;
};

// The stored picture of the bookmark of that name, read from the service's own database.
QImage storedBookmarkPicture(const char* name) {
    QString database;
    QDirIterator it(QDir::homePath(), {QStringLiteral("management.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
    if (it.hasNext()) {
        database = it.next();
    }
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {"-readonly", database,
                  QStringLiteral("SELECT hex(IMAGE) FROM T_BOOKMARK WHERE NAME = '%1';").arg(QLatin1String(name))});
    if (!sqlite.waitForFinished(10000)) {
        return {};
    }
    const QByteArray jpeg = QByteArray::fromHex(sqlite.readAllStandardOutput().trimmed());
    return QImage::fromData(jpeg, "JPG");
}

// Mean brightness of a band of rows across the middle fifth of the picture.
double bandBrightness(const QImage& picture, int top, int bottom) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = picture.width() * 2 / 5; x < picture.width() * 3 / 5; ++x) {
            sum += qGray(picture.pixel(x, y));
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// A motion event of the recorder is in the service's event log, read from its database at
// most every 500 ms (the steps are polled far more often).
bool motionLogged() {
    static QElapsedTimer asked;
    static bool logged = false;
    if (logged || (asked.isValid() && asked.elapsed() < 500)) {
        return logged;
    }
    asked.start();
    QDirIterator it(QDir::homePath(), {QStringLiteral("log.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) {
        return false;
    }
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {"-readonly", it.next(),
                  QStringLiteral("SELECT count(*) FROM T_EVENT_LOG WHERE TYPE LIKE '%Motion%' AND CHANNEL_ID <> '';")});
    logged = sqlite.waitForFinished(10000) && sqlite.readAllStandardOutput().trimmed().toInt() > 0;
    return logged;
}

// The event search window's parts.
QQuickItem* searchPart(const char* name) {
    QQuickWindow* search = window("eventSearchWindow");
    return search ? firstShown(search->contentItem(), name) : nullptr;
}
QQuickItem* searchGridTile() {
    auto* view = qobject_cast<QQuickItem*>(searchPart("eventSearchPlaybackView"));
    auto* grid = view ? view->property("grid").value<QQuickItem*>() : nullptr;
    const QList<QQuickItem*> tiles = grid ? gridTiles(grid) : QList<QQuickItem*>();
    return tiles.size() == 1 ? tiles.first() : nullptr;
}
// The time cell of the result row whose event is a motion, which a double click plays.
QQuickItem* motionRowCell() {
    QQuickWindow* search = window("eventSearchWindow");
    if (search == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> cells;
    collect(search->contentItem(), QStringLiteral("logCell"), cells);
    int row = -1;
    for (QQuickItem* cell : cells) {
        if (cell->isVisible() && cell->property("value").toString().contains(QLatin1String("motion"), Qt::CaseInsensitive)) {
            row = cell->property("cellRow").toInt();
        }
    }
    for (QQuickItem* cell : cells) {
        if (row >= 0 && cell->isVisible() && cell->property("cellRow").toInt() == row && cell->property("cellColumn").toInt() == 1) {
            return cell;
        }
    }
    return nullptr;
}

// The first layout tab's menu once it is open, or null; the tabs are delegates, found
// through the strip's items.
QObject* openTabMenu() {
    QQuickItem* label = firstShown(item("layoutTabStrip"), "tabText");
    QObject* menu = label ? label->parentItem()->findChild<QObject*>(QStringLiteral("tabMenu")) : nullptr;
    return menu && menu->property("opened").toBool() ? menu : nullptr;
}

// The texts of a menu's shown entries that are cut.
QStringList cutEntries(QObject* menu) {
    QStringList cut;
    for (QQuickItem* entry : menu->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!entry->isVisible() || entry->height() <= 0) {
            continue;
        }
        QList<QQuickItem*> texts{entry};
        for (int i = 0; i < texts.size(); ++i) {
            texts << texts[i]->childItems();
            if (texts[i]->property("truncated").toBool()) {
                cut << texts[i]->property("text").toString();
            }
        }
    }
    return cut;
}

TEST(TilesWalk, SearchSoundLivePlaybackBookmarkCaptureAndMenus) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    Vantora::Test::PulseAudioServer sound;
    ASSERT_TRUE(sound.Start()) << sound.error();
    // The program's sound goes to this server only.
    qputenv("PULSE_SERVER", QByteArray::fromStdString(sound.address()));
    SoundStreams streams(sound);

    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    Setup::Options options;
    options.channels = 16;
    // Large enough that the tiles of a 4x4 layout get their frames scaled down.
    options.clipSize = "1280x720";
    options.simOptions = {"--rtsp-audio"};
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, options, error)) << error;
    // The first two channels recorded an hour in 2023 and the last half hour.
    const std::int64_t now = std::time(nullptr);
    const auto span = [](std::int64_t from, std::int64_t to) { return " " + std::to_string(from) + " " + std::to_string(to); };
    for (const std::string channel : {"0", "1"}) {
        ASSERT_EQ(recorder.Control("recording " + channel + span(kFirstRecording, kFirstRecording + 3600)), "OK");
        ASSERT_EQ(recorder.Control("recording " + channel + span(now - 1800, now - 60)), "OK");
    }
    const QString snapshots = QString::fromStdString(dir.file("snapshots"));
    ASSERT_TRUE(QDir().mkpath(snapshots));

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QString wanted;             // the channel searched for
    QString secondChannel;      // the channel opened beside the first
    std::string firstStream;    // the sound server's stream of the first tile
    QQuickItem* second = nullptr;
    QQuickItem* lockedGrid = nullptr;
    int bookmarksBefore = 0;
    double panelWidth = -1;      // the event search window's playback panel, while it grows
    QElapsedTimer panelStill;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("tiles-walk"));
    const std::vector<Step> own = {
        // ---- search -----------------------------------------------------------------------
        {"search typed", [] { return shownChannelRows().size() >= 3; },
         [&pointer, &wanted, &secondChannel] {
             const QList<QQuickItem*> rows = shownChannelRows();
             wanted = rows[2]->property("text").toString();
             secondChannel = rows[1]->property("text").toString();
             QMetaObject::invokeMethod(find("resourceView"), "collapseAll");
             pointerClick(pointer, centreOf(item("resourceSearchBox")), 1);
         }},
        // The name of a channel not known before the walk: typed once the box takes keys, and
        // read only once it shows the whole name.
        {"search box takes keys", [&pointer] { return idle(pointer) && takesKeys(item("resourceSearchBox")); },
         [&pointer, &wanted] {
             xdotool(pointer, {"type", "--delay", "40", wanted});
         }},
        {"search result",
         // The folded tree unfolds to the one channel that holds the name.
         [&pointer, &wanted] {
             return idle(pointer) && fieldText(item("resourceSearchBox")) == wanted &&
                    resourceFilter()->property("filterText").toString() == wanted && shownChannelRows().size() == 1;
         },
         [&pointer, &wanted] {
             const QList<QQuickItem*> rows = shownChannelRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows.first()->property("text").toString(), wanted);
             saveStage(mainWindow(), "search");
             xdotool(pointer, {"key", "ctrl+a", "BackSpace"});
         }},
        // An empty search folds the tree up.
        {"search cleared",
         [&pointer] {
             return idle(pointer) && resourceFilter()->property("filterText").toString().isEmpty() &&
                    shownChannelRows().isEmpty();
         },
         [&pointer] {
             QMetaObject::invokeMethod(find("resourceView"), "expandAll");
             pointerClick(pointer, centreOf(item("volumeButton")), 1);
         }},
        // ---- sound ------------------------------------------------------------------------
        {"volume popup", [&pointer] { return idle(pointer) && shown("volumeSpeakerButton"); },
         [&pointer] { pointerClick(pointer, centreOf(item("volumeSpeakerButton")), 1); }},
        {"sound on",
         [&pointer] { return idle(pointer) && find("volumeControlView")->property("audioEnabled").toBool(); },
         [&pointer] {
             xdotool(pointer, {"key", "Escape"});
         }},
        {"focus the first tile", [&pointer] { return idle(pointer) && !shown("volumeSpeakerButton"); },
         [&pointer, &state] { pointerClick(pointer, centreOf(state.tile), 1); }},
        {"first tile sounds",
         [&state, &streams] {
             return focusedTile() == state.tile && selectedGrid()->hasActiveFocus() && streams.now().size() == 1;
         },
         [&pointer, &streams, &firstStream, &secondChannel] {
             // The clicked grid has the keys, not the search box typed into before.
             EXPECT_FALSE(searchBoxHasKeys());
             firstStream = streams.now().front();
             saveStage(mainWindow(), "sound");
             dragRowToGrid(pointer, shownRow(secondChannel));
         }},
        {"second tile",
         [&second] {
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             second = tiles.size() == 2 ? tiles.last() : nullptr;
             return second && loaded(second) && settled();
         },
         [&pointer, &second] { pointerClick(pointer, centreOf(second), 1); }},
        {"sound follows the focus",
         [&second, &streams, &firstStream] {
             return focusedTile() == second && streams.now().size() == 1 && streams.now().front() != firstStream;
         },
         [&pointer] {
             // The first tile's stream is gone; the second's plays. Another window takes the focus.
             pointerClick(pointer, centreOf(item("setupButton")), 1);
         }},
        {"no sound behind another window",
         [&streams] { return window("setupWindow") != nullptr && streams.now().empty(); },
         [] { QMetaObject::invokeMethod(window("setupWindow"), "close"); }},
        // ---- Live/Playback on a locked layout ---------------------------------------------
        {"layout menu", [] { return window("setupWindow") == nullptr && mainWindow()->isActive(); },
         [&pointer, &state] {
             // The empty part of the grid above the two tiles.
             const double above = state.tile->mapToGlobal(QPointF(0, 0)).y() - gridPoint().y() - 30;
             pointerClick(pointer, gridPoint(above), 3);
         }},
        {"lock entry", [&pointer] { return idle(pointer) && standsStill(gridMenuEntry("lock")); },
         [&pointer] { pointerClick(pointer, centreOf(gridMenuEntry("lock")), 1); }},
        {"locked", [&pointer] { return idle(pointer) && selectedGrid()->property("isLocked").toBool(); },
         [&pointer, &lockedGrid] {
             lockedGrid = selectedGrid();
             pointerClick(pointer, centreOf(item("liveButton")), 1);
         }},
        {"all in playback", [&state, &second] { return seekable(state.tile) && seekable(second); },
         [&pointer, &second, &lockedGrid] {
             EXPECT_EQ(focusedTile(), second) << "the focus stays on its tile";
             EXPECT_TRUE(lockedGrid->property("warningNotice").value<QObject*>()->property("text").toString().isEmpty())
                 << "no lock warning";
             saveStage(mainWindow(), "playback-locked");
             // The tiles' names shown over their pictures while the bookmark is made.
             pointerClick(pointer, centreOf(item("channelNameButton")), 1);
         }},
        // ---- bookmark ---------------------------------------------------------------------
        {"names shown",
         [&pointer, &second] {
             return idle(pointer) && second->property("topControl").value<QQuickItem*>()->isVisible();
         },
         [&pointer, &bookmarksBefore] {
             bookmarksBefore = find("bookmarkList")->property("count").toInt();
             pointerClick(pointer, centreOf(item("timelineControlView")), 3);
         }},
        {"bookmark menu", [&pointer] { return idle(pointer) && standsStill(timelineEntry("addBookmark")); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("addBookmark")), 1); }},
        {"bookmark picture taken",
         [] {
             QQuickWindow* popup = window("bookmarkPopupView");
             return popup && !popup->property("thumbnailUrl").toUrl().isEmpty();
         },
         [&second] {
             QQuickWindow* popup = window("bookmarkPopupView");
             EXPECT_TRUE(second->property("topControl").value<QQuickItem*>()->isVisible()) << "the tile's title bar shows";
             for (const char* name : {"startDate", "endDate"}) {
                 auto* editor = popup->findChild<QObject*>(QString::fromLatin1(name));
                 ASSERT_NE(editor, nullptr) << name;
                 EXPECT_EQ(editor->property("minimumYear").toInt(), 2023) << name;
                 EXPECT_EQ(editor->property("maximumYear").toInt(), QDate::currentDate().year()) << name;
             }
             popup->findChild<QObject*>(QStringLiteral("nameBox"))->setProperty("text", QString::fromLatin1(kBookmarkName));
             saveStage(popup, "bookmark-popup");
             QMetaObject::invokeMethod(popup, "applyButtonClicked");
         }},
        {"bookmark stored",
         [&bookmarksBefore] {
             return window("bookmarkPopupView") == nullptr && find("bookmarkList")->property("count").toInt() > bookmarksBefore;
         },
         [&pointer] {
             const QImage picture = storedBookmarkPicture(kBookmarkName);
             ASSERT_FALSE(picture.isNull());
             picture.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/tiles-walk-bookmark-picture.png"));
             EXPECT_EQ(picture.width(), 192);
             // The colour bars run from the top of the picture down: no title bar darkens its top.
             const int title = picture.height() / 10;
             const double top = bandBrightness(picture, 0, title);
             const double below = bandBrightness(picture, title * 2, title * 3);
             EXPECT_GT(top, below * 0.8) << "top " << top << ", below " << below;
             pointerClick(pointer, centreOf(item("channelNameButton")), 1);
             pointerClick(pointer, centreOf(item("liveButton")), 1);
         }},
        {"all live again",
         [&state, &second, &recorder] {
             return !seekable(state.tile) && !seekable(second) &&
                    recorder.WaitForEventStreams(1, std::chrono::milliseconds(1));
         },
         [&second, &recorder] {
             EXPECT_EQ(focusedTile(), second);
             ASSERT_TRUE(recorder.PushEvent("MotionDetection", 0, true));
         }},
        // ---- the event search window's playback ---------------------------------------------
        {"motion logged", [&pointer] { return idle(pointer) && motionLogged(); },
         [&pointer] { pointerClick(pointer, centreOf(item("eventSearchButton")), 1); }},
        {"event search", [&pointer] { return idle(pointer) && motionRowCell() != nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(motionRowCell()), 1, 2); }},
        // Once the playback panel has grown to its width (it holds still for 400 ms).
        {"event played back",
         [&pointer, &panelWidth, &panelStill] {
             QQuickItem* panel = searchPart("eventSearchPlaybackView");
             const double width = panel ? panel->width() : -1;
             if (width != panelWidth || !panelStill.isValid()) {
                 panelWidth = width;
                 panelStill.start();
             }
             return idle(pointer) && seekable(searchGridTile()) && panelStill.elapsed() >= 400;
         },
         [&pointer] {
             // The window's own media controller takes the user's playback right.
             QQuickItem* controller = searchPart("eventSearchMediaController");
             ASSERT_NE(controller, nullptr);
             EXPECT_TRUE(controller->isEnabled());
             ASSERT_NE(searchPart("playPauseButton"), nullptr);
             pointerClick(pointer, centreOf(searchPart("playPauseButton")), 1);
         }},
        {"event paused",
         [&pointer] {
             QObject* player = playerOf(searchGridTile());
             return idle(pointer) && player && player->property("playbackState").toInt() == 1;
         },
         [&pointer] {
             saveStage(window("eventSearchWindow"), "event-search-paused");
             pointerClick(pointer, centreOf(searchPart("eventSearchCloseButton")), 1);
         }},
        {"event search closed", [&pointer] { return idle(pointer) && window("eventSearchWindow") == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(item("newTabButton")), 1); }},
        // ---- capture on a 4x4 layout ------------------------------------------------------
        {"new tab",
         [&lockedGrid] { return selectedGrid() != lockedGrid && selectedGrid()->property("itemCount").toInt() == 0; },
         [&pointer, &snapshots] {
             QCoreServiceManager::Instance()->Settings()->setLocalRecordingPath(snapshots);
             QList<QQuickItem*> rows;
             collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
             QQuickItem* group = nullptr;
             for (QQuickItem* row : rows) {
                 if (row->isVisible() && row->property("itemType").toInt() == 2) {
                     group = row;
                 }
             }
             ASSERT_NE(group, nullptr);
             dragRowToGrid(pointer, group);
         }},
        {"sixteen tiles",
         [] {
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             return tiles.size() == 16 && loaded(tiles.first()) && settled();
         },
         [&pointer] {
             // The dragged row kept the keys from the search box.
             EXPECT_FALSE(searchBoxHasKeys());
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             int columns = 0;
             for (QQuickItem* tile : tiles) {
                 columns = std::max(columns, tile->property("column").toInt() + 1);
             }
             EXPECT_EQ(columns, 4);
             // One wheel notch at the first tile zooms in around it: Auto Fit shows.
             moveTo(pointer, centreOf(tiles.first()));
             xdotool(pointer, {"click", "4"});
         }},
        {"capture button",
         [&pointer] {
             return idle(pointer) && !selectedGrid()->property("autoFit").toBool() && settled() &&
                    snapshotButton(gridTiles(selectedGrid()).first());
         },
         [&pointer] { pointerClick(pointer, centreOf(snapshotButton(gridTiles(selectedGrid()).first())), 1); }},
        // The notice shows once the player has written the file.
        {"captured",
         [&snapshots] {
             auto* notice = selectedGrid()->property("savedNotice").value<QQuickItem*>();
             return notice && notice->isVisible() && QDir(snapshots).entryList({"*.png"}, QDir::Files).size() == 1;
         },
         [&pointer, &snapshots] {
             const QString file = snapshots + QLatin1Char('/') + QDir(snapshots).entryList({"*.png"}, QDir::Files).first();
             ASSERT_TRUE(QDir(snapshots).exists(file));
             // The camera's own size, not the tile's.
             EXPECT_EQ(QImage(file).size(), QSize(1280, 720));
             // The notice stands below the Auto Fit button, not under it.
             QQuickItem* grid = selectedGrid();
             auto* autoFit = grid->property("autoFitButton").value<QQuickItem*>();
             auto* notice = grid->property("savedNotice").value<QQuickItem*>();
             EXPECT_TRUE(autoFit->isVisible());
             EXPECT_GE(notice->mapToItem(grid, QPointF(0, 0)).y(), autoFit->mapToItem(grid, QPointF(0, autoFit->height())).y());
             EXPECT_EQ(notice->property("text").toString(), QStringLiteral("Image File Saved"));
             QImage(file).save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/tiles-walk-capture.png"));
             saveStage(mainWindow(), "capture-4x4");
             // ---- German menus ---------------------------------------------------------------
             QObject* language = qmlContext(mainWindow()->contentItem())->contextProperty("languageManager").value<QObject*>();
             ASSERT_NE(language, nullptr);
             language->setProperty("language", kGerman);
             pointerClick(pointer, centreOf(gridTiles(selectedGrid()).first()), 3);
         }},
        {"German video menu", [&pointer] { return idle(pointer) && standsStill(gridMenuEntry("ptzPreset")); },
         [&pointer] {
             QObject* menu = gridMenuEntry("ptzPreset")->parent();
             while (menu && !menu->inherits("QQuickMenu")) {
                 menu = menu->parent();
             }
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(cutEntries(menu).isEmpty()) << cutEntries(menu).join(", ").toStdString();
             // The snapshot's notice reads in the new language without being shown again.
             EXPECT_EQ(selectedGrid()->property("savedNotice").value<QObject*>()->property("text").toString(),
                       QStringLiteral("Bilddatei gespeichert"));
             saveStage(mainWindow(), "menu-de-video");
             xdotool(pointer, {"key", "Escape"});
         }},
        {"German tab menu", [&pointer] { return idle(pointer) && !gridMenuEntry("ptzPreset"); },
         [&pointer] {
             QQuickItem* tab = firstShown(item("layoutTabStrip"), "tabText");
             ASSERT_NE(tab, nullptr);
             pointerClick(pointer, centreOf(tab), 3);
         }},
        {"German tab menu shown", [&pointer] { return idle(pointer) && openTabMenu(); },
         [&pointer] {
             QObject* menu = openTabMenu();
             EXPECT_TRUE(cutEntries(menu).isEmpty()) << cutEntries(menu).join(", ").toStdString();
             saveStage(mainWindow(), "menu-de-tab");
             xdotool(pointer, {"key", "Escape"});
         }},
        {"close", [&pointer] { return idle(pointer) && !openTabMenu(); },
         [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }},
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerTilesWalkTests", std::chrono::seconds(420));

    expectCleanEnd(exitCode, steps);
}

} // namespace
