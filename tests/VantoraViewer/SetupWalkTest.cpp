// The setup window's pages walked in the program's own start-up on Xvfb under openbox, with
// no platform theme (Qt's widget dialogs), by the display's pointer and keyboard (xdotool).
// Each test is one page: after the shared first steps it saves something there, opens the
// page again and reads it back, and checks what the service stored (management.sqlite or
// log.sqlite read by Debian's sqlite3, the written file, or a service request). Each stage
// keeps its screenshot (setup-walk-<page>-<stage>.png); any Qt or QML warning fails the walk.
#include "SetupWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "ErrorCode.h"
#include "ICoreService.h"
#include "ServiceRequests.h"
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// `below` carries its own leading slash, as in "/Backups".
QString home(const QString& below) { return QDir::homePath() + below; }

// Does the work of the fixture's keep() for functions outside it, such as logSteps(). The file
// names match as long as `page` is the walk's name: "event-log" and "found" give
// setup-walk-event-log-found.png.
void shot(QQuickWindow* window, const QString& page, const char* stage) {
    ASSERT_NE(window, nullptr) << stage;
    save(window, QStringLiteral("setup-walk-") + page + QLatin1Char('-') + QLatin1String(stage) + QStringLiteral(".png"));
}

// The walk of one page: the recorder simulator, the shared first steps and the pointer.
class SetupWalk : public SetupWalkFixture {
protected:
    // The second argument begins the names of the screenshots that keep() writes; the walk's name
    // and the stage follow it.
    SetupWalk() : SetupWalkFixture("VantoraViewerSetupWalkTests", "setup-walk-") {}
};

// Follows an object held in a property, not the QObject tree. Null passes through, so calls can be
// nested and a missing link on the way ends as null.
QObject* child(QObject* parent, const char* property) { return parent ? parent->property(property).value<QObject*>() : nullptr; }


// ---- user groups --------------------------------------------------------------------------

// A group of PTZ control, channels 01 to 04 and a shared layout, added, opened again and
// saved untouched; then its user logs in and sees exactly those channels and the layout, and
// the service refuses the user a channel outside the group. Channel 04 is ticked in a search
// typed into the tree, which hides the three ticked before it: they stay ticked.
TEST_F(SetupWalk, AUserGroupKeepsItsChannelsAndLayoutsAndItsUserSeesOnlyThose) {
    // Eight channels, so that half of them stay outside the group. The names have one digit, as
    // the count has: "SIM-NVR8-1" to "SIM-NVR8-8".
    start(QStringLiteral("user-group"), 8);
    // Made by the walk, so that the save request and the later checks speak of the same layout
    // without asking the service for its id.
    const QString layoutId = QCoreServiceManager::CreateNewUUidQString();
    const QString password = QStringLiteral("Guard#Pass-42");
    // The steps run inside walk() at the end of this function and hold these locals by reference:
    // one step fills them and later ones read them. What a step refers to has to be declared at
    // this level, not in a block that ends before walk().
    QString groupId;
    std::optional<Vantora::ErrorCode> refused;
    std::optional<Vantora::ErrorCode> granted;
    QObject* dialog = nullptr;
    QObject* component = nullptr;
    // Takes the id by reference because it is still empty here; the "saved" step fills it. Each
    // row reads "type|id", and the ordering makes the result comparable as one text.
    const auto resources = [&groupId] {
        return sql("management", "SELECT ITEM_TYPE,ITEM_ID FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" + groupId +
                                     "' ORDER BY ITEM_TYPE,ITEM_ID");
    };
    // The type 0 rows are the channels by their number on the recorder, and the type 2 row is the
    // layout. The same text is expected after the first save and after the untouched second one.
    const QString stored = "0|1\n0|2\n0|3\n0|4\n2|" + layoutId;
    add({{"a layout to share", [] { return true; },
          [layoutId] {
              // Sent straight to the service rather than through a window. No callback is given,
              // so the next step watches the bridge's cache to learn that the layout has arrived.
              auto request = std::make_shared<Vantora::Core::SaveLayoutRequest>();
              request->layout.layoutID = layoutId.toStdString();
              request->layout.name = "Lobby";
              request->layout.userName = Setup::kAdminID;
              QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveLayout,
                                                                    qApp, request, nullptr);
          }},
         {"layout cached", [layoutId] { return QCoreServiceManager::Instance()->DB()->GetLayouts().count(layoutId.toStdString()) == 1; },
          [] {}}});
    add(openSetupPage(m_hands, QStringLiteral("User group"), 0, "userGroupPage"));
    add({{"add", [this] { return m_hands.idle() && firstShown(setupPage("userGroupPage"), "addButton"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("userGroupPage"), "addButton"))}); }},
         {"the dialog",
          [this, &dialog, &component] {
              // The condition itself stores the two pointers, again at each poll, so the actions
              // below work on the dialog that let this step pass. The row of channel 4 is the sign
              // that the tree has been filled and not merely opened.
              dialog = window("addUserGroupView");
              component = child(dialog, "groupComponent");
              return m_hands.idle() && component && treeRow(inWindow(window("addUserGroupView"), "channelTree"), channelName(4));
          },
          [this] {
              QQuickWindow* shown = window("addUserGroupView");
              QQuickItem* channels = inWindow(shown, "channelTree");
              QQuickItem* name = inWindow(shown, "groupNameBox");
              QQuickItem* search = firstShown(channels, "treeSearchBox");
              // The positions are worked out here, before the first click. That holds as long as
              // the clicks leave the dialog's layout alone, and it is why the search comes last:
              // its text takes the rows of channels 1 to 3 out of the tree.
              QList<Hands::Line> lines = {Hands::click(name), Hands::type(name, "Guards"),
                                          Hands::click(inWindow(shown, "ptzControlBox"))};
              for (int channel = 1; channel <= 3; ++channel) {
                  lines << Hands::click(treeRow(channels, channelName(channel)));
              }
              lines << Hands::click(treeRow(inWindow(shown, "layoutTree"), "Lobby")) << Hands::click(search)
                    << Hands::type(search, channelName(4));
              m_hands.act(lines);
          }},
         {"searched",
          [this, &component] {
              QQuickItem* channels = inWindow(window("addUserGroupView"), "channelTree");
              // Three hidden ticks, channel 4 in view and channel 1 gone: together they say that
              // the filter has run and that it kept the ticks.
              return m_hands.idle() && channels && channels->property("hiddenTicks").toInt() == 3 &&
                     treeRow(channels, channelName(4)) && !treeRow(channels, channelName(1));
          },
          [this, &component] {
              QQuickItem* channels = inWindow(window("addUserGroupView"), "channelTree");
              // The same value is expected here, with three ticks out of sight, as in the next
              // step with four ticks in view. A tree that counted just its shown rows would
              // differ.
              EXPECT_EQ(component->property("selectionType").toInt(), 2) << "the hidden ticks still count";
              // The search leaves few rows in view; that must not be read as the whole device
              // being chosen.
              EXPECT_FALSE(channels->property("allDevice").toBool());
              keep(window("addUserGroupView"), "searched");
              // The click on the row can take the keyboard away from the search box, so the box is
              // clicked again before it is cleared; clear() then waits until it takes keys.
              QQuickItem* search = firstShown(channels, "treeSearchBox");
              m_hands.act(
                  {Hands::click(treeRow(channels, channelName(4))), Hands::click(search), Hands::clear(search)});
          }},
         {"ticked",
          [this, &component] {
              QQuickItem* channels = inWindow(window("addUserGroupView"), "channelTree");
              // Waits for the keeper as well as for the rows. No hidden ticks and channel 1 in
              // view show that the search is gone; four ids show that the tick made during the
              // search joined the three made before it.
              return m_hands.idle() && channels->property("hiddenTicks").toInt() == 0 &&
                     treeRow(channels, channelName(1)) &&
                     child(component, "channelKeeper")->property("tickedIds").toStringList().size() == 4;
          },
          [this, &component] {
              EXPECT_EQ(component->property("selectionType").toInt(), 2);
              keep(window("addUserGroupView"), "ticked");
              m_hands.act({Hands::click(inWindow(window("addUserGroupView"), "applyButton"))});
          }},
         {"saved",
          [this, &groupId] {
              // The walk does not know the id beforehand, so it is looked up by name at each poll.
              // It stays empty until the row exists; afterwards the queries on the group's
              // resources and the guard's account use it.
              groupId = sql("management", "SELECT USER_GROUP_ID FROM T_USER_GROUP WHERE NAME='Guards'");
              return m_hands.idle() && window("addUserGroupView") == nullptr && !groupId.isEmpty() &&
                     pageText("userGroupPage", "resultIndicator") == "Success";
          },
          [&] {
              // "1|0": PTZ control was ticked, and four channels of eight are not access to
              // everything.
              EXPECT_EQ(sql("management", "SELECT PTZ_CONTROL,ACCESS_ALL_RESOURCE FROM T_USER_GROUP WHERE USER_GROUP_ID='" +
                                              groupId + "'"),
                        "1|0");
              EXPECT_EQ(resources(), stored);
          }},
         // Opened again from its row: the stored ticks, and an OK that keeps them.
         {"the row",
          [this] { return m_hands.idle() && !textItems(setupPage("userGroupPage"), "cellText", "Guards").isEmpty(); },
          [this] {
              // Two clicks on the cell, as a double click, open the group for editing.
              m_hands.act({Hands::click(textItems(setupPage("userGroupPage"), "cellText", "Guards").first(), 2)});
          }},
         {"reopened",
          [this, &component] {
              // A shown window does not yet mean restored ticks, so the layout's id in its keeper
              // is what is waited for.
              return m_hands.idle() && window("addUserGroupView") &&
                     child(component, "layoutKeeper")->property("tickedIds").toStringList().size() == 1;
          },
          [this, &component, layoutId] {
              // The keeper's order is not part of the check, so the ids are sorted first. An id
              // here is the device's id, an underscore and the channel's number, unlike the bare
              // number stored in T_USER_GROUP_RESOURCE.
              QStringList channels = child(component, "channelKeeper")->property("tickedIds").toStringList();
              channels.sort();
              const QString device = deviceId();
              EXPECT_EQ(channels, QStringList({device + "_1", device + "_2", device + "_3", device + "_4"}));
              EXPECT_EQ(child(component, "layoutKeeper")->property("tickedIds").toStringList(), QStringList({layoutId}));
              EXPECT_TRUE(child(component, "groupNameBox")->property("text").toString() == "Guards");
              keep(window("addUserGroupView"), "reopened");
              // OK without any change: a dialog that had lost a tick would write the loss back,
              // and the next step would find fewer rows.
              m_hands.act({Hands::click(inWindow(window("addUserGroupView"), "applyButton"))});
          }},
         {"saved again", [this] { return m_hands.idle() && window("addUserGroupView") == nullptr; },
          [&] { EXPECT_EQ(resources(), stored) << "editing the group lost its resources"; }},
         // A user of the group, logged in.
         {"a user of the group", [] { return true; },
          [&groupId, password] {
              // Another save without a callback; the next step counts the rows of this login until
              // there is one. The group's id is read now, when the step runs, as it was still
              // empty when the steps were listed.
              auto request = std::make_shared<Vantora::Core::SaveUserRequest>();
              request->user.userID = QCoreServiceManager::CreateNewUUidString();
              request->user.loginID = "guard";
              request->user.password = password.toStdString();
              request->user.userGroupID = groupId.toStdString();
              request->user.name = "Guard";
              request->user.userType = 2;
              QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveUser, qApp,
                                                                    request, nullptr);
          }},
         {"user stored", [] { return sql("management", "SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='guard'") == "1"; },
          [] {}},
         closeSetup(m_hands),
         {"user menu", [this] { return m_hands.idle() && setupWindow() == nullptr; },
          [this] { m_hands.act({Hands::click(item("userButton"))}); }},
         {"log out", [this] { return m_hands.idle() && shown("logoutMenuItem"); },
          [this] { m_hands.act({Hands::click(item("logoutMenuItem"))}); }},
         {"log in as the guard", [this] { return m_hands.idle() && pageShown("loginView") && shown("idField"); },
          [this, password] {
              // Both fields are cleared first, so what is typed is all they hold, whatever was
              // there before. Return sends the form.
              QQuickItem* id = item("idField");
              QQuickItem* secret = item("passwordField");
              m_hands.act({Hands::click(id), Hands::clear(id), Hands::type(id, "guard"), Hands::click(secret),
                           Hands::clear(secret), Hands::type(secret, password), Hands::keys({"Return"})});
          }},
         {"the guard's resources",
          [this] {
              // Leaves early while the login is still up, so that nothing below looks into a view
              // that is not shown.
              if (!m_hands.idle() || pageShown("loginView") || !shown("resourceView")) {
                  return false;
              }
              // Unfolded again at each poll, because the tree may gain its nodes after an earlier
              // call; a folded node would hide the row looked for.
              QMetaObject::invokeMethod(find("resourceView"), "expandAll");
              return !textItems(item("resourceView"), "ResourceText", channelName(4)).isEmpty();
          },
          [&] {
              // Each visible row of item type 4 or 5 is taken, not just the expected names, so a
              // channel from outside the group would turn up in the list and break the comparison.
              QStringList cameras;
              QList<QQuickItem*> rows;
              collect(item("resourceView"), QStringLiteral("resourceItem"), rows);
              for (QQuickItem* row : rows) {
                  const int type = row->property("itemType").toInt();
                  if (row->isVisible() && (type == 4 || type == 5)) {
                      cameras << row->property("text").toString();
                  }
              }
              cameras.sort();
              EXPECT_EQ(cameras, QStringList({channelName(1), channelName(2), channelName(3), channelName(4)}));
              // Unfolds the layouts for the next step, which looks for "Lobby" among the texts
              // shown.
              QMetaObject::invokeMethod(find("layoutView"), "expandAll");
              keep(mainWindow(), "guard");
              // The service answers the guard's PTZ on a channel of the group, and refuses one outside it.
              const auto ptz = [&](const char* channel, std::optional<Vantora::ErrorCode>& answer) {
                  // The answer arrives later through the callback. `answer` refers to one of the
                  // test's own optionals, so it outlives this lambda. An optional without a value
                  // means not answered yet; a reply without data is stored as NoResponse, so the
                  // waiting step ends in that case too.
                  auto request = std::make_shared<Vantora::Device::DevicePTZContinuousRequest>();
                  request->deviceID = deviceId().toStdString();
                  request->channelID = channel;
                  request->pan = 10;
                  QCoreServiceManager::Instance()->RequestToCoreService(
                      &Vantora::Core::ICoreService::DevicePTZContinuous, qApp, request,
                      [&answer](const QCoreServiceReplyPtr& reply) {
                          answer = reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
                      });
              };
              // Channel 5 is the first outside the group and channel 1 is in it. Both requests go
              // out at once, and the last step waits until both optionals are filled.
              ptz("5", refused);
              ptz("1", granted);
          }},
         {"the layout", [] { return !textItems(item("layoutView"), "ResourceText", "Lobby").isEmpty(); }, [] {}},
         {"answered", [&] { return refused && granted; },
          [&] {
              // The right is what is compared. The permitted request may still fail for some other
              // reason, so the second check asks for no more than an answer that is not a refusal.
              EXPECT_EQ(*refused, Vantora::PermissionDenied);
              EXPECT_NE(*granted, Vantora::PermissionDenied);
          }}});
    walk();
}

