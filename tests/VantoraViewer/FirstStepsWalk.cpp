/*
 * Drives the program's windows through a list of steps, where a step pairs a condition that is
 * polled with an action that runs once it holds. Finders look items up by object name and give
 * null or an empty value while nothing is there, so conditions can use them early. Pointer and key
 * helpers start xdotool in a caller's QProcess and return before its input has arrived; later
 * conditions wait for the effect. An action's outcome is what the next condition looks for, so the
 * order of the steps matters. FirstStepsState carries the pointer process and the dropped tile
 * from one step to another.
 */
#include "FirstStepsWalk.h"

#include "PictureVariance.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace Vantora::Test::Walk {
namespace {

namespace Setup = Vantora::Test::RecorderSimSetup;

constexpr const char* kScreenshots = VANTORA_BINARY_DIR "/screenshots";

// The first channel row the resource tree shows, or null.
QQuickItem* channelRow() {
    auto* tree = qobject_cast<QQuickItem*>(find("resourceView"));
    if (tree == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> rows;
    collect(tree, QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        // A row without width or text cannot serve as a drag source, because the drag starts at a
        // point derived from the row's width. Types other than 4 and 5 are passed over, even when
        // they come first in the tree.
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5) && !row->property("text").toString().isEmpty()) {
            return row;
        }
    }
    return nullptr;
}

// The manual run's status cell of its only row.
QString registrationStatus() {
    QObject* page = findAnywhere("manualDiscoveryPage");
    auto* model = page ? page->property("viewModel").value<QAbstractItemModel*>() : nullptr;
    // No page, no model, no row yet and more than one row all read as an empty string, so a step
    // waiting for a certain status simply goes on waiting.
    if (model == nullptr || model->rowCount() != 1) {
        return QString();
    }
    return model->data(model->index(0, 2)).toString();
}

} // namespace

// The first-run page, logIn() and the search of the message log in expectCleanEnd() share this
// constant; a different value in one of them would break the login or make the log check
// meaningless.
const QString kAdminPassword = QStringLiteral("Vx7!kq2Lm");

void save(QQuickWindow* window, const QString& fileName) {
    QDir().mkpath(QString::fromLatin1(kScreenshots));
    window->grabWindow().save(QString::fromLatin1(kScreenshots) + QLatin1Char('/') + fileName);
}

QQuickItem* item(const char* name) { return qobject_cast<QQuickItem*>(findAnywhere(name)); }

// A missing item counts as not shown, so a condition may ask before the page has been created. For
// an existing item isVisible() also takes its parents' visibility into account.
bool shown(const char* name) {
    QQuickItem* found = item(name);
    return found && found->isVisible();
}

QQuickItem* selectedGrid() {
    QObject* monitoring = find("monitoringView");
    return monitoring ? monitoring->property("selectedViewingGrid").value<QQuickItem*>() : nullptr;
}

QList<QQuickItem*> gridTiles(QQuickItem* grid) {
    QVariant items = grid->property("gridItems");
    // A script array held in a QML property can arrive wrapped in a QJSValue; toVariant() turns it
    // into a list that toList() can read. An entry that is not an item ends up as null in the
    // result.
    if (items.userType() == qMetaTypeId<QJSValue>()) {
        items = items.value<QJSValue>().toVariant();
    }
    QList<QQuickItem*> tiles;
    for (const QVariant& entry : items.toList()) {
        tiles << entry.value<QQuickItem*>();
    }
    return tiles;
}

// Walks the visual tree depth first, a parent before its children, and appends to what the list
// already holds. The root's own name is not compared, and the root must not be null. Matches
// follow child order, which need not be their order on screen.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            found << child;
        }
        collect(child, name, found);
    }
}

QQuickItem* firstShown(QQuickItem* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> found;
    collect(root, QString::fromLatin1(name), found);
    for (QQuickItem* candidate : found) {
        if (candidate->isVisible() && candidate->width() > 0) {
            return candidate;
        }
    }
    return nullptr;
}

// The result is in screen coordinates, as xdotool's mousemove expects. An item of 100 by 40 gives
// the local point (50, 20) before it is mapped.
QPoint centreOf(QQuickItem* item) { return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

double pictureVariance(QQuickItem* tile) {
    const QImage grab = mainWindow()->grabWindow();
    // The middle of the picture, clear of the title bar and the controls the resting pointer
    // brings up.
    const QRectF area = tile->mapRectToScene(
        QRectF(tile->width() * 0.1, tile->height() * 0.2, tile->width() * 0.8, tile->height() * 0.55));
    // The tile's rectangle is in logical units while the grab is in device pixels, hence the
    // scaling. A 400 by 200 tile at (100, 50) gives an area at (140, 90) of 320 by 110; at ratio 2
    // the copy starts at (280, 180) and measures 640 by 220. The tile has to belong to the main
    // window, since that is the one grabbed.
    const qreal ratio = grab.devicePixelRatio();
    const QImage picture =
        grab.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect()).convertToFormat(QImage::Format_RGB32);
    return Variance(picture);
}

