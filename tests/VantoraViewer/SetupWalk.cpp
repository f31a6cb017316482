/*
 * Moves a real pointer and keyboard through the program under test and reads back what the screen
 * and the service's SQLite files hold. Hands queues xdotool command lines, and a timer in the
 * program's own event loop sends them one by one, so the windows keep running in between. The
 * lookups search afresh by object name and give null when nothing fits, which is what the steps'
 * conditions wait on. The fixture's start() makes the list of steps, tests append through add(),
 * and walk() appends the ending and runs the whole list.
 */
#include "SetupWalk.h"

#include "RecorderSimSetup.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Vantora::Test::Walk {
namespace {

// One xdotool command does it all: move, pause 0.2 s, press the left button `count` times 150 ms
// apart, pause 0.3 s. The pauses are part of the command, so the next line starts only after them.
QStringList clickLine(QPoint at, int count) {
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "--repeat",
            QString::number(count), "--delay", "150", "1", "sleep", "0.3"};
}

void collectAll(QQuickItem* root, const char* name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == QLatin1String(name) && child->isVisible() && child->width() > 0) {
            found << child;
        }
        collectAll(child, name, found);
    }
}

// The line that sends `words` to the field once it takes keys, and then waits until it shows
// what `expected` said, as the field was just before the keys.
Hands::Line keysInto(QObject* field, const QStringList& words, std::function<QString(QObject*)> expected) {
    // The field may be destroyed while the line waits, hence the QPointer. `wanted` is shared
    // because ready, done and waitsFor each hold their own copy of what they capture: ready writes
    // it and the other two have to see it.
    const QPointer<QObject> target(field);
    const auto wanted = std::make_shared<QString>();
    const QString name = field ? field->objectName() : QStringLiteral("(none)");
    Hands::Line line(words);
    // Asked at each poll until it holds. The expected text is worked out in the same call that
    // lets the keys go, so earlier edits of the field are counted in.
    line.ready = [target, wanted, expected] {
        if (!takesKeys(target)) {
            return false;
        }
        *wanted = expected(target);
        return true;
    };
    line.done = [target, wanted] { return target && fieldText(target) == *wanted; };
    line.waitsFor = [target, wanted, name] {
        if (!takesKeys(target)) {
            return name + QStringLiteral(" to take keys");
        }
        return name + QStringLiteral(" to show \"") + *wanted + QStringLiteral("\", not \"") + fieldText(target) +
               QLatin1Char('"');
    };
    return line;
}

} // namespace

// The QPointer is null already when the application took the timer with it, and deleting null does
// nothing. A live timer must go first, since its slot uses this object; a running xdotool then
// gets ten seconds to end.
Hands::~Hands() {
    delete m_poll;
    m_process.waitForFinished(10000);
}

void Hands::act(const QList<Line>& lines) {
    m_lines << lines;
    if (m_poll == nullptr) {
        // The program's, which goes with it; the hands outlive it.
        m_poll = new QTimer(qApp);
        m_poll->setInterval(20);
        QObject::connect(m_poll, &QTimer::timeout, [this] { advance(); });
    }
    m_poll->start();
    advance();
}

// Also true after a failure, which empties the queue; false while xdotool still sleeps at the end
// of a line.
bool Hands::idle() const {
    return m_stage == Stage::None && m_lines.isEmpty() && m_process.state() == QProcess::NotRunning;
}

// Takes the first line through Ready, Sent and Done and goes on to the next in the same call while
// nothing has to be waited for. `break` leaves for the bound's check below; `return` skips it, so
// the time xdotool itself runs is not held against the 30 seconds.
void Hands::advance() {
    // A wait on the field has a bound of its own, well inside the walk's, that says what failed.
    constexpr auto kBound = std::chrono::seconds(30);
    const auto now = std::chrono::steady_clock::now();
    while (true) {
        if (m_stage == Stage::None) {
            if (m_lines.isEmpty()) {
                m_poll->stop();
                return;
            }
            m_stage = Stage::Ready;
            m_deadline = now + kBound;
        }
        const Line& line = m_lines.first();
        if (m_stage == Stage::Ready) {
            if (line.ready && !line.ready()) {
                break;
            }
            // Starts without blocking: the state is no longer NotRunning, so the check below
            // returns and a later tick finds the process ended.
            m_process.start(QStringLiteral("xdotool"), line.words);
            m_stage = Stage::Sent;
        }
        if (m_stage == Stage::Sent) {
            if (m_process.state() != QProcess::NotRunning) {
                return;
            }
            if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0) {
                ADD_FAILURE() << "xdotool " << line.words.join(' ').toStdString() << ": "
                              << m_process.readAllStandardError().toStdString();
                m_lines.clear();
                m_stage = Stage::None;
                return;
            }
            m_stage = Stage::Done;
            // A fresh bound for the outcome: a line may wait 30 seconds to be sent and another 30
            // to show its text.
            m_deadline = now + kBound;
        }
        if (line.done && !line.done()) {
            break;
        }
        // `line` refers into the list and is dead from here on; the next turn binds the new first
        // line.
        m_lines.removeFirst();
        m_stage = Stage::None;
    }
    if (now > m_deadline) {
        const Line& line = m_lines.first();
        ADD_FAILURE() << "the keys of xdotool " << line.words.join(' ').toStdString() << " were still waiting for "
                      << (line.waitsFor ? line.waitsFor().toStdString() : std::string("their field"));
        m_lines.clear();
        m_stage = Stage::None;
    }
}

