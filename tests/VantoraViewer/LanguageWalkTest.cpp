// A French operator's day, walked in the program's own start-up on Xvfb under openbox with the
// display's pointer and keyboard: the licence, the first password, the login, the monitoring
// screen with its menus (layout, tile, tab, user, trees, timeline), the event and bookmark
// panels with their filters, the export dialog, and the setup window's pages with their
// dialogs. Every screen is looked over as the operator reads it: no text is cut, and no text
// shows in English where French has its own wording. Screenshots: language-walk-<stage>.png.
#include "SetupWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"
#include "TsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr auto kBound = std::chrono::seconds(540);

// What the French operator reads for a source text of the program.
QString french(const char* source, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("VantoraLinguist", source, disambiguation);
}

// The wordings of a language file, every plural form of a count among them.
QSet<QString> wordings(const char* code) {
    QSet<QString> found;
    QFile file(QStringLiteral(VANTORA_SOURCE_DIR "/VantoraLanguage/lang_") + QLatin1String(code) +
               QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            found.insert(readTsText(xml));
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString text = readTsText(xml);
            if (!text.trimmed().isEmpty()) {
                found.insert(text);
            }
        }
    }
    return found;
}

// English wordings that French words otherwise: one of them on a French screen is left over.
const QSet<QString>& englishOnly() {
    static const QSet<QString> words = [] {
        QSet<QString> english = wordings("en");
        english.subtract(wordings("fr"));
        return english;
    }();
    return words;
}

// Whether a point of the item's is inside every ancestor that clips it and inside the window.
bool onScreen(QQuickItem* item) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF seen = QRectF(QPointF(0, 0), item->window()->size());
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip()) {
            seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        }
    }
    return seen.intersects(box);
}

QString nameOf(QQuickItem* item) {
    QStringList names;
    for (QQuickItem* up = item; up != nullptr && names.size() < 3; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            names << up->objectName();
        }
    }
    return names.join(QLatin1Char('<'));
}

// The date strip's segments are as wide as their share of the visible time, so the ones at
// its ends come and go with the clock and are cut with an ellipsis by design.
bool inDateStrip(QQuickItem* item) {
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up->objectName() == QLatin1String("dateAreaView")) {
            return true;
        }
    }
    return false;
}

bool inDescriptionCell(QQuickItem* item) {
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up->objectName() == QLatin1String("logCell")) {
            return up->property("leftAligned").toBool();
        }
    }
    return false;
}

// The faults a French operator sees in the window: texts cut short and English left over.
QStringList faultsIn(QQuickWindow* window) {
    QStringList faults;
    QList<QQuickItem*> items{window->contentItem()};
    for (int i = 0; i < items.size(); ++i) {
        QQuickItem* item = items[i];
        if (!item->isVisible() || item->opacity() <= 0.0) {
            continue;
        }
        items << item->childItems();
        if (!item->inherits("QQuickText") || item->width() <= 0 || item->height() <= 0 || !onScreen(item)) {
            continue;
        }
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty()) {
            continue;
        }
        // A description cell of the log tables is elided at the right by design.
        if (item->property("truncated").toBool() && !inDescriptionCell(item) && !inDateStrip(item)) {
            faults << QStringLiteral("cut: \"%1\" (%2, %3x%4 of %5x%6 pixels)")
                          .arg(text, nameOf(item))
                          .arg(item->width())
                          .arg(item->height())
                          .arg(item->implicitWidth())
                          .arg(item->implicitHeight());
        }
        if (englishOnly().contains(text)) {
            faults << QStringLiteral("English: \"%1\" (%2)").arg(text, nameOf(item));
        }
    }
    return faults;
}

