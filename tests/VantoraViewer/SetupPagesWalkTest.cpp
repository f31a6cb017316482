// What the setup window's rule, user and log pages show and keep, walked in the program's own
// start-up on Xvfb under openbox, with no platform theme, by the display's pointer and
// keyboard (xdotool): the selection trees' tick boxes and bands, the rule's delete question and
// its "use" switch in French and German, the owner edited by another administrator, the log
// pages' event-type icons and description search, and an alarm-input rule on a device whose id
// holds "_", planted in the database before the start. Each test checks what the service stored
// (management.sqlite read by Debian's sqlite3) and keeps its screenshots
// (setup-pages-<walk>-<stage>.png); any Qt or QML warning fails the walk.
#include "SetupWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "DeviceRecords.h"
#include "ICoreService.h"
#include "ServiceRequests.h"
#include "database/SecretCipher.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QQmlContext>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// The use-switch walk writes these two numbers to the languageManager object's "language"
// property, so they have to keep step with the order in which that object numbers its languages. A
// shifted index would load another language, and the walk would then compare the switch with that
// language's words instead.
constexpr int kFrench = 8; // LanguageManager's indices
constexpr int kGerman = 9;
// A device id of an older database: it holds "_", and its alarm keys hold more.
const QString kPlantedDevice = QStringLiteral("nvr_site_a");
// The icon source that the event log walk's four types must not show. It is compared as a whole
// string, prefix and folder included, so if the resource moves this constant has to move with it
// or the comparison no longer proves anything.
const QString kDynamicIcon = QStringLiteral("qrc:/VantoraStyle/Icon/EventType/dynamicEvent.svg");

// Looks the text up in the one context the program's translations use here. Qt hands the source
// text back when it finds no translation, and the use-switch walk relies on that to tell a
// translated word from an untranslated one.
QString tr(const char* source) {
    return QCoreApplication::translate("VantoraLinguist", source);
}

// The program's data folder, before the program has named itself.
QString dataFolder() {
    // Spelled out by hand because QStandardPaths builds such a path from the application's names.
    // XDG_DATA_HOME has to be set: unset, it reads as empty and the path would start at the root
    // of the file system.
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
}

// ---- what the pages show ------------------------------------------------------------------

// The item of that name beside a tree row's text (its tick box, its icon).
QQuickItem* besideRow(QQuickItem* row, const char* name) {
    // Looks at the direct children of the text's parent and not deeper, and returns the first
    // match. An empty name matches the first sibling that has no objectName; the event log walk
    // finds a log cell's icon that way.
    for (QQuickItem* sibling : row->parentItem()->childItems()) {
        if (sibling->objectName() == QLatin1String(name)) {
            return sibling;
        }
    }
    return nullptr;
}

// The shown rows of a tree as "text:1" for a row with its tick box, "text:0" without one.
QStringList tickBoxes(QQuickItem* tree) {
    QList<QQuickItem*> rows;
    // The items come in the order of the item tree, which need not be the order on the screen.
    // Sorting by scene height makes the list read from top to bottom, so a test can compare it
    // with a plain list of expected rows.
    collect(tree, QStringLiteral("rowText"), rows);
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    QStringList shown;
    for (QQuickItem* row : rows) {
        // Items can exist in the tree without being shown. They are left out, so a filtered or
        // folded row does not appear in the list at all, which is different from appearing with
        // ":0".
        if (row->isVisible()) {
            QQuickItem* tick = besideRow(row, "rowTick");
            // A row without a tick item and a row whose tick item is hidden both count as having
            // no tick box. The root row thus reads "Root:0", and a channel row reads as its name
            // followed by ":1".
            shown << row->property("text").toString() + (tick && tick->isVisible() ? ":1" : ":0");
        }
    }
    return shown;
}

// The icon a row of the event-type tree shows: the Image after its tick box.
QString rowIcon(QQuickItem* row) {
    QQuickItem* content = row->parentItem();
    for (QQuickItem* child : content->childItems()) {
        // The class is tested by its name because QQuickImage is declared in Qt's private headers.
        // The empty objectName passes over the named tick box, and the visibility test passes over
        // an image the row holds but does not show. With no such image the result is an empty
        // string.
        if (child->objectName().isEmpty() && child->inherits("QQuickImage") && child->isVisible()) {
            return child->property("source").toString();
        }
    }
    return QString();
}

// The band a tree draws under its current row, read off the window's pixels: the colour at
// the row's left edge, against the tree's own background below its rows.
bool banded(QQuickItem* tree, QQuickItem* row) {
    // The tree must be on screen and hold a shown view, and the row must be one that is now
    // visible, since the answer comes from drawn pixels and not from the selection model.
    QQuickItem* view = firstShown(tree, "selectionTreeView");
    // The scene points computed next are used directly as pixel positions in this image. That
    // holds at a device pixel ratio of 1; at 2 the image would be twice the size and both samples
    // would land in the wrong place.
    const QImage image = tree->window()->grabWindow();
    // Takes the view's left edge and the row's middle. A row 30 high whose top lies 60 below the
    // view's top is sampled at (2, 75) in the view, left of an indented row's text and icons.
    const QPointF at = view->mapToScene(QPointF(2, row->mapToItem(view, QPointF(0, row->height() / 2)).y()));
    // The background sample sits 4 pixels above the view's bottom. It stands for the bare
    // background as long as the rows do not fill the view; with a row down there, the comparison
    // would be between two rows.
    const QPointF below = view->mapToScene(QPointF(2, view->height() - 4));
    return image.pixelColor(at.toPoint()) != image.pixelColor(below.toPoint());
}

// The selection tree of a panel's shown entry of that name, below the panel.
QQuickItem* entryTree(QQuickItem* panel, int nth = 0) {
    QList<QQuickItem*> views;
    collect(panel, QStringLiteral("selectionTreeView"), views);
    // Hidden views are dropped before counting, so nth counts the shown trees from 0 and a folded
    // or removed entry does not shift the index.
    views.erase(std::remove_if(views.begin(), views.end(), [](QQuickItem* v) { return !v->isVisible(); }), views.end());
    // Returns the view's parent, since that is the item carrying what the tests use: "selection",
    // "hiddenTicks", "allDevice" and expandAll. Null means the tree is not there yet, which
    // addEntry uses as its sign to go on waiting.
    return nth < views.size() ? views[nth]->parentItem() : nullptr;
}

// Goes through the tree's "selection" property. The cast gives null when the property is missing
// or holds another kind of object, so this is for a tree that is known to be there.
QItemSelectionModel* selectionOf(QQuickItem* tree) {
    return qobject_cast<QItemSelectionModel*>(tree->property("selection").value<QObject*>());
}