void pointerDrag(QProcess& pointer, QPoint from, QPoint to) {
    QStringList arguments{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2",
                          "mousedown", "1"};
    // The way is cut into ten moves, because a drag is recognised from movement with the button
    // held and the target needs moves over it before the drop. From x 100 to x 300 the stops are
    // 120, 140 and so on; the tenth is exactly the target.
    for (int i = 1; i <= 10; ++i) {
        const QPoint at = from + (to - from) * i / 10;
        arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep" << "0.1";
    }
    arguments << "sleep" << "0.3" << "mouseup" << "1";
    // Starting returns at once, which leaves this thread's event loop free to handle the drag
    // while xdotool performs it. The caller has to let the process finish before using it again.
    pointer.start(QStringLiteral("xdotool"), arguments);
}

void pointerClick(QProcess& pointer, QPoint at, int button, int count) {
    // A QProcess refuses a second start while it is running, so an earlier command gets up to ten
    // seconds to end. With nothing running the call returns immediately.
    pointer.waitForFinished(10000);
    pointer.start(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "--repeat",
                   QString::number(count), "--delay", "120", QString::number(button)});
}

void xdotool(QProcess& input, const QStringList& arguments) {
    input.waitForFinished(10000);
    input.start(QStringLiteral("xdotool"), arguments);
}

// True before the first start as well as after the end; a process still starting counts as busy.
// It tells that xdotool is done, not that the window has handled the input, so typeInto() also
// checks the field itself.
bool idle(const QProcess& input) { return input.state() == QProcess::NotRunning; }

// Builds arguments without running them, so that further xdotool commands can be appended. The
// closing sleep keeps the process, and with it idle(), busy for a moment after the click.
QStringList clickAt(QPoint at) {
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "1", "sleep", "0.2"};
}

QStringList clickOn(QQuickItem* item) {
    EXPECT_NE(item, nullptr);
    // A null item has already been recorded as a failure; the zero sleep still gives xdotool a
    // valid command to run.
    return item ? clickAt(centreOf(item)) : QStringList{"sleep", "0"};
}

namespace {

// The item or widget that takes a field's keys.
QObject* keyTarget(QObject* field) {
    // A composite control that exposes its inner editor as textField has focus, cursor and
    // selection there, not on the outer item. Widgets and plain fields lack that property and are
    // returned themselves; null stays null.
    QObject* inner = field ? field->property("textField").value<QObject*>() : nullptr;
    return inner ? inner : field;
}

QPoint centreOfField(QObject* field) {
    if (auto* widget = qobject_cast<QWidget*>(field)) {
        return widget->mapToGlobal(widget->rect().center());
    }
    auto* quick = qobject_cast<QQuickItem*>(field);
    return quick ? centreOf(quick) : QPoint();
}

} // namespace

// Meant to be polled: a call that sees the item for the first time or at a new place notes the
// place and frame, and a later call gives true once enough frames have passed without movement.
bool standsStill(QQuickItem* item) {
    QQuickWindow* shown = item ? item->window() : nullptr;
    if (shown == nullptr) {
        return false;
    }
    // Frames shown per window, counted in this thread (the render loop may swap in its own).
    static QHash<QQuickWindow*, quint64> frames;
    if (!frames.contains(shown)) {
        frames.insert(shown, 0);
        QObject::connect(shown, &QQuickWindow::frameSwapped, shown, [shown] { ++frames[shown]; });
        // Dropping the count with the window lets a new window at the same address be connected
        // and counted afresh.
        QObject::connect(shown, &QObject::destroyed, [shown] { frames.remove(shown); });
    }
    struct Seen {
        QPointer<QQuickItem> item;
        QRectF place;
        quint64 frame = 0;
    };
    static QHash<QQuickItem*, Seen> seen;
    const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const quint64 frame = frames.value(shown);
    Seen& last = seen[item];
    // The map is keyed by address, and the QPointer becomes null when its item is destroyed, so a
    // new item at a reused address does not inherit the old one's record.
    if (last.item != item || last.place != place) {
        last = {item, place, frame};
    }
    // One whole frame laid out and shown since the item was last seen to move.
    if (frame >= last.frame + 2) {
        return true;
    }
    // A window with nothing to redraw shows no frames and the count would stall, so another one is
    // requested.
    shown->update();
    return false;
}