// ---- event rules --------------------------------------------------------------------------

// The selection tree of a panel's shown entry, below the panel.
QQuickItem* entryTree(QQuickItem* panel) {
    // Goes by the first shown entry, so it fits a panel that holds one. The view lies just below
    // the item that carries allDevice and hiddenTicks, hence the parent.
    QQuickItem* view = firstShown(panel, "selectionTreeView");
    return view ? view->parentItem() : nullptr;
}

// The shown "use" switch in the row of the rule's name on the event-rule page.
QQuickItem* useSwitchOf(const QString& rule) {
    // Null until the rule's row is on the page, which the steps use as their wait.
    return inRuleRow(rule, "useSwitch");
}

// A rule of Motion detection on channel 2 with a priority alarm on channel 2, saved and opened
// again from its row: both trees show channel 2 ticked, as the service stored the rule, and
// the page shows the save's result. The trigger list names every event in words. The rule's
// "use" switch turns it off and on again in the service's database. Opened again, channel 4
// is ticked in a search typed into the trigger's tree, which hides channel 2: the rule is
// saved with both.
TEST_F(SetupWalk, AnEventRuleComesBackAsItWasSaved) {
    // Four channels by default, so neither one nor two ticked channels amount to the whole device.
    start(QStringLiteral("event-rules"));
    // Set from a signal while the walk runs and read by the "saved" step; it lives in the test's
    // function because both hold it by reference.
    bool bannerShown = false;
    const auto enabled = [] { return sql("management", "SELECT IS_ENABLED FROM T_EVENT_RULE WHERE NAME='Yard motion'"); };
    // Looked up anew at each call. The editor is closed and opened again during the walk, and a
    // pointer kept from the first time need not be the tree now shown.
    const auto triggerTree = [this] {
        QQuickItem* panel = inWindow(window("eventRuleEditor"), "triggerPanel");
        return panel ? entryTree(panel) : nullptr;
    };
    const auto editor = [] { return window("eventRuleEditor"); };
    const auto panel = [editor](const char* name) { return inWindow(editor(), name); };
    // The list that the panel's add button opens; null while it is not shown, so the steps wait on
    // it.
    const auto offered = [panel](const char* name) {
        return firstShown(panel(name), "addList");
    };
    // A new entry's tree comes folded; once unfolded, its channel 2 is ticked by a click.
    const auto tick = [this, panel](const char* name) -> std::vector<Step> {
        // Gives two steps that serve either panel. Unfolding calls the tree's own method, while
        // the tick is a real click. `name` is kept as a bare pointer until the steps run, so it
        // has to be a literal.
        return {{"unfold", [this, panel, name] { return m_hands.idle() && entryTree(panel(name)); },
                 [panel, name] { QMetaObject::invokeMethod(entryTree(panel(name)), "expandAll"); }},
                {"tick channel 2", [this, panel, name] { return treeRow(entryTree(panel(name)), channelName(2)); },
                 [this, panel, name] { m_hands.act({Hands::click(treeRow(entryTree(panel(name)), channelName(2)))}); }}};
    };
    // A function and not a value, because the recorder is registered only while the steps run:
    // deviceId() has nothing to read when the list is made.
    const auto expected = [this] { return "MotionDetection:" + deviceId() + "_2 / AlertAlarm:" + deviceId() + "_2"; };
    // Hides the shared shown() for the rest of this test, so a step here that needs the shared one
    // has to name its namespace. It gives both panels as one text in the form of expected().
    const auto shown = [panel] { return entries(panel("triggerPanel")) + " / " + entries(panel("actionPanel")); };
    add(openSetupPage(m_hands, QStringLiteral("EventRules"), 0, "eventRulesPage"));
    add({{"add", [this] { return m_hands.idle() && firstShown(setupPage("eventRulesPage"), "addRuleButton"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "addRuleButton"))}); }},
         {"the editor", [this, panel] { return m_hands.idle() && firstShown(panel("triggerPanel"), "addEntryButton"); },
          [this, editor, panel] {
              QQuickItem* name = inWindow(editor(), "ruleNameField");
              // The add button is clicked only after the name has arrived, as type() holds the
              // queue until the field shows all of it.
              m_hands.act({Hands::click(name), Hands::type(name, "Yard motion"),
                           Hands::click(firstShown(panel("triggerPanel"), "addEntryButton"))});
          }},
         {"the triggers offered", [this, offered] { return m_hands.idle() && offered("triggerPanel"); },
          [this, offered, editor] {
              // Gathers the texts on screen in the list of triggers; items that have no text
              // property or are hidden are passed over.
              QList<QQuickItem*> names;
              collect(offered("triggerPanel"), QString(), names);
              QStringList texts;
              for (QQuickItem* name : names) {
                  if (name->property("text").isValid() && name->isVisible()) {
                      texts << name->property("text").toString();
                  }
              }
              // The words a person reads have to be in the list, and in the loop below the bare
              // keys must not be: a key on screen would mean an event that has no wording.
              for (const char* word : {"Device power status", "Device fan status", "Motion detection"}) {
                  EXPECT_TRUE(texts.contains(word)) << word << " in " << texts.join(',').toStdString();
              }
              for (const char* key : {"DevicePowerStatus", "DeviceFanStatus", "DeviceStorageStatus", "LineCrossing"}) {
                  EXPECT_FALSE(texts.contains(key)) << key;
              }
              keep(editor(), "triggers");
              // Chosen by its object name, which carries the event's key, so the click does not
              // depend on the wording checked above.
              m_hands.act({Hands::click(firstShown(offered("triggerPanel"), "offered_MotionDetection"))});
          }}});
    add(tick("triggerPanel"));
    add({{"the actions offered", [this] { return m_hands.idle(); },
          [this, panel] { m_hands.act({Hands::click(firstShown(panel("actionPanel"), "addEntryButton"))}); }},
         {"choose the priority alarm", [this, offered] { return m_hands.idle() && offered("actionPanel"); },
          [this, offered] { m_hands.act({Hands::click(firstShown(offered("actionPanel"), "offered_AlertAlarm"))}); }}});
    add(tick("actionPanel"));
    // Both panels are compared as a whole, so a second entry, another channel or ":all" would keep
    // this step waiting.
    add({{"ticked", [this, shown, expected] { return m_hands.idle() && shown() == expected(); },
          [this, editor, &bannerShown] {
              keep(editor(), "ticked");
              // The banner shows for a moment: seen when it appears.
              auto* banner = setupPage("eventRulesPage")->findChild<QQuickItem*>(QStringLiteral("resultMessage"));
              ASSERT_NE(banner, nullptr);
              // Connected before the click on Apply, because the banner can come and go between
              // two polls. The signal also fires when the banner hides, so visibility and text are
              // both checked. With the banner as its context the connection goes with it.
              QObject::connect(banner, &QQuickItem::visibleChanged, banner, [banner, &bannerShown] {
                  if (banner->isVisible() && banner->property("text").toString() == "Success") {
                      bannerShown = true;
                      save(setupWindow(), QStringLiteral("setup-walk-event-rules-result.png"));
                  }
              });
              m_hands.act({Hands::click(inWindow(editor(), "applyButton"))});
          }},
         {"saved",
          [this, editor, &bannerShown] { return m_hands.idle() && editor() == nullptr && bannerShown; },
          [this, enabled] {
              EXPECT_EQ(enabled(), "1");
              // EVENT and ACTION hold JSON, and SQLite gives its true and false as 1 and 0. So the
              // expected text reads: type MotionDetection, not all items (0), channel 2; then the
              // alarm in use (1), on channel 2.
              EXPECT_EQ(sql("management",
                            "SELECT json_extract(EVENT,'$.events[0].type'),json_extract(EVENT,'$.events[0].isAllItem'),"
                            "json_extract(EVENT,'$.events[0].items[0].channelID'),"
                            "json_extract(ACTION,'$.alertAlarmAction.useAction'),"
                            "json_extract(ACTION,'$.alertAlarmAction.items[0].channelID') FROM T_EVENT_RULE "
                            "WHERE NAME='Yard motion'"),
                        "MotionDetection|0|2|1|2");
          }},
         // The "use" switch by the pointer: off, then on again, as the service stores it.
         {"switch it off", [this] { return m_hands.idle() && useSwitchOf("Yard motion"); },
          [this] {
              // The database has just said 1, so the switch has to be on before the click;
              // otherwise the click would switch the rule the other way.
              EXPECT_TRUE(useSwitchOf("Yard motion")->property("checked").toBool());
              m_hands.act({Hands::click(useSwitchOf("Yard motion"))});
          }},
         {"stored off",
          [this, enabled] {
              // Waits until the database and the page say the same. The switch is looked up for
              // each use and asked for null first, since its row can be missing while the page is
              // rebuilt.
              return m_hands.idle() && enabled() == "0" && useSwitchOf("Yard motion") &&
                     !useSwitchOf("Yard motion")->property("checked").toBool();
          },
          [this] {
              keep(setupWindow(), "switched-off");
              m_hands.act({Hands::click(useSwitchOf("Yard motion"))});
          }},
         {"stored on",
          [this, enabled] {
              // The second click must bring back the stored 1 and not just the look of the switch.
              return m_hands.idle() && enabled() == "1" && useSwitchOf("Yard motion") &&
                     useSwitchOf("Yard motion")->property("checked").toBool();
          },
          [] {}},
         {"the rule's row", [this] { return m_hands.idle() && !textItems(setupPage("eventRulesPage"), "ruleName", "Yard motion").isEmpty(); },
          [this] { m_hands.act({Hands::click(textItems(setupPage("eventRulesPage"), "ruleName", "Yard motion").first(), 2)}); }},
         {"reopened",
          [this, editor, panel, shown, expected] {
              // The title tells editing from adding. restoring() is asked before the entries are
              // compared, so a match is the settled state and not a passing one.
              return m_hands.idle() && editor() && editor()->title() == "Edit event rule" &&
                     !restoring(panel("triggerPanel")) && !restoring(panel("actionPanel")) && shown() == expected();
          },
          [this, editor, panel, triggerTree] {
              // One channel of four came back as one channel, not as the whole device.
              EXPECT_FALSE(entryTree(panel("triggerPanel"))->property("allDevice").toBool());
              EXPECT_EQ(inWindow(editor(), "ruleNameField")->property("text").toString(), "Yard motion");
              keep(editor(), "reopened");
              // The full name of channel 4, "SIM-NVR4-4", is not contained in the name of another
              // channel, so the search leaves that one alone.
              QQuickItem* search = firstShown(triggerTree(), "treeSearchBox");
              m_hands.act({Hands::click(search), Hands::type(search, channelName(4))});
          }},
         // Channel 4 ticked in a search that hides channel 2, the search cleared by keys.
         {"searched",
          [this, triggerTree] {
              QQuickItem* tree = triggerTree();
              // Channel 2 is the one hidden tick. Its row must be gone and channel 4's in view
              // before the click, or the tick would not be made under a filter.
              return m_hands.idle() && tree && tree->property("hiddenTicks").toInt() == 1 &&
                     treeRow(tree, channelName(4)) && !treeRow(tree, channelName(2));
          },
          [this, editor, triggerTree] {
              EXPECT_FALSE(triggerTree()->property("allDevice").toBool());
              keep(editor(), "searched");
              QQuickItem* search = firstShown(triggerTree(), "treeSearchBox");
              // Ticks channel 4 while channel 2 is out of sight, then goes back to the box to
              // clear it. A tree that rebuilt its ticks from the shown rows would lose channel 2
              // here.
              m_hands.act(
                  {Hands::click(treeRow(triggerTree(), channelName(4))), Hands::click(search), Hands::clear(search)});
          }},
         {"search cleared",
          [this, panel, triggerTree] {
              QQuickItem* tree = triggerTree();
              // With the search gone the trigger is one entry with two keys, the device's id with
              // "_2" and with "_4", joined by "|".
              return m_hands.idle() && tree && tree->property("hiddenTicks").toInt() == 0 &&
                     treeRow(tree, channelName(2)) &&
                     entries(panel("triggerPanel")) == "MotionDetection:" + deviceId() + "_2|" + deviceId() + "_4";
          },
          [this, editor] {
              keep(editor(), "search-cleared");
              m_hands.act({Hands::click(inWindow(editor(), "applyButton"))});
          }},
         {"saved with both",
          [this, editor] {
              // The rule was stored before, so its row proves nothing about this save; the number
              // of its items going from 1 to 2 does.
              return m_hands.idle() && editor() == nullptr &&
                     sql("management", "SELECT json_array_length(EVENT,'$.events[0].items') FROM T_EVENT_RULE "
                                       "WHERE NAME='Yard motion'") == "2";
          },
          [] {
              // json_each gives a row for each stored item and the inner query sorts the channels,
              // so "2,4" is expected in whichever order the service wrote them.
              EXPECT_EQ(sql("management",
                            "SELECT group_concat(c, ',') FROM (SELECT json_extract(value,'$.channelID') AS c "
                            "FROM T_EVENT_RULE, json_each(EVENT,'$.events[0].items') WHERE NAME='Yard motion' ORDER BY c)"),
                        "2,4");
              // Two channels of four are still a list and not "all".
              EXPECT_EQ(sql("management", "SELECT json_extract(EVENT,'$.events[0].isAllItem') FROM T_EVENT_RULE "
                                          "WHERE NAME='Yard motion'"),
                        "0");
          }}});
    walk();
}

