// The screens with the longest texts, walked in other languages than English on Xvfb under
// openbox by the display's pointer and keyboard: after the shared first steps, each language
// is chosen in turn and the monitoring screen's menus, the bookmark, export and event search
// windows, the record-type filter and the calendar, every page of the setup window, the device
// and channel panes, the device maintenance tabs and the user, group and event rule editors are
// opened. No menu entry is cut, and each stage keeps its screenshot
// (languages-walk-<code>-<stage>.png) for a reader of the language to look at. The languages
// are Polish, Hungarian and Greek, or those VANTORA_WALK_LANGUAGES names ("Czech,Danish").
#include "SetupWalk.h"

#include "LanguageManager.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// An unset and an empty variable are treated alike and give the three defaults. Names are split at
// commas and not trimmed, so a blank after a comma stays part of the name. Both the steps and the
// time limit are worked out from this list, so they agree on the number of languages.
QStringList walkedLanguages() {
    const QString named = qEnvironmentVariable("VANTORA_WALK_LANGUAGES");
    return named.isEmpty() ? QStringList{"Polish", "Hungarian", "Greek"} : named.split(QLatin1Char(','));
}

// The texts below `root` that are shown cut (elided).
QStringList cutTexts(QQuickItem* root) {
    // The root must not be null, as it is dereferenced in the first round.
    QStringList cut;
    QList<QQuickItem*> items{root};
    // A breadth-first walk over a list that grows while it is read: children are appended behind
    // the items still to be looked at. It goes by index because appending can move the list's
    // storage and would invalidate iterators.
    for (int i = 0; i < items.size(); ++i) {
        // Skipping comes before the children are appended, so a hidden or zero-width item drops
        // its whole subtree. Texts of closed panels therefore do not count as cut.
        if (!items[i]->isVisible() || items[i]->width() <= 0) {
            continue;
        }
        items << items[i]->childItems();
        // Items without a `truncated` property yield an invalid variant, which reads as false, so
        // no check of the item's type is needed.
        if (items[i]->property("truncated").toBool()) {
            cut << items[i]->property("text").toString();
        }
    }
    return cut;
}

// A menu is a QObject but not an item itself. Its visual tree hangs from `contentItem`, which is
// what cutTexts can walk.
QQuickItem* popupItem(QObject* menu) {
    return menu ? menu->property("contentItem").value<QQuickItem*>() : nullptr;
}
// A null menu counts as closed, so a step can ask this before the object exists. In Qt Quick
// Controls `opened` becomes true only once the opening transition has ended, so a screenshot taken
// after it does not catch a half-shown menu.
bool opened(QObject* menu) {
    return menu && menu->property("opened").toBool();
}

// A shown entry of one of the selected grid's menus.
QQuickItem* gridMenuEntry(const char* name) {
    // findChild finds the entry by object name whether or not its menu is up, so visibility and
    // size decide. The result is null while the menu is closed, which lets callers use it as the
    // sign that the menu is open.
    QQuickItem* grid = selectedGrid();
    auto* entry = grid ? grid->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return entry && entry->isVisible() && entry->width() > 0 && entry->height() > 0 ? entry : nullptr;
}
QObject* menuOf(QQuickItem* entry) {
    QObject* menu = entry;
    // Climbs the QObject parents, not the visual ones, until it meets a menu. The class is tested
    // by name, which also accepts QML types derived from it. Without such an ancestor the result
    // is null.
    while (menu && !menu->inherits("QQuickMenu")) {
        menu = menu->parent();
    }
    return menu;
}
QObject* tabMenu() {
    // The search starts at the parent of the first shown tab label, so the menu found belongs to
    // that tab. An existing but closed menu is returned as null, so the same call serves to wait
    // for its opening and for its closing.
    QQuickItem* label = firstShown(item("layoutTabStrip"), "tabText");
    QObject* menu = label ? label->parentItem()->findChild<QObject*>(QStringLiteral("tabMenu")) : nullptr;
    return opened(menu) ? menu : nullptr;
}
QObject* resourceMenu() {
    // The object found here is not the menu to examine: it names the one in use through
    // `currentMenu`. That is read only while `opened` is true, so a value left from an earlier
    // opening is not taken for a shown menu.
    QObject* menus = find("resourceContextMenu");
    return menus && menus->property("opened").toBool() ? menus->property("currentMenu").value<QObject*>() : nullptr;
}
QQuickItem* channelRow() {
    QList<QQuickItem*> rows;
    collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        // A row without an `itemType` reads as 0 and is passed over. The first shown row of type 4
        // or 5 wins, and the result is null if there is none.
        const int type = row->property("itemType").toInt();
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5)) {
            return row;
        }
    }
    return nullptr;
}

