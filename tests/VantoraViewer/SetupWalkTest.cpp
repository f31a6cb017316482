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
#include "ErrorCode.h"
#include "ICoreService.h"
#include "ServiceRequests.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr auto kBound = std::chrono::seconds(240);

QString home(const QString& below) { return QDir::homePath() + below; }

void shot(QQuickWindow* window, const QString& page, const char* stage) {
    ASSERT_NE(window, nullptr) << stage;
    save(window, QStringLiteral("setup-walk-") + page + QLatin1Char('-') + QLatin1String(stage) + QStringLiteral(".png"));
}

// The walk of one page: the recorder simulator, the shared first steps and the pointer.
class SetupWalk : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    }
    // Starts the recorder and the program's first steps; `page` names the screenshots.
    void start(const QString& page, int channels = 4) {
        m_page = page;
        m_channels = channels;
        Setup::Options options;
        options.channels = channels;
        std::string error;
        ASSERT_TRUE(Setup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        m_steps = setupPrefix(m_recorder, m_first, QStringLiteral("setup-walk-") + page);
        // A walk that stops short keeps what its windows showed just before its bound.
        m_steps.insert(m_steps.begin(), Step{"watch", [] { return true; }, [page] {
            QTimer::singleShot(kBound - std::chrono::seconds(5), qApp, [page] {
                for (QWindow* shown : QGuiApplication::topLevelWindows()) {
                    if (auto* quick = qobject_cast<QQuickWindow*>(shown); quick && quick->isExposed()) {
                        shot(quick, page, ("stuck-" + quick->objectName()).toUtf8().constData());
                    }
                }
            });
        }});
    }
    void add(const std::vector<Step>& steps) { m_steps.insert(m_steps.end(), steps.begin(), steps.end()); }
    void walk() {
        add({{"end", [this] { return m_hands.idle(); },
              [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }}});
        const int exitCode = run(m_steps, "VantoraViewerSetupWalkTests", kBound);
        expectCleanEnd(exitCode, m_steps);
    }
    void keep(QQuickWindow* window, const char* stage) { shot(window, m_page, stage); }
    // The simulator's recorder names its model after its channel count, and its channels
    // with numbers as wide as that count.
    QString model() const { return QStringLiteral("SIM-NVR%1").arg(m_channels); }
    QString channelName(int channel) const {
        return model() + QStringLiteral("-%1").arg(channel, QString::number(m_channels).size(), 10, QLatin1Char('0'));
    }
    // The recorder's device id, as the service stored it.
    QString deviceId() const { return sql("management", QStringLiteral("SELECT DEVICE_ID FROM T_DEVICE")); }

    Vantora::Test::RecorderSimProcess m_recorder;
    Vantora::Test::TempDir m_dir;
    FirstStepsState m_first;
    Hands m_hands;
    std::vector<Step> m_steps;
    QString m_page;
    int m_channels = 4;
};

// A selection tree's shown row of that text.
QQuickItem* treeRow(QQuickItem* tree, const QString& text) {
    const QList<QQuickItem*> rows = textItems(tree, "rowText", text);
    return rows.isEmpty() ? nullptr : rows.first();
}

// The text of a named item of a setup page, shown or not (a result fades out).
QString pageText(const char* page, const char* name) {
    QQuickItem* shown = setupPage(page);
    QObject* found = shown ? shown->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
    return found ? found->property("text").toString() : QString();
}

QObject* child(QObject* parent, const char* property) { return parent ? parent->property(property).value<QObject*>() : nullptr; }


// ---- user groups --------------------------------------------------------------------------

