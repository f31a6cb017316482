#include "DigestAuth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vantora::Library;

// RFC 2617 section 3.5 and RFC 7616 section 3.9.1, with the cnonce forced to the RFC's.
TEST(DigestAuth, MatchesRfcVectors) {
    struct Vector {
        const char* challenge;
        const char* user;
        const char* password;
        const char* cnonce;
        const char* response;
    } const vectors[] = {
        {R"(Digest realm="testrealm@host.com", qop="auth,auth-int", nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093", opaque="5ccc069c403ebaf9f0171e9517f40e41")",
         "Mufasa", "Circle Of Life", "0a4f113b", "6629fae49393a05397450978507c4ef1"},
        {R"(Digest realm="http-auth@example.org", qop="auth, auth-int", algorithm=MD5, nonce="7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", opaque="FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS")",
         "Mufasa", "Circle of Life", "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ", "8ca523f5e9506fed4657c9700eebdbec"},
        {R"(Digest realm="http-auth@example.org", qop="auth, auth-int", algorithm=SHA-256, nonce="7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", opaque="FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS")",
         "Mufasa", "Circle of Life", "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ",
         "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"},
    };
    for (const auto& v : vectors) {
        DigestAuthState state;
        ASSERT_TRUE(parseDigestChallenge(state, v.challenge, v.user, v.password)) << v.challenge;
        EXPECT_EQ(state.qop, "auth");
        state.cnonce = v.cnonce;
        makeDigestAuthorization(state, "GET", "/dir/index.html");
        EXPECT_NE(state.authorization.find(std::string("response=\"") + v.response + "\""), std::string::npos)
            << state.authorization;
        EXPECT_NE(state.authorization.find("nc=00000001"), std::string::npos);
        EXPECT_EQ(state.authorization.find("algorithm=SHA-256") != std::string::npos, !state.isMD5);
    }
}

TEST(DigestAuth, ParsesChallengesAsDevicesSendThem) {
    struct Case {
        const char* challenge;
        bool accepted;
        const char* qop;
        const char* realm;
        const char* nonce;
    } const cases[] = {
        {"Digest", false, "", "", ""},
        {"Basic realm=\"x\"", false, "", "", ""},
        {"Dig", false, "", "", ""},
        {"Digest realm=\"cam\", nonce=\"abc\", qop=\"auth-int\"", false, "", "cam", "abc"},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=MD5-sess", false, "", "cam", "abc"},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=SHA-256-sess", false, "", "cam", "abc"},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=md5", true, "", "cam", "abc"},
        {"Digest Realm=\"cam\", NONCE=\"abc\"", true, "", "cam", "abc"},
        {"Digest realm =\"cam\", nonce=\"abc\"", true, "", "", "abc"},
        {"Digest realm=\"a, b\", nonce=\"n==\", qop=\"auth\"", true, "auth", "a, b", "n=="},
        {"Digest realm=\"cam\", qop=\"auth-int,auth\", nonce=\"abc\", stale=TRUE", true, "auth", "cam", "abc"},
    };
    for (const auto& c : cases) {
        DigestAuthState state;
        EXPECT_EQ(parseDigestChallenge(state, c.challenge, "admin", "pw"), c.accepted) << c.challenge;
        EXPECT_EQ(state.hasChallenge, c.accepted) << c.challenge;
        if (c.accepted) {
            EXPECT_EQ(state.qop, c.qop) << c.challenge;
        }
        EXPECT_EQ(state.realm, c.realm) << c.challenge;
        EXPECT_EQ(state.nonce, c.nonce) << c.challenge;
    }
}

TEST(DigestAuth, PicksDigestOverBasicAndSha256OverMd5) {
    const std::string md5 = "Digest realm=\"cam\", nonce=\"n1\"";
    const std::string sha = "Digest realm=\"cam\", nonce=\"n2\", algorithm=SHA-256";
    const std::string basic = "Basic realm=\"Digest\"";
    const struct {
        std::vector<std::string> offered;
        std::string chosen;
    } cases[] = {
        {{md5, basic}, md5},
        {{basic, md5}, md5},
        {{md5, sha, basic}, sha},
        {{sha, md5}, sha},
        {{"  digest realm=\"a\", nonce=\"b\"", basic}, "digest realm=\"a\", nonce=\"b\""},
        {{basic}, ""},
        {{"DigestX realm=\"a\"", "Negotiate"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pickDigestChallenge(c.offered), c.chosen) << c.offered.size();
    }
}

TEST(DigestAuth, BuildsValueInFixedOrderAndCountsNonces) {
    DigestAuthState state;
    ASSERT_TRUE(parseDigestChallenge(state, R"(Digest realm="cam", nonce="abc", qop="auth")", "admin", "pw"));
    EXPECT_GE(state.cnonce.size(), 8u);
    EXPECT_LE(state.cnonce.size(), 32u);
    state.cnonce = "def";
    makeDigestAuthorization(state, "GET", "/a");
    const std::string ha1 = md5Hex("admin:cam:pw");
    const std::string ha2 = md5Hex("GET:/a");
    const std::string response = md5Hex(ha1 + ":abc:00000001:def:auth:" + ha2);
    EXPECT_EQ(state.authorization, "Digest username=\"admin\", realm=\"cam\", nonce=\"abc\", uri=\"/a\", "
                                   "cnonce=\"def\", nc=00000001, response=\"" + response + "\", qop=\"auth\"");
    for (int i = 0; i < 9; ++i) {
        makeDigestAuthorization(state, "GET", "/a");
    }
    EXPECT_NE(state.authorization.find("nc=0000000a"), std::string::npos);
    EXPECT_EQ(state.GetRetryCount(), 10u);

    // No qop: no nc and no qop, counters stay; the earlier opaque is kept.
    ASSERT_TRUE(parseDigestChallenge(state, R"(Digest realm="cam", nonce="xyz", opaque=op)", "admin", "pw"));
    ASSERT_TRUE(parseDigestChallenge(state, R"(Digest realm="cam", nonce="xyz")", "admin", "pw"));
    makeDigestAuthorization(state, "DESCRIBE", "rtsp://h/x");
    EXPECT_EQ(state.authorization.find("nc="), std::string::npos);
    EXPECT_EQ(state.authorization.find("qop="), std::string::npos);
    EXPECT_NE(state.authorization.find("cnonce=\""), std::string::npos);
    EXPECT_NE(state.authorization.find(", opaque=op, "), std::string::npos);
    EXPECT_EQ(state.nonceCount, 0u);
    EXPECT_EQ(state.GetRetryCount(), 0u);
}

TEST(DigestAuth, DigestsAreLowerCaseHex) {
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
