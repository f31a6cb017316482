// HttpSession against scripted loopback peers: closed and reset connections, silence,
// broken replies, SHA-256 challenges, the event stream and resent uploads.
#include "DigestAuth.h"
#include "HttpTestSupport.h"
#include "ScriptedTcpPeer.h"
#include "TestPaths.h"

#include <boost/asio/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>

namespace {

using namespace Vantora;
using namespace Vantora::Test;
namespace http = boost::beast::http;
using Connection = ScriptedTcpPeer::Connection;

constexpr std::chrono::seconds kBound{30};

std::string Challenge(const std::string& extra = {}) {
    return "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n0nce==\", qop=\"auth\"" + extra + "\r\n";
}

TEST(HttpSession, ResendsWhenTheDeviceDroppedTheKeptAliveConnection) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        std::promise<void> dropped;
        ScriptedTcpPeer peer([&](Connection& c, int index) {
            if (index == 0) {
                c.ReadRequest();
                c.Write(HttpReply(200, "first"));
                reset ? c.Reset() : c.Close();
                dropped.set_value();
                return;
            }
            while (!c.ReadRequest().empty()) {
                c.Write(HttpReply(200, "second"));
            }
        });
        SessionHarness h;
        h.Connect(peer.port());
        auto first = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(first), 10);
        ASSERT_TRUE(first->WaitFinals());
        EXPECT_EQ(first->Final().body, "first");
        ASSERT_EQ(dropped.get_future().wait_for(kBound), std::future_status::ready);
        auto second = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(second), 10);
        ASSERT_TRUE(second->WaitFinals());
        EXPECT_FALSE(second->Final().failed) << second->Final().error.message();
        EXPECT_EQ(second->Final().body, "second");
        EXPECT_EQ(peer.connections(), 2);
    }
}

TEST(HttpSession, EndOfStreamTwiceEndsTheRequest) {
    ScriptedTcpPeer peer([](Connection& c, int) {
        c.ReadRequest();
        c.Close();
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto replies = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitFinals());
    const auto r = replies->Final();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.error, http::error::end_of_stream);
    EXPECT_EQ(peer.connections(), 2);
}

TEST(HttpSession, SilentDeviceTimesOutWithoutResend) {
    ScriptedTcpPeer peer([](Connection& c, int) { c.ReadUntilClosed(); });
    SessionHarness h;
    h.Connect(peer.port());
    auto replies = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 1);
    ASSERT_TRUE(replies->WaitFinals());
    const auto r = replies->Final();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.error, boost::beast::error::timeout);
    EXPECT_EQ(peer.connections(), 1);
}