QStringList Hands::click(QPoint at, int count) { return clickLine(at, count); }

// The centre is mapped to the screen now, not when the line is sent: an item that moves or scrolls
// in between is missed. Build the click in the step that needs it.
QStringList Hands::click(QQuickItem* item, int count) {
    return clickLine(item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint(), count);
}

QStringList Hands::click(QWidget* widget) { return clickLine(widget->mapToGlobal(widget->rect().center()), 1); }

QStringList Hands::keys(const QStringList& names) {
    QStringList line{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")};
    return line + names;
}

Hands::Line Hands::type(QObject* field, const QString& text) {
    return keysInto(field, {"type", "--delay", "40", text},
                    [text](QObject* shown) { return textAfterTyping(shown, text); });
}

Hands::Line Hands::clear(QObject* field) {
    return keysInto(field, keys({"ctrl+a", "BackSpace"}), [](QObject*) { return QString(); });
}

QQuickWindow* setupWindow() { return window("setupWindow"); }

QQuickItem* inWindow(QQuickWindow* shown, const char* name) {
    return shown ? firstShown(shown->contentItem(), name) : nullptr;
}

QQuickItem* inSetup(const char* name) { return inWindow(setupWindow(), name); }

QList<QQuickItem*> textItems(QQuickItem* root, const char* name, const QString& text) {
    QList<QQuickItem*> found;
    if (root == nullptr) {
        return found;
    }
    collectAll(root, name, found);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](QQuickItem* item) { return item->property("text").toString() != text; }),
                found.end());
    // Child order need not be the order on screen, so the scene's y decides which row is the nth.
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

QQuickItem* setupTreeRow(const QString& text, int nth) {
    QQuickWindow* setup = setupWindow();
    const QList<QQuickItem*> rows = textItems(setup ? setup->contentItem() : nullptr, "setupTreeRowText", text);
    // Counted from 0: "Maintenance" with 0 is the device page's row and with 1 the system page's.
    return nth < rows.size() ? rows[nth] : nullptr;
}

QQuickItem* setupPage(const char* name) {
    QQuickWindow* setup = setupWindow();
    auto* page = setup ? setup->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return page && page->isVisible() ? page : nullptr;
}

// The box must exist when this is called, so callers wait for pathBox() first. Return goes out
// half a second after the box shows the whole path; the dialog may still be closing when the hands
// turn idle.
QList<Hands::Line> typePathAndReturn(QFileDialog* dialog, const QString& path) {
    QWidget* box = pathBox(dialog);
    return {Hands::click(box), Hands::clear(box), Hands::type(box, path), QStringList{"sleep", "0.5"},
            Hands::keys({"Return"})};
}

// Runs one sqlite3 process for each query and blocks until it ends. A failed query fails the test
// even when a condition would ask again, and gives the same empty text as a query without rows.
QString sql(const char* database, const QString& query) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/') +
                         QLatin1String(database) + QStringLiteral(".sqlite");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 " << query.toStdString() << ": " << sqlite.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

std::vector<Step> setupPrefix(const RecorderSimProcess& recorder, FirstStepsState& state, const QString& shots) {
    std::vector<Step> steps = firstSteps(recorder, state, shots);
    // The step's name is the tie to firstSteps(): everything from it on is cut. With no step of
    // that name, find_if gives end() and nothing is cut.
    const auto drag = std::find_if(steps.begin(), steps.end(),
                                   [](const Step& s) { return std::string(s.name) == "channel in the tree"; });
    steps.erase(drag, steps.end());
    steps.push_back({"setup closed", [] { return setupWindow() == nullptr && shown("shortcutBoxView"); }, [] {}});
    return steps;
}

// The steps hold `hands` by reference and `pageName` as a bare pointer; both must live until the
// walk has run. A setup window that is open already is kept.
std::vector<Step> openSetupPage(Hands& hands, const QString& rowText, int nth, const char* pageName) {
    return {
        {"open the setup window", [&hands] { return hands.idle() && shown("setupButton"); },
         [&hands] {
             if (setupWindow() == nullptr) {
                 hands.act({Hands::click(item("setupButton"))});
             }
         }},
        {"choose the page", [&hands, rowText, nth] { return hands.idle() && setupTreeRow(rowText, nth) != nullptr; },
         [&hands, rowText, nth] { hands.act({Hands::click(setupTreeRow(rowText, nth))}); }},
        {"page shown", [&hands, pageName] { return hands.idle() && setupPage(pageName) != nullptr; }, [] {}},
    };
}