// Keeps the window's picture and checks what it shows.
void look(QQuickWindow* window, const char* stage) {
    ASSERT_NE(window, nullptr) << stage;
    save(window, QStringLiteral("language-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
    const QStringList faults = faultsIn(window);
    EXPECT_TRUE(faults.isEmpty()) << stage << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The program starts in French: its settings name the language before the first start.
void chooseFrench() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile settings(data + QStringLiteral("/viewer_settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\nLanguage=French\n");
}

QQuickItem* shownItem(QQuickItem* root, const char* name) {
    return root ? firstShown(root, name) : nullptr;
}

// A shown menu entry of that object name anywhere in the main window (the popups' layer).
QQuickItem* menuEntry(const char* name) {
    QQuickWindow* main = mainWindow();
    return main ? firstShown(main->contentItem(), name) : nullptr;
}

QQuickItem* treeRowOfType(const char* tree, int type) {
    QList<QQuickItem*> rows;
    collect(qobject_cast<QQuickItem*>(find(tree)), QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->width() > 0 && row->property("itemType").toInt() == type) {
            return row;
        }
    }
    return nullptr;
}

// The camera rows the resource tree shows, top to bottom.
QList<QQuickItem*> cameraRows() {
    QList<QQuickItem*> rows;
    collect(qobject_cast<QQuickItem*>(find("resourceView")), QStringLiteral("resourceItem"), rows);
    QList<QQuickItem*> cameras;
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->width() > 0 && row->property("itemType").toInt() == 4) {
            cameras << row;
        }
    }
    std::sort(cameras.begin(), cameras.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return cameras;
}

// The recorder's row of the device list's tree.
QQuickItem* recorderRow() {
    QList<QQuickItem*> rows;
    QQuickItem* tree = shownItem(setupPage("deviceListPage"), "deviceListTree");
    if (tree == nullptr) {
        return nullptr;
    }
    collect(tree, QStringLiteral("rowText"), rows);
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->property("text").toString().endsWith(QLatin1String("(127.0.0.1)"))) {
            return row;
        }
    }
    return nullptr;
}

// The texts of the shown items below `root`, top to bottom.
QStringList shownTexts(QQuickItem* root) {
    QStringList texts;
    QList<QQuickItem*> items{root};
    for (int i = 0; root && i < items.size(); ++i) {
        if (!items[i]->isVisible()) {
            continue;
        }
        items << items[i]->childItems();
        if (items[i]->inherits("QQuickText")) {
            texts << items[i]->property("text").toString();
        }
    }
    return texts;
}

// The steps that open a menu with the pointer at `where`, wait for `entry`, look at it and
// close it with Escape.
std::vector<Step> menuSteps(Hands& hands, const char* stage, std::function<QPoint()> where, const char* entry,
                            std::function<void()> check = {}) {
    return {
        {stage, [&hands, where] { return hands.idle() && !where().isNull(); },
         [&hands, where] {
             const QPoint at = where();
             hands.act({{"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3",
                         "sleep", "0.3"}});
         }},
        {"menu shown", [&hands, entry] { return hands.idle() && menuEntry(entry) != nullptr; },
         [&hands, stage, check] {
             look(mainWindow(), stage);
             if (check) {
                 check();
             }
             hands.act({Hands::keys({"Escape"})});
         }},
        {"menu closed", [&hands, entry] { return hands.idle() && menuEntry(entry) == nullptr; }, [] {}},
    };
}

// Opens the setup page from its tree row, read in French once the program has installed the
// language, and looks at it.
std::vector<Step> setupPageSteps(Hands& hands, const char* row, int nth, const char* page, const char* stage) {
    return {
        {"open the setup window", [&hands] { return hands.idle() && shown("setupButton"); },
         [&hands] {
             if (setupWindow() == nullptr) {
                 hands.act({Hands::click(item("setupButton"))});
             }
         }},
        {"choose the page", [&hands, row, nth] { return hands.idle() && setupTreeRow(french(row), nth) != nullptr; },
         [&hands, row, nth] { hands.act({Hands::click(setupTreeRow(french(row), nth))}); }},
        {stage, [&hands, page] { return hands.idle() && setupPage(page) != nullptr; },
         [stage] { look(setupWindow(), stage); }},
    };
}