QQuickItem* timelineEntry(const char* name) {
    QObject* menu = find("timelineContextMenu");
    // The entry is looked up only in an open menu, so a non-null result means it can be clicked
    // now.
    auto* entry = opened(menu) ? menu->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return entry && entry->isVisible() && entry->width() > 0 ? entry : nullptr;
}

// A window or popup: what opens it, its object name and what closes it.
struct Popup {
    // The members point to string literals, so the copies of a Popup that the steps capture stay
    // valid long after the loop that made them.
    const char* opener;
    const char* window;
    const char* closer;
};
// An entry in this table needs a closer: timelineWindow also waits for that item to appear before
// it takes the window as ready.
const Popup kTimelineWindows[] = {{"addBookmark", "bookmarkPopupView", "cancelButton"},
                                  {"exportVideo", "exportVideoPopupView", "cancelButton"},
                                  {"eventSearch", "eventSearchWindow", "eventSearchCloseButton"}};
// A popup without a closer closes by Escape.
const Popup kControllerPopups[] = {{"recordFilterButton", "recordTypeFilterView", nullptr},
                                   {"calendarButton", "calendarControlView", "calendarCloseButton"}};

// The setup tree's page rows, top to bottom (the sections' rows are bold).
QList<QQuickItem*> pageRows() {
    QQuickWindow* setup = setupWindow();
    QList<QQuickItem*> rows;
    // Without a setup window the list is empty, so a step that waits for kPageCount rows keeps
    // waiting.
    if (setup == nullptr) {
        return rows;
    }
    collect(setup->contentItem(), QStringLiteral("setupTreeRowText"), rows);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](QQuickItem* row) {
                                  return !row->isVisible() || row->width() <= 0 ||
                                         row->property("font").value<QFont>().bold();
                              }),
               rows.end());
    // Sorting by the height in the scene makes a row's position in the list equal to its page
    // number, whatever order collect returns. add() relies on this when it clicks row `page` and
    // then expects the page stack to show that same index.
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return rows;
}

// The setup window's pages, in its tree's order (VantoraSetupTree's page numbers).
constexpr int kPageCount = 10;

// Builds the list of steps, each a name, a condition and an action. The lambdas hold `this` and
// look their items up anew when they run, since most of the items do not exist while the list is
// built. The walk must therefore outlive the run of its steps.
class LanguagesWalk {
public:
    // The recorder is kept by reference and must outlive the walk.
    explicit LanguagesWalk(const Vantora::Test::RecorderSimProcess& recorder) : m_recorder(recorder) {}

