#pragma once

// What the walks past the first start share: finding the monitoring screen's items, the
// display's own pointer, and the README's first steps up to a live tile of the recorder
// simulator's channel dragged into the layout.
#include "ProgramWalk.h"
#include "WidgetDialogs.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Vantora::Test {
class RecorderSimProcess;
}

namespace Vantora::Test::Walk {

extern const QString kAdminPassword;

// Saves the window's grab as <screenshots>/<fileName>.
void save(QQuickWindow* window, const QString& fileName);
QQuickItem* item(const char* name);
bool shown(const char* name);
QQuickItem* selectedGrid();
QList<QQuickItem*> gridTiles(QQuickItem* grid);
// Items of a name in the visual tree below `root`: a tree's rows are delegates, which have
// no object parent to be found through.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found);
// The first shown item of the name below `root`, or null.
QQuickItem* firstShown(QQuickItem* root, const char* name);
QPoint centreOf(QQuickItem* item);
// Grey-level variance of the tile's picture area in the main window's grab.
double pictureVariance(QQuickItem* tile);

// Presses the display's pointer on `from`, moves it in steps to `to` and lets go, as a hand on
// a mouse does; the platform's drag runs in the program's own loop meanwhile.
void pointerDrag(QProcess& pointer, QPoint from, QPoint to);
// Clicks the display's pointer at `at`, `count` times in a row (2 is a double-click).
void pointerClick(QProcess& pointer, QPoint at, int button, int count = 1);

// The display's keyboard and pointer by one xdotool command, after the last has ended.
void xdotool(QProcess& input, const QStringList& arguments);
bool idle(const QProcess& input);
// xdotool's words for a click at `at`; on the item's centre, a failure and no click when it
// is not shown.
QStringList clickAt(QPoint at);
QStringList clickOn(QQuickItem* item);
// Whether keys sent now reach the field (a Qt Quick text field, a wrapper of one that names it
// `textField`, or a widget): it has the focus in its window and its window is the display's
// focus window. A key sent with the click that focuses a field can reach the window that had
// the focus before, on a busy machine.
bool takesKeys(QObject* field);
// The text the field shows; empty when there is no field.
QString fieldText(QObject* field);
// What the field will show once `text` is typed into it now: in place of its selection, or
// where its cursor is.
QString textAfterTyping(QObject* field, const QString& text);
// Typing over a field as a person does, in steps: the field clicked; once it takes keys, all
// it holds selected and `text` typed; the next step only once the field shows `text`. xdotool
// has ended once the X server has the keys, and the program takes them a moment later: nothing
// may read the field, or move on, before its last key has arrived.
std::vector<Step> typeInto(QProcess& input, std::function<QObject*()> field, const QString& text);
// Qt's own file dialog while it shows (shownFileDialog), and its path box.
using Vantora::Test::shownFileDialog;
using Vantora::Test::widgetPopupShown;
QWidget* pathBox(QFileDialog* dialog);
// Saves the widget's grab as <screenshots>/<fileName>.
void saveWidget(QWidget* widget, const QString& fileName);
QQuickItem* timeline();
// Whether the item stands where it stood when its window last showed a frame. A menu that has
// just opened can still be laying its entries out: a click at where one stood a moment before
// reaches its neighbour. Asks the window for frames while the item is not settled.
bool standsStill(QQuickItem* item);
// An entry of the timeline's right-click menu once the menu shows it.
QQuickItem* timelineEntry(const char* name);
// The export dialog while it shows, and its shown item of the name.
QQuickWindow* exportPopup();
QQuickItem* exportPopupItem(const char* name);

// What the service's log database answers to `sql` (sqlite3's lines), once the program has
// ended and committed its logs; the text "unread" when sqlite3 cannot read it.
QString storedLogs(const QString& sql);

struct FirstStepsState {
    QProcess pointer;
    QQuickItem* tile = nullptr;
};

// From the licence to the recorder's channel live in the layout's only tile; the screenshots
// are named <prefix>-monitoring.png, <prefix>-registered.png and <prefix>-live.png.
std::vector<Step> firstSteps(const RecorderSimProcess& recorder, FirstStepsState& state, const QString& prefix);
// The walk's end: a clean exit after every step, no QML warning, and neither the
// administrator's nor the recorder's password in any message; then releases the recorders.
void expectCleanEnd(int exitCode, const std::vector<Step>& steps);
// The login page filled in and sent with the administrator's password.
void logIn();

} // namespace Vantora::Test::Walk
