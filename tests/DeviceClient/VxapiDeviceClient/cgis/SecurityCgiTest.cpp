#include "SecurityCgi.h"

#include <gtest/gtest.h>

// The account update's two forms as the device reads them: the plain password in the query,
// the encrypted one in the body; the account's name and password percent-encoded with
// upper-case digits, so that no character of theirs adds or replaces a parameter.
namespace {

using namespace Vantora;
using namespace Vantora::Device;

TEST(SecurityUserUpdate, CarriesThePlainPasswordInTheQueryAndTheCipherInTheBody) {
    struct Case {
        const char* name;
        bool encrypted;
        const char* user;
        std::string password;
        const char* uri;
        std::string body;
    };
    const Case cases[] = {
        {"plain", false, "admin", "n3w&pass+word=%",
         "/qjx-cgi/security.cgi?msubmenu=users&action=update&Index=1&UserID=admin&Password=n3w%26pass%2Bword%3D%25",
         ""},
        {"plain, a name to encode", false, "op er&x", "p w",
         "/qjx-cgi/security.cgi?msubmenu=users&action=update&Index=1&UserID=op%20er%26x&Password=p%20w", ""},
        {"encrypted", true, "admin", std::string("\x01\xff&=", 4),
         "/qjx-cgi/security.cgi?msubmenu=users&action=update&Index=1&UserID=admin&IsPasswordEncrypted=True",
         std::string("\x01\xff&=", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityUserUpdate update("[TEST] ", nullptr, "1", c.user, c.encrypted, c.password);
        EXPECT_EQ(update.RequestUri(), c.uri);
        EXPECT_EQ(update.PostData(), c.body);
    }
    SecurityUserView view("[TEST] ", nullptr, "op er&x");
    EXPECT_EQ(view.RequestUri(), "/qjx-cgi/security.cgi?msubmenu=users&action=view&UserID=op%20er%26x");
}

} // namespace