// ---- folders chosen in Qt's widget folder dialog ------------------------------------------

// Keeps the widget dialog's grab beside the windows' screenshots.
void keepWidget(QWidget* widget, const QString& page, const char* stage) {
    // A widget dialog is no QQuickWindow, so save() cannot take it; grab() renders the widget
    // itself. The folder is made first because saving a pixmap makes none, and mkpath() is content
    // with one that exists.
    ASSERT_NE(widget, nullptr) << stage;
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    widget->grab().save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/setup-walk-") + page + QLatin1Char('-') +
                        QLatin1String(stage) + QStringLiteral(".png"));
}

// Cleaned, so that two spellings of one folder, with and without a trailing slash for example,
// compare equal as text.
QString folderOf(QFileDialog* dialog) { return QDir::cleanPath(dialog->directory().absolutePath()); }

// The recording folder typed into the dialog of "Change": the page shows it, OK stores it in
// the settings file, and the page opened again shows it; the dialog opens at the stored one.
TEST_F(SetupWalk, TheRecordingFolderIsTheOneTypedIntoTheFolderDialog) {
    start(QStringLiteral("local-settings"));
    // The path has a space in it and must come back unchanged from the box, the page and the
    // settings file. The folder is made beforehand, so the dialog has an existing one to take.
    const QString chosen = home("/Videos/walk recordings");
    ASSERT_TRUE(QDir().mkpath(chosen));
    ASSERT_TRUE(QDir().mkpath(home("/Documents")));
    // Functions and not values, as the page appears later and is opened twice. folderText() may be
    // called only while the page is on screen, since it reads the item without asking for null.
    const auto page = [] { return setupPage("systemLocalSettingsView"); };
    const auto folderText = [page] { return firstShown(page(), "folderText")->property("text").toString(); };
    add(openSetupPage(m_hands, QStringLiteral("Local Settings"), 0, "systemLocalSettingsView"));
    add({{"change", [this, page] { return m_hands.idle() && firstShown(page(), "changeFolderButton"); },
          [this, page] { m_hands.act({Hands::click(firstShown(page(), "changeFolderButton"))}); }},
         {"the dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, folderText, chosen] {
              QFileDialog* dialog = shownFileDialog();
              // Compared with the page's text before anything is typed, so this is the folder that
              // was in force until now.
              EXPECT_EQ(folderOf(dialog), QDir::cleanPath(folderText())) << "opens at the stored folder";
              keepWidget(dialog, m_walk, "dialog");
              m_hands.act(typePathAndReturn(dialog, chosen));
          }},
         {"chosen", [this] { return m_hands.idle() && shownFileDialog() == nullptr; },
          [this, page, folderText, chosen] {
              // The page shows the choice as soon as the dialog is gone; the click on OK then
              // carries it to the settings file.
              EXPECT_EQ(folderText(), chosen);
              EXPECT_FALSE(widgetPopupShown()) << "a list of the dialog stayed on screen";
              m_hands.act({Hands::click(firstShown(page(), "localSettingsOkButton"))});
          }},
         {"saved", [this] { return m_hands.idle() && window("localSettingsResult"); },
          [this] {
              EXPECT_EQ(inWindow(window("localSettingsResult"), "messageText")->property("text").toString(),
                        "Local settings changed");
              keep(window("localSettingsResult"), "saved");
              // The first click after the dialog reaches the program.
              m_hands.act({Hands::click(inWindow(window("localSettingsResult"), "cancelButton"))});
          }},
         {"message closed", [this] { return m_hands.idle() && window("localSettingsResult") == nullptr; },
          [chosen] {
              // Read from the settings file itself, in the folder where the service's databases
              // lie too, so the check does not lean on what the page says.
              QSettings stored(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                                   "/viewer_settings.ini",
                               QSettings::IniFormat);
              EXPECT_EQ(stored.value("Main/LocalRecordingPath").toString(), chosen);
          }},
         closeSetup(m_hands)});
    // Opened a second time after the window was closed: the folder must now come from what was
    // stored and not from the earlier choice in the form.
    add(openSetupPage(m_hands, QStringLiteral("Local Settings"), 0, "systemLocalSettingsView"));
    add({{"read back", [this, page] { return m_hands.idle() && firstShown(page(), "folderText"); },
          [this, folderText, chosen] {
              EXPECT_EQ(folderText(), chosen);
              keep(setupWindow(), "reopened");
          }},
         {"opens at it", [this, page] { return m_hands.idle(); },
          [this, page] { m_hands.act({Hands::click(firstShown(page(), "changeFolderButton"))}); }},
         {"the dialog again", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, chosen] {
              // The dialog starts in the new folder. Escape leaves it without a choice, and the
              // last step checks that the page keeps its text.
              EXPECT_EQ(folderOf(shownFileDialog()), chosen);
              m_hands.act({Hands::keys({"Escape"})});
          }},
         {"cancelled", [this] { return m_hands.idle() && shownFileDialog() == nullptr; },
          [folderText, chosen] { EXPECT_EQ(folderText(), chosen); }}});
    walk();
}

