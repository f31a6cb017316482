#pragma once

// What the setup window's walks share: the display's pointer and keyboard, the setup window's
// pages reached through its tree, Qt's own widget dialogs, and the service's databases read
// with Debian's sqlite3 behind the program's back.
#include "FirstStepsWalk.h"
#include "RecorderSimProcess.h"
#include "TestPaths.h"

#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Vantora::Test::Walk {

// The display's pointer and keyboard: each act is one or more lines, each an xdotool command
// run once the line before it has ended, after what the previous act asked. Typing waits on
// its field (see type); a wait that its bound ends fails the test and drops the rest of the act.
class Hands {
public:
    // xdotool's words, sent once `ready` holds; the next line waits until `done` holds.
    struct Line {
        Line(QStringList words) : words(std::move(words)) {}
        Line(std::initializer_list<QString> words) : words(words) {}
        QStringList words;
        std::function<bool()> ready;
        std::function<bool()> done;
        // What the line waits for, for the failure its bound gives.
        std::function<QString()> waitsFor;
    };

    ~Hands();
    void act(const QList<Line>& lines);
    bool idle() const;

    static QStringList click(QPoint at, int count = 1);
    static QStringList click(QQuickItem* item, int count = 1);
    static QStringList click(QWidget* widget);
    // Keys by xdotool's names ("ctrl+a", "Return"), pressed one after the other.
    static QStringList keys(const QStringList& names);
    // Types `text` where the field's cursor is, once the field takes keys (its click may not
    // have given it the keyboard yet); the next line waits until the field shows the text
    // (xdotool ends before the program has taken its last key).
    static Line type(QObject* field, const QString& text);
    // Empties the field by its keys (ctrl+a, BackSpace) as `type` types.
    static Line clear(QObject* field);

private:
    void advance();

    QProcess m_process;
    QPointer<QTimer> m_poll;
    QList<Line> m_lines;
    // The line under way: waiting to be sent, sent, or waiting for its outcome.
    enum class Stage { None, Ready, Sent, Done } m_stage = Stage::None;
    std::chrono::steady_clock::time_point m_deadline;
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

// Types `path` into the shown widget dialog's path box, as a person does, and presses Return.
QList<Hands::Line> typePathAndReturn(QFileDialog* dialog, const QString& path);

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

// What the pages' trees and rule editor show.
// A selection tree's shown row of that text.
QQuickItem* treeRow(QQuickItem* tree, const QString& text);
// The text of a named item of a setup page, shown or not (a result fades out).
QString pageText(const char* page, const char* name);
// A panel's entries as `collect` gives them: name, its ticked keys, and ":all" for a trigger
// on every item.
QString entries(QQuickItem* panel);
// Whether an entry of the panel is still restoring what it holds.
bool restoring(QQuickItem* panel);
// The shown item of that name in the row of the rule's name on the event-rule page.
QQuickItem* inRuleRow(const QString& rule, const char* name);

// A setup walk that is a test (and a process) of its own: the recorder simulator, the first
// steps, the hands and the steps so far. `program` is the walk's program; its screenshots are
// <shots><walk>-<stage>.png.
class SetupWalkFixture : public ::testing::Test {
protected:
    SetupWalkFixture(const char* program, const char* shots) : m_program(program), m_shots(shots) {}
    void SetUp() override;
    // Starts a recorder of `channels` channels and the steps to the monitoring screen: the
    // recorder registered from the Add-Device window, or, without `registerRecorder`, the
    // login alone.
    void start(const QString& walk, int channels = 4, bool registerRecorder = true);
    void add(const std::vector<Step>& steps) { m_steps.insert(m_steps.end(), steps.begin(), steps.end()); }
    // Ends the steps by the main window's close button, runs them and checks the clean end.
    void walk();
    void keep(QQuickWindow* window, const char* stage);
    // The simulator's recorder names its model after its channel count, and its channels
    // with numbers as wide as that count.
    QString model() const { return QStringLiteral("SIM-NVR%1").arg(m_channels); }
    QString channelName(int channel) const;
    // The recorder's device id, as the service stored it.
    QString deviceId() const { return sql("management", QStringLiteral("SELECT DEVICE_ID FROM T_DEVICE")); }

    // The walk's bound.
    static constexpr std::chrono::seconds kBound{240};

    Vantora::Test::RecorderSimProcess m_recorder;
    Vantora::Test::TempDir m_dir;
    FirstStepsState m_first;
    Hands m_hands;
    std::vector<Step> m_steps;
    QString m_walk;
    int m_channels = 4;

private:
    const char* m_program;
    QString m_shots;
};

} // namespace Vantora::Test::Walk