// One timer keeps the deadlines of a connection's requests: a request whose timeout is
// shorter than the one before it still ends at its own.
TEST(HttpSession, AShorterTimeoutAfterALongerOneStillEndsTheRequest) {
    ScriptedTcpPeer peer([](Connection& c, int) {
        c.ReadRequest();
        c.Write(HttpReply(200, "quick"));
        c.ReadUntilClosed();  // the second request gets no answer
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto quick = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(quick), 600);
    ASSERT_TRUE(quick->WaitFinals());
    EXPECT_EQ(quick->Final().body, "quick");
    auto silent = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/b.cgi", false, Replies::Into(silent), 1);
    ASSERT_TRUE(silent->WaitFinals());
    EXPECT_TRUE(silent->Final().failed);
    EXPECT_EQ(silent->Final().error, boost::beast::error::timeout);
    EXPECT_EQ(peer.connections(), 1);
}

// The reply is read in one go; a declared length beyond the bound fails once the header is
// in, and the connection is not used again.
TEST(HttpSession, ADeclaredLengthBeyondTheBoundFailsAndTheNextRequestWorks) {
    ScriptedTcpPeer peer([](Connection& c, int index) {
        if (index == 0) {
            c.ReadRequest();
            c.Write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                    std::to_string(Device::HttpSession::kMaxReplyBody + 1) + "\r\n\r\nabc");
            c.ReadUntilClosed();
            return;
        }
        while (!c.ReadRequest().empty()) {
            c.Write(HttpReply(200, "fresh"));
        }
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto big = Replies::Make();
    auto next = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(big), 10);
    h.session->HttpGetRequest("/qjx-cgi/b.cgi", false, Replies::Into(next), 10);
    ASSERT_TRUE(big->WaitFinals());
    EXPECT_TRUE(big->Final().failed);
    EXPECT_EQ(big->Final().error, http::error::body_limit);
    ASSERT_TRUE(next->WaitFinals());
    EXPECT_EQ(next->Final().body, "fresh");
    EXPECT_EQ(peer.connections(), 2);
}

TEST(HttpSession, NeverReadsAnOldReplyAfterABrokenOne) {
    ScriptedTcpPeer peer([](Connection& c, int index) {
        if (index == 0) {
            c.ReadRequest();
            // A header the parser refuses, then a stray reply on the same connection.
            c.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nBad Header\r\n\r\nno");
            c.Write(HttpReply(200, "stale"));
            c.ReadUntilClosed();
            return;
        }
        while (!c.ReadRequest().empty()) {
            c.Write(HttpReply(200, "fresh"));
        }
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto broken = Replies::Make();
    auto next = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(broken), 10);
    h.session->HttpGetRequest("/qjx-cgi/b.cgi", false, Replies::Into(next), 10);
    ASSERT_TRUE(broken->WaitFinals());
    EXPECT_TRUE(broken->Final().failed);
    EXPECT_TRUE(broken->Final().error);
    ASSERT_TRUE(next->WaitFinals());
    EXPECT_EQ(next->Final().body, "fresh");
    EXPECT_EQ(peer.connections(), 2);
}

TEST(HttpSession, AnswersChallengesWithoutQopAndWithSha256) {
    struct Case {
        const char* challenge;
        bool sha256;
        bool qop;
    } const cases[] = {
        {"WWW-Authenticate: Digest realm=\"cam\", nonce=\"n0nce==\"\r\n", false, false},
        {"WWW-Authenticate: Digest realm=\"cam\", nonce=\"n0nce==\", qop=\"auth\", algorithm=SHA-256\r\n", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.challenge);
        std::mutex mutex;
        std::string authorization;
        ScriptedTcpPeer peer([&](Connection& conn, int) {
            conn.ReadRequest();
            conn.Write(HttpReply(401, "", c.challenge));
            const std::string request = conn.ReadRequest();
            {
                std::lock_guard<std::mutex> lock(mutex);
                authorization = HeaderValue(request, "Authorization");
            }
            conn.Write(HttpReply(200, "ok"));
            conn.ReadUntilClosed();
        });
        SessionHarness h;
        h.Connect(peer.port(), "admin", "pass");
        auto replies = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        EXPECT_EQ(replies->Final().body, "ok");
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(authorization.find("algorithm=SHA-256") != std::string::npos, c.sha256) << authorization;
        EXPECT_EQ(authorization.find("nc=") != std::string::npos, c.qop) << authorization;
        // The response checks out for the cnonce the session chose.
        const auto cnonceAt = authorization.find("cnonce=\"") + 8;
        const std::string cnonce = authorization.substr(cnonceAt, authorization.find('"', cnonceAt) - cnonceAt);
        auto H = [&](const std::string& text) { return c.sha256 ? Library::sha256Hex(text) : Library::md5Hex(text); };
        const std::string ha1 = H("admin:cam:pass");
        const std::string ha2 = H("GET:/qjx-cgi/a.cgi");
        const std::string expected =
            c.qop ? H(ha1 + ":n0nce==:00000001:" + cnonce + ":auth:" + ha2) : H(ha1 + ":n0nce==:" + ha2);
        EXPECT_NE(authorization.find("response=\"" + expected + "\""), std::string::npos) << authorization;
    }
}

TEST(HttpSession, ResetForgetsTheChallengeAndAnswersEveryDroppedRequest) {
    std::mutex mutex;
    std::vector<bool> authorised;
    std::promise<void> holding;
    ScriptedTcpPeer peer([&](Connection& c, int) {
        for (;;) {
            const std::string request = c.ReadRequest();
            if (request.empty()) {
                return;
            }
            const bool hasAuth = !HeaderValue(request, "Authorization").empty();
            {
                std::lock_guard<std::mutex> lock(mutex);
                authorised.push_back(hasAuth);
            }
            if (request.find("/hold.cgi") != std::string::npos) {
                holding.set_value();
                c.ReadUntilClosed();
                return;
            }
            c.Write(hasAuth ? HttpReply(200, "ok") : HttpReply(401, "", Challenge()));
        }
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto first = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(first), 10);
    ASSERT_TRUE(first->WaitFinals());
    EXPECT_EQ(first->Final().body, "ok");

    // One request held by the device and two waiting behind it: a close answers all three.
    auto dropped = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/hold.cgi", false, Replies::Into(dropped), 30);
    h.session->HttpGetRequest("/qjx-cgi/b.cgi", false, Replies::Into(dropped), 30);
    h.session->HttpGetRequest("/qjx-cgi/c.cgi", false, Replies::Into(dropped), 30);
    ASSERT_EQ(holding.get_future().wait_for(kBound), std::future_status::ready);
    h.session->Close();
    ASSERT_TRUE(dropped->WaitFinals(3));
    for (const auto& r : dropped->All()) {
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.error, boost::asio::error::operation_aborted);
    }

    // The next request starts unauthorised and earns its own challenge.
    h.Connect(peer.port());
    auto after = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(after), 10);
    ASSERT_TRUE(after->WaitFinals());
    EXPECT_EQ(after->Final().body, "ok");
    EXPECT_EQ(dropped->All().size(), 3u);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(authorised, (std::vector<bool>{false, true, true, false, true}));
}

TEST(HttpSession, ReleasedSessionCallsNoCallback) {
    std::promise<void> holding;
    ScriptedTcpPeer peer([&](Connection& c, int) {
        c.ReadRequest();
        holding.set_value();
        c.ReadUntilClosed();
    });
    auto replies = Replies::Make();
    {
        SessionHarness h;
        h.Connect(peer.port());
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 30);
        ASSERT_EQ(holding.get_future().wait_for(kBound), std::future_status::ready);
    }
    EXPECT_TRUE(replies->All().empty());
}