QObject* languageManager() {
    // The object is a context property, reached through the QML context of the main window's
    // content item. The main window must therefore exist, which is why the calls sit inside steps
    // and not in a test's opening lines.
    return qmlContext(mainWindow()->contentItem())->contextProperty("languageManager").value<QObject*>();
}

// ---- the walk -----------------------------------------------------------------------------

// The walk of one page: the recorder simulator, the first steps and the pointer.
class SetupPagesWalk : public SetupWalkFixture {
protected:
    SetupPagesWalk() : SetupWalkFixture("VantoraViewerSetupPagesWalkTests", "setup-pages-") {}
    // The recorder simulator's four channels; without `registerRecorder`, no Add-Device window.
    void start(const QString& walk, bool registerRecorder = true) {
        // The 4 is the number of channels. The tests count on it: they wait for channelName(4) as
        // the last row of an unfolded tree and list exactly four channel rows under the recorder.
        SetupWalkFixture::start(walk, 4, registerRecorder);
    }
    // The text of the recorder's own row in the trees: the model followed by the loopback address,
    // since the simulator runs on this machine. Channel rows start with the model and a "-"
    // instead, so the two cannot be confused.
    QString deviceRowText() const { return model() + QStringLiteral("(127.0.0.1)"); }

    // The editor's panels and the list of names an add button opened.
    static QQuickWindow* editor() { return window("eventRuleEditor"); }
    // The editor is looked up afresh on each call, because it is closed and opened again during a
    // walk. Conditions also call this before the editor has appeared, so the lookups behind it are
    // asked about a window that may still be null.
    static QQuickItem* panel(const char* name) { return inWindow(editor(), name); }
    // Opens the event-rule page and its editor for a new rule named `name`.
    std::vector<Step> newRule(const QString& name) {
        // Builds steps and runs none of them; the test queues them with add and walk() carries
        // them out. By then this function has returned, so the name is captured by value.
        std::vector<Step> steps = openSetupPage(m_hands, QStringLiteral("EventRules"), 0, "eventRulesPage");
        // A step has a name, a condition to wait for and an action. The test for idle hands comes
        // first because act only hands over the gestures: without it a step could judge the screen
        // while the pointer or keyboard of the step before is still at work.
        steps.push_back(
            {"add", [this] { return m_hands.idle() && firstShown(setupPage("eventRulesPage"), "addRuleButton"); },
             [this] { m_hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "addRuleButton"))}); }});
        steps.push_back({"the editor",
                         [this] { return m_hands.idle() && firstShown(panel("triggerPanel"), "addEntryButton"); },
                         [this, name] {
                             // The step waited for the trigger panel's add button, a sign that the
                             // editor is built up, and not for this field. The click before the
                             // typing gives the field the keyboard focus.
                             QQuickItem* field = inWindow(editor(), "ruleNameField");
                             m_hands.act({Hands::click(field), Hands::type(field, name)});
                         }});
        return steps;
    }
    // Adds the entry `offered` to a panel and unfolds its tree whole.
    std::vector<Step> addEntry(const char* panelName, const QString& offered, int nth) {
        // The panel's name is captured as a bare pointer and read later, in walk(), so callers
        // have to pass a string literal. The nth argument picks the new entry's tree among the
        // panel's shown trees, 0 being the first.
        return {{"open the list", [this] { return m_hands.idle(); },
                 [this, panelName] { m_hands.act({Hands::click(firstShown(panel(panelName), "addEntryButton"))}); }},
                {"choose",
                 [this, panelName, offered] {
                     // The choices in the list are named after the entry, such as
                     // "offered_MotionDetection" or "offered_Alarm output", space included. The
                     // temporary byte array lives until the end of the whole expression, so the
                     // pointer is still valid while firstShown reads it.
                     return m_hands.idle() && firstShown(panel(panelName), ("offered_" + offered).toUtf8().constData());
                 },
                 [this, panelName, offered] {
                     m_hands.act(
                         {Hands::click(firstShown(panel(panelName), ("offered_" + offered).toUtf8().constData()))});
                 }},
                {"unfold", [this, panelName, nth] { return m_hands.idle() && entryTree(panel(panelName), nth); },
                 [panelName, nth] { QMetaObject::invokeMethod(entryTree(panel(panelName), nth), "expandAll"); }}};
    }
    // Needs the tree unfolded, which is addEntry's last step, because the row has to be found
    // before it can be clicked. The step does not check the outcome; the step that follows in the
    // test waits for the panel's entries to show the tick.
    std::vector<Step> tick(const char* panelName, int nth, const QString& row) {
        return {
            {"tick",
             [this, panelName, nth, row] { return m_hands.idle() && treeRow(entryTree(panel(panelName), nth), row); },
             [this, panelName, nth, row] {
                 // The click goes to the row that treeRow finds and not to its "rowTick" item, so
                 // this also shows that clicking a row is enough to tick it.
                 m_hands.act({Hands::click(treeRow(entryTree(panel(panelName), nth), row))});
             }}};
    }
};

// ---- event rules --------------------------------------------------------------------------