    std::vector<Step> steps(FirstStepsState& state) {
        std::vector<Step> all = firstSteps(m_recorder, state, QStringLiteral("languages-walk"));
        for (const QString& language : walkedLanguages()) {
            add(all, language);
        }
        // Ends the program after the last language. The button's `clicked` signal is raised
        // directly instead of through the pointer, and only once the setup window is gone.
        all.push_back({"end", [this] { return m_hands.idle() && setupWindow() == nullptr; },
                       [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }});
        return all;
    }

private:
    QString code(const QString& language) const {
        // Cuts the language code out of the translation file's name: everything after the first
        // underscore, then up to the first dot. A name of the form name_pl.qm gives pl, and
        // name_pt_BR.qm gives pt_BR, because the first section runs to the end of the name.
        return Vantora::Viewer::translationFile(languageIndexFromName(language))
            .section(QLatin1Char('_'), 1)
            .section('.', 0, 0);
    }
    // Keeps the window's grab and names its cut texts.
    void keep(QQuickWindow* window, const QString& language, const QString& stage) {
        // A fatal assertion returns from this method only. The calling step goes on with its next
        // statement, but the test is marked as failed.
        ASSERT_NE(window, nullptr) << stage.toStdString();
        save(window,
             QStringLiteral("languages-walk-") + code(language) + QLatin1Char('-') + stage + QStringLiteral(".png"));
        const QStringList cut = cutTexts(window->contentItem());
        // Cut texts found here are only printed and do not fail the test. The check that fails is
        // the one in menu().
        if (!cut.isEmpty()) {
            std::printf("%s %s: cut: %s\n", qPrintable(language), qPrintable(stage), qPrintable(cut.join(" | ")));
        }
    }
    // A menu opened by `open`, kept with no entry cut, closed by Escape.
    void menu(std::vector<Step>& all, const QString& language, const QString& stage, std::function<void()> open,
              std::function<QObject*()> shownMenu) {
        // `shownMenu` must return null until the menu is open and again once it is closed, because
        // the next two steps wait on it in both senses.
        all.push_back({"open a menu", [this] { return m_hands.idle(); }, open});
        all.push_back({"the menu", [this, shownMenu] { return m_hands.idle() && shownMenu(); },
                       [this, language, stage, shownMenu] {
                           // The menu is checked and the screenshot taken before Escape is sent.
                           // Once closed, its items would be invisible, cutTexts would skip them
                           // and the check would pass without having looked at anything.
                           QObject* menu = shownMenu();
                           const QStringList cut = cutTexts(popupItem(menu));
                           EXPECT_TRUE(cut.isEmpty()) << language.toStdString() << " " << stage.toStdString() << ": "
                                                      << cut.join(", ").toStdString();
                           keep(mainWindow(), language, stage);
                           m_hands.act({Hands::keys({"Escape"})});
                       }});
        // The empty action makes this step a pure wait: the next stage cannot click while the menu
        // is still up.
        all.push_back({"menu closed", [this, shownMenu] { return m_hands.idle() && !shownMenu(); }, [] {}});
    }
    // A window opened by clicking `button`, kept, closed by its cancel button.
    void dialog(std::vector<Step>& all, const QString& language, const char* page, const char* button, const char* name,
                const char* ready) {
        // The button is sought within the named page, since object names repeat: both the user
        // list and the user group page have an `addButton`.
        all.push_back({"open the dialog",
                       [this, page, button] { return m_hands.idle() && firstShown(setupPage(page), button); },
                       [this, page, button] { m_hands.act({Hands::click(firstShown(setupPage(page), button))}); }});
        // `ready` names an item that must be found in the window before it is kept, so the
        // screenshot is not taken of a window without its content.
        all.push_back({"the dialog", [this, name, ready] { return m_hands.idle() && inWindow(window(name), ready); },
                       [this, language, name] {
                           // The window's object name doubles as the stage in the screenshot's
                           // file name.
                           keep(window(name), language, QString::fromLatin1(name));
                           m_hands.act({Hands::click(inWindow(window(name), "cancelButton"))});
                       }});
        all.push_back({"dialog closed", [this, name] { return m_hands.idle() && window(name) == nullptr; }, [] {}});
    }