bool takesKeys(QObject* field) {
    QObject* target = keyTarget(field);
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        // Focus inside the window is not enough, since the X server sends keys to the window that
        // holds the input focus. windowHandle() is null until the native window exists.
        return widget->hasFocus() && widget->window()->windowHandle() != nullptr &&
               QGuiApplication::focusWindow() == widget->window()->windowHandle();
    }
    auto* item = qobject_cast<QQuickItem*>(target);
    return item != nullptr && item->hasActiveFocus() && QGuiApplication::focusWindow() == item->window();
}

QString fieldText(QObject* field) {
    return field ? field->property("text").toString() : QString();
}

// Works out the text that typing would leave, without changing the field, so it has to be called
// before the keys are sent. With "clip.mp4" and the first four characters selected, typing "new"
// gives "new.mp4". Without a selection the text goes in at the cursor.
QString textAfterTyping(QObject* field, const QString& text) {
    const QString shown = fieldText(field);
    QObject* target = keyTarget(field);
    int from = 0;
    int to = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        to = from + static_cast<int>(edit->selectedText().size());
    } else if (target != nullptr) {
        from = target->property("selectionStart").toInt();
        to = target->property("selectionEnd").toInt();
        if (from == to) {
            from = to = target->property("cursorPosition").toInt();
        }
    }
    return shown.left(from) + text + shown.mid(to);
}

// The field is passed as a function and looked up anew at each use, because it may not exist when
// the steps are built. The process is captured by reference and must outlive them.
std::vector<Step> typeInto(QProcess& input, std::function<QObject*()> field, const QString& text) {
    return {
        {"type: click the field", [&input, field] { return idle(input) && field() != nullptr; },
         [&input, field] { xdotool(input, clickAt(centreOfField(field()))); }},
        {"type: the field takes keys", [&input, field] { return idle(input) && takesKeys(field()); },
         [&input, text] {
             // Selecting everything first makes the typed text replace the old content, which the
             // next step relies on when it compares the whole field.
             xdotool(input, {"key", "ctrl+a", "type", "--delay", "40", text});
         }},
        {"type: the field shows the text", [&input, field, text] { return idle(input) && fieldText(field()) == text; },
         [] {}},
    };
}

QWidget* pathBox(QFileDialog* dialog) {
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

void saveWidget(QWidget* widget, const QString& fileName) {
    QDir().mkpath(QString::fromLatin1(kScreenshots));
    widget->grab().save(QString::fromLatin1(kScreenshots) + QLatin1Char('/') + fileName);
}

QQuickItem* timeline() { return qobject_cast<QQuickItem*>(find("timelineControlView")); }

QQuickItem* timelineEntry(const char* name) {
    QObject* menu = find("timelineContextMenu");
    // A closed menu gives null even if its entries still exist, so a step can wait for the menu
    // and its entry with one call.
    if (menu == nullptr || !menu->property("visible").toBool()) {
        return nullptr;
    }
    auto* entry = menu->findChild<QQuickItem*>(QString::fromLatin1(name));
    return entry && entry->isVisible() && entry->width() > 0 && entry->height() > 0 ? entry : nullptr;
}

QQuickWindow* exportPopup() { return window("exportVideoPopupView"); }

QQuickItem* exportPopupItem(const char* name) {
    QQuickWindow* shown = exportPopup();
    return shown ? firstShown(shown->contentItem(), name) : nullptr;
}

QString storedLogs(const QString& sql) {
    const QString file =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer/log.sqlite");
    QProcess sqlite;
    // The database is opened read-only so that the query cannot alter the program's log.
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, sql});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        // A failed start, a timeout and an sqlite3 error all give this word, which keeps them
        // apart from a query that found nothing and returns an empty string.
        return QStringLiteral("unread");
    }
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

void logIn() {
    find("idField")->setProperty("text", QStringLiteral("admin"));
    // Qt Quick raises textEdited for a user's edit, not for a property written from code, so it is
    // invoked by hand.
    QMetaObject::invokeMethod(find("idField"), "textEdited");
    find("passwordField")->setProperty("text", kAdminPassword);
    click("loginButton");
}