// A rule of Motion detection with a priority alarm on channel 2. The trees draw tick boxes on
// channel rows only. A search in the priority alarm's tree that hides channel 2 leaves no band
// on the channel it shows, and clearing it puts the band back on channel 2; the rule is stored
// with it. Then the rule, ticked on its page, is deleted through the ask dialog's "OK".
TEST_F(SetupPagesWalk, AnAlertRuleKeepsItsBandOnItsTickAndGoesThroughTheAskDialogsOk) {
    start(QStringLiteral("alert"));
    // Written as a function so that the tree is looked up again at each use. Each step gets the
    // tree as it stands then, and no item pointer is carried from one step to the next.
    const auto alertTree = [] { return entryTree(panel("actionPanel")); };
    const auto stored = [] { return sql("management", "SELECT COUNT(*) FROM T_EVENT_RULE WHERE NAME='Gate alert'"); };
    // From here to walk() the test lines up steps, in the order they will run. Anything written
    // between the add calls, outside a step, would run before the first step and not between them.
    add(newRule(QStringLiteral("Gate alert")));
    add(addEntry("triggerPanel", "MotionDetection", 0));
    add({{"tick boxes on channel rows only",
          [this] { return m_hands.idle() && treeRow(entryTree(panel("triggerPanel")), channelName(4)); },
          [this] {
              // The whole list is compared, so an extra row, a missing one or a changed order
              // fails as much as a wrong tick box. Channel 4 was waited for because it is the last
              // row: with it there, the unfolding is complete.
              EXPECT_EQ(tickBoxes(entryTree(panel("triggerPanel"))),
                        QStringList({"Root:0", deviceRowText() + ":0", channelName(1) + ":1", channelName(2) + ":1",
                                     channelName(3) + ":1", channelName(4) + ":1"}));
              keep(editor(), "trigger-tree");
          }}});
    add(tick("triggerPanel", 0, channelName(2)));
    add(addEntry("actionPanel", "AlertAlarm", 0));
    add(tick("actionPanel", 0, channelName(2)));
    add({{"ticked",
          [this, alertTree] {
              // The panel's entry reads as its type, a colon and the ticked key, the key being the
              // device id, "_" and the channel number. The tick on channel 2 therefore ends in
              // "_2".
              return m_hands.idle() && entries(panel("actionPanel")) == "AlertAlarm:" + deviceId() + "_2";
          },
          [this, alertTree] {
              EXPECT_TRUE(banded(alertTree(), treeRow(alertTree(), channelName(2))));
              keep(editor(), "alert-ticked");
              QQuickItem* search = firstShown(alertTree(), "treeSearchBox");
              // The gestures of one act run in the order given: the click puts the keyboard in the
              // search box, then the text is typed. Channel 4's name is used because it hides
              // channel 2, where the tick is.
              m_hands.act({Hands::click(search), Hands::type(search, channelName(4))});
          }},
         {"searched",
          [this, alertTree] {
              QQuickItem* tree = alertTree();
              // One hidden tick means that the ticked row has been filtered out and is still
              // counted as ticked. Channel 2's absence is tested as well as channel 4's presence,
              // since the channel names begin alike and half-typed text would still match both.
              return m_hands.idle() && tree->property("hiddenTicks").toInt() == 1 && treeRow(tree, channelName(4)) &&
                     !treeRow(tree, channelName(2));
          },
          [this, alertTree] {
              QQuickItem* tree = alertTree();
              // The band is drawn under the current row, so it is checked twice over: the
              // selection model must have no current row, and the pixels of the channel and
              // recorder rows still shown must match the background.
              EXPECT_FALSE(selectionOf(tree)->currentIndex().isValid()) << "a current row while the tick is hidden";
              EXPECT_FALSE(banded(tree, treeRow(tree, channelName(4)))) << "the band on a channel not ticked";
              EXPECT_FALSE(banded(tree, treeRow(tree, deviceRowText())));
              keep(editor(), "alert-searched");
              QQuickItem* search = firstShown(tree, "treeSearchBox");
              m_hands.act({Hands::click(search), Hands::clear(search)});
          }},
         {"search cleared",
          [this, alertTree] {
              QQuickItem* tree = alertTree();
              return m_hands.idle() && tree->property("hiddenTicks").toInt() == 0 && treeRow(tree, channelName(2));
          },
          [this, alertTree] {
              QQuickItem* tree = alertTree();
              // The band must return to channel 2 without a new click. The entries are then
              // compared with the text from before the search, which shows that filtering changed
              // what is visible and not what is ticked.
              EXPECT_TRUE(banded(tree, treeRow(tree, channelName(2))));
              EXPECT_FALSE(banded(tree, treeRow(tree, channelName(4))));
              EXPECT_EQ(entries(panel("actionPanel")), "AlertAlarm:" + deviceId() + "_2");
              keep(editor(), "alert-search-cleared");
              m_hands.act({Hands::click(inWindow(editor(), "applyButton"))});
          }},
         {"saved", [this, stored] { return m_hands.idle() && editor() == nullptr && stored() == "1"; },
          [] {
              // sqlite3 prints the columns of a row with "|" between them, and json_extract gives
              // 1 for a JSON true. "1|2" thus reads as: the action is in use, and its first item
              // is channel 2. Both sides become std::string so that a failure prints readable
              // text.
              EXPECT_EQ(sql("management",
                            "SELECT json_extract(ACTION,'$.alertAlarmAction.useAction'),"
                            "json_extract(ACTION,'$.alertAlarmAction.items[0].channelID') FROM T_EVENT_RULE "
                            "WHERE NAME='Gate alert'")
                            .toStdString(),
                        QString("1|2").toStdString());
          }},
         {"tick the rule's row", [this] { return m_hands.idle() && inRuleRow("Gate alert", "ruleCheck"); },
          [this] { m_hands.act({Hands::click(inRuleRow("Gate alert", "ruleCheck"))}); }},
         {"delete",
          [this] {
              // The button becoming enabled is the sign that the tick on the rule's row has
              // reached the page. A click before that would land on a disabled button and the
              // question would not open.
              QQuickItem* button = firstShown(setupPage("eventRulesPage"), "deleteRuleButton");
              return m_hands.idle() && button && button->isEnabled();
          },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "deleteRuleButton"))}); }},
         {"the question", [this] { return m_hands.idle() && inWindow(window("deleteDialog"), "applyButton"); },
          [this] {
              // The three texts are compared in English, the language this walk runs in; it does
              // not change the language. The picture is taken before "OK" is clicked, as the
              // dialog is gone afterwards.
              QQuickWindow* question = window("deleteDialog");
              EXPECT_EQ(inWindow(question, "applyButton")->property("text").toString(), "OK");
              EXPECT_EQ(inWindow(question, "cancelButton")->property("text").toString(), "Cancel");
              EXPECT_EQ(inWindow(question, "messageText")->property("text").toString(),
                        "Are you sure you want to delete the selected event rule?");
              keep(question, "delete-question");
              m_hands.act({Hands::click(inWindow(question, "applyButton"))});
          }},
         {"deleted",
          [this, stored] {
              // Three things have to agree: the dialog has closed, the rule has left the database
              // and its row has left the page. Any one of them can come before the others, so a
              // single one would not show that the deletion is complete.
              return m_hands.idle() && window("deleteDialog") == nullptr && stored() == "0" &&
                     textItems(setupPage("eventRulesPage"), "ruleName", "Gate alert").isEmpty();
          },
          [this] { keep(setupWindow(), "deleted"); }}});
    walk();
}

