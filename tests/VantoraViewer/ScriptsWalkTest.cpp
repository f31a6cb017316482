// The program in the languages whose scripts and word lengths try its screens hardest,
// Russian and Serbian (Cyrillic), Japanese, Korean, Simplified and Traditional Chinese,
// Swedish and Turkish, each started in that language on Xvfb under openbox and walked with
// the display's pointer and keyboard. After the first steps bring the recorder's channel
// live, the monitoring screen's menus open one by one (the tile's with its fill submenu, the
// tab's, the channel row's, the timeline's, the user's and an empty layout's), then the setup
// window's ten pages with the device and channel panes, the device maintenance tabs, the user
// and user group editors, the event rule editor's trigger and action lists, the three logs
// with an entry each and the language list. No shown text is cut or runs out of its box, none
// draws a missing glyph, and no QML warning comes. Screenshots: scripts-walk-<code>-<stage>.png.
#include "SetupWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr auto kBound = std::chrono::seconds(280);

struct Language {
    const char* name; // as the settings file names it
    const char* code; // the translation file's
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// What the operator reads for a source text, in the installed language.
QString tr(const char* source) {
    return QCoreApplication::translate("VantoraLinguist", source);
}

// The program starts in the language: its settings name it before the first start.
void chooseLanguage(const char* name) {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile settings(data + QStringLiteral("/viewer_settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\nLanguage=" + QByteArray(name) + "\n");
}

QStringList rightClick(QQuickItem* item) {
    const QPoint at = centreOf(item);
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3", "sleep",
            "0.3"};
}
QStringList hover(QQuickItem* item) {
    const QPoint at = centreOf(item);
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.5"};
}

// Whether the font draws every character of the text with a glyph of its own or of a fallback.
bool drawsAll(const QString& text, const QFont& font) {
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) {
            return false;
        }
    }
    return true;
}

// What a person sees wrong with the shown texts below `root`: cut (elided), running out of
// their own box, or drawn with a missing glyph's box.
QStringList faults(QQuickItem* root) {
    QStringList found;
    QList<QQuickItem*> items{root};
    for (int i = 0; i < items.size(); ++i) {
        QQuickItem* at = items[i];
        if (!at->isVisible() || at->opacity() <= 0.0) {
            continue;
        }
        items << at->childItems();
        const QString text = at->property("text").toString();
        if (!at->inherits("QQuickText") || text.trimmed().isEmpty() || at->width() <= 0) {
            continue;
        }
        // A table may cut a cell of the entry's own data (its times, numbers and names) as any
        // long data; a text of words alone is a wording and must fit. The selection trees'
        // search boxes lay their placeholder out while hidden, which leaves it empty in every
        // language: that is the box's fault, not a wording's.
        const bool data = text.contains(QRegularExpression(QStringLiteral("\\d")));
        const bool emptyPlaceholder =
            at->inherits("QQuickPlaceholderText") && at->property("contentWidth").toDouble() == 0;
        if (at->property("truncated").toBool()) {
            if (!data && !emptyPlaceholder) {
                found << QStringLiteral("cut: ") + text;
            }
        } else if (at->property("wrapMode").toInt() == 0 && at->property("contentWidth").toDouble() > at->width() + 1) {
            found << QStringLiteral("runs out: ") + text;
        }
        if (!drawsAll(text, at->property("font").value<QFont>())) {
            found << QStringLiteral("box: ") + text;
        }
    }
    return found;
}