void expectCleanEnd(int exitCode, const std::vector<Step>& steps) {
    EXPECT_EQ(exitCode, 0);
    // The size check keeps the message from indexing past the last step when the walk went through
    // to its end.
    EXPECT_EQ(stepsDone(), steps.size()) << "stopped before step " << (stepsDone() < steps.size() ? steps[stepsDone()].name : "");
    ASSERT_NE(warnings(), nullptr);
    EXPECT_TRUE(warnings()->list().isEmpty()) << warnings()->list().join('\n').toStdString();
    ASSERT_NE(messages(), nullptr);
    EXPECT_FALSE(messages()->text().contains(kAdminPassword));
    EXPECT_FALSE(messages()->text().contains(QString::fromStdString(Setup::kSimPassword)));
    releaseRecorders();
}

std::vector<Step> firstSteps(const RecorderSimProcess& recorder, FirstStepsState& state, const QString& prefix) {
    // The port is read when the list is built, so the recorder must already be running. The state
    // is captured by reference and has to live until the steps have run.
    const int port = recorder.port();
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
         [prefix] {
             save(mainWindow(), prefix + QStringLiteral("-monitoring.png"));
             click("setupButton");
         }},
        {"device list", [] { return window("setupWindow") != nullptr && shown("deviceListPage"); },
         [] {
             // Searching inside the page keeps a button of the same name elsewhere in the window
             // from being picked.
             QObject* page = window("setupWindow")->findChild<QObject*>(QStringLiteral("deviceListPage"));
             QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("addButton")), "buttonClicked");
         }},
        {"add device", [] { return window("deviceRegisterView") != nullptr && shown("manualTabButton"); },
         [] { click("manualTabButton"); }},
        {"by address", [] { return shown("manualDiscoveryPage"); },
         [port] {
             item("manualStartIp")->setProperty("text", QStringLiteral("127.0.0.1"));
             item("manualPort")->setProperty("text", QString::number(port));
             item("manualId")->setProperty("text", QString::fromStdString(Setup::kSimUser));
             item("manualPassword")->setProperty("text", QString::fromStdString(Setup::kSimPassword));
             click("manualRegisterButton");
         }},
        {"registered", [] { return registrationStatus() == QLatin1String("Success"); },
         [prefix] {
             save(window("deviceRegisterView"), prefix + QStringLiteral("-registered.png"));
             QMetaObject::invokeMethod(window("deviceRegisterView"), "close");
             QMetaObject::invokeMethod(window("setupWindow"), "close");
         }},
        {"channel in the tree",
         [] {
             // With the setup window gone and no channel row showing, the tree is unfolded and
             // this poll gives false; the next one looks for the row again. As soon as a row
             // shows, the condition holds.
             if (window("setupWindow") != nullptr || channelRow() != nullptr) {
                 return channelRow() != nullptr;
             }
             // The recorder's row comes folded, as a person finds it.
             QMetaObject::invokeMethod(find("resourceView"), "expandAll");
             return false;
         },
         [&state] {
             QQuickItem* row = channelRow();
             ASSERT_NE(selectedGrid(), nullptr);
             const QPoint from = row->mapToGlobal(QPointF(row->width() / 3, row->height() / 2)).toPoint();
             QObject* monitoring = find("monitoringView");
             // The drop point is in the monitoring view's own coordinates, with viewX moving it
             // past whatever lies left of the layout. A viewX of 200, a width of 800 and a height
             // of 600 give (600, 300).
             const QPointF centre(monitoring->property("viewX").toDouble() + monitoring->property("viewWidth").toDouble() / 2,
                                  monitoring->property("viewHeight").toDouble() / 2);
             const QPoint to = qobject_cast<QQuickItem*>(monitoring)->mapToGlobal(centre).toPoint();
             pointerDrag(state.pointer, from, to);
         }},
        {"tile added", [] { return selectedGrid()->property("itemCount").toInt() == 1; },
         [&state] {
             // The tile may appear before xdotool has exited, so the process is let finish here
             // and is free for later pointer input.
             state.pointer.waitForFinished(10000);
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             ASSERT_EQ(tiles.size(), 1);
             // The live step reads this tile and needs full pictureOpacity first, then a variance
             // above 100. An evenly coloured area has variance 0 and does not pass, and the window
             // is not grabbed until the opacity is reached.
             state.tile = tiles.first();
         }},
        {"live",
         [&state] { return state.tile->property("pictureOpacity").toDouble() >= 1.0 && pictureVariance(state.tile) > 100.0; },
         [prefix] { save(mainWindow(), prefix + QStringLiteral("-live.png")); }},
    };
}

} // namespace Vantora::Test::Walk