// The rule's "use" switch reads its words in the language chosen, French and then German,
// whole; switched off and on again by the pointer, as the service stores it.
TEST_F(SetupPagesWalk, TheUseSwitchSpeaksTheChosenLanguage) {
    start(QStringLiteral("use-switch"));
    const auto enabled = [] { return sql("management", "SELECT IS_ENABLED FROM T_EVENT_RULE WHERE NAME='Yard'"); };
    const auto toggle = [] {
        // The rule's row may not be there yet, or may be rebuilt when the switch or the language
        // changes. The switch is looked up each time and a missing one gives null, which the
        // conditions below read as "not yet".
        QQuickItem* shown = inRuleRow("Yard", "useSwitch");
        return shown ? firstShown(shown, "toggleText") : nullptr;
    };
    // The switch's word in the language now chosen, a word of that language, whole.
    const auto reads = [toggle](const char* english) {
        // The word is translated again at each check, so it follows the language now loaded.
        // Before the new translation is in place tr returns the English source, and the comparison
        // with the English word then keeps the step waiting instead of passing too early.
        const QString word = tr(english);
        return toggle() && word != QLatin1String(english) && toggle()->property("text").toString() == word &&
               !toggle()->property("truncated").toBool();
    };
    // A rule needs a schedule, and the request below takes the first one from the database.
    // Waiting until there is one keeps begin() from being read on an empty map.
    add({{"a rule", [] { return !QCoreServiceManager::Instance()->DB()->GetEventSchedules().empty(); },
          [] {
              auto request = std::make_shared<Vantora::Core::SaveEventRuleRequest>();
              request->eventRule.eventRuleID = QCoreServiceManager::CreateNewUUidQString().toStdString();
              request->eventRule.name = "Yard";
              request->eventRule.isEnabled = true;
              request->eventRule.scheduleID = QCoreServiceManager::Instance()->DB()->GetEventSchedules().begin()->first;
              request->eventRule.waitingTime = 3;
              request->eventRule.events.push_back({"MotionDetection", true, {}});
              // The rule goes straight to the service, since this walk is about the switch and not
              // the editor. No callback is given; the next step learns of the save by reading
              // IS_ENABLED from the database.
              QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveEventRule, qApp,
                                                                    request, nullptr);
          }},
         {"stored", [enabled] { return enabled() == "1"; }, [] {}}});
    // The page is opened after the rule has been stored, so the rule is already there when the
    // page first lists its rows.
    add(openSetupPage(m_hands, QStringLiteral("EventRules"), 0, "eventRulesPage"));
    // The English "On" is checked first as the starting point. The language is then set through
    // the manager's property while the page is open, so the words have to change on a switch that
    // is already drawn.
    add({{"English",
          [this, toggle] { return m_hands.idle() && toggle() && toggle()->property("text").toString() == "On"; },
          [] { languageManager()->setProperty("language", kFrench); }},
         {"French on", [this, reads] { return m_hands.idle() && reads("On"); },
          [this] {
              keep(setupWindow(), "french-on");
              m_hands.act({Hands::click(inRuleRow("Yard", "useSwitch"))});
          }},
         {"French off", [this, reads, enabled] { return m_hands.idle() && enabled() == "0" && reads("Off"); },
          [this] {
              // The picture is taken before the language changes. German is chosen while the
              // switch is off, so its "Off" is read without any click in between, and the click
              // that follows brings the switch to "On".
              keep(setupWindow(), "french-off");
              languageManager()->setProperty("language", kGerman);
          }},
         {"German off", [this, reads] { return m_hands.idle() && reads("Off"); },
          [this] {
              keep(setupWindow(), "german-off");
              m_hands.act({Hands::click(inRuleRow("Yard", "useSwitch"))});
          }},
         {"German on", [this, reads, enabled] { return m_hands.idle() && enabled() == "1" && reads("On"); },
          [this] { keep(setupWindow(), "german-on"); }},
         closeSetup(m_hands)});
    walk();
}