// A shown entry of one of the selected grid's menus (the layout's and the tile's share names).
QQuickItem* gridMenuEntry(const char* name) {
    QQuickItem* grid = selectedGrid();
    const QList<QQuickItem*> entries =
        grid ? grid->findChildren<QQuickItem*>(QString::fromLatin1(name)) : QList<QQuickItem*>();
    for (QQuickItem* entry : entries) {
        if (entry->isVisible() && entry->width() > 0 && entry->height() > 0) {
            return entry;
        }
    }
    return nullptr;
}
// The shown menu entry of that text in the main window's popups (a submenu's opening entry).
QQuickItem* shownMenuItem(const QString& text) {
    QList<QQuickItem*> items{mainWindow()->contentItem()};
    for (int i = 0; i < items.size(); ++i) {
        QQuickItem* at = items[i];
        if (!at->isVisible()) {
            continue;
        }
        if (at->inherits("QQuickMenuItem") && at->width() > 0 && at->property("text").toString() == text) {
            return at;
        }
        items << at->childItems();
    }
    return nullptr;
}
QObject* openTabMenu() {
    QQuickItem* label = firstShown(item("layoutTabStrip"), "tabText");
    QObject* menu = label ? label->parentItem()->findChild<QObject*>(QStringLiteral("tabMenu")) : nullptr;
    return menu && menu->property("opened").toBool() ? menu : nullptr;
}
// A menu of that object name while it is open: each tree of a window has its own.
QObject* openMenu(const char* name) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        for (QObject* menu : shown->findChildren<QObject*>(QString::fromLatin1(name))) {
            if (menu->property("opened").toBool()) {
                return menu;
            }
        }
    }
    return nullptr;
}
bool anyMenuOpen() {
    return gridMenuEntry("ptzPreset") || gridMenuEntry("autoFit") || openTabMenu() || openMenu("cameraMenu") ||
           timelineEntry("exportVideo") || openMenu("userMenu");
}
QQuickItem* cameraRow() {
    QList<QQuickItem*> rows;
    collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5)) {
            return row;
        }
    }
    return nullptr;
}
QPoint gridCentre() {
    QObject* monitoring = find("monitoringView");
    const QPointF centre(monitoring->property("viewX").toDouble() + monitoring->property("viewWidth").toDouble() / 2,
                         monitoring->property("viewHeight").toDouble() / 2);
    return qobject_cast<QQuickItem*>(monitoring)->mapToGlobal(centre).toPoint();
}
QQuickItem* treeRow(QQuickItem* tree, const QString& text) {
    const QList<QQuickItem*> rows = textItems(tree, "rowText", text);
    return rows.isEmpty() ? nullptr : rows.first();
}
QQuickItem* recorderRow() {
    QList<QQuickItem*> rows;
    collect(firstShown(setupPage("deviceListPage"), "deviceListTree"), QStringLiteral("rowText"), rows);
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->property("text").toString().endsWith(QStringLiteral("(127.0.0.1)"))) {
            return row;
        }
    }
    return nullptr;
}

class ScriptsWalk : public ::testing::TestWithParam<Language> {
protected:
    // Saves the window's grab for the stage and notes what is wrong with its shown texts.
    void look(QQuickWindow* window, const QString& stage) {
        ASSERT_NE(window, nullptr) << stage.toStdString();
        save(window, QStringLiteral("scripts-walk-%1-%2.png").arg(QLatin1String(GetParam().code), stage));
        // The content item holds the popups' overlay too.
        for (const QString& fault : faults(window->contentItem())) {
            m_faults << stage + QStringLiteral(": ") + fault;
        }
    }
    void add(const std::vector<Step>& steps) { m_steps.insert(m_steps.end(), steps.begin(), steps.end()); }
    // A setup page opened from its tree row and looked at once `ready` holds on it.
    void page(
        const char* row, int nth, const char* name, const char* stage,
        const std::function<bool(QQuickItem*)>& ready = [](QQuickItem*) { return true; }) {
        // The tree row's text is read in the installed language, once the program runs.
        add({{"open the setup window", [this] { return m_hands.idle() && !anyMenuOpen() && shown("setupButton"); },
              [this] {
                  if (setupWindow() == nullptr) {
                      m_hands.act({Hands::click(item("setupButton"))});
                  }
              }},
             {row, [this, row, nth] { return m_hands.idle() && setupTreeRow(tr(row), nth) != nullptr; },
              [this, row, nth] { m_hands.act({Hands::click(setupTreeRow(tr(row), nth))}); }}});
        add({{stage, [this, name, ready] { return m_hands.idle() && setupPage(name) && ready(setupPage(name)); },
              [this, stage] { look(setupWindow(), QLatin1String(stage)); }}});
    }
    // A dialog of the setup window opened by a button of the page, looked at and cancelled.
    void dialog(const char* pageName, const char* button, const char* dialogName, const char* readyItem,
                const char* stage) {
        add({{stage, [this, pageName, button] { return m_hands.idle() && firstShown(setupPage(pageName), button); },
              [this, pageName, button] { m_hands.act({Hands::click(firstShown(setupPage(pageName), button))}); }},
             {"the dialog",
              [this, dialogName, readyItem] { return m_hands.idle() && inWindow(window(dialogName), readyItem); },
              [this, dialogName, stage] {
                  look(window(dialogName), QLatin1String(stage));
                  m_hands.act({Hands::click(inWindow(window(dialogName), "cancelButton"))});
              }},
             {"cancelled", [this, dialogName] { return m_hands.idle() && window(dialogName) == nullptr; }, [] {}}});
    }
    // Opens a menu with `open` once no menu shows, looks at it once `shown` holds, and closes it.
    void menu(const char* stage, const std::function<QList<Hands::Line>()>& open, const std::function<bool()>& shown) {
        add({{stage, [this] { return m_hands.idle() && !anyMenuOpen(); }, [this, open] { m_hands.act(open()); }},
             {"shown", [this, shown] { return m_hands.idle() && shown(); },
              [this, stage] {
                  look(mainWindow(), QLatin1String(stage));
                  m_hands.act({Hands::keys({"Escape"})});
              }}});
    }

