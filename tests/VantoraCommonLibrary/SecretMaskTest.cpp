#include "SecretMask.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora::Library;

TEST(SecretMask, MasksEveryKindOfSecretAndNothingElse) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"/qjx-cgi/security.cgi?msubmenu=users&action=set&Password=s3cr%26t&UserID=admin",
         "/qjx-cgi/security.cgi?msubmenu=users&action=set&Password=******&UserID=admin"},
        {"rtsp://admin:hunter2@10.0.0.1/profile1", "rtsp://admin:******@10.0.0.1/profile1"},
        {"http://host:80/path?a=1", "http://host:80/path?a=1"},
        {"SessionKey=abcd;Channel=0", "SessionKey=******;Channel=0"},
        {R"({"user":"a","password":"x\"y","credential":{"k":1},"token": 42})",
         R"({"user":"a","password":"******","credential":{"k":1},"token": ******})"},
        {"v=0\r\na=ice-ufrag:u1\r\na=ice-pwd:secretpwd\r\n", "v=0\r\na=ice-ufrag:u1\r\na=ice-pwd:******\r\n"},
        {"DESCRIBE rtsp://h/x RTSP/1.0\r\nCSeq: 2\r\nAuthorization: Digest username=\"admin\", response=\"ab\"\r\n\r\n",
         "DESCRIBE rtsp://h/x RTSP/1.0\r\nCSeq: 2\r\nAuthorization: Digest ******\r\n\r\n"},
        {"nothing secret here", "nothing secret here"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskSecrets(c.in), c.out) << c.in;
    }
}

} // namespace