    // A window the timeline's menu opens by its entry, kept and closed by its close button.
    void timelineWindow(std::vector<Step>& all, const QString& language, const Popup& popup) {
        // The reference names the member, so the lambdas that capture it remain usable after this
        // method has returned, for as long as the walk lives.
        Hands& hands = m_hands;
        all.push_back({"open the timeline menu",
                       [&hands] { return hands.idle() && !opened(find("timelineContextMenu")); },
                       [&hands] {
                           // The first command brings the pointer to the timeline. The second
                           // gives no position and so presses the right button where the pointer
                           // stands, which makes their order matter.
                           hands.act({Hands::click(item("timelineControlView")), QStringList{"click", "3"}});
                       }});
        all.push_back({"choose the entry", [&hands, popup] { return hands.idle() && timelineEntry(popup.opener); },
                       [&hands, popup] { hands.act({Hands::click(timelineEntry(popup.opener))}); }});
        // Waiting for the closer instead of the bare window ensures that the item clicked next
        // exists.
        all.push_back({"the window",
                       [&hands, popup] { return hands.idle() && inWindow(window(popup.window), popup.closer); },
                       [this, language, popup] {
                           keep(window(popup.window), language, QString::fromLatin1(popup.window));
                           m_hands.act({Hands::click(inWindow(window(popup.window), popup.closer))});
                       }});
        all.push_back(
            {"window closed", [&hands, popup] { return hands.idle() && window(popup.window) == nullptr; }, [] {}});
    }