// The backup goes into the folder typed into the dialog, which opened at Documents.
TEST_F(SetupWalk, TheServiceBackupIsWrittenIntoTheFolderTypedIntoTheDialog) {
    start(QStringLiteral("system-maintenance"));
    const QString chosen = home("/Backups");
    ASSERT_TRUE(QDir().mkpath(chosen));
    ASSERT_TRUE(QDir().mkpath(home("/Documents")));
    const auto page = [] { return setupPage("systemMaintenanceView"); };
    // Counts files of the backup's own name pattern, so other files in a folder do not disturb the
    // checks below.
    const auto backups = [](const QString& folder) {
        return QDir(folder).entryList({"VantoraViewer_*.zrk"}, QDir::Files);
    };
    // 1 is the second "Maintenance" row from the top; the first one belongs to the device page,
    // which the walks after this one open with 0.
    add(openSetupPage(m_hands, QStringLiteral("Maintenance"), 1, "systemMaintenanceView"));
    add({{"backup", [this, page] { return m_hands.idle() && firstShown(page(), "backupButton"); },
          [this, page] { m_hands.act({Hands::click(firstShown(page(), "backupButton"))}); }},
         {"the dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, chosen] {
              QFileDialog* dialog = shownFileDialog();
              // The dialog opens in one folder and the typed path names another, so a backup that
              // ignored the typed path would land in Documents and be caught below.
              EXPECT_EQ(folderOf(dialog), home("/Documents"));
              EXPECT_EQ(dialog->windowTitle(), "Backup");
              keepWidget(dialog, m_walk, "dialog");
              m_hands.act(typePathAndReturn(dialog, chosen));
          }},
         {"the answer", [this] { return m_hands.idle() && window("maintenanceResult"); },
          [this, backups, chosen] {
              const QString message = inWindow(window("maintenanceResult"), "messageText")->property("text").toString();
              EXPECT_TRUE(message.startsWith("Backup Success")) << message.toStdString();
              const QStringList written = backups(chosen);
              // Ends this action when the folder is empty, since written.first() needs an element.
              // After it, the message must name the very file found on disk.
              ASSERT_EQ(written.size(), 1) << "nothing in " << chosen.toStdString();
              EXPECT_TRUE(message.contains(written.first())) << message.toStdString();
              EXPECT_GT(QFileInfo(chosen + "/" + written.first()).size(), 0);
              // Neither the folder the dialog opened in nor the home folder may hold a copy.
              EXPECT_TRUE(backups(home("/Documents")).isEmpty() && backups(home("")).isEmpty());
              EXPECT_FALSE(widgetPopupShown()) << "a list of the dialog stayed on screen";
              keep(window("maintenanceResult"), "answer");
              m_hands.act({Hands::click(inWindow(window("maintenanceResult"), "cancelButton"))});
          }},
         {"answer closed", [this] { return m_hands.idle() && window("maintenanceResult") == nullptr; }, [] {}},
         closeSetup(m_hands)});
    // The page is opened once more after the backup and has to come up with its version text.
    add(openSetupPage(m_hands, QStringLiteral("Maintenance"), 1, "systemMaintenanceView"));
    add({{"the page again", [this, page] { return m_hands.idle() && firstShown(page(), "versionText"); },
          [this] { keep(setupWindow(), "reopened"); }}});
    walk();
}

// Backup with no device ticked says what to do and opens no dialog; with the recorder ticked
// its configuration file lands in the folder typed into the dialog.
TEST_F(SetupWalk, TheDeviceBackupAsksForADeviceThenWritesIntoTheTypedFolder) {
    start(QStringLiteral("device-maintenance"));
    const QString chosen = home("/Config backups");
    ASSERT_TRUE(QDir().mkpath(chosen));
    ASSERT_TRUE(QDir().mkpath(home("/Documents")));
    // Null until the backup tab is on screen, so the steps ask for it before they look for
    // anything inside it.
    const auto tab = [] { return firstShown(setupPage("deviceMaintenancePage"), "backupTab"); };
    add(openSetupPage(m_hands, QStringLiteral("Maintenance"), 0, "deviceMaintenancePage"));
    add({{"the backup tab", [this] { return m_hands.idle() && firstShown(setupPage("deviceMaintenancePage"), "maintenanceTabButton2"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("deviceMaintenancePage"), "maintenanceTabButton2"))}); }},
         {"backup with none ticked", [this, tab] { return m_hands.idle() && tab() && firstShown(tab(), "acceptButton"); },
          [this, tab] { m_hands.act({Hands::click(firstShown(tab(), "acceptButton"))}); }},
         {"told what to do", [this] { return m_hands.idle() && window("backupMessageDialog"); },
          [this] {
              // With no device ticked the answer is a message in place of the dialog, so no file
              // dialog may stand beside it.
              EXPECT_EQ(shownFileDialog(), nullptr);
              EXPECT_EQ(inWindow(window("backupMessageDialog"), "messageText")->property("text").toString(),
                        "Please select device.");
              keep(window("backupMessageDialog"), "no-device");
              m_hands.act({Hands::click(inWindow(window("backupMessageDialog"), "cancelButton"))});
          }},
         {"tick the recorder", [this, tab] { return m_hands.idle() && !window("backupMessageDialog") && firstShown(tab(), "cellCheck"); },
          [this, tab] {
              EXPECT_EQ(shownFileDialog(), nullptr);
              const QList<QQuickItem*> checks = textItems(tab(), "cellText", model());
              ASSERT_FALSE(checks.isEmpty());
              // The tick of the recorder's row: the check cell level with its model cell.
              QList<QQuickItem*> boxes;
              collect(tab(), QStringLiteral("cellCheck"), boxes);
              // Nothing in a check cell tells which device it belongs to, so it is found by
              // height: the middle of the model's cell must lie between the top and the bottom of
              // the check cell.
              const qreal y = checks.first()->mapToScene(QPointF(0, checks.first()->height() / 2)).y();
              for (QQuickItem* box : boxes) {
                  const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
                  if (box->isVisible() && area.top() <= y && area.bottom() >= y) {
                      // Both clicks are one act, so the accept button is pressed only after the
                      // command that ticks the row has ended.
                      m_hands.act({Hands::click(box), Hands::click(firstShown(tab(), "acceptButton"))});
                  }
              }
          }},
         {"the dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, chosen] {
              QFileDialog* dialog = shownFileDialog();
              // The test made Documents at its start, so the dialog has it to open in.
              EXPECT_EQ(folderOf(dialog), home("/Documents"));
              EXPECT_EQ(dialog->windowTitle(), "Backup");
              m_hands.act(typePathAndReturn(dialog, chosen));
          }},
         {"backed up", [this, tab] { return m_hands.idle() && !textItems(tab(), "cellText", "Success").isEmpty(); },
          [this, chosen] {
              // The file's name begins with the recorder's model, "SIM-NVR4" here, so the check
              // needs no search through the folder.
              const QString file = chosen + "/" + model() + "_127.0.0.1.dat";
              EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
              EXPECT_GT(QFileInfo(file).size(), 0);
              // Documents is where the dialog opened; the typed folder got the file, so this one
              // stays empty.
              EXPECT_TRUE(QDir(home("/Documents")).entryList(QDir::Files).isEmpty());
              EXPECT_FALSE(widgetPopupShown()) << "a list of the dialog stayed on screen";
              keep(setupWindow(), "backed-up");
          }}});
    walk();
}

