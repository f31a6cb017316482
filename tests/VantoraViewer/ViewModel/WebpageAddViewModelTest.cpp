// The web-page editor's view model over the real bridge on the scripted service: the form
// loaded from the cache without the stored password, the record sent, the stored password
// kept behind an empty password box, and only http and https addresses accepted.
#include "DeviceListTestData.h"

#include "ViewModel/WebpageAddViewModel.h"

#include "ServiceRequests.h"

#include "LogCapture.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::Editors {
namespace {

using DeviceList::CallMark;
using DeviceList::MarkedLinguist;

// The expected record in the first case of the sent-record test spells this value out, so the two
// must change together.
constexpr const char* kStored = "Stored#Page7";

// "auth": a page with digest credentials; "open": one without.
void Cache() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::Webpage auth;
    auth.webpageID = "auth";
    auth.name = "Door panel";
    auth.url = "https://door.example.test/panel";
    auth.useAuth = true;
    auth.userName = "viewer";
    auth.password = kStored;
    Core::Webpage open;
    open.webpageID = "open";
    open.name = "Weather";
    open.url = "http://weather.example.test";
    // A user name on a page without useAuth: the form test expects "noauth" and an empty user id
    // for this page, so the name must not reach the form.
    open.userName = "leftover";
    info->webpages = {{"auth", auth}, {"open", open}};
    ScriptedBridge::Send(info);
}

// Each test gets a new editor, but the bridge is reached through static calls, so SetUp sends both
// pages and scripts the save's answer again before every test.
class Webpages : public ::testing::Test {
protected:
    void SetUp() override {
        Cache();
        ScriptedBridge::Service().AnswerCode("SaveWebpage", NoError);
    }
    // Runs while the editor still exists, since the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { ScriptedBridge::Settle(); }

    // Saves the form and returns the one request it caused. The mark is taken before the save and
    // read after Settle. The checks are EXPECTs because a gtest ASSERT cannot return from a
    // function with a value; callers therefore test the result for null themselves.
    std::shared_ptr<Core::SaveWebpageRequest> SaveOne() {
        CallMark mark;
        EXPECT_TRUE(editor.saveWebpage());
        ScriptedBridge::Settle();
        const auto saves = mark.Requests<Core::SaveWebpageRequest>("SaveWebpage");
        EXPECT_EQ(saves.size(), 1u);
        return saves.empty() ? nullptr : saves[0];
    }

    static std::string Form(const WebpageAddViewModel& editor) {
        return QStringList{editor.webpageName(), editor.url(), editor.useAuth() ? "auth" : "noauth", editor.userId(),
                           editor.userPassword()}
            .join('|')
            .toStdString();
    }

    // The field order of Form with the id in front, so one string comparison covers the whole
    // record and the new-page case can cut the id off the start.
    static std::string Sent(const Core::Webpage& page) {
        return page.webpageID + "|" + page.name + "|" + page.url + "|" + (page.useAuth ? "auth" : "noauth") + "|" +
               page.userName + "|" + page.password;
    }

    WebpageAddViewModel editor;
};

