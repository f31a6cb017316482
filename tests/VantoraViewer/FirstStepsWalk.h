#pragma once

// What the walks past the first start share: finding the monitoring screen's items, the
// display's own pointer, and the README's first steps up to a live tile of the recorder
// simulator's channel dragged into the layout.
#include "ProgramWalk.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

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