// An alarm-input rule with an alarm output on a recorder whose device id holds "_" (an older
// database's, planted before the start): the ticked input and output are stored against the
// whole device id with their own ids, and the rule opened again shows both ticked.
TEST_F(SetupPagesWalk, AnAlarmRuleOnADeviceIdHoldingAnUnderscoreComesBackTicked) {
    // With false no recorder is registered through the window, but the simulator is still set up:
    // its connection details fill the row planted below. The planting has to be finished before
    // walk(), when the program opens the database.
    start(QStringLiteral("alarm-keys"), false);
    // The planted device, with its password sealed under the installation's own key.
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    // The key file is made here, ahead of the program, in the place where the program keeps it.
    // The service can open the planted password only with the key it was sealed under, so that
    // file must stay as it is between this line and the start.
    const QString key = Vantora::Core::LoadOrCreateKeyFile(dataFolder() + QStringLiteral("/management.key"));
    ASSERT_FALSE(key.isEmpty());
    const QByteArray sealed = Vantora::Core::SecretCipher(key).Seal(Setup::kSimPassword);
    const auto info = Setup::ConnectInfo(m_recorder);
    // The INSERT lines name no columns, so their values follow the column order of the CREATE
    // lines above them: a column added or moved there must be matched below. Each arg call fills
    // the lowest marker left, so the repeated %1 takes the device id in five places at once. The
    // sealed password goes in as a hex blob, X'...', so no byte of it can break the SQL.
    const QString plant =
        QStringLiteral(
            "CREATE TABLE [T_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,[USE] BOOLEAN NULL DEFAULT 1,"
            "[DEVICE_PROTOCOL_TYPE] INTEGER,[MEDIA_PROTOCOL_TYPE] INTEGER,[CONNECTION_TYPE] INTEGER,"
            "[CONNECTED_TYPE] INTEGER,[IS_SSL] BOOLEAN NULL DEFAULT 0,[HOST] VARCHAR(128),[PORT] INTEGER,"
            "[PRODUCT_P2P_ID] VARCHAR(64),[DEVICE_TYPE] INTEGER,[USERNAME] VARCHAR(128),[PASSWORD] VARCHAR(128),"
            "[MODEL] VARCHAR(128),[MAC] VARCHAR(128),[NAME] VARCHAR(128));"
            "CREATE TABLE [T_USER]([USER_ID]VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,[LOGIN_ID]VARCHAR(40) NOT NULL UNIQUE,"
            "[PASSWORD]VARCHAR(128) NOT NULL,[USER_GROUP_ID]VARCHAR(40),[NAME]VARCHAR(40),"
            "[USER_TYPE]INTEGER NOT NULL DEFAULT 0,[DESCRIPTION]VARCHAR(256));"
            "CREATE TABLE [T_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,[CHANNEL_ID] VARCHAR(40) NOT NULL,"
            "[USE] BOOLEAN NULL DEFAULT 0,[NAME] TEXT,[HIGH_PROFILE_ID] TEXT,[LOW_PROFILE_ID] TEXT,"
            "[FISHEYE_DEWARP_ENABLE] BOOLEAN NULL DEFAULT 0,[PTZ_ENABLE] BOOLEAN NULL DEFAULT 0,[DB_FISHEYE_MOUNT] INTEGER"
            ",PRIMARY KEY(DEVICE_ID,CHANNEL_ID));"
            "INSERT INTO T_CHANNEL VALUES('%1','1',1,'Door','','',0,0,0),('%1','2',1,'Yard','','',0,0,0),"
            "('%1','3',1,'Gate','','',0,0,0),('%1','4',1,'Hall','','',0,0,0);"
            "INSERT INTO T_DEVICE VALUES('%1',1,%2,%3,%4,%5,0,'%6',%7,'',%8,'%9',X'%10','','','');")
            .arg(kPlantedDevice)
            .arg(static_cast<int>(info.deviceProtocolType))
            .arg(static_cast<int>(info.mediaProtocolType))
            .arg(static_cast<int>(info.connectionType))
            .arg(static_cast<int>(info.connectedType))
            .arg(QString::fromStdString(info.host))
            .arg(info.port)
            .arg(static_cast<int>(Vantora::Device::Recorder))
            .arg(QString::fromStdString(info.user))
            .arg(QString::fromLatin1(sealed.toHex()));
    QProcess sqlite;
    // The arguments go to the program as they are, with no shell between, so the quotes and
    // brackets in the SQL need no further escaping.
    sqlite.start(QStringLiteral("sqlite3"), {dataFolder() + QStringLiteral("/management.sqlite"), plant});
    // Waits up to 30 seconds, so that the file is complete before the program opens it. Both tests
    // are needed: the wait fails when sqlite3 could not be started or hangs, and the exit code
    // tells of SQL that was refused.
    ASSERT_TRUE(sqlite.waitForFinished(30000) && sqlite.exitCode() == 0) << sqlite.readAllStandardError().toStdString();

    // The rows of the two kinds of port are written differently: an input has no space before its
    // bracket and an output has one. The texts must match the tree's rows exactly or treeRow does
    // not find them.
    const QString inputRow = model() + QStringLiteral("-2(AlarmIn)");
    const QString outputRow = model() + QStringLiteral("-1 (AlarmOut)");
    // The key is the device id, "_" and the port's own id: input 2 gives "nvr_site_a_2". Cut at
    // the first "_" it would name a device "nvr", so the right cut is at the last one. This text
    // is expected twice, after the ticking and after reopening.
    const QString expected = "AlarmInput:" + kPlantedDevice + "_2 / Alarm output:" + kPlantedDevice + "_1";
    const auto shownEntries = [] { return entries(panel("triggerPanel")) + " / " + entries(panel("actionPanel")); };
    add({{"the planted recorder's alarm ports",
          [] {
              // The copy is kept in a local so that the iterator found in it stays valid to the
              // end of the check. The ports are not in the planted rows; they appear once the
              // program has reached the recorder, and without them the trees would have no alarm
              // rows to tick.
              const auto devices = QCoreServiceManager::Instance()->DB()->GetDevices();
              const auto found = devices.find(kPlantedDevice.toStdString());
              return found != devices.end() && found->second.deviceInputs.size() == 4 &&
                     !found->second.deviceOutputs.empty();
          },
          [] {}}});
    add(newRule(QStringLiteral("Door contact")));
    add(addEntry("triggerPanel", "AlarmInput", 0));
    add({{"tick boxes on alarm inputs only",
          [this, inputRow] { return m_hands.idle() && treeRow(entryTree(panel("triggerPanel")), inputRow); },
          [this] {
              // The first three rows are enough to show the pattern: no tick box on the root or
              // the recorder, one on the first input. The full list is printed if they differ.
              const QStringList rows = tickBoxes(entryTree(panel("triggerPanel")));
              EXPECT_EQ(rows.mid(0, 3), QStringList({"Root:0", deviceRowText() + ":0", model() + "-1(AlarmIn):1"}))
                  << rows.join(',').toStdString();
              keep(editor(), "alarm-inputs");
          }}});
    add(tick("triggerPanel", 0, inputRow));
    add(addEntry("actionPanel", "Alarm output", 0));
    add(tick("actionPanel", 0, outputRow));
    add({{"ticked", [this, shownEntries, expected] { return m_hands.idle() && shownEntries() == expected; },
          [this] {
              keep(editor(), "ticked");
              m_hands.act({Hands::click(inWindow(editor(), "applyButton"))});
          }},
         {"saved",
          [this] {
              return m_hands.idle() && editor() == nullptr &&
                     sql("management", "SELECT COUNT(*) FROM T_EVENT_RULE WHERE NAME='Door contact'") == "1";
          },
          [] {
              // The expected text "AlarmInput|0|1|nvr_site_a||2" reads: not for all items, the
              // first item is an alarm, the device id whole, the channel empty and alarm 2. The
              // empty place between the two bars matters, as an alarm input must not be stored as
              // a channel.
              EXPECT_EQ(
                  sql("management",
                      "SELECT json_extract(EVENT,'$.events[0].type'),json_extract(EVENT,'$.events[0].isAllItem'),"
                      "json_extract(EVENT,'$.events[0].items[0].isAlarm'),"
                      "json_extract(EVENT,'$.events[0].items[0].deviceID'),"
                      "json_extract(EVENT,'$.events[0].items[0].channelID'),"
                      "json_extract(EVENT,'$.events[0].items[0].alarmID') FROM T_EVENT_RULE WHERE NAME='Door contact'")
                      .toStdString(),
                  QString("AlarmInput|0|1|" + kPlantedDevice + "||2").toStdString());
              // The output is checked in the same way: the action is in use, on the whole device
              // id, with output 1. Input and output have different numbers, so one stored in place
              // of the other would show.
              EXPECT_EQ(sql("management",
                            "SELECT json_extract(ACTION,'$.alarmOutputAction.useAction'),"
                            "json_extract(ACTION,'$.alarmOutputAction.items[0].deviceID'),"
                            "json_extract(ACTION,'$.alarmOutputAction.items[0].alarmID') FROM T_EVENT_RULE "
                            "WHERE NAME='Door contact'")
                            .toStdString(),
                        QString("1|" + kPlantedDevice + "|1").toStdString());
          }},
         {"the rule's row",
          [this] {
              return m_hands.idle() && !textItems(setupPage("eventRulesPage"), "ruleName", "Door contact").isEmpty();
          },
          [this] {
              // The 2 makes it a double click, which opens the stored rule in the editor.
              m_hands.act(
                  {Hands::click(textItems(setupPage("eventRulesPage"), "ruleName", "Door contact").first(), 2)});
          }},
         {"reopened",
          [this, shownEntries, expected] {
              // The title tells the editor of a stored rule from that of a new one. The panels
              // fill in their ticks after the window opens, so both must have finished restoring
              // before their entries are compared with those from before saving.
              return m_hands.idle() && editor() && editor()->title() == "Edit event rule" &&
                     !restoring(panel("triggerPanel")) && !restoring(panel("actionPanel")) &&
                     shownEntries() == expected;
          },
          [this] {
              // The rule names one input. If the tree came back set to all devices, the rule would
              // cover more than was stored, even with the right row ticked.
              EXPECT_FALSE(entryTree(panel("triggerPanel"))->property("allDevice").toBool());
              keep(editor(), "reopened");
              // Leaves through Cancel, so reopening the rule does not store it again.
              m_hands.act({Hands::click(inWindow(editor(), "cancelButton"))});
          }},
         {"closed", [this] { return m_hands.idle() && editor() == nullptr; }, [] {}}});
    walk();
}

