/*
 * Checks how DigestAuthenticator issues challenges, judges Authorization values and parses their
 * parameters. ClientStyleValue reads a challenge, has SimTest::DigestResponse compute the response
 * and writes the header value that Verify then judges. Tweak describes a deviation from a correct
 * value, so a test names just the fields it bends. The nonce lives in the authenticator, so a
 * value must be built from a challenge of the same object that verifies it, and a nonce count
 * accepted once is spent.
 */
#include "DigestAuthenticator.h"
#include "TestHttpClient.h"

#include <gtest/gtest.h>

using RecorderSim::DigestAlgorithm;
using RecorderSim::DigestAuthenticator;
using Verdict = DigestAuthenticator::Verdict;

namespace {

// The test side's own digest helper is itself checked against the published examples.
TEST(DigestResponse, MatchesThePublishedExamples) {
    const std::string nonce = "7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v";
    const std::string cnonce = "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ";
    // The last argument picks the hash: false gives the 32 hex digits of MD5, true the 64 of
    // SHA-256 over the same inputs.
    EXPECT_EQ(SimTest::DigestResponse("Mufasa", "http-auth@example.org", "Circle of Life", "GET", "/dir/index.html",
                                      nonce, "00000001", cnonce, false),
              "8ca523f5e9506fed4657c9700eebdbec");
    EXPECT_EQ(SimTest::DigestResponse("Mufasa", "http-auth@example.org", "Circle of Life", "GET", "/dir/index.html",
                                      nonce, "00000001", cnonce, true),
              "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1");
}

// The defaults describe a correct answer to a first request. Because the constructor has default
// arguments, a table row can stop early: {"admin", "nope"} changes the password alone and {}
// changes nothing.
struct Tweak {
    Tweak(std::string u = "admin", std::string p = "pw", std::string target = "", std::string count = "00000001",
                   bool qop = true, std::string a = "")
        : user(std::move(u)), password(std::move(p)), uri(std::move(target)), nc(std::move(count)), withQop(qop),
          algorithm(std::move(a)) {}
    std::string user;
    std::string password;
    std::string uri;  // empty: the target
    std::string nc;
    bool withQop;
    std::string algorithm;  // sent when not empty
};

// The Authorization value in the form the project's client writes it: no algorithm, opaque unquoted.
std::string ClientStyleValue(const std::string& challenge, const std::string& target, const Tweak& t, bool sha) {
    auto p = SimTest::ChallengeParameters(challenge);
    // A tweaked uri is both written and hashed, so the response fits the uri it states, and it
    // takes a comparison with the requested target to refuse it.
    const std::string uri = t.uri.empty() ? target : t.uri;
    // With a fixed cnonce, two values with the same nonce and nc are identical, which is how a
    // replay is staged.
    const std::string cnonce = "3f9c01ab";
    std::string v = "Digest username=\"" + t.user + "\", realm=\"" + p["realm"] + "\", nonce=\"" + p["nonce"] +
                    "\", uri=\"" + uri + "\", cnonce=\"" + cnonce + "\"";
    // nc and qop are left out together, while the response is still computed from nc and cnonce.
    if (t.withQop) {
        v += ", nc=" + t.nc;
    }
    v += ", opaque=" + p["opaque"];
    v += ", response=\"" +
         SimTest::DigestResponse(t.user, p["realm"], t.password, "GET", uri, p["nonce"], t.nc, cnonce, sha) + "\"";
    if (t.withQop) {
        v += ", qop=\"auth\"";
    }
    // This is just a label. The hash is chosen by sha, so naming MD5 on a SHA-256 nonce sends a
    // SHA-256 response under the other name.
    if (!t.algorithm.empty()) {
        v += ", algorithm=" + t.algorithm;
    }
    return v;
}

TEST(DigestAuthenticator, JudgesEachAuthorizationValue) {
    struct Case {
        const char* name;
        DigestAlgorithm algorithm;
        Tweak tweak;
        std::uint64_t connection;  // the challenge is issued on connection 1
        bool refuseAll;
        Verdict expected;
    };
    const Case cases[] = {
        {"right credentials", DigestAlgorithm::Md5, {}, 1, false, Verdict::Ok},
        {"wrong password", DigestAlgorithm::Md5, {"admin", "nope"}, 1, false, Verdict::BadResponse},
        {"wrong user", DigestAlgorithm::Md5, {"guest"}, 1, false, Verdict::WrongUser},
        {"uri of another target", DigestAlgorithm::Md5, {"admin", "pw", "/other"}, 1, false, Verdict::WrongUri},
        {"nonce of another connection", DigestAlgorithm::Md5, {}, 2, false, Verdict::Stale},
        {"no qop", DigestAlgorithm::Md5, {"admin", "pw", "", "00000001", false}, 1, false, Verdict::Malformed},
        {"bad nc", DigestAlgorithm::Md5, {"admin", "pw", "", "1"}, 1, false, Verdict::Malformed},
        {"device refuses every password", DigestAlgorithm::Md5, {}, 1, true, Verdict::BadResponse},
        {"SHA-256 without an algorithm parameter", DigestAlgorithm::Sha256, {}, 1, false, Verdict::Ok},
        {"SHA-256 named", DigestAlgorithm::Sha256, {"admin", "pw", "", "00000001", true, "SHA-256"}, 1, false,
         Verdict::Ok},
        {"MD5 named on a SHA-256 nonce", DigestAlgorithm::Sha256, {"admin", "pw", "", "00000001", true, "MD5"}, 1,
         false, Verdict::Malformed},
    };
    const std::string target = "/qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view";
    for (const auto& c : cases) {
        // A new authenticator per row has no nonce counts spent, so nc 00000001 is fresh each
        // time. The final true ties a nonce to its connection, which makes its use on connection 2
        // Stale.
        DigestAuthenticator auth("admin", "pw", "RecorderSim", c.algorithm, true);
        const auto challenges = auth.Challenge(1, false);
        ASSERT_EQ(challenges.size(), 1u);
        const bool sha = c.algorithm == DigestAlgorithm::Sha256;
        const std::string value = ClientStyleValue(challenges[0], target, c.tweak, sha);
        EXPECT_EQ(auth.Verify(c.connection, "GET", target, value, c.refuseAll), c.expected) << c.name;
    }
}

TEST(DigestAuthenticator, RefusesReplayedCountsAndRetiresStaleNonces) {
    const std::string target = "/qjx-cgi/attributes.cgi";
    DigestAuthenticator auth("admin", "pw", "R", DigestAlgorithm::Md5, true);
    const std::string challenge = auth.Challenge(7, false).front();
    Tweak first;
    Tweak second;
    second.nc = "00000002";
    EXPECT_EQ(auth.Verify(7, "GET", target, ClientStyleValue(challenge, target, first, false)), Verdict::Ok);
    EXPECT_EQ(auth.Verify(7, "GET", target, ClientStyleValue(challenge, target, first, false)), Verdict::Replay);
    // The extra argument 1 makes this nonce, already used once, Stale. The refusal must not spend
    // count 2, because the identical value is accepted right after without that argument.
    EXPECT_EQ(auth.Verify(7, "GET", target, ClientStyleValue(challenge, target, second, false), false, 1),
              Verdict::Stale);
    EXPECT_EQ(auth.Verify(7, "GET", target, ClientStyleValue(challenge, target, second, false)), Verdict::Ok);

    auth.ForgetConnection(7);
    Tweak third;
    third.nc = "00000003";
    // Count 3 has not been used yet, so it is the nonce, gone with its connection, that is refused
    // here and not the count.
    EXPECT_EQ(auth.Verify(7, "GET", target, ClientStyleValue(challenge, target, third, false)), Verdict::UnknownNonce);
    EXPECT_EQ(auth.Verify(7, "GET", target, ""), Verdict::Missing);
}

TEST(DigestAuthenticator, OffersSha256BeforeMd5AndMarksStaleChallenges) {
    DigestAuthenticator auth("admin", "pw", "R", DigestAlgorithm::Both, false);
    const auto challenges = auth.Challenge(1, true);
    ASSERT_EQ(challenges.size(), 2u);
    auto first = SimTest::ChallengeParameters(challenges[0]);
    auto second = SimTest::ChallengeParameters(challenges[1]);
    EXPECT_EQ(first["algorithm"], "SHA-256");
    EXPECT_EQ(second["algorithm"], "MD5");
    // Both challenges share one nonce, and with it one sequence of counts.
    EXPECT_EQ(first["nonce"], second["nonce"]);
    EXPECT_EQ(first["qop"], "auth");
    EXPECT_EQ(first["realm"], "R");
    EXPECT_EQ(first["stale"], "true");
    EXPECT_EQ(challenges[1].rfind("Digest realm=\"R\", nonce=\"", 0), 0u);

    // With server-wide nonces another connection may use it; both algorithms answer.
    const std::string target = "/a";
    Tweak md5;
    Tweak sha;
    // The MD5 answer spends count 1 of the shared nonce, so the SHA-256 answer has to use 2 or it
    // would be a replay.
    sha.nc = "00000002";
    EXPECT_EQ(auth.Verify(5, "GET", target, ClientStyleValue(challenges[1], target, md5, false)), Verdict::Ok);
    EXPECT_EQ(auth.Verify(6, "GET", target, ClientStyleValue(challenges[0], target, sha, true)), Verdict::Ok);
}

TEST(DigestAuthenticator, ParsesAuthorizationParameters) {
    struct Case {
        const char* value;
        bool ok;
        std::map<std::string, std::string> expected;
    };
    // Commas inside quotes do not split, names come out in lower case, an escaped quote is
    // unescaped and empty list elements are skipped. A repeated name is refused rather than
    // letting one value win, as are a name without a value and the scheme alone.
    const Case cases[] = {
        {"Digest username=\"a\", uri=\"/x?b=1,c=2\", nc=00000001", true,
         {{"username", "a"}, {"uri", "/x?b=1,c=2"}, {"nc", "00000001"}}},
        {"digest Realm=\"r\\\"q\"", true, {{"realm", "r\"q"}}},
        {"Digest  a=1 ,, b=\"\"", true, {{"a", "1"}, {"b", ""}}},
        {"Basic YWRtaW46cHc=", false, {}},
        {"Digest a=\"unterminated", false, {}},
        {"Digest a=1, a=2", false, {}},
        {"Digest a", false, {}},
        {"Digest a=1 b=2", false, {}},
        {"Digest", false, {}},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> out;
        EXPECT_EQ(DigestAuthenticator::ParseParameters(c.value, out), c.ok) << c.value;
        // After a refusal the contents of the map are left unchecked, so callers should not rely
        // on them.
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.value;
        }
    }
    std::map<std::string, std::string> out;
    // This value is well formed but 5011 characters long, and the parser refuses it for its size.
    EXPECT_FALSE(DigestAuthenticator::ParseParameters("Digest a=\"" + std::string(5000, 'x') + "\"", out));
}

} // namespace
