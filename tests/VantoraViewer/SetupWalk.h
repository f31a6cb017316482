#pragma once

// What the setup window's walks share: the display's pointer and keyboard, the setup window's
// pages reached through its tree, Qt's own widget dialogs, and the service's databases read
// with Debian's sqlite3 behind the program's back.
#include "FirstStepsWalk.h"

#include <QPoint>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <vector>

class QFileDialog;
class QWidget;

namespace Vantora::Test::Walk {

// The display's pointer and keyboard: each act is one or more xdotool command lines, run one
// after the other once the previous act has ended.
class Hands {
public:
    ~Hands();
    void act(const QList<QStringList>& lines);
    bool idle() const { return m_process.state() == QProcess::NotRunning; }

    static QStringList click(QPoint at, int count = 1);
    static QStringList click(QQuickItem* item, int count = 1);
    static QStringList click(QWidget* widget);
    // Keys by xdotool's names ("ctrl+a", "Return"), pressed one after the other.
    static QStringList keys(const QStringList& names);
    static QStringList type(const QString& text);

private:
    QProcess m_process;
};

// The shown setup window, and the first shown item of the name in it.
QQuickWindow* setupWindow();
QQuickItem* inWindow(QQuickWindow* window, const char* name);
QQuickItem* inSetup(const char* name);
// The shown items of the name below `root` whose text is `text`, top to bottom.
QList<QQuickItem*> textItems(QQuickItem* root, const char* name, const QString& text);
// The setup tree's page row of that text: the nth from the top when two pages share it.
QQuickItem* setupTreeRow(const QString& text, int nth = 0);
// The shown page of the setup window's page stack with that object name, or null.
QQuickItem* setupPage(const char* name);

// Qt's widget dialog shown now, its path box, and whether a popup list of Qt's widgets is
// on screen (a completer's, a combo box's).
QFileDialog* shownFileDialog();
QWidget* pathBox(QFileDialog* dialog);
bool widgetPopupShown();
// Types `path` into the shown widget dialog's path box, as a person does, and presses Return.
QList<QStringList> typePathAndReturn(QFileDialog* dialog, const QString& path);

// Rows of a query on the service's database ("management" or "log"), "|" between the
// columns and "\n" between the rows.
QString sql(const char* database, const QString& query);

// The walks' first steps: licence, the administrator's password, login and the recorder
// registered from the Add-Device window, ending on the monitoring screen.
std::vector<Step> setupPrefix(const RecorderSimProcess& recorder, FirstStepsState& state, const QString& shots);
// Opens the setup window from the shortcut box's gear and the page from its tree row.
std::vector<Step> openSetupPage(Hands& hands, const QString& rowText, int nth, const char* pageName);
// Closes the setup window by its own close button.
Step closeSetup(Hands& hands);

} // namespace Vantora::Test::Walk