// Ticks the recorder's row of a maintenance tab (the check cell level with its model cell) and
// presses the tab's accept button.
QList<Hands::Line> tickRecorderAndAccept(QQuickItem* tab, const QString& model) {
    // Gives the lines without sending them; the caller passes them to act(). When the row or its
    // check cell is missing, the failure is recorded and the list is empty, so act() has nothing
    // to send.
    const QList<QQuickItem*> cells = textItems(tab, "cellText", model);
    if (cells.isEmpty()) {
        ADD_FAILURE() << "no row of " << model.toStdString();
        return {};
    }
    QList<QQuickItem*> boxes;
    collect(tab, QStringLiteral("cellCheck"), boxes);
    // For a model cell of height 30 at y 200 the line lies at 215: a check cell from 200 to 230 is
    // in the row, and one from 230 to 260 is not.
    const qreal y = cells.first()->mapToScene(QPointF(0, cells.first()->height() / 2)).y();
    for (QQuickItem* box : boxes) {
        const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        if (box->isVisible() && area.top() <= y && area.bottom() >= y) {
            // Both positions are worked out now, so the accept button must not move when the row
            // is ticked.
            return {Hands::click(box), Hands::click(firstShown(tab, "acceptButton"))};
        }
    }
    ADD_FAILURE() << "no check cell beside " << model.toStdString();
    return {};
}

// On an account without a documents folder the backup's folder dialog opens in it, made for
// it; a second backup of the recorder into that folder keeps the first file as it was.
TEST_F(SetupWalk, TheDeviceBackupStartsInTheDocumentsFolderAndASecondKeepsTheFirst) {
    start(QStringLiteral("device-backup-twice"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The names the two backups must get: the second has " (2)" before its ending and so leaves
    // the first in place.
    const QString first = documents + "/" + model() + "_127.0.0.1.dat";
    const QString second = documents + "/" + model() + "_127.0.0.1 (2).dat";
    QByteArray firstBytes;
    // Gives an empty result for a file that cannot be read. Two empty results would compare equal,
    // so the step that reads the first file waits for a size above 0.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto tab = [] { return firstShown(setupPage("deviceMaintenancePage"), "backupTab"); };
    add(openSetupPage(m_hands, QStringLiteral("Maintenance"), 0, "deviceMaintenancePage"));
    add({{"the backup tab",
          [this] { return m_hands.idle() && firstShown(setupPage("deviceMaintenancePage"), "maintenanceTabButton2"); },
          [this] {
              m_hands.act({Hands::click(firstShown(setupPage("deviceMaintenancePage"), "maintenanceTabButton2"))});
          }},
         {"tick the recorder and back up",
          [this, tab] { return m_hands.idle() && tab() && !textItems(tab(), "cellText", model()).isEmpty(); },
          [this, tab, documents] {
              // Removed just before the button is pressed, so that no earlier step can have made
              // it again. This deletes the account's documents folder with all it holds: run the
              // walk in a home of its own.
              ASSERT_TRUE(QDir(documents).removeRecursively());
              ASSERT_FALSE(QFileInfo::exists(documents));
              m_hands.act(tickRecorderAndAccept(tab(), model()));
          }},
         {"the dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, documents] {
              QFileDialog* dialog = shownFileDialog();
              // The test removed the folder and does not make it again, so if it exists now the
              // program made it.
              EXPECT_TRUE(QFileInfo(documents).isDir()) << "the documents folder was not made";
              EXPECT_EQ(folderOf(dialog), QDir::cleanPath(documents));
              keepWidget(dialog, m_walk, "dialog");
              m_hands.act(typePathAndReturn(dialog, documents));
          }},
         {"backed up",
          [this, tab, first] {
              // Waits for the table's word and for the file, as its bytes are read right after.
              return m_hands.idle() && !textItems(tab(), "cellText", "Success").isEmpty() &&
                     QFileInfo(first).size() > 0;
          },
          [this, tab, first, read, &firstBytes] {
              // Read before the second backup is asked for. The recorder's row is still ticked
              // from the first one, so the accept button alone is enough.
              firstBytes = read(first);
              EXPECT_FALSE(widgetPopupShown()) << "a list of the dialog stayed on screen";
              m_hands.act({Hands::click(firstShown(tab(), "acceptButton"))});
          }},
         {"the dialog again", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, documents] { m_hands.act(typePathAndReturn(shownFileDialog(), documents)); }},
         {"backed up again",
          [this, second] { return m_hands.idle() && shownFileDialog() == nullptr && QFileInfo(second).size() > 0; },
          [this, documents, first, read, &firstBytes] {
              // This step waits for the second file and not for "Success", which the first backup
              // has already put into the table. The first file must then be the same byte for
              // byte.
              EXPECT_EQ(read(first), firstBytes) << "the second backup replaced the first";
              // Sorted by name, the "(2)" file comes first: the two names part where one has a
              // space and the other a full stop, and the space sorts lower. A third file would
              // break the comparison as well.
              EXPECT_EQ(QDir(documents).entryList(QDir::Files, QDir::Name),
                        QStringList({model() + "_127.0.0.1 (2).dat", model() + "_127.0.0.1.dat"}));
              keep(setupWindow(), "backed-up-twice");
          }}});
    walk();
}