    // Appends one language's whole round. Each stage closes what it opened, and the round ends
    // with the setup window closed, which the next language's first step waits for.
    void add(std::vector<Step>& all, const QString& language) {
        Hands& hands = m_hands;
        all.push_back(
            {"choose the language", [&hands] { return hands.idle() && setupWindow() == nullptr; },
             [language] {
                 // The manager is reached through the QML context of the main window's content,
                 // where it is known as `languageManager`. The language is set on it as a
                 // property, without any pointer or key input.
                 QObject* manager =
                     qmlContext(mainWindow()->contentItem())->contextProperty("languageManager").value<QObject*>();
                 ASSERT_NE(manager, nullptr);
                 const int index = languageIndexFromName(language);
                 // Index 1 is treated as the answer for a name that is not known. The assertion
                 // leaves the action before the language is set, so a misspelt name fails the test
                 // instead of passing as a walked language.
                 ASSERT_NE(index, 1) << language.toStdString() << " is no language of the program";
                 manager->setProperty("language", index);
             }});
        all.push_back({"monitoring", [&hands] { return hands.idle(); },
                       [this, language] { keep(mainWindow(), language, QStringLiteral("monitoring")); }});
        menu(
            all, language, QStringLiteral("video-menu"),
            [&hands] {
                hands.act({Hands::click(gridTiles(selectedGrid()).first()), QStringList{"click", "3"}});
            },
            [] { return gridMenuEntry("ptzPreset") ? menuOf(gridMenuEntry("ptzPreset")) : nullptr; });
        // The tab label is clicked at its centre, and tabMenu() looks for the menu from that same
        // first shown label.
        menu(
            all, language, QStringLiteral("tab-menu"),
            [&hands] {
                QQuickItem* tab = firstShown(item("layoutTabStrip"), "tabText");
                hands.act({Hands::click(centreOf(tab)), QStringList{"click", "3"}});
            },
            [] { return tabMenu(); });
        menu(
            all, language, QStringLiteral("timeline-menu"),
            [&hands] {
                hands.act({Hands::click(item("timelineControlView")), QStringList{"click", "3"}});
            },
            [] { return opened(find("timelineContextMenu")) ? find("timelineContextMenu") : nullptr; });
        for (const Popup& popup : kTimelineWindows) {
            timelineWindow(all, language, popup);
        }
        for (const Popup& popup : kControllerPopups) {
            all.push_back({"open the popup", [&hands, popup] { return hands.idle() && shown(popup.opener); },
                           [&hands, popup] { hands.act({Hands::click(item(popup.opener))}); }});
            all.push_back({"the popup", [&hands, popup] { return hands.idle() && opened(find(popup.window)); },
                           [this, language, popup] {
                               keep(mainWindow(), language, QString::fromLatin1(popup.window));
                               // With a closer the popup is closed by clicking it. The record-type
                               // filter has a null closer and gets Escape.
                               m_hands.act({popup.closer ? Hands::click(item(popup.closer)) : Hands::keys({"Escape"})});
                           }});
            all.push_back(
                {"popup closed", [&hands, popup] { return hands.idle() && !opened(find(popup.window)); }, [] {}});
        }
        menu(
            all, language, QStringLiteral("channel-menu"),
            [&hands] {
                hands.act({Hands::click(channelRow()), QStringList{"click", "3"}});
            },
            [] { return resourceMenu(); });
        menu(
            all, language, QStringLiteral("register-menu"),
            [&hands] { hands.act({Hands::click(item("registerButton"))}); },
            [] { return opened(find("registerMenu")) ? find("registerMenu") : nullptr; });
        menu(
            all, language, QStringLiteral("user-menu"), [&hands] { hands.act({Hands::click(item("userButton"))}); },
            [] { return opened(find("userMenu")) ? find("userMenu") : nullptr; });

        all.push_back({"open the setup window", [&hands] { return hands.idle() && shown("setupButton"); },
                       [&hands] { hands.act({Hands::click(item("setupButton"))}); }});
        for (int page = 0; page < kPageCount; ++page) {
            // Exactly ten page rows must be shown before a click. With fewer, `at(page)` could run
            // past the end or the positions would no longer match the page numbers.
            all.push_back({"choose the page", [&hands] { return hands.idle() && pageRows().size() == kPageCount; },
                           [&hands, page] { hands.act({Hands::click(pageRows().at(page))}); }});
            all.push_back(
                {"the page",
                 [&hands, page] {
                     // The click is confirmed by the page stack, not by the tree: after row 3 is
                     // clicked, `currentIndex` must read 3 before the page is kept.
                     QObject* stack = setupWindow() ? setupWindow()->findChild<QObject*>("setupPageStack") : nullptr;
                     return hands.idle() && stack && stack->property("currentIndex").toInt() == page;
                 },
                 [this, language, page] { keep(setupWindow(), language, QStringLiteral("page%1").arg(page)); }});
            // The extra steps for a page are appended right after its screenshot, so they run
            // while that page is still the one shown.
            if (page == 0) {
                devicePanes(all, language);
            } else if (page == 1) {
                // Tab 0 is not clicked; the tabs 1 to 3 are, after the page itself has been kept
                // as page1.
                for (int tab = 1; tab < 4; ++tab) {
                    // The name is built at run time, so the lambdas capture the byte array by
                    // value. The pointer from `constData()` is taken from their own copy.
                    const QByteArray button = "maintenanceTabButton" + QByteArray::number(tab);
                    all.push_back({"choose the tab",
                                   [&hands, button] { return hands.idle() && inSetup(button.constData()); },
                                   [&hands, button] { hands.act({Hands::click(inSetup(button.constData()))}); }});
                    all.push_back({"the tab", [&hands] { return hands.idle(); },
                                   [this, language, tab] {
                                       keep(setupWindow(), language, QStringLiteral("maintenance-tab%1").arg(tab));
                                   }});
                }
            } else if (page == 2) {
                dialog(all, language, "userListPage", "addButton", "addUserView", "idBox");
            } else if (page == 3) {
                dialog(all, language, "userGroupPage", "addButton", "addUserGroupView", "cancelButton");
            } else if (page == 4) {
                ruleEditor(all, language);
            }
        }
        all.push_back(closeSetup(hands));
    }