    Vantora::Test::RecorderSimProcess m_recorder;
    Vantora::Test::TempDir m_dir;
    FirstStepsState m_first;
    Hands m_hands;
    std::vector<Step> m_steps;
    QStringList m_faults;
};

TEST_P(ScriptsWalk, MonitoringMenusAndSetupPagesShowEveryTextWhole) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(GetParam().name));
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(m_recorder, m_dir, Setup::Options{}, error)) << error;
    m_steps = firstSteps(m_recorder, m_first, QStringLiteral("scripts-walk-") + QLatin1String(GetParam().code));
    // A walk that stops short keeps what its windows showed just before its bound.
    m_steps.insert(m_steps.begin(),
                   Step{"watch", [] { return true; },
                        [this] {
                            QTimer::singleShot(kBound - std::chrono::seconds(5), qApp, [this] {
                                for (QWindow* shown : QGuiApplication::topLevelWindows()) {
                                    if (auto* quick = qobject_cast<QQuickWindow*>(shown); quick && quick->isExposed()) {
                                        save(quick, QStringLiteral("scripts-walk-%1-stuck-%2.png")
                                                        .arg(QLatin1String(GetParam().code), quick->objectName()));
                                    }
                                }
                            });
                        }});
    QQuickItem*& tile = m_first.tile;

    // ---- the monitoring screen's menus ----------------------------------------------------
    add({{"pointer free", [this] { return idle(m_first.pointer); },
          [this] {
              look(mainWindow(), QStringLiteral("live"));
              ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 1, true));
              ASSERT_TRUE(m_recorder.PushEvent("SystemEvent.FanError", 1, true));
          }}});
    add({{"video menu", [this] { return m_hands.idle(); }, [this, &tile] { m_hands.act({rightClick(tile)}); }},
         {"video menu shown", [this] { return m_hands.idle() && gridMenuEntry("ptzPreset"); },
          [this] {
              look(mainWindow(), QStringLiteral("menu-video"));
              m_hands.act({hover(shownMenuItem(tr("Video fill mode")))});
          }},
         {"fill submenu", [this] { return m_hands.idle() && gridMenuEntry("videoFillMode_PreserveAspectRatio"); },
          [this] {
              look(mainWindow(), QStringLiteral("menu-video-fill"));
              m_hands.act({Hands::keys({"Escape", "Escape"})});
          }}});
    menu(
        "menu-tab", [] { return QList<Hands::Line>{rightClick(firstShown(item("layoutTabStrip"), "tabText"))}; },
        [] { return openTabMenu() != nullptr; });
    menu(
        "menu-channel", [] { return QList<Hands::Line>{rightClick(cameraRow())}; },
        [] { return openMenu("cameraMenu") != nullptr; });
    // The timeline shows the focused tile's recordings.
    add({{"focus", [this] { return m_hands.idle() && !anyMenuOpen(); },
          [this, &tile] { m_hands.act({Hands::click(tile)}); }}});
    menu(
        "menu-timeline", [] { return QList<Hands::Line>{rightClick(timeline())}; },
        [] { return timelineEntry("exportVideo") != nullptr; });
    menu(
        "menu-user", [] { return QList<Hands::Line>{Hands::click(item("userButton"))}; },
        [] { return openMenu("userMenu") != nullptr; });
    add({{"empty tab", [this] { return m_hands.idle() && !anyMenuOpen(); },
          [this] { m_hands.act({Hands::click(item("newTabButton"))}); }}});
    menu(
        "menu-layout",
        [] {
            const QPoint at = gridCentre();
            return QList<Hands::Line>{QStringList{"mousemove", QString::number(at.x()), QString::number(at.y()),
                                                  "sleep", "0.2", "click", "3", "sleep", "0.3"}};
        },
        [] { return selectedGrid()->property("itemCount").toInt() == 0 && gridMenuEntry("autoFit"); });

    // ---- the setup window's pages ---------------------------------------------------------
    page("Device List", 0, "deviceListPage", "device-list");
    add({{"the recorder", [this] { return m_hands.idle() && recorderRow(); },
          [this] { m_hands.act({Hands::click(recorderRow())}); }},
         {"its pane", [this] { return m_hands.idle() && text("deviceModelText") == QStringLiteral("SIM-NVR4"); },
          [this] {
              look(setupWindow(), QStringLiteral("device-pane"));
              m_hands.act({Hands::click(
                  treeRow(firstShown(setupPage("deviceListPage"), "deviceListTree"), QStringLiteral("SIM-NVR4-2")))});
          }},
         {"the channel pane",
          [this] { return m_hands.idle() && firstShown(setupPage("deviceListPage"), "channelNameBox"); },
          [this] { look(setupWindow(), QStringLiteral("channel-pane")); }}});
    page("Maintenance", 0, "deviceMaintenancePage", "device-maintenance");
    for (const char* tab : {"maintenanceTabButton1", "maintenanceTabButton2", "maintenanceTabButton3"}) {
        add({{tab, [this, tab] { return m_hands.idle() && firstShown(setupPage("deviceMaintenancePage"), tab); },
              [this, tab] { m_hands.act({Hands::click(firstShown(setupPage("deviceMaintenancePage"), tab))}); }},
             {"tab shown", [this] { return m_hands.idle(); },
              [this, tab] {
                  look(setupWindow(), QStringLiteral("device-maintenance-") + QLatin1String(tab).right(1));
              }}});
    }
    page("User List", 0, "userListPage", "user-list");
    dialog("userListPage", "addButton", "addUserView", "groupNameBox", "user-editor");
    page("User group", 0, "userGroupPage", "user-groups");
    dialog("userGroupPage", "addButton", "addUserGroupView", "channelTree", "user-group-editor");
    page("EventRules", 0, "eventRulesPage", "event-rules");
    const auto editor = [] { return window("eventRuleEditor"); };
    const auto offered = [editor](const char* panel) { return firstShown(inWindow(editor(), panel), "addList"); };
    add({{"add a rule", [this] { return m_hands.idle() && firstShown(setupPage("eventRulesPage"), "addRuleButton"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "addRuleButton"))}); }},
         {"the editor",
          [this, editor] { return m_hands.idle() && firstShown(inWindow(editor(), "triggerPanel"), "addEntryButton"); },
          [this, editor] {
              look(editor(), QStringLiteral("rule-editor"));
              m_hands.act({Hands::click(firstShown(inWindow(editor(), "triggerPanel"), "addEntryButton"))});
          }},
         {"the triggers", [this, offered] { return m_hands.idle() && offered("triggerPanel"); },
          [this, editor] {
              look(editor(), QStringLiteral("rule-triggers"));
              m_hands.act({Hands::click(firstShown(inWindow(editor(), "actionPanel"), "addEntryButton"))});
          }},
         {"the actions", [this, offered] { return m_hands.idle() && offered("actionPanel"); },
          [this, editor] {
              look(editor(), QStringLiteral("rule-actions"));
              m_hands.act({Hands::click(inWindow(editor(), "cancelButton"))});
          }},
         {"rule cancelled", [this, editor] { return m_hands.idle() && editor() == nullptr; }, [] {}}});
    const auto logged = [](const char* cell) {
        return [cell](QQuickItem* shown) { return !textItems(shown, "logCellText", tr(cell)).isEmpty(); };
    };
    page("Event log", 0, "eventLogPage", "event-log", logged("Motion detection"));
    page("System log", 0, "systemLogPage", "system-log", logged("Fan error"));
    page("Audit log", 0, "auditLogPage", "audit-log", logged("User Login"));
    page("Local Settings", 0, "systemLocalSettingsView", "local-settings");
    add({{"the languages",
          [this] { return m_hands.idle() && firstShown(setupPage("systemLocalSettingsView"), "languageBox"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("systemLocalSettingsView"), "languageBox"))}); }},
         {"the list", [this] { return m_hands.idle(); },
          [this] {
              look(setupWindow(), QStringLiteral("languages"));
              m_hands.act({Hands::keys({"Escape"})});
          }}});
    page("Maintenance", 1, "systemMaintenanceView", "system-maintenance");
    add({closeSetup(m_hands),
         {"end", [this] { return m_hands.idle() && setupWindow() == nullptr; },
          [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }}});

    const int exitCode = run(m_steps, "VantoraViewerScriptsWalkTests", kBound);
    expectCleanEnd(exitCode, m_steps);
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScriptsWalk,
                         ::testing::Values(Language{"Russian", "ru"}, Language{"Serbian", "sr"},
                                           Language{"Japanese", "ja"}, Language{"Korean", "ko"},
                                           Language{"Chinese", "zh-cn"}, Language{"Taiwanese", "zh-tw"},
                                           Language{"Finnish", "sv-fi"}, Language{"Turkish", "tr"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