// The firmware file chosen in Qt's widget file dialog by typing its path while the completer
// lists the matches, and Return: the list goes with the dialog, and the next click, on the
// Restore tab, reaches the page.
TEST_F(SetupWalk, TheFirmwareFileDialogLeavesNoListAndTheNextClickReachesThePage) {
    start(QStringLiteral("firmware-file"));
    const QString folder = home("/Firmware");
    const QString image = folder + "/SIM-NVR4_2.1.img";
    ASSERT_TRUE(QDir().mkpath(folder));
    // A name the typed one begins: the completer still lists it at Return.
    for (const QString& name : {image, image + ".bak"}) {
        // Opening for writing makes an empty file, and that is enough: the walk chooses the image
        // but does not send it to the recorder.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto page = [] { return setupPage("deviceMaintenancePage"); };
    const auto tab = [page] { return firstShown(page(), "firmwareTab"); };
    add(openSetupPage(m_hands, QStringLiteral("Maintenance"), 0, "deviceMaintenancePage"));
    add({{"upload", [this, tab] { return m_hands.idle() && tab() && firstShown(tab(), "fileSelectButton"); },
          [this, tab] { m_hands.act({Hands::click(firstShown(tab(), "fileSelectButton"))}); }},
         {"the dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
          [this, image] {
              QFileDialog* dialog = shownFileDialog();
              // This dialog starts in the home folder, not in Documents as the backup's does.
              EXPECT_EQ(folderOf(dialog), QDir::homePath());
              m_hands.act(typePathAndReturn(dialog, image));
          }},
         {"chosen",
          [this, tab, image] {
              // The dialog has to be gone and the chosen path in the table before the next action
              // looks for a list left on screen.
              return m_hands.idle() && shownFileDialog() == nullptr && !textItems(tab(), "cellText", image).isEmpty();
          },
          [this, page] {
              EXPECT_FALSE(widgetPopupShown()) << "the completer's list stayed on screen";
              keep(setupWindow(), "chosen");
              // A popup still open would take this click for itself. Nothing is done in between,
              // and the next step passes only when the tab behind the button has opened.
              m_hands.act({Hands::click(firstShown(page(), "maintenanceTabButton1"))});
          }},
         {"the next click reached the page",
          [this, page] { return m_hands.idle() && firstShown(page(), "restoreTab"); },
          [this] { keep(setupWindow(), "restore-tab"); }}});
    walk();
}

// ---- the device list ----------------------------------------------------------------------

// The recorder and its channel 2 renamed in their panes: the service stores both names, and
// the page opened again shows them.
TEST_F(SetupWalk, TheRecorderAndAChannelKeepTheNamesTypedInTheirPanes) {
    start(QStringLiteral("device-list"));
    const auto page = [] { return setupPage("deviceListPage"); };
    // Goes by the full text, so a renamed row is no longer found under its old name.
    const auto row = [page](const QString& text) { return treeRow(firstShown(page(), "deviceListTree"), text); };
    // A recorder's row shows its name followed by its host in brackets; a channel's row shows the
    // name alone.
    const QString renamed = QStringLiteral("Gate recorder (127.0.0.1)");
    // Finds the recorder by the end of its row's text, which stays the same whatever name stands
    // before it.
    const auto recorderRow = [page, this] {
        QList<QQuickItem*> rows;
        collect(firstShown(page(), "deviceListTree"), QStringLiteral("rowText"), rows);
        for (QQuickItem* shown : rows) {
            const QString text = shown->property("text").toString();
            if (shown->isVisible() && text.endsWith("(127.0.0.1)")) {
                return shown;
            }
        }
        // The cast gives both returns one type, as the lambda's return type is deduced and a bare
        // nullptr has a type of its own.
        return static_cast<QQuickItem*>(nullptr);
    };
    // The box still holds the old name, so it is cleared first. Apply is clicked only once the box
    // shows the whole new name, as type() holds the queue until then.
    const auto rename = [this](QQuickItem* pane, const char* box, const QString& name) {
        QQuickItem* field = firstShown(pane, box);
        m_hands.act({Hands::click(field), Hands::clear(field), Hands::type(field, name),
                     Hands::click(firstShown(pane, "applyButton"))});
    };
    add(openSetupPage(m_hands, QStringLiteral("Device List"), 0, "deviceListPage"));
    // The recorder's new name has to be in the database before the channel is touched, so the two
    // saves do not overlap.
    add({{"the recorder", [this, recorderRow] { return m_hands.idle() && recorderRow(); },
          [this, recorderRow] { m_hands.act({Hands::click(recorderRow())}); }},
         {"its pane", [this, page] { return m_hands.idle() && text("deviceModelText") == model(); },
          [page, rename] { rename(firstShown(page(), "devicePane"), "deviceNameBox", "Gate recorder"); }},
         {"renamed", [this] { return m_hands.idle() && sql("management", "SELECT NAME FROM T_DEVICE") == "Gate recorder"; },
          [this, page] { keep(setupWindow(), "device"); }},
         {"channel 2", [this, row] { return m_hands.idle() && row(channelName(2)); },
          [this, row] { m_hands.act({Hands::click(row(channelName(2)))}); }},
         {"its channel pane", [this, page] { return m_hands.idle() && firstShown(page(), "channelPane") && firstShown(page(), "channelNameBox"); },
          [page, rename] { rename(firstShown(page(), "channelPane"), "channelNameBox", "Yard"); }},
         {"channel renamed",
          [this] { return m_hands.idle() && sql("management", "SELECT NAME FROM T_CHANNEL WHERE CHANNEL_ID='2'") == "Yard"; },
          [this] { keep(setupWindow(), "channel"); }},
         closeSetup(m_hands)});
    add(openSetupPage(m_hands, QStringLiteral("Device List"), 0, "deviceListPage"));
    // Both new names must stand in the newly opened tree before the recorder's row is clicked to
    // read its pane.
    add({{"the renamed rows", [this, row, renamed] { return m_hands.idle() && row(renamed) && row("Yard"); },
          [this, row, renamed] { m_hands.act({Hands::click(row(renamed))}); }},
         {"read back", [this, page] { return m_hands.idle() && firstShown(page(), "deviceNameBox"); },
          [this, page] {
              EXPECT_EQ(firstShown(page(), "deviceNameBox")->property("text").toString(), "Gate recorder");
              keep(setupWindow(), "reopened");
          }}});
    walk();
}

// The payloads' item keys of a selection tree's selected rows, joined by ",".
QString selectedKeys(QQuickItem* holder) {
    // Each selected value that is an object gives its uuid; other values are skipped. A device's
    // key is its id, and a channel's is that id with "_" and its number, so the text tells which
    // row is selected. Without a tree or a selection nothing is joined.
    QObject* tree = child(holder, "tree");
    QStringList keys;
    for (const QVariant& value : tree ? tree->property("selectedDeviceValue").toList() : QVariantList()) {
        if (QObject* payload = value.value<QObject*>()) {
            keys << payload->property("uuid").toString();
        }
    }
    return keys.join(',');
}

// What a channel switched off loses: a bookmark, a layout's tile and a user group's right on
// channel 2 (channel 3's tile and right beside them stay). Apply with "Use channel" cleared asks
// first; Cancel keeps all of it and the channel in use, OK removes channel 2's share; after the
// save the tree still selects the channel and its pane shows it switched off.
TEST_F(SetupWalk, AChannelSwitchedOffIsAskedFirstAndOnlyOKRemovesWhatReferredToIt) {
    start(QStringLiteral("channel-off"));
    // The three ids are made by the walk and sent with the requests, so the queries below can ask
    // for these rows and leave others out.
    const QString layoutId = QCoreServiceManager::CreateNewUUidQString();
    const QString groupId = QCoreServiceManager::CreateNewUUidQString();
    const QString bookmarkId = QCoreServiceManager::CreateNewUUidQString();
    const auto page = [] { return setupPage("deviceListPage"); };
    const auto pane = [page] { return firstShown(page(), "channelPane"); };
    const auto ask = [] { return window("channelOffAskDialog"); };
    // Channel 2's bookmarks, the layout's tiles and the group's channel rights.
    const auto referring = [&] {
        // Three counts in one row, bookmarks|tiles|rights: "1|2|2" with channels 2 and 3 both in
        // place, "0|1|1" once channel 2's share is gone. A single query reads them together.
        return sql("management", "SELECT (SELECT COUNT(*) FROM T_BOOKMARK WHERE BOOKMARK_ID='" + bookmarkId +
                                     "'), (SELECT COUNT(*) FROM T_LAYOUT_ITEM WHERE LAYOUT_ID='" + layoutId +
                                     "'), (SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" + groupId +
                                     "' AND ITEM_TYPE=0)");
    };
    const auto inUse = [] { return sql("management", "SELECT USE FROM T_CHANNEL WHERE CHANNEL_ID='2'"); };
    add({{"what refers to channel 2", [] { return true; },
          [&, this] {
              // Looked up when the step runs, as the recorder has no stored id before it is
              // registered.
              const std::string device = deviceId().toStdString();
              using namespace Vantora::Core;
              auto layout = std::make_shared<SaveLayoutRequest>();
              layout->layout.layoutID = layoutId.toStdString();
              layout->layout.name = "Yard";
              layout->layout.userName = Setup::kAdminID;
              // One tile each for channels 2 and 3, side by side: channel 2 in column 0 and
              // channel 3 in column 1. Channel 3 is the control that has to survive.
              for (const char* channel : {"2", "3"}) {
                  LayoutItem tile;
                  tile.itemID = QCoreServiceManager::CreateNewUUidString();
                  tile.deviceID = device;
                  tile.channelID = channel;
                  tile.column = channel[0] == '2' ? 0 : 1;
                  tile.columnCount = 1;
                  tile.rowCount = 1;
                  layout->layout.layoutItems.push_back(tile);
              }
              auto group = std::make_shared<SaveUserGroupRequest>();
              group->userGroup.userGroupID = groupId.toStdString();
              group->userGroup.name = "Yard watch";
              group->userGroup.permission.playback = true;
              // `resources` is optional and needs a value before its devices can be filled.
              group->userGroup.resources.emplace();
              group->userGroup.resources->devices[device].channels = {"2", "3"};
              auto bookmark = std::make_shared<SaveBookmarkRequest>();
              bookmark->bookmark.bookmarkID = bookmarkId.toStdString();
              bookmark->bookmark.deviceID = device;
              bookmark->bookmark.channelID = "2";
              bookmark->bookmark.name = "Gate opened";
              // In milliseconds: the bookmark begins a minute ago and lasts 10 seconds, so it lies
              // wholly in the past.
              bookmark->bookmark.startTime = QDateTime::currentMSecsSinceEpoch() - 60000;
              bookmark->bookmark.endTime = bookmark->bookmark.startTime + 10000;
              QCoreServiceManager* bridge = QCoreServiceManager::Instance();
              // None of the three requests has a callback; the next step waits until the counts
              // show that all their rows are stored.
              bridge->RequestToCoreService(&ICoreService::SaveLayout, qApp, layout, nullptr);
              bridge->RequestToCoreService(&ICoreService::SaveUserGroup, qApp, group, nullptr);
              bridge->RequestToCoreService(&ICoreService::SaveBookmark, qApp, bookmark, nullptr);
          }},
         {"stored", [&] { return referring() == "1|2|2"; }, [] {}}});
    add(openSetupPage(m_hands, QStringLiteral("Device List"), 0, "deviceListPage"));
    add({{"channel 2",
          [this, page] { return m_hands.idle() && treeRow(firstShown(page(), "deviceListTree"), channelName(2)); },
          [this, page] { m_hands.act({Hands::click(treeRow(firstShown(page(), "deviceListTree"), channelName(2)))}); }},
         {"switched off and applied",
          [this, pane] {
              // The pane can still show another channel after the click in the tree, so its number
              // is checked before the box is touched.
              return m_hands.idle() && pane() && text("channelNumberText") == "2" &&
                     firstShown(pane(), "useChannelBox");
          },
          [this, pane] {
              // The channel is in use at first, so the click clears the box; on a box already
              // clear it would tick it and nothing would be asked.
              EXPECT_TRUE(firstShown(pane(), "useChannelBox")->property("checked").toBool());
              m_hands.act(
                  {Hands::click(firstShown(pane(), "useChannelBox")), Hands::click(firstShown(pane(), "applyButton"))});
          }},
         {"asked", [this, ask] { return m_hands.idle() && ask(); },
          [this, ask] {
              // The wording is compared in full: it names the bookmarks, tiles and rights whose
              // counts this walk follows.
              EXPECT_EQ(inWindow(ask(), "messageText")->property("text").toString(),
                        "A channel switched off loses its bookmarks, its tiles in layouts and the user groups' rights "
                        "to it. Switching it on again does not bring them back. Do you want to continue?");
              EXPECT_EQ(inWindow(ask(), "dontAskAgainBox"), nullptr) << "a loss is never answered in advance";
              keep(ask(), "asked");
              m_hands.act({Hands::click(inWindow(ask(), "cancelButton"))});
          }},
         {"cancelled", [this, ask] { return m_hands.idle() && ask() == nullptr; },
          [&, this] {
              // Cancel must leave the database as it was, while the form keeps the cleared box.
              // That is why the next Apply, with nothing clicked in between, brings the question
              // again.
              EXPECT_EQ(referring(), "1|2|2") << "Cancel sent the switch-off";
              EXPECT_EQ(inUse(), "1");
              EXPECT_FALSE(firstShown(pane(), "useChannelBox")->property("checked").toBool()) << "the form as it was";
              keep(setupWindow(), "cancelled");
              m_hands.act({Hands::click(firstShown(pane(), "applyButton"))});
          }},
         {"asked again", [this, ask] { return m_hands.idle() && ask(); },
          [this, ask] { m_hands.act({Hands::click(inWindow(ask(), "applyButton"))}); }},
         {"switched off",
          [&, this] { return m_hands.idle() && ask() == nullptr && inUse() == "0" && referring() == "0|1|1"; },
          [this, page, pane] {
              // The counts say how many rights are left; this says which one, channel 3's.
              EXPECT_EQ(
                  sql("management",
                      "SELECT ITEM_ID FROM T_USER_GROUP_RESOURCE WHERE ITEM_TYPE=0 AND USER_GROUP_ID=(SELECT USER_GROUP_ID FROM T_USER_GROUP WHERE NAME='Yard watch')"),
                  "3");
          }},
         // The tree rebuilt by the save still selects the channel, and its pane reads it back.
         {"still selected",
          [this, page, pane] {
              // The selection is read from the tree's own values and not from the look of a row,
              // and the pane has to show the same channel.
              return m_hands.idle() && selectedKeys(firstShown(page(), "deviceListTree")) == deviceId() + "_2" &&
                     pane() && text("channelNumberText") == "2";
          },
          [this, pane] {
              EXPECT_FALSE(firstShown(pane(), "useChannelBox")->property("checked").toBool());
              EXPECT_FALSE(firstShown(setupPage("deviceListPage"), "deleteButton")->isEnabled())
                  << "a channel is no device";
              keep(setupWindow(), "switched-off");
          }}});
    walk();
}

// The recorder's pane applied: the tree rebuilt by the save selects the recorder again, the
// pane shows what was stored and "Delete" stays on; the service's event reconnects it.
TEST_F(SetupWalk, AfterApplyTheTreeThePaneAndDeleteAgreeAndTheRecorderComesBack) {
    start(QStringLiteral("device-apply"));
    const auto page = [] { return setupPage("deviceListPage"); };
    // Asks the status held on the program's side of the service and not the database. A device it
    // does not know counts as not connected.
    const auto connected = [this] {
        Vantora::Device::DeviceStatus status;
        return QCoreServiceManager::Instance()->DB()->FindDeviceStatus(deviceId().toStdString(), status) &&
               status.status == Vantora::Device::Connected;
    };
    // Found by the end of the row's text, since the walk changes the name before it.
    const auto recorderRow = [page] {
        QList<QQuickItem*> rows;
        collect(firstShown(page(), "deviceListTree"), QStringLiteral("rowText"), rows);
        for (QQuickItem* shown : rows) {
            if (shown->isVisible() && shown->property("text").toString().endsWith("(127.0.0.1)")) {
                return shown;
            }
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    // The recorder's statuses the service announces from the save on.
    std::vector<int> statuses;
    // Declared after `statuses`, so it is destroyed first and takes the connection with it: no
    // late event can write into a vector that is gone.
    QObject watcher;
    add(openSetupPage(m_hands, QStringLiteral("Device List"), 0, "deviceListPage"));
    // Starts from a connected recorder; otherwise a status other than Connected could belong to
    // its first connection and not to the save.
    add({{"the recorder", [this, recorderRow, connected] { return m_hands.idle() && recorderRow() && connected(); },
          [this, recorderRow] { m_hands.act({Hands::click(recorderRow())}); }},
         {"its pane", [this] { return m_hands.idle() && text("deviceModelText") == model(); },
          [this, page, &statuses, &watcher] {
              // Connected before Apply is clicked, so the drop that follows the save is not
              // missed. The type id is compared before the cast, as static_pointer_cast checks
              // nothing itself.
              QObject::connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered,
                               &watcher, [&statuses](const QCoreServiceEventPtr& event) {
                                   if (event && event->eventData &&
                                       event->eventData->EventTypeId() == Vantora::Device::DeviceStatusEvent::TypeId) {
                                       statuses.push_back(std::static_pointer_cast<Vantora::Device::DeviceStatusEvent>(
                                                              event->eventData)
                                                              ->deviceStatus.status);
                                   }
                               });
              QQuickItem* pane = firstShown(page(), "devicePane");
              QQuickItem* name = firstShown(pane, "deviceNameBox");
              m_hands.act({Hands::click(name), Hands::clear(name), Hands::type(name, "North gate"),
                           Hands::click(firstShown(pane, "applyButton"))});
          }},
         {"saved", [this] { return m_hands.idle() && sql("management", "SELECT NAME FROM T_DEVICE") == "North gate"; },
          [] {}},
         {"the row renamed and selected",
          [this, page, recorderRow] {
              // The row's text shows that the tree has taken up the new name, and the selected key
              // that the selection is on the recorder again.
              return m_hands.idle() && recorderRow() &&
                     recorderRow()->property("text").toString() == "North gate (127.0.0.1)" &&
                     selectedKeys(firstShown(page(), "deviceListTree")) == deviceId();
          },
          [this, page] {
              // Looked up again, as the pane found before the save need not be the one shown now.
              // Name, id and the delete button must all speak of the selected recorder.
              QQuickItem* pane = firstShown(page(), "devicePane");
              ASSERT_NE(pane, nullptr);
              keep(setupWindow(), "applied");
              EXPECT_EQ(firstShown(pane, "deviceNameBox")->property("text").toString(), "North gate");
              EXPECT_EQ(text("deviceGuidText"), deviceId());
              EXPECT_TRUE(firstShown(pane, "deviceNameBox")->isEnabled());
              EXPECT_TRUE(firstShown(page(), "deleteButton")->isEnabled());
          }},
         // Torn down after the save, then connected again by the service's event.
         {"reconnected",
          [&statuses, connected] {
              // Looks for a status other than Connected and then for Connected after it. A list of
              // Connected alone keeps waiting, as does one that ends with the drop; Connected,
              // dropped, Connected passes. The last term asks that it still holds now.
              const auto down = std::find_if(statuses.begin(), statuses.end(),
                                             [](int status) { return status != Vantora::Device::Connected; });
              return down != statuses.end() &&
                     std::find(down, statuses.end(), static_cast<int>(Vantora::Device::Connected)) != statuses.end() &&
                     connected();
          },
          [] {}},
         // The pane, read while the recorder was down, tells what a connected one tells again.
         {"the pane connected again", [] { return text("connectedTypeText") == "StaticIPv4"; },
          [this] {
              // The version has to be back as well, and the selection must not have moved while
              // the recorder reconnected.
              EXPECT_NE(text("deviceVersionText"), "-");
              EXPECT_EQ(selectedKeys(firstShown(setupPage("deviceListPage"), "deviceListTree")), deviceId());
              keep(setupWindow(), "reconnected");
          }}});
    walk();
}

// ---- users --------------------------------------------------------------------------------

// A user added by typing in the dialog: the service stores the login and the name, and the
// dialog opened from the user's row shows them again.
TEST_F(SetupWalk, AUserAddedInTheDialogIsStoredAndOpensAgainFromItsRow) {
    start(QStringLiteral("users"));
    const auto page = [] { return setupPage("userListPage"); };
    // Null while the dialog is closed, so the same function serves to wait for its opening and for
    // its end.
    const auto dialog = [] { return window("addUserView"); };
    add(openSetupPage(m_hands, QStringLiteral("User List"), 0, "userListPage"));
    add({{"add", [this, page] { return m_hands.idle() && firstShown(page(), "addButton"); },
          [this, page] { m_hands.act({Hands::click(firstShown(page(), "addButton"))}); }},
         {"the dialog",
          [this, dialog] {
              return m_hands.idle() && inWindow(dialog(), "idBox") && inWindow(dialog(), "groupNameBox");
          },
          [this, dialog] {
              QList<Hands::Line> lines;
              // The first pair spells out the type and the others take theirs from it. Each box is
              // clicked for the keyboard and then typed into; the password goes in twice, the
              // second time to confirm it.
              for (const auto& [box, text] : {std::pair<const char*, QString>{"idBox", "oper"},
                                              {"passwordBox", "Oper#Pass-42"},
                                              {"confirmPasswordBox", "Oper#Pass-42"},
                                              {"nameBox", "Night operator"}}) {
                  QQuickItem* field = inWindow(dialog(), box);
                  lines << Hands::click(field) << Hands::type(field, text);
              }
              m_hands.act(lines);
          }},
         {"typed", [this, dialog] { return m_hands.idle(); },
          [this, dialog] {
              keep(dialog(), "typed");
              m_hands.act({Hands::click(inWindow(dialog(), "applyButton"))});
          }},
         {"saved",
          [this, dialog] {
              // A closed dialog alone could also mean a cancel; the page's "Success" says that the
              // user was saved.
              return m_hands.idle() && dialog() == nullptr && pageText("userListPage", "resultIndicator") == "Success";
          },
          [] {
              EXPECT_EQ(sql("management", "SELECT NAME,USER_TYPE FROM T_USER WHERE LOGIN_ID='oper'"), "Night operator|1");
              // The join reads the user's group by name. The walk chose no group in the dialog, so
              // this is the one the user gets without a choice.
              EXPECT_EQ(sql("management", "SELECT G.NAME FROM T_USER U JOIN T_USER_GROUP G ON U.USER_GROUP_ID=G.USER_GROUP_ID "
                                          "WHERE U.LOGIN_ID='oper'"),
                        "administrator");
          }},
         closeSetup(m_hands)});
    add(openSetupPage(m_hands, QStringLiteral("User List"), 0, "userListPage"));
    add({{"the row", [this, page] { return m_hands.idle() && !textItems(page(), "cellText", "oper").isEmpty(); },
          [this, page] { m_hands.act({Hands::click(textItems(page(), "cellText", "oper").first(), 2)}); }},
         {"read back", [this, dialog] { return m_hands.idle() && inWindow(dialog(), "idBox"); },
          [this, dialog] {
              // Adding and editing use the same window name, so the title is what tells them
              // apart.
              EXPECT_EQ(dialog()->title(), QStringLiteral("Edit user"));
              EXPECT_EQ(inWindow(dialog(), "idBox")->property("text").toString(), "oper");
              EXPECT_EQ(inWindow(dialog(), "nameBox")->property("text").toString(), "Night operator");
              EXPECT_EQ(inWindow(dialog(), "passwordBox")->property("text").toString(), "");
              keep(dialog(), "reopened");
              // Left by Cancel, so reading the user back does not save anything.
              m_hands.act({Hands::click(inWindow(dialog(), "cancelButton"))});
          }},
         {"closed", [this, dialog] { return m_hands.idle() && dialog() == nullptr; }, [] {}}});
    walk();
}

// ---- the three logs -----------------------------------------------------------------------

struct LogPage {
    const char* row;      // the setup tree's row
    const char* page;     // the page's object name
    const char* file;     // the CSV typed into the save dialog
    const char* shown;    // a cell text of the entry looked for
    // The query that finds the entry in log.sqlite, once the rest of what the walk's start
    // logged is stored too: the page lists what is stored when it opens, and the service
    // stores its rows in batches of its own time.
    const char* stored;
    const char* count;    // the query that counts the page's rows
};

// The page searches today as it opens and shows the entry the service logged; its export goes
// to the file typed into Qt's widget save dialog, one line per shown row; opened again, the
// page shows the entry again.
std::vector<Step> logSteps(Hands& hands, const LogPage& log, const QString& shots) {
    // `log` may refer to a temporary of the caller that is gone when the steps run, so the lambdas
    // hold copies. The members are bare pointers and stay valid in a copy only because callers
    // give literals.
    const auto page = [log] { return setupPage(log.page); };
    const QString file = home(QStringLiteral("/Logs/") + QLatin1String(log.file));
    // EXPECT and not ASSERT, which returns without a value and so does not fit a function that
    // gives back steps. The folder is made while the list is built, well before the save dialog
    // needs it.
    EXPECT_TRUE(QDir().mkpath(home(QStringLiteral("/Logs"))));
    std::vector<Step> steps = {
        {"logged", [log] { return !sql("log", log.stored).isEmpty(); }, [] {}},
    };
    const std::vector<Step> open = openSetupPage(hands, QString::fromLatin1(log.row), 0, log.page);
    steps.insert(steps.end(), open.begin(), open.end());
    // These stand between the two openings of the page. They end with closeSetup(), so the second
    // opening starts from the main window and makes the page search again.
    const std::vector<Step> own = {
        {"the entry", [&hands, page, log] { return hands.idle() && !textItems(page(), "logCellText", log.shown).isEmpty(); },
         [&hands, page, shots] {
             shot(setupWindow(), shots, "found");
             hands.act({Hands::click(firstShown(page(), "logExportButton"))});
         }},
        {"the save dialog", [] { return pathBox(shownFileDialog()) != nullptr; },
         [&hands, shots, file] {
             // Where the other save dialogs open: the documents folder, made when missing.
             EXPECT_EQ(folderOf(shownFileDialog()).toStdString(),
                       QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toStdString());
             keepWidget(shownFileDialog(), shots, "dialog");
             // The typed path leads to another folder than the one the dialog opened in, so the
             // export has to follow the text in the box.
             hands.act(typePathAndReturn(shownFileDialog(), file));
         }},
        {"exported", [&hands, file] { return hands.idle() && shownFileDialog() == nullptr && QFileInfo(file).size() > 0; },
         [page, log, file] {
             QFile csv(file);
             ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
             // The first line holds the titles: with 5 rows stored the file has 6 lines and the
             // page counts 5. Empty parts are skipped, so a newline at the end adds none. A row
             // stored after the page's search would upset the comparison, which is why `stored`
             // has to wait for everything the start logs.
             const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
             EXPECT_EQ(lines.size() - 1, sql("log", log.count).toInt()) << "one line per row after the titles";
             const QString count = firstShown(page(), "logCountText")->property("text").toString();
             // The space after the number matters: "5 " does not match a page that counts 50.
             EXPECT_TRUE(count.startsWith(QString::number(lines.size() - 1) + " ")) << count.toStdString();
             EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [log](const QString& line) { return line.contains(log.shown); }));
             EXPECT_FALSE(widgetPopupShown()) << "a list of the dialog stayed on screen";
         }},
        closeSetup(hands),
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const std::vector<Step> again = openSetupPage(hands, QString::fromLatin1(log.row), 0, log.page);
    steps.insert(steps.end(), again.begin(), again.end());
    // Nothing is typed into the page after it opens again, so the entry has to come from the
    // search it makes by itself.
    steps.push_back({"found again", [&hands, page, log] { return hands.idle() && !textItems(page(), "logCellText", log.shown).isEmpty(); },
                     [shots] { shot(setupWindow(), shots, "reopened"); }});
    return steps;
}

TEST_F(SetupWalk, TheEventLogShowsAndExportsTheRecordersMotion) {
    start(QStringLiteral("event-log"));
    // Pushed by a step and not while the list is built, since the recorder has to be registered
    // before its events can be logged.
    add({{"a motion", [] { return true; }, [this] { ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 1, true)); }}});
    // The database knows the event by its key and the page by words: the query asks for
    // MotionDetection, while the cells and the exported file are searched for "Motion detection".
    add(logSteps(m_hands,
                 {"Event log", "eventLogPage", "events.csv", "Motion detection",
                  "SELECT EVENT_LOG_ID FROM T_EVENT_LOG WHERE TYPE='MotionDetection'",
                  "SELECT COUNT(*) FROM T_EVENT_LOG"},
                 m_walk));
    walk();
}

