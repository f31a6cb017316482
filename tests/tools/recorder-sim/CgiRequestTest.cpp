#include "CgiRequest.h"
#include "FaultSet.h"

#include <gtest/gtest.h>

using namespace RecorderSim;

namespace {

TEST(CgiRequest, ReadsTheCgiPathAndItsParameters) {
    struct Case {
        const char* target;
        bool ok;
        bool isCgi;
        const char* cgi;
        const char* submenu;
        const char* action;
    };
    const Case cases[] = {
        {"/qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view", true, true, "system", "deviceinfo", "view"},
        {"/qjx-cgi/attributes.cgi", true, true, "attributes", "", ""},
        {"/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff&IncludeTimestamp=True", true, true,
         "eventstatus", "eventstatus", "monitordiff"},
        {"/qjx-cgi/media.cgi?action=view&msubmenu=video%70rofile", true, true, "media", "videoprofile", "view"},
        {"/qjx-cgi/a/b.cgi?msubmenu=x", true, false, "", "x", ""},
        {"/index.html", true, false, "", "", ""},
        {"/qjx-cgi/.cgi", true, false, "", "", ""},
        {"/qjx-cgi/system.cgi?msubmenu=%zz", false, false, "", "", ""},
        {"/qjx-cgi/system.cgi?msubmenu=%4", false, false, "", "", ""},
        {"http://host/qjx-cgi/system.cgi", false, false, "", "", ""},
        {"", false, false, "", "", ""},
    };
    for (const auto& c : cases) {
        CgiRequest r;
        EXPECT_EQ(ParseCgiTarget(c.target, r), c.ok) << c.target;
        if (!c.ok) {
            continue;
        }
        EXPECT_EQ(r.isCgi, c.isCgi) << c.target;
        EXPECT_EQ(r.cgi, c.cgi) << c.target;
        EXPECT_EQ(r.submenu, c.submenu) << c.target;
        EXPECT_EQ(r.action, c.action) << c.target;
    }

    CgiRequest r;
    ASSERT_TRUE(ParseCgiTarget("/qjx-cgi/media.cgi?msubmenu=videoprofilepolicy&action=view&Channel=2&Name=a%20b&Flag",
                               r));
    EXPECT_EQ(r.Param("Channel"), "2");
    EXPECT_EQ(r.Param("Name"), "a b");
    EXPECT_TRUE(r.Has("Flag"));
    EXPECT_EQ(r.Param("Flag"), "");
    EXPECT_FALSE(r.Has("Other"));
}

TEST(CgiRequest, MasksPasswordValuesForTheLog) {
    struct Case {
        const char* target;
        const char* masked;
    };
    const Case cases[] = {
        {"/qjx-cgi/security.cgi?msubmenu=users&action=update&UserID=admin&Password=s3cret",
         "/qjx-cgi/security.cgi?msubmenu=users&action=update&UserID=admin&Password=***"},
        {"/x.cgi?NewPassword=a&OldPasswd=b&Pass%77ord=c", "/x.cgi?NewPassword=***&OldPasswd=***&Pass%77ord=***"},
        {"/x.cgi?msubmenu=a&&action=b", "/x.cgi?msubmenu=a&&action=b"},
        {"/qjx-cgi/attributes.cgi", "/qjx-cgi/attributes.cgi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskSecrets(c.target), c.masked) << c.target;
    }
}

TEST(FaultSet, ReadsEverySwitchAndRefusesBadOnes) {
    FaultSet f;
    for (const char* rule : {"ng-step=media/videoprofile:702", "status-step=attributes:404", "silent=system/date",
                             "drop=network/rtsp/view", "drop-after=3", "close-after=2", "wrong-credentials",
                             "redirect-https", "stale-nonce=5", "repeat-session-key", "not-recorder=Doorbell"}) {
        std::string error;
        EXPECT_TRUE(f.Add(rule, &error)) << rule << ": " << error;
    }
    EXPECT_EQ(f.NgCode("media", "videoprofile", "view"), 702);
    EXPECT_FALSE(f.NgCode("media", "videosource", "view"));
    EXPECT_EQ(f.Status("attributes", "", ""), 404);
    EXPECT_TRUE(f.Silent("system", "date", "view"));
    EXPECT_FALSE(f.SilentEverywhere());
    EXPECT_TRUE(f.Drop("network", "rtsp", "view"));
    EXPECT_FALSE(f.Drop("network", "rtsp", "set"));
    EXPECT_EQ(f.dropAfter, 3);
    EXPECT_EQ(f.closeAfter, 2);
    EXPECT_TRUE(f.wrongCredentials);
    EXPECT_TRUE(f.redirectHttps);
    EXPECT_EQ(f.staleNonceUses, 5);
    EXPECT_EQ(f.repeatSessionKeyAfter, 1);
    EXPECT_EQ(f.deviceTypeOverride, "Doorbell");

    FaultSet all;
    ASSERT_TRUE(all.Add("silent"));
    EXPECT_TRUE(all.SilentEverywhere());
    EXPECT_TRUE(all.Silent("any", "thing", "view"));

    for (const char* bad : {"ng-step=media/videoprofile", "ng-step=:5", "ng-step=a//b:5", "status-step=x:200",
                            "drop-after=-1", "drop-after=", "close-after=0", "wrong-credentials=1", "repeat-session-key=0",
                            "silent=", "explode", "ng-step=a/b/c/d:1", "not-recorder=a\nb"}) {
        FaultSet g;
        std::string error;
        EXPECT_FALSE(g.Add(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