// ---- event stream ------------------------------------------------------------------

const std::string kStreamHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=abc\r\nConnection: close\r\n\r\n";

TEST(HttpSession, EventStreamDeliversEveryPartWithItsOwnType) {
    std::promise<void> firstSeen;
    auto firstSeenFuture = firstSeen.get_future().share();
    std::mutex mutex;
    std::string request;
    ScriptedTcpPeer peer([&](Connection& c, int) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            request = c.ReadRequest();
        }
        c.Write(kStreamHeader + "--abc\r\nContent-Type: text/plain\r\n\r\nA=1\r\n");
        firstSeenFuture.wait_for(kBound);
        // A line split across writes, its end too, then several parts in one write.
        c.Write("B=");
        c.Write("2\r");
        c.Write("\n--abc\r\nContent-Type: application/json\r\n\r\n{\"x\":1}\r\n--abc\r\n\r\nC=3\r\n--abd\r\n"
                "--abc\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nD=4\r\n--abc--\r\n");
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto replies = Replies::Make();
    h.session->HttpMonitorRequest(true, true, Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitAny(1));
    firstSeen.set_value();
    ASSERT_TRUE(replies->WaitFinals());

    // Each write is one read here; "B=" and "2\r" hold no complete line.
    const auto all = replies->All();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"text/plain", "A=1\r\n"},
        {"text/plain", "B=2\r\n"},
        {"application/json", "{\"x\":1}\r\n"},
        // No type line: the previous type; a near-boundary line is content.
        {"application/json", "C=3\r\n--abd\r\n"},
        // Header lines other than the type are content too.
        {"text/plain", "Content-Length: 4\r\nD=4\r\n"},
    };
    ASSERT_EQ(all.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(all[i].intermediate);
        EXPECT_EQ(all[i].contentType, expected[i].first) << i;
        EXPECT_EQ(all[i].body, expected[i].second) << i;
    }
    EXPECT_EQ(all.back().body, "Status=EndResponse\r\n");
    EXPECT_FALSE(all.back().failed);

    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(request.substr(0, request.find("\r\n")),
              "GET /qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff&IncludeTimestamp=True"
              "&SchemaBased=True HTTP/1.1");
    EXPECT_EQ(HeaderValue(request, "Accept"), "application/json");
}