TEST_F(Webpages, AnOpenedPageFillsTheFormWithoutItsPassword) {
    struct Case {
        const char* id;
        const char* form;
        // How often the name signal and the password signal must each fire when the id is set.
        int changes;
    };
    const Case cases[] = {
        {"auth", "Door panel|https://door.example.test/panel|auth|viewer|", 1},
        {"open", "Weather|http://weather.example.test|noauth||", 1},
        // An id that is not cached leaves the form as it was, the box's own typing included.
        {"missing", "Door panel|https://door.example.test/panel|auth|viewer|typed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The editor is shared by all cases, so each starts from the same state: "auth" open and a
        // password typed, which the next setWebpage must either clear or leave alone.
        editor.resetModel();
        editor.setWebpage("auth");
        editor.setUserPassword("typed");
        // The spies are created after the preparation and so count only the setWebpage under test.
        // Opening "auth" over itself still expects one signal each, though the name stays the
        // same.
        QSignalSpy names(&editor, &WebpageAddViewModel::webpageNameChanged);
        QSignalSpy passwords(&editor, &WebpageAddViewModel::userPasswordChanged);
        editor.setWebpage(c.id);
        EXPECT_EQ(Form(editor), c.form);
        // The id is taken over even when it is not cached and the other fields stay.
        EXPECT_EQ(editor.webpageId(), c.id);
        EXPECT_EQ(names.size(), c.changes);
        ASSERT_EQ(passwords.size(), c.changes);
        if (c.changes > 0) {
            EXPECT_EQ(passwords[0][0].toString(), "");
        }
    }
}

TEST_F(Webpages, TheRecordSentFollowsTheFormAndKeepsTheStoredPasswordBehindAnEmptyBox) {
    struct Case {
        const char* what;
        const char* open;  // "" for a new page
        bool useAuth;
        const char* userId;
        const char* password;
        const char* sent; // id|name|url|auth|user|password; "*" stands for a new id
    };
    const std::string stored = kStored;
    const Case cases[] = {
        {"an edit with the box left empty keeps the password", "auth", true, "viewer", "",
         "auth|Name|https://site.example.test/a|auth|viewer|Stored#Page7"},
        {"a typed password replaces it", "auth", true, "other", "New#Pass1",
         "auth|Name|https://site.example.test/a|auth|other|New#Pass1"},
        {"authentication off clears both", "auth", false, "viewer", "typed",
         "auth|Name|https://site.example.test/a|noauth||"},
        {"a page that had none gets what is typed", "open", true, "viewer", "",
         "open|Name|https://site.example.test/a|auth|viewer|"},
        {"a new page without authentication", "", false, "typed", "typed", "*|Name|https://site.example.test/a|noauth||"},
        {"a new page with authentication", "", true, "u", "p", "*|Name|https://site.example.test/a|auth|u|p"},
        {"an uncached id never takes another page's password", "missing", true, "viewer", "",
         "missing|Name|https://site.example.test/a|auth|viewer|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor.resetModel();
        if (*c.open) {
            // "auth" is opened first so that its stored password would show up in the record if it
            // were carried over to "open" or "missing".
            editor.setWebpage("auth");
            editor.setWebpage(c.open);
        }
        // The fields are set after the page is opened, because opening a cached page overwrites
        // them.
        editor.setWebpageName("Name");
        editor.setUrl("https://site.example.test/a");
        editor.setUseAuth(c.useAuth);
        editor.setUserId(c.userId);
        editor.setUserPassword(c.password);
        const auto save = SaveOne();
        ASSERT_TRUE(save);
        std::string sent = Sent(save->webpage);
        if (!*c.open) {
            const std::string id = save->webpage.webpageID;
            EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                            .match(QString::fromStdString(id))
                            .hasMatch())
                << id;
            // A new page's id differs on each run, so once its shape is checked it is replaced:
            // "<id>|Name|..." becomes "*|Name|...".
            sent.replace(0, id.size(), "*");
        }
        EXPECT_EQ(sent, c.sent);
        // Holds with authentication off too: the record goes out with an empty password while the
        // box still has "typed".
        EXPECT_EQ(editor.userPassword(), c.password); // the stored password never enters the form
    }
}

TEST_F(Webpages, AddingTwiceSendsTwoPages) {
    editor.resetModel();
    editor.setUrl("http://a.example.test");
    const auto first = SaveOne();
    // No reset in between: the second save of the same form must still get an id of its own.
    const auto second = SaveOne();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->webpage.webpageID, second->webpage.webpageID);
}

TEST_F(Webpages, OnlyHttpAndHttpsAddressesAreAccepted) {
    struct Case {
        const char* typed;
        const char* sent; // nullptr: refused
    };
    const Case cases[] = {
        {"http://cam.example.test/view", "http://cam.example.test/view"},
        {"HTTPS://cam.example.test:8443/", "https://cam.example.test:8443/"},
        {"cam.example.test/live", "http://cam.example.test/live"},
        {"  10.0.0.9  ", "http://10.0.0.9"},
        {"", nullptr},
        {"http://", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://files.example.test", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
    };
    MarkedLinguist linguist;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor.resetModel();
        editor.setWebpageName("Page");
        editor.setUrl(c.typed);
        QSignalSpy messages(&editor, &WebpageAddViewModel::resultMessage);
        if (c.sent) {
            const auto save = SaveOne();
            ASSERT_TRUE(save);
            EXPECT_EQ(save->webpage.url, c.sent);
            EXPECT_EQ(messages.size(), 0);
            continue;
        }
        CallMark mark;
        EXPECT_FALSE(editor.saveWebpage());
        ScriptedBridge::Settle();
        // Read after Settle, so a request sent late would be seen as well.
        EXPECT_TRUE(mark.Operations().empty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), QString("<%1>").arg(WebpageAddViewModel::kInvalidUrlText));
        EXPECT_EQ(editor.url(), c.typed); // the box keeps what was typed
    }
}

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_qtLines;

void KeepQtLine(QtMsgType, const QMessageLogContext&, const QString& message) { g_qtLines << message; }

TEST_F(Webpages, NeitherTheStoredNorATypedPasswordIsLogged) {
    g_qtLines.clear();
    LogCapture log;
    // The handler is process-wide. An ASSERT that returned before it is put back would leave
    // KeepQtLine installed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(KeepQtLine);
    for (const char* typed : {"", "Typed#Secret3"}) {
        editor.setWebpage("auth");
        editor.setUserPassword(typed);
        SaveOne();
    }
    // The refused save: the request still goes out, with the stored password behind the empty box,
    // and only the reply fails.
    ScriptedBridge::Service().AnswerCode("SaveWebpage", PermissionDenied);
    editor.setWebpage("auth");
    SaveOne();
    qInstallMessageHandler(previous);
    const QString qtText = g_qtLines.join('\n');
    // Shows that the capture works; an empty log would pass the checks below without proving
    // anything.
    EXPECT_TRUE(log.Contains("Door panel")) << log.Text(); // the reply is logged, by name
    for (const char* secret : {kStored, "Typed#Secret3"}) {
        EXPECT_FALSE(qtText.contains(secret)) << qtText.toStdString();
        EXPECT_FALSE(log.Contains(secret)) << log.Text();
    }
}

} // namespace
} // namespace Vantora::Test::Editors