// The setup window brought to its smallest size as the window manager takes it, looked at, and
// given back the size it had.
std::vector<Step> smallestWindowSteps(Hands& hands, const char* stage) {
    auto before = std::make_shared<QSize>();
    auto settled = std::make_shared<std::chrono::steady_clock::time_point>();
    const auto windowSize = [](QSize size) {
        return Hands::Line{QStringLiteral("windowsize"), QString::number(setupWindow()->winId()),
                           QString::number(size.width()), QString::number(size.height())};
    };
    return {
        {"the smallest window", [&hands] { return hands.idle() && setupWindow() != nullptr; },
         [&hands, before, windowSize] {
             *before = setupWindow()->size();
             hands.act({windowSize(setupWindow()->minimumSize())});
         }},
        // The tables fit their columns a frame after the size: looked at once it has held a while.
        {stage,
         [&hands, settled] {
             if (!hands.idle() || setupWindow()->size() != setupWindow()->minimumSize()) {
                 return false;
             }
             if (*settled == std::chrono::steady_clock::time_point{}) {
                 *settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
             }
             return std::chrono::steady_clock::now() >= *settled;
         },
         [&hands, before, stage, windowSize] {
             look(setupWindow(), stage);
             hands.act({windowSize(*before)});
         }},
        {"the window as it was", [&hands, before] { return hands.idle() && setupWindow()->size() == *before; }, [] {}},
    };
}

// Opens a dialog from a button of the setup page, looks at it and cancels it.
std::vector<Step> dialogSteps(Hands& hands, const char* page, const char* button, const char* dialog, const char* ready,
                              const char* stage) {
    return {
        {"open the dialog", [&hands, page, button] { return hands.idle() && shownItem(setupPage(page), button); },
         [&hands, page, button] { hands.act({Hands::click(shownItem(setupPage(page), button))}); }},
        {stage, [&hands, dialog, ready] { return hands.idle() && inWindow(window(dialog), ready); },
         [&hands, dialog, stage] {
             look(window(dialog), stage);
             hands.act({Hands::click(inWindow(window(dialog), "cancelButton"))});
         }},
        {"dialog closed", [&hands, dialog] { return hands.idle() && window(dialog) == nullptr; }, [] {}},
    };
}

// The walk of one part of the day: the recorder simulator, the program in French and the hands.
class LanguageWalk : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        ASSERT_NO_FATAL_FAILURE(chooseFrench());
        std::string error;
        ASSERT_TRUE(Setup::StartRecorder(m_recorder, m_dir, Setup::Options{}, error)) << error;
    }
    void add(const std::vector<Step>& more) { m_steps.insert(m_steps.end(), more.begin(), more.end()); }
    void walk() {
        // A walk that stops short keeps what its windows showed just before its bound.
        m_steps.insert(m_steps.begin(), Step{"watch", [] { return true; },
                                             [] {
                                                 QTimer::singleShot(kBound - std::chrono::seconds(5), qApp, [] {
                                                     for (QWindow* shown : QGuiApplication::topLevelWindows()) {
                                                         if (auto* quick = qobject_cast<QQuickWindow*>(shown);
                                                             quick && quick->isExposed()) {
                                                             save(quick, QStringLiteral("language-walk-stuck-") +
                                                                             quick->objectName() +
                                                                             QStringLiteral(".png"));
                                                         }
                                                     }
                                                 });
                                             }});
        const int exitCode = run(m_steps, "VantoraViewerLanguageWalkTests", kBound);
        expectCleanEnd(exitCode, m_steps);
    }

    Vantora::Test::RecorderSimProcess m_recorder;
    Vantora::Test::TempDir m_dir;
    FirstStepsState m_state;
    Hands m_hands;
    std::vector<Step> m_steps;
};