// A group of PTZ control, channels 01 to 04 and a shared layout, added, opened again and
// saved untouched; then its user logs in and sees exactly those channels and the layout, and
// the service refuses the user a channel outside the group.
TEST_F(SetupWalk, AUserGroupKeepsItsChannelsAndLayoutsAndItsUserSeesOnlyThose) {
    start(QStringLiteral("user-group"), 8);
    const QString layoutId = QCoreServiceManager::CreateNewUUidQString();
    const QString password = QStringLiteral("Guard#Pass-42");
    QString groupId;
    std::optional<Vantora::ErrorCode> refused;
    std::optional<Vantora::ErrorCode> granted;
    QObject* dialog = nullptr;
    QObject* component = nullptr;
    const auto resources = [&groupId] {
        return sql("management", "SELECT ITEM_TYPE,ITEM_ID FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" + groupId +
                                     "' ORDER BY ITEM_TYPE,ITEM_ID");
    };
    const QString stored = "0|1\n0|2\n0|3\n0|4\n2|" + layoutId;
    add({{"a layout to share", [] { return true; },
          [layoutId] {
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
              dialog = window("addUserGroupView");
              component = child(dialog, "groupComponent");
              return m_hands.idle() && component && treeRow(inWindow(window("addUserGroupView"), "channelTree"), channelName(4));
          },
          [this] {
              QQuickWindow* shown = window("addUserGroupView");
              QQuickItem* channels = inWindow(shown, "channelTree");
              QList<QStringList> lines = {Hands::click(inWindow(shown, "groupNameBox")), Hands::type("Guards"),
                                          Hands::click(inWindow(shown, "ptzControlBox"))};
              for (int channel = 1; channel <= 4; ++channel) {
                  lines << Hands::click(treeRow(channels, channelName(channel)));
              }
              lines << Hands::click(treeRow(inWindow(shown, "layoutTree"), "Lobby"));
              m_hands.act(lines);
          }},
         {"ticked", [this, &component] { return m_hands.idle() && child(component, "channelKeeper")->property("tickedIds").toStringList().size() == 4; },
          [this, &component] {
              EXPECT_EQ(component->property("selectionType").toInt(), 2);
              keep(window("addUserGroupView"), "ticked");
              m_hands.act({Hands::click(inWindow(window("addUserGroupView"), "applyButton"))});
          }},
         {"saved",
          [this, &groupId] {
              groupId = sql("management", "SELECT USER_GROUP_ID FROM T_USER_GROUP WHERE NAME='Guards'");
              return m_hands.idle() && window("addUserGroupView") == nullptr && !groupId.isEmpty() &&
                     pageText("userGroupPage", "resultIndicator") == "Success";
          },
          [&] {
              EXPECT_EQ(sql("management", "SELECT PTZ_CONTROL,ACCESS_ALL_RESOURCE FROM T_USER_GROUP WHERE USER_GROUP_ID='" +
                                              groupId + "'"),
                        "1|0");
              EXPECT_EQ(resources(), stored);
          }},
         // Opened again from its row: the stored ticks, and an OK that keeps them.
         {"the row", [this] { return m_hands.idle() && !textItems(setupPage("userGroupPage"), "cellText", "Guards").isEmpty(); },
          [this] { m_hands.act({Hands::click(textItems(setupPage("userGroupPage"), "cellText", "Guards").first(), 2)}); }},
         {"reopened",
          [this, &component] {
              return m_hands.idle() && window("addUserGroupView") &&
                     child(component, "layoutKeeper")->property("tickedIds").toStringList().size() == 1;
          },
          [this, &component, layoutId] {
              QStringList channels = child(component, "channelKeeper")->property("tickedIds").toStringList();
              channels.sort();
              const QString device = deviceId();
              EXPECT_EQ(channels, QStringList({device + "_1", device + "_2", device + "_3", device + "_4"}));
              EXPECT_EQ(child(component, "layoutKeeper")->property("tickedIds").toStringList(), QStringList({layoutId}));
              EXPECT_TRUE(child(component, "groupNameBox")->property("text").toString() == "Guards");
              keep(window("addUserGroupView"), "reopened");
              m_hands.act({Hands::click(inWindow(window("addUserGroupView"), "applyButton"))});
          }},
         {"saved again", [this] { return m_hands.idle() && window("addUserGroupView") == nullptr; },
          [&] { EXPECT_EQ(resources(), stored) << "editing the group lost its resources"; }},
         // A user of the group, logged in.
         {"a user of the group", [] { return true; },
          [&groupId, password] {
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
              m_hands.act({Hands::click(item("idField")), Hands::keys({"ctrl+a", "BackSpace"}), Hands::type("guard"),
                           Hands::click(item("passwordField")), Hands::keys({"ctrl+a", "BackSpace"}),
                           Hands::type(password), Hands::keys({"Return"})});
          }},
         {"the guard's resources",
          [this] {
              if (!m_hands.idle() || pageShown("loginView") || !shown("resourceView")) {
                  return false;
              }
              QMetaObject::invokeMethod(find("resourceView"), "expandAll");
              return !textItems(item("resourceView"), "ResourceText", channelName(4)).isEmpty();
          },
          [&] {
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
              QMetaObject::invokeMethod(find("layoutView"), "expandAll");
              keep(mainWindow(), "guard");
              // The service answers the guard's PTZ on a channel of the group, and refuses one outside it.
              const auto ptz = [&](const char* channel, std::optional<Vantora::ErrorCode>& answer) {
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
              ptz("5", refused);
              ptz("1", granted);
          }},
         {"the layout", [] { return !textItems(item("layoutView"), "ResourceText", "Lobby").isEmpty(); }, [] {}},
         {"answered", [&] { return refused && granted; },
          [&] {
              EXPECT_EQ(*refused, Vantora::PermissionDenied);
              EXPECT_NE(*granted, Vantora::PermissionDenied);
          }}});
    walk();
}

// ---- event rules --------------------------------------------------------------------------

// The selection tree of a panel's shown entry, below the panel.
QQuickItem* entryTree(QQuickItem* panel) {
    QQuickItem* view = firstShown(panel, "selectionTreeView");
    return view ? view->parentItem() : nullptr;
}

// A panel's entries as `collect` gives them: name, its ticked keys, and ":all" for a trigger
// on every item.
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

// A rule of Motion detection on channel 2 with a priority alarm on channel 2, saved and opened
// again from its row: both trees show channel 2 ticked, as the service stored the rule. The
// trigger list names every event in words.
TEST_F(SetupWalk, AnEventRuleComesBackAsItWasSaved) {
    start(QStringLiteral("event-rules"));
    const auto editor = [] { return window("eventRuleEditor"); };
    const auto panel = [editor](const char* name) { return inWindow(editor(), name); };
    const auto offered = [panel](const char* name) {
        return firstShown(panel(name), "addList");
    };
    // A new entry's tree comes folded; once unfolded, its channel 2 is ticked by a click.
    const auto tick = [this, panel](const char* name) -> std::vector<Step> {
        return {{"unfold", [this, panel, name] { return m_hands.idle() && entryTree(panel(name)); },
                 [panel, name] { QMetaObject::invokeMethod(entryTree(panel(name)), "expandAll"); }},
                {"tick channel 2", [this, panel, name] { return treeRow(entryTree(panel(name)), channelName(2)); },
                 [this, panel, name] { m_hands.act({Hands::click(treeRow(entryTree(panel(name)), channelName(2)))}); }}};
    };
    const auto expected = [this] { return "MotionDetection:" + deviceId() + "_2 / AlertAlarm:" + deviceId() + "_2"; };
    const auto shown = [panel] { return entries(panel("triggerPanel")) + " / " + entries(panel("actionPanel")); };
    add(openSetupPage(m_hands, QStringLiteral("EventRules"), 0, "eventRulesPage"));
    add({{"add", [this] { return m_hands.idle() && firstShown(setupPage("eventRulesPage"), "addRuleButton"); },
          [this] { m_hands.act({Hands::click(firstShown(setupPage("eventRulesPage"), "addRuleButton"))}); }},
         {"the editor", [this, panel] { return m_hands.idle() && firstShown(panel("triggerPanel"), "addEntryButton"); },
          [this, editor, panel] {
              m_hands.act({Hands::click(inWindow(editor(), "ruleNameField")), Hands::type("Yard motion"),
                           Hands::click(firstShown(panel("triggerPanel"), "addEntryButton"))});
          }},
         {"the triggers offered", [this, offered] { return m_hands.idle() && offered("triggerPanel"); },
          [this, offered, editor] {
              QList<QQuickItem*> names;
              collect(offered("triggerPanel"), QString(), names);
              QStringList texts;
              for (QQuickItem* name : names) {
                  if (name->property("text").isValid() && name->isVisible()) {
                      texts << name->property("text").toString();
                  }
              }
              for (const char* word : {"Device power status", "Device fan status", "Motion detection"}) {
                  EXPECT_TRUE(texts.contains(word)) << word << " in " << texts.join(',').toStdString();
              }
              for (const char* key : {"DevicePowerStatus", "DeviceFanStatus", "DeviceStorageStatus", "LineCrossing"}) {
                  EXPECT_FALSE(texts.contains(key)) << key;
              }
              keep(editor(), "triggers");
              m_hands.act({Hands::click(firstShown(offered("triggerPanel"), "offered_MotionDetection"))});
          }}});
    add(tick("triggerPanel"));
    add({{"the actions offered", [this] { return m_hands.idle(); },
          [this, panel] { m_hands.act({Hands::click(firstShown(panel("actionPanel"), "addEntryButton"))}); }},
         {"choose the priority alarm", [this, offered] { return m_hands.idle() && offered("actionPanel"); },
          [this, offered] { m_hands.act({Hands::click(firstShown(offered("actionPanel"), "offered_AlertAlarm"))}); }}});
    add(tick("actionPanel"));
    add({{"ticked", [this, shown, expected] { return m_hands.idle() && shown() == expected(); },
          [this, editor] {
              keep(editor(), "ticked");
              m_hands.act({Hands::click(inWindow(editor(), "applyButton"))});
          }},
         {"saved",
          [this, editor] {
              return m_hands.idle() && editor() == nullptr && pageText("eventRulesPage", "resultMessage") == "Success";
          },
          [this] {
              EXPECT_EQ(sql("management",
                            "SELECT json_extract(EVENT,'$.events[0].type'),json_extract(EVENT,'$.events[0].isAllItem'),"
                            "json_extract(EVENT,'$.events[0].items[0].channelID'),"
                            "json_extract(ACTION,'$.alertAlarmAction.useAction'),"
                            "json_extract(ACTION,'$.alertAlarmAction.items[0].channelID') FROM T_EVENT_RULE "
                            "WHERE NAME='Yard motion'"),
                        "MotionDetection|0|2|1|2");
          }},
         {"the rule's row", [this] { return m_hands.idle() && !textItems(setupPage("eventRulesPage"), "ruleName", "Yard motion").isEmpty(); },
          [this] { m_hands.act({Hands::click(textItems(setupPage("eventRulesPage"), "ruleName", "Yard motion").first(), 2)}); }},
         {"reopened",
          [this, editor, panel, shown, expected] {
              return m_hands.idle() && editor() && editor()->title() == "Edit event rule" &&
                     !restoring(panel("triggerPanel")) && !restoring(panel("actionPanel")) && shown() == expected();
          },
          [this, editor, panel] {
              EXPECT_FALSE(entryTree(panel("triggerPanel"))->property("allDevice").toBool());
              EXPECT_EQ(inWindow(editor(), "ruleNameField")->property("text").toString(), "Yard motion");
              keep(editor(), "reopened");
              m_hands.act({Hands::click(inWindow(editor(), "closeButton"))});
          }},
         {"closed", [this, editor] { return m_hands.idle() && editor() == nullptr; }, [] {}}});
    walk();
}

} // namespace
