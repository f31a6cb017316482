// Digest challenges across reconnects.
#include "HttpTestSupport.h"
#include "ScriptedTcpPeer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Test;

const std::string kChallenge = "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\n";

Device::HttpResponse GetOnce(SessionHarness& h) {
    auto replies = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
    EXPECT_TRUE(replies->WaitFinals());
    return replies->Final();
}

// A device that ties its nonce to the connection challenges the authorised resend that
// arrives on a new connection once more; the fresh nonce is answered once, the same nonce
// is not.
TEST(HttpSession, AnswersTheFreshChallengeOfANewConnectionOnce) {
    struct Case {
        const char* name;
        const char* secondNonce;
        int expectedStatus;
        std::size_t expectedRequests;
    } const cases[] = {
        {"fresh nonce", "n2", 200, 3},
        {"same nonce", "n1", 401, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::vector<std::string> requests;
        ScriptedTcpPeer peer([&](ScriptedTcpPeer::Connection& conn, int index) {
            for (std::string request = conn.ReadRequest(); !request.empty(); request = conn.ReadRequest()) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    requests.push_back(request);
                }
                const std::string auth = HeaderValue(request, "Authorization");
                if (index == 0) {
                    conn.Write(HttpReply(401, "", kChallenge + "Connection: close\r\n"));
                    return;
                }
                if (auth.find(std::string("nonce=\"") + c.secondNonce + "\"") != std::string::npos &&
                    std::string(c.secondNonce) != "n1") {
                    conn.Write(HttpReply(200, "ok"));
                } else {
                    conn.Write(HttpReply(401, "", std::string("WWW-Authenticate: Digest realm=\"cam\", nonce=\"") +
                                                      c.secondNonce + "\", qop=\"auth\", stale=true\r\n"));
                }
            }
        });
        SessionHarness h;
        h.Connect(peer.port());
        const auto r = GetOnce(h);
        EXPECT_EQ(r.status, c.expectedStatus);
        EXPECT_EQ(r.failed, c.expectedStatus != 200);
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(requests.size(), c.expectedRequests);
        EXPECT_EQ(HeaderValue(requests[0], "Authorization"), "");
        EXPECT_NE(HeaderValue(requests[1], "Authorization").find("nonce=\"n1\""), std::string::npos);
        if (c.expectedRequests == 3) {
            EXPECT_NE(HeaderValue(requests[2], "Authorization").find("nonce=\"n2\""), std::string::npos);
        }
    }
}

} // namespace