// The first screens, the monitoring screen's menus, the event and bookmark panels and the
// export dialog.
TEST_F(LanguageWalk, TheMonitoringScreenItsMenusPanelsAndExportReadInFrenchUncut) {
    Hands& hands = m_hands;
    FirstStepsState& state = m_state;
    Vantora::Test::RecorderSimProcess& recorder = m_recorder;
    std::vector<Step>& steps = m_steps;
    steps = firstSteps(recorder, state, QStringLiteral("language-walk"));
    // The first screens are looked at before their steps go on.
    for (Step& step : steps) {
        const std::string name = step.name;
        if (name == "licence" || name == "first-run" || name == "login") {
            step.act = [act = step.act, stage = step.name] {
                look(mainWindow(), stage);
                act();
            };
        }
    }
    // The grid is empty until the channel is dragged in: its menu is the layout's.
    const auto dragged = std::find_if(steps.begin(), steps.end(),
                                      [](const Step& s) { return std::string(s.name) == "channel in the tree"; });
    const auto gridCentre = [] {
        QQuickItem* grid = selectedGrid();
        return grid && window("setupWindow") == nullptr ? centreOf(grid) : QPoint();
    };
    const std::vector<Step> layoutMenu = menuSteps(hands, "layout-menu", gridCentre, "autoFit");
    steps.insert(dragged, layoutMenu.begin(), layoutMenu.end());

    // Recorder events for the panel and the logs: a motion and a fan error.
    add({{"events of the recorder", [] { return true; },
          [&recorder] {
              ASSERT_TRUE(recorder.PushEvent("MotionDetection", 1, true));
              ASSERT_TRUE(recorder.PushEvent("SystemEvent.FanError", 1, true));
          }}});
    const auto tileCentre = [&state] { return state.tile ? centreOf(state.tile) : QPoint(); };
    add(menuSteps(hands, "video-menu", tileCentre, "cameraSetting"));
    add(menuSteps(
        hands, "tab-menu", [] { return centreOf(firstShown(item("layoutTabStrip"), "tabText")); }, "saveLayoutEntry"));
    add(menuSteps(
        hands, "resource-root-menu", [] { return centreOf(treeRowOfType("resourceView", 1)); }, "addGroupEntry"));
    add(menuSteps(
        hands, "camera-menu", [] { return centreOf(treeRowOfType("resourceView", 4)); }, "eventSearchEntry"));
    // Two cameras, the second taken with Ctrl: the menu of the selection groups them.
    add({{"two cameras", [&hands] { return hands.idle() && cameraRows().size() >= 2; },
          [&hands] {
              const QPoint first = centreOf(cameraRows()[0]);
              const QPoint second = centreOf(cameraRows()[1]);
              hands.act({Hands::click(first),
                         {"keydown", "ctrl"},
                         Hands::click(second),
                         {"keyup", "ctrl"},
                         {"mousemove", QString::number(second.x()), QString::number(second.y()), "click", "3", "sleep",
                          "0.3"}});
          }},
         {"selection menu", [&hands] { return hands.idle() && menuEntry("newGroupWithSelectionEntry"); },
          [&hands] {
              look(mainWindow(), "selection-menu");
              // The verb of the menu, not the user editor's field "Groupe".
              EXPECT_EQ(menuEntry("newGroupWithSelectionEntry")->property("text").toString(),
                        QStringLiteral("Grouper"));
              EXPECT_EQ(french("Group"), QStringLiteral("Groupe"));
              hands.act({Hands::keys({"Escape"})});
          }},
         {"selection menu closed", [&hands] { return hands.idle() && !menuEntry("newGroupWithSelectionEntry"); },
          [] {}}});
    add(menuSteps(
        hands, "layout-tree-menu", [] { return centreOf(treeRowOfType("layoutView", 6)); }, "newLayoutEntry"));
    add({
        {"user menu", [&hands] { return hands.idle() && shown("userButton"); },
         [&hands] { hands.act({Hands::click(item("userButton"))}); }},
        {"user menu shown", [&hands] { return hands.idle() && menuEntry("logoutMenuItem"); },
         [&hands] {
             look(mainWindow(), "user-menu");
             EXPECT_EQ(menuEntry("logoutMenuItem")->property("text").toString(), QStringLiteral("Déconnexion (admin)"));
             hands.act({Hands::keys({"Escape"})});
         }},
        // The event panel and its type filter.
        {"events", [&hands] { return hands.idle() && !menuEntry("logoutMenuItem"); },
         [] { find("rightPanelView")->setProperty("currentTab", 0); }},
        {"event panel", [&hands] { return hands.idle() && shown("eventTypeFilterButton"); },
         [&hands] {
             look(mainWindow(), "event-panel");
             hands.act({Hands::click(item("eventTypeFilterButton"))});
         }},
        {"event types", [&hands] { return hands.idle() && shown("eventTypeTree"); },
         [&hands] {
             look(mainWindow(), "event-types");
             hands.act({Hands::keys({"Escape"})});
         }},
        {"bookmarks", [&hands] { return hands.idle() && !shown("eventTypeTree"); },
         [] { find("rightPanelView")->setProperty("currentTab", 1); }},
        {"bookmark panel", [&hands] { return hands.idle() && shown("bookmarkTimeFilterButton"); },
         [&hands] {
             look(mainWindow(), "bookmark-panel");
             hands.act({Hands::click(item("bookmarkTimeFilterButton"))});
         }},
        {"bookmark times", [&hands] { return hands.idle() && menuEntry("timeFilterItem2"); },
         [&hands] {
             look(mainWindow(), "bookmark-times");
             EXPECT_EQ(menuEntry("timeFilterItem2")->property("text").toString(), QStringLiteral("7 derniers jours"));
             EXPECT_EQ(menuEntry("timeFilterItem3")->property("text").toString(), QStringLiteral("30 derniers jours"));
             hands.act({Hands::keys({"Escape"})});
         }},
        // The timeline's menu and the export dialog.
        {"timeline", [&hands] { return hands.idle() && !menuEntry("timeFilterItem2") && timeline() != nullptr; },
         [&hands] {
             const QPoint at = centreOf(timeline());
             hands.act({{"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"}});
         }},
        {"timeline menu", [&hands] { return hands.idle() && timelineEntry("exportVideo"); },
         [&hands] {
             look(mainWindow(), "timeline-menu");
             hands.act({Hands::click(timelineEntry("exportVideo"))});
         }},
        {"export dialog", [&hands] { return hands.idle() && exportPopupItem("cancelButton"); },
         [&hands] {
             look(exportPopup(), "export-dialog");
             hands.act({Hands::click(exportPopupItem("cancelButton"))});
         }},
        {"export closed", [&hands] { return hands.idle() && exportPopup() == nullptr; }, [] {}},
    });

    add({{"end", [&hands] { return hands.idle() && exportPopup() == nullptr; },
          [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }}});
    walk();
}