TEST_F(SetupWalk, TheSystemLogShowsAndExportsTheRecordersFanError) {
    start(QStringLiteral("system-log"));
    // The key of this event has a prefix that the page's "Fan error" does not show, and its row
    // goes to T_SYSTEM_LOG instead of T_EVENT_LOG.
    add({{"a fan error", [] { return true; }, [this] { ASSERT_TRUE(m_recorder.PushEvent("SystemEvent.FanError", 1, true)); }}});
    add(logSteps(m_hands,
                 {"System log", "systemLogPage", "system.csv", "Fan error",
                  "SELECT SYSTEM_LOG_ID FROM T_SYSTEM_LOG WHERE TYPE='SystemEvent.FanError'",
                  "SELECT COUNT(*) FROM T_SYSTEM_LOG"},
                 m_walk));
    walk();
}

TEST_F(SetupWalk, TheAuditLogShowsAndExportsTheAdministratorsLogin) {
    start(QStringLiteral("audit-log"));
    // Nothing has to be pushed, as the first steps themselves log in and register the recorder.
    // The 4 in the query is start()'s default channel count; with another count the "logged" step
    // would wait in vain.
    add(logSteps(m_hands,
                 {"Audit log", "auditLogPage", "audit.csv", "User login",
                  // The login, and the registration's rows after it: the recorder added,
                  // connected and its four channels added.
                  "SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG WHERE ACTION_TYPE='User Login' AND USERNAME='admin' "
                  "AND EXISTS (SELECT 1 FROM T_AUDIT_LOG WHERE ACTION_TYPE='Device Settings') "
                  "AND EXISTS (SELECT 1 FROM T_AUDIT_LOG WHERE ACTION_TYPE='Device Status') "
                  "AND (SELECT COUNT(*) FROM T_AUDIT_LOG WHERE ACTION_TYPE='Channel Settings') = 4",
                  "SELECT COUNT(*) FROM T_AUDIT_LOG"},
                 m_walk));
    walk();
}