TEST(HttpSession, BytesOfAnEndedStreamNeverLeakIntoTheNext) {
    ScriptedTcpPeer peer([](Connection& c, int index) {
        c.ReadRequest();
        c.Write(kStreamHeader + (index == 0 ? "--abc\r\n\r\nA=1\r\nX=" : "--abc\r\n\r\nY=1\r\n--abc--\r\n"));
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto first = Replies::Make();
    h.session->HttpMonitorRequest(false, false, Replies::Into(first), 10);
    ASSERT_TRUE(first->WaitFinals());
    auto second = Replies::Make();
    h.session->HttpMonitorRequest(false, false, Replies::Into(second), 10);
    ASSERT_TRUE(second->WaitFinals());
    const auto all = second->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, "Y=1\r\n");
}

TEST(HttpSession, EventStreamHasNoBodyLimitButALineHasOne) {
    const std::string line(1000, 'e');
    constexpr std::size_t kLines = 9 * 1024;  // about 9 MiB
    struct Case {
        bool endLines;
        bool ok;
    } const cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endLines ? "lines" : "one endless line");
        ScriptedTcpPeer peer([&](Connection& conn, int) {
            conn.ReadRequest();
            conn.Write(kStreamHeader + "--abc\r\n\r\n");
            std::string block;
            for (std::size_t i = 0; i < 64; ++i) {
                block += line + (c.endLines ? "\r\n" : "");
            }
            for (std::size_t i = 0; i < kLines / 64; ++i) {
                if (!conn.Write(block)) {
                    return;
                }
            }
            conn.Write("\r\n--abc--\r\n");
        });
        SessionHarness h;
        h.Connect(peer.port());
        auto replies = Replies::Make();
        h.session->HttpMonitorRequest(false, false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals(1, std::chrono::seconds(120)));
        const auto all = replies->All();
        EXPECT_EQ(all.back().failed, !c.ok);
        if (c.ok) {
            std::size_t delivered = 0;
            for (std::size_t i = 0; i + 1 < all.size(); ++i) {
                delivered += all[i].body.size();
            }
            EXPECT_EQ(delivered, kLines * (line.size() + 2));
        } else {
            EXPECT_EQ(all.back().error, http::error::body_limit);
        }
    }
}

TEST(HttpSession, ANewEventStreamEndsTheRunningOne) {
    std::promise<void> firstRunning;
    ScriptedTcpPeer peer([&](Connection& c, int index) {
        c.ReadRequest();
        c.Write(kStreamHeader + "--abc\r\n\r\nN=" + std::to_string(index) + "\r\n");
        if (index == 0) {
            firstRunning.set_value();
        }
        c.ReadUntilClosed();
    });
    SessionHarness h;
    h.Connect(peer.port());
    auto first = Replies::Make();
    h.session->HttpMonitorRequest(false, false, Replies::Into(first), 10);
    ASSERT_EQ(firstRunning.get_future().wait_for(kBound), std::future_status::ready);
    ASSERT_TRUE(first->WaitAny(1));
    auto second = Replies::Make();
    h.session->HttpMonitorRequest(false, false, Replies::Into(second), 10);
    ASSERT_TRUE(first->WaitFinals());
    EXPECT_TRUE(first->Final().failed);
    EXPECT_EQ(first->Final().error, boost::asio::error::operation_aborted);
    ASSERT_TRUE(second->WaitAny(1));
    EXPECT_EQ(second->All()[0].body, "N=1\r\n");
    h.session->Close();
    ASSERT_TRUE(second->WaitFinals());
    EXPECT_EQ(first->All().size(), 2u);
    EXPECT_EQ(second->All().size(), 2u);
}

// ---- uploads ---------------------------------------------------------------------