// The setup window's pages and their dialogs.
TEST_F(LanguageWalk, TheSetupPagesAndTheirDialogsReadInFrenchUncut) {
    Hands& hands = m_hands;
    m_steps = setupPrefix(m_recorder, m_state, QStringLiteral("language-walk-setup"));
    add({{"a fan error", [] { return true; },
          [this] { ASSERT_TRUE(m_recorder.PushEvent("SystemEvent.FanError", 1, true)); }}});
    add(setupPageSteps(hands, "Device List", 0, "deviceListPage", "device-list"));
    add({
        {"the recorder", [&hands] { return hands.idle() && recorderRow() != nullptr; },
         [&hands] { hands.act({Hands::click(recorderRow())}); }},
        {"device pane", [&hands] { return hands.idle() && inSetup("deviceModelText"); },
         [] { look(setupWindow(), "device-pane"); }},
        {"add device", [&hands] { return hands.idle() && shownItem(setupPage("deviceListPage"), "addButton"); },
         [&hands] { hands.act({Hands::click(shownItem(setupPage("deviceListPage"), "addButton"))}); }},
        {"automatic", [&hands] { return hands.idle() && inWindow(window("deviceRegisterView"), "autoDiscoveryPage"); },
         [&hands] {
             look(window("deviceRegisterView"), "add-device");
             hands.act({Hands::click(inWindow(window("deviceRegisterView"), "manualTabButton"))});
         }},
        {"by address",
         [&hands] { return hands.idle() && inWindow(window("deviceRegisterView"), "manualDiscoveryPage"); },
         [&hands] {
             look(window("deviceRegisterView"), "add-device-manual");
             hands.act({Hands::click(inWindow(window("deviceRegisterView"), "cancelButton"))});
         }},
        {"add device closed", [&hands] { return hands.idle() && window("deviceRegisterView") == nullptr; }, [] {}},
    });
    add(setupPageSteps(hands, "User List", 0, "userListPage", "users"));
    add(dialogSteps(hands, "userListPage", "addButton", "addUserView", "idBox", "add-user"));
    add(setupPageSteps(hands, "User group", 0, "userGroupPage", "user-groups"));
    add(dialogSteps(hands, "userGroupPage", "addButton", "addUserGroupView", "groupNameBox", "add-user-group"));
    add(setupPageSteps(hands, "EventRules", 0, "eventRulesPage", "event-rules"));
    add(smallestWindowSteps(hands, "event-rules-smallest"));
    const auto editor = [] { return window("eventRuleEditor"); };
    const auto actions = [editor] { return inWindow(editor(), "actionPanel"); };
    add({
        {"add a rule", [&hands] { return hands.idle() && shownItem(setupPage("eventRulesPage"), "addRuleButton"); },
         [&hands] { hands.act({Hands::click(shownItem(setupPage("eventRulesPage"), "addRuleButton"))}); }},
        {"the editor", [&hands, actions] { return hands.idle() && shownItem(actions(), "addEntryButton"); },
         [&hands, editor, actions] {
             look(editor(), "rule-editor");
             hands.act({Hands::click(shownItem(actions(), "addEntryButton"))});
         }},
        {"the actions offered", [&hands, actions] { return hands.idle() && shownItem(actions(), "addList"); },
         [&hands, editor, actions] {
             look(editor(), "rule-actions");
             const QStringList texts = shownTexts(shownItem(actions(), "addList"));
             ASSERT_FALSE(texts.isEmpty());
             EXPECT_EQ(texts.first(), QStringLiteral("Sélectionnez une action"));
             hands.act({Hands::click(inWindow(editor(), "cancelButton"))});
         }},
        {"editor closed", [&hands, editor] { return hands.idle() && editor() == nullptr; }, [] {}},
    });
    add(setupPageSteps(hands, "Event log", 0, "eventLogPage", "event-log"));
    add(smallestWindowSteps(hands, "event-log-smallest"));
    add(setupPageSteps(hands, "System log", 0, "systemLogPage", "system-log"));
    add(smallestWindowSteps(hands, "system-log-smallest"));
    add({
        {"the type filter", [&hands] { return hands.idle() && shownItem(setupPage("systemLogPage"), "headerFilter2"); },
         [&hands] { hands.act({Hands::click(shownItem(setupPage("systemLogPage"), "headerFilter2"))}); }},
        {"log types", [&hands] { return hands.idle() && inSetup("logTypeFilterTree"); },
         [&hands] {
             look(setupWindow(), "system-log-types");
             const QStringList rows = shownTexts(inSetup("logTypeFilterTree"));
             EXPECT_TRUE(rows.contains(QStringLiteral("Erreur de ventilateur"))) << rows.join(", ").toStdString();
             hands.act({Hands::keys({"Escape"})});
         }},
        {"log types closed", [&hands] { return hands.idle() && !inSetup("logTypeFilterTree"); }, [] {}},
    });
    add(setupPageSteps(hands, "Audit log", 0, "auditLogPage", "audit-log"));
    add(smallestWindowSteps(hands, "audit-log-smallest"));
    add(setupPageSteps(hands, "Maintenance", 0, "deviceMaintenancePage", "device-maintenance"));
    add(setupPageSteps(hands, "Maintenance", 1, "systemMaintenanceView", "system-maintenance"));
    add(setupPageSteps(hands, "Local Settings", 0, "systemLocalSettingsView", "local-settings"));
    add({closeSetup(hands),
         {"end", [&hands] { return hands.idle() && setupWindow() == nullptr; },
          [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }}});
    walk();
}

} // namespace