// A new language: its question's OK stores it, and "The system restarts" restarts the running
// program's own file with "--restart" when the × of its title bar closes it, as its Close does.
TEST_F(SetupWalk, TheLanguageRestartFollowsTheRestartMessagesX) {
    start(QStringLiteral("language-restart"));
    QList<QStringList> restarts;
    // Replaces the starting of processes with a function that notes program and arguments and
    // reports success, so no second program comes up. It holds `restarts` by reference and
    // therefore has to be taken out before this function ends.
    SystemMaintenanceViewModel::setProcessStarter([&restarts](const QString& program, const QStringList& arguments) {
        restarts.append(QStringList{program} + arguments);
        return true;
    });
    const auto page = [] { return setupPage("systemLocalSettingsView"); };
    const auto box = [page] { return firstShown(page(), "languageBox"); };
    // Whether the list is open is a property of the box's popup, not of the box. Call it only
    // while the page is shown, as box() is used without asking for null.
    const auto listShown = [box] {
        auto* popup = box()->property("popup").value<QObject*>();
        return popup && popup->property("opened").toBool();
    };
    add(openSetupPage(m_hands, QStringLiteral("Local Settings"), 0, "systemLocalSettingsView"));
    add({{"the languages", [this, box] { return m_hands.idle() && box(); },
          [this, box] { m_hands.act({Hands::click(box())}); }},
         // From English down to German, taken with Return.
         {"German", [this, listShown] { return m_hands.idle() && listShown(); },
          [this] { m_hands.act({Hands::keys({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"})}); }},
         {"chosen", [this, listShown] { return m_hands.idle() && !listShown(); },
          [this, box, page] {
              // Eight times Down from English, at index 1, lands on 9. A language added between
              // the two, or a start in another language, changes the number of keys needed.
              EXPECT_EQ(box()->property("currentIndex").toInt(), 9);
              m_hands.act({Hands::click(firstShown(page(), "localSettingsOkButton"))});
          }},
         {"the question", [this] { return m_hands.idle() && inWindow(window("languageQuestion"), "applyButton"); },
          [this] { m_hands.act({Hands::click(inWindow(window("languageQuestion"), "applyButton"))}); }},
         {"the restart message", [this] { return m_hands.idle() && inWindow(window("localSettingsResult"), "closeButton"); },
          [this, &restarts] {
              // The question has been answered by now, yet nothing may have been started: the
              // restart waits until this message is closed.
              EXPECT_TRUE(restarts.isEmpty()) << "restarted before the message was closed";
              keep(window("localSettingsResult"), "message");
              m_hands.act({Hands::click(inWindow(window("localSettingsResult"), "closeButton"))});
          }},
         {"restarted", [this, &restarts] { return m_hands.idle() && window("localSettingsResult") == nullptr && !restarts.isEmpty(); },
          [&restarts] {
              // Comparing the whole list also catches a second start: there must be one, with the
              // running program's own file and a single argument.
              EXPECT_EQ(restarts, QList<QStringList>{QStringList({QCoreApplication::applicationFilePath(), "--restart"})});
              // The language is stored by its name and not as the box's index 9.
              QSettings stored(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                                   "/viewer_settings.ini",
                               QSettings::IniFormat);
              EXPECT_EQ(stored.value("Main/Language").toString(), "German");
          }},
         closeSetup(m_hands)});
    walk();
    // Takes the noting function out again, since `restarts` ends with this function. It comes
    // after walk(), as the steps need it until then.
    SystemMaintenanceViewModel::setProcessStarter(nullptr);
}

} // namespace