TEST(HttpSession, ResentUploadReopensItsFile) {
    TempDir dir;
    const std::string path = dir.file("config.bin");
    std::ofstream(path, std::ios::binary) << "\xfb\xff\xfe";
    for (const bool firmware : {false, true}) {
        SCOPED_TRACE(firmware ? "firmware" : "encoded");
        std::mutex mutex;
        std::string resentBody;
        ScriptedTcpPeer peer([&](Connection& c, int index) {
            if (index == 0) {
                c.ReadRequest();
                c.Write(HttpReply(401, "", Challenge()));
                c.ReadRequest();  // the authorised upload, dropped unanswered
                c.Close();
                return;
            }
            const std::string request = c.ReadRequest();
            {
                std::lock_guard<std::mutex> lock(mutex);
                resentBody = request.substr(request.find("\r\n\r\n") + 4);
            }
            c.Write(HttpReply(200, "done", "Content-Type: text/plain\r\n"));
            c.ReadUntilClosed();
        });
        SessionHarness h;
        h.Connect(peer.port());
        auto replies = Replies::Make();
        if (firmware) {
            h.session->HttpPostUpdateFirmware("/qjx-cgi/fw.cgi", path, Replies::Into(replies), 10);
        } else {
            h.session->HttpPostEncodedUpload("/qjx-cgi/restore.cgi", path, Replies::Into(replies), 10);
        }
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        EXPECT_FALSE(r.failed) << r.error.message();
        EXPECT_EQ(r.body, "done");
        std::lock_guard<std::mutex> lock(mutex);
        if (firmware) {
            EXPECT_NE(resentBody.find("\xfb\xff\xfe" + Device::HttpSession::uploadClosingDelimiter), std::string::npos);
        } else {
            EXPECT_EQ(resentBody, "%2b//%2b");
        }
    }
}

// ---- a session on its owner's strand --------------------------------------------------

// Requests asked for from a reply's handler on the owner's strand, as the device client
// asks for the next step of a connect: each is answered only after the call that asked for
// it has returned, and in the order asked, also after an upload whose file cannot be read
// (it fails before anything is sent, and its connection is not kept).
TEST(HttpSession, RequestsFromTheOwnersStrandAreAnsweredLaterAndInOrder) {
    ScriptedTcpPeer peer([](Connection& c, int) {
        while (!c.ReadRequest().empty()) {
            c.Write(HttpReply(200, "ok"));
        }
    });
    TempDir dir;
    const std::string missing = dir.file("missing.bin");
    Library::ThreadPool pool(2);
    pool.Start();
    const Device::HttpSession::Strand strand = boost::asio::make_strand(pool.ioContext());
    auto session = std::make_shared<Device::HttpSession>(pool.ioContext(), strand);
    session->SetConnection("127.0.0.1", peer.port(), "admin", "secret", false, 10);
    auto replies = Replies::Make();
    auto inCall = std::make_shared<bool>(false);  // touched only on the strand
    auto answeredInCall = std::make_shared<std::atomic<bool>>(false);
    const Device::HttpSession::Callback record = [replies, inCall, answeredInCall](const auto& r) {
        if (*inCall) {
            answeredInCall->store(true);
        }
        replies->Add(*r);
    };
    auto ask = [&](const std::function<void()>& calls) {
        *inCall = true;
        calls();
        *inCall = false;
    };
    const Device::HttpSession::Callback first = [&, record](const auto& r) {
        record(r);
        ask([&] {
            session->HttpPostEncodedUpload("/qjx-cgi/restore.cgi", missing, record, 10);
            session->HttpGetRequest("/qjx-cgi/b.cgi", false, record, 10);
            session->HttpGetRequest("/qjx-cgi/c.cgi", false, record, 10);
        });
    };
    boost::asio::post(strand, [&] { ask([&] { session->HttpGetRequest("/qjx-cgi/a.cgi", false, first, 10); }); });
    ASSERT_TRUE(replies->WaitFinals(4));
    EXPECT_FALSE(answeredInCall->load());
    const auto all = replies->All();
    ASSERT_EQ(all.size(), 4U);
    const char* const order[] = {"/qjx-cgi/a.cgi", "/qjx-cgi/restore.cgi", "/qjx-cgi/b.cgi", "/qjx-cgi/c.cgi"};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].uri, order[i]);
        EXPECT_EQ(all[i].failed, i == 1) << all[i].uri;
    }
    EXPECT_EQ(peer.connections(), 2);
    session.reset();
    pool.Stop();
}

} // namespace