    void devicePanes(std::vector<Step>& all, const QString& language) {
        Hands& hands = m_hands;
        // Finds the first shown row of the asked kind. Both kinds begin with SIM-NVR, and only the
        // recorder's row ends with the loopback address in brackets. Comparing that test with
        // `recorder` picks the row with the address for true and one without it for false.
        const auto row = [](bool recorder) {
            QList<QQuickItem*> rows;
            collect(firstShown(setupPage("deviceListPage"), "deviceListTree"), QStringLiteral("rowText"), rows);
            for (QQuickItem* shown : rows) {
                const QString text = shown->property("text").toString();
                if (shown->isVisible() && text.startsWith(QLatin1String("SIM-NVR")) &&
                    text.endsWith(QLatin1String("(127.0.0.1)")) == recorder) {
                    return shown;
                }
            }
            // The cast gives both returns the same type, which a lambda with a deduced return type
            // requires; a bare nullptr would not compile.
            return static_cast<QQuickItem*>(nullptr);
        };
        for (const bool recorder : {true, false}) {
            const char* pane = recorder ? "devicePane" : "channelPane";
            all.push_back({"choose the row", [&hands, row, recorder] { return hands.idle() && row(recorder); },
                           [&hands, row, recorder] { hands.act({Hands::click(row(recorder))}); }});
            all.push_back({"its pane",
                           [&hands, pane] { return hands.idle() && firstShown(setupPage("deviceListPage"), pane); },
                           [this, language, pane] { keep(setupWindow(), language, QString::fromLatin1(pane)); }});
        }
    }

    void ruleEditor(std::vector<Step>& all, const QString& language) {
        Hands& hands = m_hands;
        // The editor window is looked up on each call, because it does not exist yet when these
        // steps are built.
        const auto panel = [](const char* name) { return inWindow(window("eventRuleEditor"), name); };
        all.push_back(
            {"add a rule",
             [&hands] { return hands.idle() && firstShown(setupPage("eventRulesPage"), "addRuleButton"); },
             [&hands] { hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "addRuleButton"))}); }});
        // Both panels name their button `addEntryButton` and their list `addList`, so each lookup
        // is limited to the panel at hand.
        for (const char* name : {"triggerPanel", "actionPanel"}) {
            all.push_back(
                {"add an entry",
                 [&hands, panel, name] { return hands.idle() && firstShown(panel(name), "addEntryButton"); },
                 [&hands, panel, name] { hands.act({Hands::click(firstShown(panel(name), "addEntryButton"))}); }});
            all.push_back({"the entries offered",
                           [&hands, panel, name] { return hands.idle() && firstShown(panel(name), "addList"); },
                           [this, language, name] {
                               keep(window("eventRuleEditor"), language, QStringLiteral("rule-") + QLatin1String(name));
                               m_hands.act({Hands::keys({"Escape"})});
                           }});
        }
        all.push_back({"close the editor", [&hands] { return hands.idle(); },
                       [&hands] { hands.act({Hands::click(inWindow(window("eventRuleEditor"), "cancelButton"))}); }});
        all.push_back(
            {"editor closed", [&hands] { return hands.idle() && window("eventRuleEditor") == nullptr; }, [] {}});
    }

    const Vantora::Test::RecorderSimProcess& m_recorder;
    // The conditions written in this class all ask whether these hands are idle, so the input of
    // one step has been carried out before the next step acts.
    Hands m_hands;
};

TEST(LanguagesWalk, MenusSetupPagesAndEditorsInOtherLanguages) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    // The state is handed to the first steps by reference, so it is declared before them and lives
    // through the run.
    FirstStepsState state;
    LanguagesWalk walk(recorder);
    // This only builds the list; nothing is clicked until run() works through it.
    std::vector<Step> steps = walk.steps(state);
    // The limit grows with the languages: the three defaults give 120 + 100 * 3 = 420 seconds, two
    // named ones 320.
    const auto bound = std::chrono::seconds(120 + 100 * walkedLanguages().size());
    const int exitCode = run(steps, "VantoraViewerLanguagesWalkTests", bound);
    expectCleanEnd(exitCode, steps);
}

} // namespace