Step closeSetup(Hands& hands) {
    return {"close the setup window", [&hands] { return hands.idle() && inSetup("setupCloseButton") != nullptr; },
            [&hands] { hands.act({Hands::click(inSetup("setupCloseButton"))}); }};
}

QQuickItem* treeRow(QQuickItem* tree, const QString& text) {
    const QList<QQuickItem*> rows = textItems(tree, "rowText", text);
    return rows.isEmpty() ? nullptr : rows.first();
}

QString pageText(const char* page, const char* name) {
    QQuickItem* shown = setupPage(page);
    QObject* found = shown ? shown->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
    return found ? found->property("text").toString() : QString();
}

QString entries(QQuickItem* panel) {
    QVariant result;
    QMetaObject::invokeMethod(panel, "collect", Q_RETURN_ARG(QVariant, result));
    QStringList shown;
    for (const QVariant& entry : result.toList()) {
        const QVariantMap e = entry.toMap();
        shown << e.value("name").toString() + ":" + e.value("keys").toStringList().join('|') +
                     (e.value("isAll").toBool() ? ":all" : "");
    }
    return shown.join(' ');
}

// An entry the repeater has not made yet counts as restoring, so a half-filled panel is not taken
// for finished.
bool restoring(QQuickItem* panel) {
    auto* repeater = panel->property("entryRepeater").value<QObject*>();
    for (int i = 0; repeater && i < repeater->property("count").toInt(); ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        if (!entry || entry->property("restoring").toBool()) {
            return true;
        }
    }
    return false;
}

// Name and item are matched by height on screen, not by parentage: with the name's middle at y
// 110, a switch reaching from 98 to 122 is in its row, and one from 130 to 154 is not.
QQuickItem* inRuleRow(const QString& rule, const char* name) {
    QQuickItem* page = setupPage("eventRulesPage");
    const QList<QQuickItem*> names = textItems(page, "ruleName", rule);
    if (names.isEmpty()) {
        return nullptr;
    }
    const qreal y = names.first()->mapToScene(QPointF(0, names.first()->height() / 2)).y();
    QList<QQuickItem*> found;
    collect(page, QString::fromLatin1(name), found);
    for (QQuickItem* shown : found) {
        const QRectF area = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        if (shown->isVisible() && area.top() <= y && area.bottom() >= y) {
            return shown;
        }
    }
    return nullptr;
}

void SetupWalkFixture::SetUp() {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
}

void SetupWalkFixture::start(const QString& walk, int channels, bool registerRecorder) {
    m_walk = walk;
    m_channels = channels;
    RecorderSimSetup::Options options;
    options.channels = channels;
    std::string error;
    ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
    if (registerRecorder) {
        m_steps = setupPrefix(m_recorder, m_first, m_shots + walk);
    } else {
        m_steps = firstSteps(m_recorder, m_first, m_shots + walk);
        const auto login =
            std::find_if(m_steps.begin(), m_steps.end(), [](const Step& s) { return std::string(s.name) == "login"; });
        // Keeps the login itself, so the list has to hold a step of that name: the cut begins one
        // past it.
        m_steps.erase(login + 1, m_steps.end());
        m_steps.push_back({"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView"); }, [] {}});
    }
    // A walk that stops short keeps what its windows showed just before its bound.
    m_steps.insert(m_steps.begin(),
                   Step{"watch", [] { return true; },
                        [this] {
                            // 240 less 5: at 235 seconds. With qApp as its context the shot is
                            // dropped when the program ends sooner.
                            QTimer::singleShot(kBound - std::chrono::seconds(5), qApp, [this] {
                                for (QWindow* shown : QGuiApplication::topLevelWindows()) {
                                    if (auto* quick = qobject_cast<QQuickWindow*>(shown); quick && quick->isExposed()) {
                                        keep(quick, ("stuck-" + quick->objectName()).toUtf8().constData());
                                    }
                                }
                            });
                        }});
}

// Call it once and last, as it appends the step that closes the program and then blocks until the
// list has run.
void SetupWalkFixture::walk() {
    add({{"end", [this] { return m_hands.idle(); },
          [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }}});
    const int exitCode = run(m_steps, m_program, kBound);
    expectCleanEnd(exitCode, m_steps);
}

void SetupWalkFixture::keep(QQuickWindow* window, const char* stage) {
    ASSERT_NE(window, nullptr) << stage;
    save(window, m_shots + m_walk + QLatin1Char('-') + QLatin1String(stage) + QStringLiteral(".png"));
}

// Padded to the digits of the channel count: channel 4 of 8 is "SIM-NVR8-4", and of 16
// "SIM-NVR16-04".
QString SetupWalkFixture::channelName(int channel) const {
    return model() + QStringLiteral("-%1").arg(channel, QString::number(m_channels).size(), 10, QLatin1Char('0'));
}

} // namespace Vantora::Test::Walk