// ---- users --------------------------------------------------------------------------------

// A second administrator logs in and edits the owner: the ID is fixed, the password boxes take
// the new password twice, a weak one is refused with the password message, and the one that
// passes is stored: the owner logs in with it afterwards.
TEST_F(SetupPagesWalk, AnotherAdministratorEditsTheOwnerWithThePasswordTypedTwice) {
    start(QStringLiteral("owner"));
    const QString carolPassword = QStringLiteral("Carol#Pass-42");
    const QString ownerPassword = QStringLiteral("Owner#Pass-58");
    // Filled in by the first step and read by later ones, which is why those steps capture it by
    // reference. It stays valid because walk() runs inside this same function.
    QString storedBefore;
    const auto page = [] { return setupPage("userListPage"); };
    const auto dialog = [] { return window("addUserView"); };
    // Both fields are cleared before typing, since they may still hold text from an earlier login
    // and the new text would be added to it.
    const auto typeLogin = [this](const QString& id, const QString& password) {
        QQuickItem* idField = item("idField");
        QQuickItem* passwordField = item("passwordField");
        m_hands.act({Hands::click(idField), Hands::clear(idField), Hands::type(idField, id),
                     Hands::click(passwordField), Hands::clear(passwordField), Hands::type(passwordField, password),
                     Hands::click(item("loginButton"))});
    };
    // Types the same password into both boxes and applies it. It is used a second time on the same
    // open dialog, after the weak password was refused, so the boxes have to be emptied first.
    const auto typePassword = [this, dialog](const QString& password) {
        QQuickItem* first = inWindow(dialog(), "passwordBox");
        QQuickItem* again = inWindow(dialog(), "confirmPasswordBox");
        m_hands.act({Hands::click(first), Hands::clear(first), Hands::type(first, password), Hands::click(again),
                     Hands::clear(again), Hands::type(again, password),
                     Hands::click(inWindow(dialog(), "applyButton"))});
    };
    // Used twice, once for each change of user. Its last step waits for the login page's ID field,
    // so the login step that follows each use can start without a condition of its own.
    const auto logOut = [this] {
        return std::vector<Step>{
            {"the user menu", [this] { return m_hands.idle() && shown("userButton"); },
             [this] { m_hands.act({Hands::click(item("userButton"))}); }},
            {"log out", [this] { return m_hands.idle() && shown("logoutMenuItem"); },
             [this] { m_hands.act({Hands::click(item("logoutMenuItem"))}); }},
            {"logged out", [this] { return m_hands.idle() && pageShown("loginView") && shown("idField"); }, [] {}}};
    };
    add({{"a second administrator", [] { return true; },
          [carolPassword, &storedBefore] {
              QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
              auto request = std::make_shared<Vantora::Core::SaveUserRequest>();
              request->user.userID = QCoreServiceManager::CreateNewUUidQString().toStdString();
              request->user.loginID = "carol";
              request->user.password = carolPassword.toStdString();
              // The new user has to belong to the administrators' group to be able to edit the
              // owner. The group is found by its permission and not by its name; if several had
              // that permission, the last one in the map would be taken.
              for (const auto& [id, group] : db->GetUserGroups()) {
                  if (group.permission.isAdminGroup) {
                      request->user.userGroupID = id;
                  }
              }
              request->user.name = "Carol";
              request->user.userType = 1;
              QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveUser, qApp,
                                                                    request, nullptr);
              // The owner's stored password is read as hex, which makes raw bytes comparable as
              // text. The request above concerns another user, so it does not matter whether the
              // service has already carried it out.
              storedBefore = sql("management", "SELECT hex(PASSWORD) FROM T_USER WHERE LOGIN_ID='admin'");
          }},
         {"stored", [] { return sql("management", "SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='carol'") == "1"; },
          [] {}}});
    add(logOut());
    add({{"carol logs in", [] { return true; }, [typeLogin, carolPassword] { typeLogin("carol", carolPassword); }},
         {"carol's monitoring", [this] { return m_hands.idle() && !pageShown("loginView") && shown("setupButton"); },
          [] {}}});
    add(openSetupPage(m_hands, QStringLiteral("User List"), 0, "userListPage"));
    add({{"the owner's row",
          [this, page] { return m_hands.idle() && !textItems(page(), "cellText", "admin").isEmpty(); },
          [this, page] { m_hands.act({Hands::click(textItems(page(), "cellText", "admin").first(), 2)}); }},
         {"the owner's dialog", [this, dialog] { return m_hands.idle() && inWindow(dialog(), "idBox"); },
          [this, dialog, typePassword] {
              EXPECT_EQ(dialog()->title(), QStringLiteral("Edit user"));
              EXPECT_EQ(inWindow(dialog(), "idBox")->property("text").toString(), "admin");
              // The ID box must be locked while both password boxes accept input, although the
              // user logged in is not the owner.
              EXPECT_FALSE(inWindow(dialog(), "idBox")->isEnabled());
              EXPECT_TRUE(inWindow(dialog(), "passwordBox")->isEnabled());
              EXPECT_TRUE(inWindow(dialog(), "confirmPasswordBox")->isEnabled());
              keep(dialog(), "owner-dialog");
              typePassword(QStringLiteral("abcdefgh"));
          }},
         {"a weak password refused",
          [this] { return m_hands.idle() && inWindow(window("userMessageDialog"), "messageText"); },
          [this, &storedBefore] {
              QQuickWindow* message = window("userMessageDialog");
              EXPECT_EQ(inWindow(message, "messageText")->property("text").toString(), tr("Please check password."));
              // The stored value must be the same as before, so the refusal is shown to have
              // happened before anything was written, and not merely to have put up a message.
              EXPECT_EQ(sql("management", "SELECT hex(PASSWORD) FROM T_USER WHERE LOGIN_ID='admin'").toStdString(),
                        QString(storedBefore).toStdString());
              keep(message, "weak-refused");
              m_hands.act({Hands::click(inWindow(message, "cancelButton"))});
          }},
         {"the new password",
          [this, dialog] { return m_hands.idle() && window("userMessageDialog") == nullptr && dialog(); },
          [typePassword, ownerPassword] { typePassword(ownerPassword); }},
         {"saved",
          [this, dialog] {
              return m_hands.idle() && dialog() == nullptr && pageText("userListPage", "resultIndicator") == "Success";
          },
          [&storedBefore] {
              // The stored value has to differ now, which shows that something was saved; that it
              // is the right password is shown by the login that ends the walk. The user type must
              // still be 0, so an edit by another administrator does not change the owner's kind.
              const QString after = sql("management", "SELECT hex(PASSWORD) FROM T_USER WHERE LOGIN_ID='admin'");
              EXPECT_NE(after.toStdString(), storedBefore.toStdString());
              EXPECT_EQ(sql("management", "SELECT USER_TYPE FROM T_USER WHERE LOGIN_ID='admin'").toStdString(),
                        QString("0").toStdString());
          }},
         closeSetup(m_hands)});
    add(logOut());
    add({{"the owner logs in with it", [] { return true; },
          [typeLogin, ownerPassword] { typeLogin("admin", ownerPassword); }},
         {"the owner's monitoring",
          [this] { return m_hands.idle() && !pageShown("loginView") && shown("setupButton"); },
          [] { save(mainWindow(), QStringLiteral("setup-pages-owner-logged-in.png")); }}});
    walk();
}

// ---- the event log ------------------------------------------------------------------------

// Four kinds of the recorder's events: the event log page shows each row with its type's icon,
// the event-type filter tree draws each type's icon and no tick box on its group, and at the
// setup window's default size the description column's search icon stands in the table and
// opens its filter. The event search window's list of chosen types shows their icons too.
TEST_F(SetupPagesWalk, TheEventLogsTypesShowTheirOwnIconsAndTheDescriptionSearchIsInView) {
    start(QStringLiteral("event-icons"));
    // The order is shared with the English names below: the same index means the same type in both
    // lists. Steps further on pick types by index, so the two have to be changed together.
    const char* types[] = {"MotionDetection", "Tampering", "DefocusDetection", "AudioDetection"};
    // Their English names, as the rows and the trees show them.
    const QStringList names = {"Motion detection", "Tampering detection", "Defocus detection", "Audio detection"};
    const auto page = [] { return setupPage("eventLogPage"); };
    const auto popupOpen = [page](const char* name) {
        // A popup is a QObject and not an item, so it is found with findChild on the page and not
        // with the item lookups. Its "opened" property turns true once the popup is fully open, so
        // the steps do not act during the opening animation.
        QObject* popup = page() ? page()->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
        return popup && popup->property("opened").toBool();
    };
    // A popup's content stands in the window's overlay, not below the page.
    const auto typeTree = [] { return inSetup("eventFilterTree"); };
    add({{"the events", [] { return true; },
          [this, types] {
              for (const char* type : types) {
                  // On a failure ASSERT_TRUE leaves this step's function and not the whole test.
                  // The next step then waits for four distinct types in the log, so events logged
                  // more than once do no harm.
                  ASSERT_TRUE(m_recorder.PushEvent(type, 1, true));
              }
          }},
         {"logged", [] { return sql("log", "SELECT COUNT(DISTINCT TYPE) FROM T_EVENT_LOG") == "4"; }, [] {}}});
    add(openSetupPage(m_hands, QStringLiteral("Event log"), 0, "eventLogPage"));
    add({{"the rows",
          [this, page, names] {
              return m_hands.idle() && std::all_of(names.begin(), names.end(), [page](const QString& name) {
                         return !textItems(page(), "logCellText", name).isEmpty();
                     });
          },
          [this, page, names] {
              QStringList icons;
              for (const QString& name : names) {
                  QQuickItem* cell = textItems(page(), "logCellText", name).first();
                  // The icon has no objectName, so the empty name picks the first unnamed item
                  // beside the cell's text. A named item placed in the cell is passed over, but a
                  // new unnamed one ahead of the icon would be taken instead.
                  const QString icon = besideRow(cell, "")->property("source").toString();
                  EXPECT_NE(icon, kDynamicIcon) << name.toStdString();
                  icons << icon;
              }
              icons.removeDuplicates();
              // Four different sources must remain once duplicates are dropped. If two types
              // shared an icon, three would remain, even though neither was the dynamic event's
              // icon.
              EXPECT_EQ(icons.size(), 4) << icons.join(',').toStdString();
              // The default size, and the description's search icon inside the table.
              EXPECT_EQ(setupWindow()->size(), QSize(1280, 800));
              QQuickItem* table = firstShown(page(), "logTable");
              QQuickItem* search = firstShown(table, "headerFilter3");
              // Stops the step here when there is no icon, as the next line uses the pointer.
              ASSERT_NE(search, nullptr);
              // Turns the icon's rectangle into the table's own coordinates, so both its edges can
              // be compared with the table's width. In a table 1000 wide, an icon 16 wide at 990
              // ends at 1006 and fails, though part of it is visible.
              const QRectF area = search->mapRectToItem(table, QRectF(0, 0, search->width(), search->height()));
              EXPECT_GE(area.left(), 0);
              EXPECT_LE(area.right(), table->width());
              keep(setupWindow(), "event-log");
              m_hands.act({Hands::click(search)});
          }},
         {"the description filter", [this, popupOpen] { return m_hands.idle() && popupOpen("descriptionFilterPopup"); },
          [this] {
              keep(setupWindow(), "description-filter");
              // Typed at once, without a click into the box.
              m_hands.act({Hands::type(inSetup("descriptionFilter"), QStringLiteral("zzz")), Hands::keys({"Return"})});
          }},
         {"no row holds what was typed",
          [this, page, names, popupOpen] {
              // The popup must still be open after Return, because the next keys are sent to its
              // box, again without a click.
              return m_hands.idle() && popupOpen("descriptionFilterPopup") &&
                     std::none_of(names.begin(), names.end(), [page](const QString& name) {
                         return !textItems(page(), "logCellText", name).isEmpty();
                     });
          },
          [this] {
              keep(setupWindow(), "description-typed");
              // Selects the text, deletes it and applies the empty filter, which must bring the
              // four types back.
              m_hands.act({Hands::keys({"ctrl+a", "BackSpace", "Return"})});
          }},
         {"every row again",
          [this, page, names] {
              return m_hands.idle() && std::all_of(names.begin(), names.end(), [page](const QString& name) {
                         return !textItems(page(), "logCellText", name).isEmpty();
                     });
          },
          [this, page] {
              // Escape comes first because the open popup covers the page; the click on the next
              // column's filter is meant for the page below. The following step checks that the
              // one popup has closed and the other has opened.
              m_hands.act(
                  {Hands::keys({"Escape"}), Hands::click(firstShown(firstShown(page(), "logTable"), "headerFilter2"))});
          }},
         {"the event-type tree",
          [this, popupOpen, typeTree, names] {
              return m_hands.idle() && !popupOpen("descriptionFilterPopup") && popupOpen("eventFilterPopup") &&
                     typeTree() && treeRow(typeTree(), names[1]);
          },
          [this, typeTree, names] {
              QQuickItem* tree = typeTree();
              QStringList icons;
              for (const QString& name : names) {
                  const QString icon = rowIcon(treeRow(tree, name));
                  EXPECT_NE(icon, kDynamicIcon) << name.toStdString();
                  icons << icon;
              }
              icons.removeDuplicates();
              EXPECT_EQ(icons.size(), 4) << icons.join(',').toStdString();
              // Tampering sits in the video analytics group, which takes no tick.
              const QStringList rows = tickBoxes(tree);
              // The group's row must be present and without a tick box; contains would also fail
              // if the row were missing. The four types are then looked up with ":1" in the same
              // list, wherever they stand in it.
              EXPECT_TRUE(rows.contains("Video analytics:0")) << rows.join(',').toStdString();
              for (const QString& name : names) {
                  EXPECT_TRUE(rows.contains(name + ":1")) << name.toStdString();
              }
              keep(setupWindow(), "event-type-tree");
              m_hands.act({Hands::keys({"Escape"})});
          }},
         {"closed", [this, popupOpen] { return m_hands.idle() && !popupOpen("eventFilterPopup"); }, [] {}},
         closeSetup(m_hands),
         // The event search window's chosen types.
         {"event search", [this] { return m_hands.idle() && setupWindow() == nullptr && shown("eventSearchButton"); },
          [this] { m_hands.act({Hands::click(item("eventSearchButton"))}); }},
         {"the type section",
          [this] { return m_hands.idle() && inWindow(window("eventSearchWindow"), "eventSection"); },
          [this] { m_hands.act({Hands::click(inWindow(window("eventSearchWindow"), "eventSection"))}); }},
         {"its tree",
          [this, names] {
              // The window holding this tree is separate from the setup window, so the tree is
              // looked up in that window. Two of the types are enough here: motion at index 0 and
              // defocus at index 2.
              QQuickItem* tree = inWindow(window("eventSearchWindow"), "eventTypeFilterTree");
              return m_hands.idle() && tree && treeRow(tree, names[0]) && treeRow(tree, names[2]);
          },
          [this, names] {
              QQuickItem* tree = inWindow(window("eventSearchWindow"), "eventTypeFilterTree");
              EXPECT_NE(rowIcon(treeRow(tree, names[0])), rowIcon(treeRow(tree, names[2])));
              m_hands.act({Hands::click(treeRow(tree, names[0])), Hands::click(treeRow(tree, names[2]))});
          }},
         {"chosen",
          [this] {
              QQuickItem* list = inWindow(window("eventSearchWindow"), "selectedEventList");
              QList<QQuickItem*> icons;
              if (list) {
                  collect(list, QStringLiteral("selectedEventIcon"), icons);
              }
              // Two icons in the list mean that both clicks have been taken. The list is read
              // while the popup is still open, so choices reach it at once.
              return m_hands.idle() && icons.size() == 2;
          },
          [this] {
              keep(window("eventSearchWindow"), "type-tree");
              m_hands.act({Hands::keys({"Escape"})});
          }},
         {"the chosen types' icons",
          [this] {
              QObject* popup = window("eventSearchWindow")->findChild<QObject*>(QStringLiteral("eventTypeFilterPopup"));
              // Waits for the popup to be no longer open, as it could otherwise cover the list in
              // the picture taken next and catch the click that follows.
              return m_hands.idle() && popup && !popup->property("opened").toBool();
          },
          [this] {
              QList<QQuickItem*> icons;
              collect(inWindow(window("eventSearchWindow"), "selectedEventList"), QStringLiteral("selectedEventIcon"),
                      icons);
              // Checked again with ASSERT because the two lines below index the list.
              ASSERT_EQ(icons.size(), 2);
              const QString first = icons[0]->property("source").toString();
              const QString second = icons[1]->property("source").toString();
              EXPECT_NE(first, kDynamicIcon);
              EXPECT_NE(second, kDynamicIcon);
              EXPECT_NE(first, second);
              keep(window("eventSearchWindow"), "chosen-types");
              m_hands.act({Hands::click(inWindow(window("eventSearchWindow"), "deviceSection"))});
          }},
         // The channel tree of the groups: tick boxes on the channels only.
         {"the channel tree",
          [this] {
              QQuickItem* tree = inWindow(window("eventSearchWindow"), "channelFilterTree");
              return m_hands.idle() && tree && treeRow(tree, channelName(4));
          },
          [this] {
              const QStringList rows = tickBoxes(inWindow(window("eventSearchWindow"), "channelFilterTree"));
              int others = 0;
              for (const QString& row : rows) {
                  const bool channel = row.startsWith(model() + "-");
                  // Works in both directions: a channel row without a tick box fails, and so does
                  // any other row with one. A row counts as a channel when its text starts with
                  // the model and "-".
                  EXPECT_EQ(row.endsWith(":1"), channel) << row.toStdString();
                  others += channel ? 0 : 1;
              }
              // Without this the loop above would also pass on a tree that held channels alone. At
              // least two rows have to be of the other kind for the rule about them to have been
              // tested.
              EXPECT_GE(others, 2) << "the root and the recorder's group: " << rows.join(',').toStdString();
              keep(window("eventSearchWindow"), "channel-tree");
              m_hands.act({Hands::keys({"Escape"})});
          }},
         {"event search closed",
          [this] {
              QObject* popup = window("eventSearchWindow")->findChild<QObject*>(QStringLiteral("channelFilterPopup"));
              return m_hands.idle() && popup && !popup->property("opened").toBool();
          },
          [] { QMetaObject::invokeMethod(window("eventSearchWindow"), "close"); }},
         {"closed", [] { return window("eventSearchWindow") == nullptr; }, [] {}}});
    walk();
}

} // namespace
