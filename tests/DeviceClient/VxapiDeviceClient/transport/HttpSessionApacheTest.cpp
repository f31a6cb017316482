// HttpSession against apache2 with digest authentication and CGI scripts.
#include "ApacheServer.h"
#include "HttpTestSupport.h"

#include <boost/beast/http/error.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace Vantora;
using namespace Vantora::Test;
namespace http = boost::beast::http;

// One line of the log in the order apache is set to write it. authorization holds the header
// without its outer quotes, or "-" if the request carried none; status stays 0 for a line cut
// short before it.
struct AccessLine {
    std::string clientPort;
    int status = 0;
    std::string method;
    std::string target;
    std::string authorization;
};

std::vector<AccessLine> ParseAccessLog(const std::string& text) {
    std::vector<AccessLine> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        AccessLine a;
        // The first four fields hold no spaces, so >> can split them; the Authorization value
        // does, so the rest of the line is taken whole.
        fields >> a.clientPort >> a.status >> a.method >> a.target;
        std::getline(fields, a.authorization);
        // Keeps what lies between the first and the last quote: for ' "-"' open is 1 and the last
        // quote is at 3, so one character, '-', is kept. In a line with no quote both searches
        // give npos, the start wraps to 0 and the count to npos, and the text stays as it is
        // instead of throwing.
        const auto open = a.authorization.find('"');
        a.authorization = a.authorization.substr(open + 1, a.authorization.rfind('"') - open - 1);
        // apache escapes the quotes inside a logged header
        for (auto at = a.authorization.find("\\\""); at != std::string::npos; at = a.authorization.find("\\\"", at)) {
            // Only the backslash goes: 'realm=\"cam' becomes 'realm="cam'. The quote then sits at
            // the same index and the search moves on past it.
            a.authorization.erase(at, 1);
            ++at;
        }
        lines.push_back(a);
    }
    return lines;
}

// apache writes a request's log line after it has sent the reply.
std::vector<AccessLine> WaitForAccessLog(const ApacheServer& server, std::size_t count) {
    std::vector<AccessLine> lines;
    // count is a lower bound: the result may hold more lines, or fewer if the wait runs out, so
    // tests assert the exact size before they index.
    WaitUntil([&] {
        lines = ParseAccessLog(server.AccessLog());
        return lines.size() >= count;
    });
    return lines;
}

// ASSERT_TRUE returns from the enclosing function, so this belongs directly in a test body. It
// expands to more than one statement and must not be the sole body of an unbraced if. The tests
// add their scripts before it.
#define START_APACHE(server)                                 \
    VANTORA_REQUIRE_PROGRAM("apache2", "apache2");           \
    ASSERT_TRUE((server).Start()) << (server).error()

// apache 2.4 speaks qop "auth" only; challenges without qop are played by a scripted peer.
ApacheServer::Options WithQop(const std::string& qop, bool keepAlive = true) {
    ApacheServer::Options options;
    options.digestQop = qop;
    options.keepAlive = keepAlive;
    return options;
}

const std::string kInfoUri = "/qjx-cgi/info.cgi?msubmenu=deviceinfo&action=view";

TEST(HttpSession, RetriesOnceAfterDigestChallenge) {
    // With keep-alive the resend can use the connection that brought the 401; without it the
    // session must reconnect and still remember the challenge.
    for (const bool keepAlive : {true, false}) {
        SCOPED_TRACE(keepAlive ? "keep-alive" : "connection close");
        ApacheServer server(WithQop("auth", keepAlive));
        server.AddCgi("info.cgi", Cgi::Text("Model=X\\r\\n"));
        START_APACHE(server);
        SessionHarness h;
        h.Connect(server.port());
        auto replies = Replies::Make();
        // Both requests are queued before a reply is awaited, so the second waits behind the first
        // one's challenge and resend.
        h.session->HttpGetRequest(kInfoUri, false, Replies::Into(replies), 10);
        h.session->HttpGetRequest(kInfoUri, false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals(2));
        for (const auto& r : replies->All()) {
            EXPECT_FALSE(r.failed) << r.error.message() << " " << r.status;
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(r.body, "Model=X\r\n");
            EXPECT_EQ(r.contentType, "text/plain");
        }
        // Two requests and one challenge make three lines: the bare request, its authorised
        // resend, then the second request.
        const auto log = WaitForAccessLog(server, 3);
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].status, 401);
        EXPECT_EQ(log[0].authorization, "-");
        EXPECT_EQ(log[1].status, 200);
        EXPECT_EQ(log[2].status, 200);
        // The second request is authorised from its first write on; the quoted realm with
        // its comma travels whole.
        EXPECT_NE(log[1].authorization.find("nc=00000001"), std::string::npos) << log[1].authorization;
        // nc counts the uses of one nonce. The value 2 shows that the session kept the nonce and
        // its counter between requests instead of drawing a new 401.
        EXPECT_NE(log[2].authorization.find("nc=00000002"), std::string::npos) << log[2].authorization;
        EXPECT_NE(log[2].authorization.find("realm=\"cam, one\""), std::string::npos) << log[2].authorization;
        // A challenge whose reply closes the connection is answered over a new one.
        EXPECT_EQ(log[0].clientPort == log[1].clientPort, keepAlive);
        // An equal client port means the same TCP connection, so the ports must match exactly when
        // keep-alive is on.
        EXPECT_EQ(log[1].clientPort == log[2].clientPort, keepAlive);
    }
}

TEST(HttpSession, QueuesRequestsOnOneKeptAliveConnection) {
    ApacheServer server;
    server.AddCgi("echo.cgi", Cgi::Echo());
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    constexpr int kCount = 5;
    std::vector<std::shared_ptr<Replies>> replies;
    for (int i = 0; i < kCount; ++i) {
        // A separate collector for each request, so a reply handed to the wrong callback would
        // show up in the wrong place.
        replies.push_back(Replies::Make());
        h.session->HttpGetRequest("/qjx-cgi/echo.cgi?n=" + std::to_string(i), false, Replies::Into(replies.back()), 10);
    }
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(replies[i]->WaitFinals(1));
        EXPECT_NE(replies[i]->Final().body.find("Query=n=" + std::to_string(i) + "\r\n"), std::string::npos);
    }
    // Five requests and the single 401 that the first of them meets: six lines.
    const auto log = WaitForAccessLog(server, kCount + 1);
    ASSERT_EQ(log.size(), static_cast<std::size_t>(kCount + 1));
    // log[0] is the challenged n=0 and log[1] its resend, so line i carries n = i - 1, up to
    // log[5] with n=4. This proves the order of sending as well as the shared connection.
    for (std::size_t i = 1; i < log.size(); ++i) {
        EXPECT_EQ(log[i].clientPort, log[0].clientPort);
        EXPECT_EQ(log[i].target, "/qjx-cgi/echo.cgi?n=" + std::to_string(i - 1));
    }
    // Checked last, when the traffic is over, so a callback invoked twice for one request would be
    // seen.
    for (const auto& r : replies) {
        EXPECT_EQ(r->All().size(), 1u);
    }
}

TEST(HttpSession, WrongPasswordEndsWithTheSecond401) {
    ApacheServer server;
    server.AddCgi("info.cgi", Cgi::Text("Model=X\\r\\n"));
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port(), "admin", "wrong");
    auto replies = Replies::Make();
    h.session->HttpGetRequest(kInfoUri, false, Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitFinals());
    const auto r = replies->Final();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.status, 401);
    // A refused login is an HTTP answer: status tells it and error stays unset, since the exchange
    // itself worked.
    EXPECT_FALSE(r.error);
    const auto log = WaitForAccessLog(server, 2);
    // Two lines, one bare and one with credentials: the second 401 must end the request, or a
    // wrong password would be tried over and over.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].authorization, "-");
    EXPECT_NE(log[1].authorization, "-");
}

TEST(HttpSession, StaleNonceGetsItsOwnRetry) {
    ApacheServer::Options options;
    // Short enough for the nonce to expire while the loop below is running.
    options.nonceLifetimeSec = 1;
    ApacheServer server(options);
    server.AddCgi("info.cgi", Cgi::Text("Model=X\\r\\n"));
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    // Requests follow one another until the nonce has aged and apache challenges again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::size_t challenges = 0;
    std::size_t requests = 0;
    std::vector<AccessLine> log;
    // The first 401 is the opening challenge, the second comes from the aged nonce. The deadline
    // bounds the loop if apache never challenges again.
    while (challenges < 2 && std::chrono::steady_clock::now() < deadline) {
        auto replies = Replies::Make();
        h.session->HttpGetRequest(kInfoUri, false, Replies::Into(replies), 10);
        ++requests;
        ASSERT_TRUE(replies->WaitFinals());
        // The request that meets the expired nonce must succeed too, so the one retry is allowed
        // per request and not per session.
        ASSERT_FALSE(replies->Final().failed) << replies->Final().status;
        // Here challenges is still the count from the round before, so this waits for a minimum.
        // In the first round that is 1 + 0 lines, and the read may catch the 401 before its resend
        // is logged; the next round then waits for 2 + 1.
        log = WaitForAccessLog(server, requests + challenges);
        challenges = 0;
        for (const auto& line : log) {
            challenges += line.status == 401 ? 1 : 0;
        }
    }
    ASSERT_EQ(challenges, 2u);
    // The last read may have ended at the second 401. Now that both challenges are counted, this
    // waits for the resend after it as well.
    log = WaitForAccessLog(server, requests + challenges);
    // Starts at 1 to pass over the opening challenge; the 401 found here is the one for the stale
    // nonce.
    for (std::size_t i = 1; i < log.size(); ++i) {
        if (log[i].status == 401) {
            ASSERT_LT(i + 1, log.size());
            EXPECT_EQ(log[i + 1].status, 200);
            // A new nonce starts its own count, so nc must be back at 1 instead of running on from
            // the old one.
            EXPECT_NE(log[i + 1].authorization.find("nc=00000001"), std::string::npos);
        }
    }
}

TEST(HttpSession, ReportsFailedStatusAndLocation) {
    // A null cgiHeader means that no script is installed, which leaves the 404 to apache itself.
    struct Case {
        const char* script;
        const char* cgiHeader;
        int status;
        const char* location;
    } const cases[] = {
        {"moved.cgi", "Status: 302 Found\\r\\nLocation: https://127.0.0.1:8443/qjx-cgi/x.cgi\\r\\n", 302,
         "https://127.0.0.1:8443/qjx-cgi/x.cgi"},
        {"odd.cgi", "Status: 299 Odd\\r\\n", 299, ""},
        {"missing.cgi", nullptr, 404, ""},
    };
    ApacheServer server;
    for (const auto& c : cases) {
        if (c.cgiHeader != nullptr) {
            // The escapes stay as text here and the shell's printf turns them into bytes. The
            // empty line after Content-Type ends the CGI header, and "No" is the body.
            server.AddCgi(c.script, std::string("#!/bin/sh\nprintf '") + c.cgiHeader +
                                        "Content-Type: text/plain\\r\\n\\r\\nNo\\r\\n'\n");
        }
    }
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto replies = Replies::Make();
        h.session->HttpGetRequest(std::string("/qjx-cgi/") + c.script, false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        // 299 fails although it is in the 2xx range, and a 302 is not followed: its Location is
        // handed to the caller, who decides.
        EXPECT_TRUE(r.failed);
        EXPECT_FALSE(r.error);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.location, c.location);
        // The scripts do send a body, but that of a failed reply is not passed on.
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(HttpSession, OversizedReplyFailsAndTheNextRequestStillWorks) {
    ApacheServer server;
    // The script sends 9437184 bytes, 9 MiB of the letter a, which is more than the session
    // accepts for one reply.
    server.AddCgi("big.cgi",
                  "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\n'\nhead -c 9437184 /dev/zero | tr '\\0' a\n");
    server.AddCgi("info.cgi", Cgi::Text("Model=X\\r\\n"));
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    auto big = Replies::Make();
    auto small = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/big.cgi", false, Replies::Into(big), 20);
    // Queued while the big reply is still to come: what is left of that body must neither block
    // this request nor be read as the start of its reply.
    h.session->HttpGetRequest(kInfoUri, false, Replies::Into(small), 20);
    ASSERT_TRUE(big->WaitFinals());
    EXPECT_TRUE(big->Final().failed);
    // Beast's own error code reaches the caller unchanged.
    EXPECT_EQ(big->Final().error, http::error::body_limit);
    ASSERT_TRUE(small->WaitFinals());
    EXPECT_FALSE(small->Final().failed);
    EXPECT_EQ(small->Final().body, "Model=X\r\n");
}

TEST(HttpSession, EncodesTheTargetButKeepsEncodedParameterValues) {
    ApacheServer server;
    server.AddCgi("echo.cgi", Cgi::Echo());
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    auto replies = Replies::Make();
    // A value encoded by its command stays one value: its '&' and '=' are not the device's.
    h.session->HttpGetRequest("/qjx-cgi/echo.cgi?msubmenu=a&action=b&Name=a b,\xc3\xa9&Value=x%26Password%3Dy", false,
                              Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitFinals());
    // The space becomes %20, the comma %2c and the two UTF-8 bytes %c3%a9, one escape per byte.
    // The %26 and %3D already there must not turn into %2526 and %253D, or the device would decode
    // them to the wrong text.
    EXPECT_NE(replies->Final().body.find("Query=msubmenu=a&action=b&Name=a%20b%2c%c3%a9&Value=x%26Password%3Dy\r\n"),
              std::string::npos)
        << replies->Final().body;
}

TEST(HttpSession, PostsEncodedDataOnlyOnTheAuthorisedResend) {
    ApacheServer server;
    server.AddCgi("echo.cgi", Cgi::Echo());
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    auto replies = Replies::Make();
    // Base64 "+//+": the '+' travels as %2b, '/' as it is.
    h.session->HttpPostEncodedData("/qjx-cgi/echo.cgi?msubmenu=users&action=update", "\xfb\xff\xfe",
                                   Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitFinals());
    const auto r = replies->Final();
    ASSERT_FALSE(r.failed) << r.status << " " << r.error.message();
    // The bytes fb ff fe give the Base64 text "+//+". Each '+' grows to three characters and each
    // '/' stays one, so the length is 3 + 1 + 1 + 3 = 8.
    EXPECT_EQ(r.body, "Method=POST\r\nQuery=msubmenu=users&action=update\r\nLength=8\r\nBody=%2b//%2b\r\n");
    const auto log = WaitForAccessLog(server, 2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].status, 401);
    EXPECT_EQ(log[1].status, 200);
    EXPECT_EQ(log[1].method, "POST");
}

TEST(HttpSession, EmptyPostAcceptedWithoutChallengeIsAFailure) {
    ApacheServer server(WithQop(""));
    server.AddCgi("echo.cgi", Cgi::Echo());
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    auto replies = Replies::Make();
    h.session->HttpPostEncodedData("/qjx-cgi/echo.cgi", "payload", Replies::Into(replies), 10);
    ASSERT_TRUE(replies->WaitFinals());
    EXPECT_TRUE(replies->Final().failed);
    // The first POST goes out without its data, only to draw the challenge. If the device accepts
    // it at once, the data was never delivered, so even a successful status has to be reported as
    // a failure.
    EXPECT_EQ(replies->Final().error, Device::HttpSessionError::BodyNotSent);
}

TEST(HttpSession, DownloadWritesTheFileOrReportsWhyNot) {
    ApacheServer server;
    server.AddCgi("backup.cgi", Cgi::Text("Config=1\\r\\n", "application/octet-stream"));
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    TempDir dir;
    // Three targets: one that can be written, one whose folder does not exist, so that it cannot
    // be opened, and /dev/full, which Linux opens but where writes fail for lack of space.
    struct Case {
        std::string target;
        bool ok;
    } const cases[] = {{dir.file("backup.bin"), true}, {dir.file("no/such/folder/backup.bin"), false}, {"/dev/full", false}};
    // One session serves all the cases, so a failed download must leave it fit for the next
    // request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto replies = Replies::Make();
        h.session->HttpGetDownload("/qjx-cgi/backup.cgi?msubmenu=configbackup&action=control", c.target,
                                   Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        EXPECT_EQ(r.failed, !c.ok);
        // The device answered correctly in all three cases and only the local file failed, so
        // callers must look at failed and not at status.
        EXPECT_EQ(r.status, 200);
        // The bytes go to the file and are not repeated in the reply.
        EXPECT_TRUE(r.body.empty());
        if (c.ok) {
            EXPECT_EQ(ReadFile(c.target), "Config=1\r\n");
            EXPECT_EQ(r.contentType, "application/octet-stream");
        } else {
            // The session reports local file trouble with this Beast code, whether opening or
            // writing went wrong.
            EXPECT_EQ(r.error, http::error::bad_method);
        }
    }
}

TEST(HttpSession, KeepsSecretsOutOfItsLogLines) {
    // Made before the server and the session, so that it also catches what they log while
    // starting.
    LogCapture capture;
    ApacheServer server;
    server.AddCgi("echo.cgi", Cgi::Echo());
    START_APACHE(server);
    {
        // The inner scope destroys the session before the text is read, so lines written while it
        // closes are checked too.
        SessionHarness h;
        h.Connect(server.port(), "admin", "secret");
        auto replies = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/echo.cgi?msubmenu=users&action=set&Password=hunter2&SessionKey=k3y9",
                                  false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        // The echo proves that the real value reached the device: only the log is masked, not the
        // request.
        ASSERT_NE(replies->Final().body.find("hunter2"), std::string::npos);
    }
    const std::string text = capture.Text();
    // Shows that the request was logged at all; without this, the checks for absence below would
    // pass on an empty log.
    EXPECT_NE(text.find("Password=******"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("k3y9"), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos);
    // The digest response is derived from the password, so it is kept out of the log like the
    // password itself.
    EXPECT_EQ(text.find("response=\""), std::string::npos);
}

TEST(HttpSession, StreamsEventPartsFromTheDeviceAsTheyArrive) {
    ApacheServer server;
    // The script polls for this file, which lets the test decide when the second part is sent.
    const std::string go = server.dataDir() + "/go";
    server.AddCgi("eventstatus.cgi",
                  "#!/bin/sh\n"
                  "printf 'Content-Type: multipart/x-mixed-replace; boundary=vantora\\r\\n\\r\\n'\n"
                  "printf -- '--vantora\\r\\nContent-Type: text/plain\\r\\n\\r\\nChannel.0.Motion=True\\r\\n'\n"
                  "while [ ! -e '" + go + "' ]; do sleep 0.05; done\n"
                  "printf -- '--vantora\\r\\nContent-Type: application/json\\r\\n\\r\\n{\"a\":1}\\r\\n--vantora--\\r\\n'\n");
    START_APACHE(server);
    SessionHarness h;
    h.Connect(server.port());
    auto replies = Replies::Make();
    h.session->HttpMonitorRequest(false, true, Replies::Into(replies), 10);
    // The second part is written only once the first has been delivered.
    ASSERT_TRUE(replies->WaitAny(1));
    // Releases the script. A session that held parts back until the reply ended would never get
    // here, since the script would still be waiting and WaitAny would fail first.
    std::ofstream(go) << "1";
    ASSERT_TRUE(replies->WaitFinals());
    const auto all = replies->All();
    // The two parts, then one final reply that closes the stream.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].intermediate);
    EXPECT_EQ(all[0].contentType, "text/plain");
    EXPECT_EQ(all[0].body, "Channel.0.Motion=True\r\n");
    EXPECT_EQ(all[1].contentType, "application/json");
    // The line end in front of a delimiter is delivered as part of the body.
    EXPECT_EQ(all[1].body, "{\"a\":1}\r\n");
    EXPECT_FALSE(all[2].intermediate);
    EXPECT_FALSE(all[2].failed);
    // The script writes no such text; the session itself produces it when the stream ends.
    EXPECT_EQ(all[2].body, "Status=EndResponse\r\n");
    const auto log = WaitForAccessLog(server, 2);
    ASSERT_EQ(log.size(), 2u);
    // The caller passes flags only, and the session builds the whole target from them.
    EXPECT_EQ(log[1].target, "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff&IncludeTimestamp=True");
}

TEST(HttpSession, UploadsFirmwareInPiecesWithProgress) {
    // The figures fit reads of 512000 bytes with the percentage rounded down: of 1200000 bytes,
    // 512000 are 42 % and 1024000 are 85 %. A file of exactly two such reads, 1024000 bytes,
    // reports 100 twice, and one smaller than a read reports it once.
    struct Case {
        std::size_t size;
        std::vector<std::string> progress;
    } const cases[] = {{1200000, {"42", "85", "100"}}, {1024000, {"50", "100", "100"}}, {10, {"100"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ApacheServer server;
        const std::string stored = server.dataDir() + "/upload.bin";
        // Stores the body, read by its announced length, and the content type beside it, then
        // answers in two parts as a device does while it installs.
        server.AddCgi("firmwareupdate.cgi",
                      "#!/bin/sh\n"
                      "head -c \"$CONTENT_LENGTH\" > '" + stored + "'\n"
                      "printf '%s' \"$CONTENT_TYPE\" > '" + stored + ".type'\n"
                      "printf 'Content-Type: multipart/mixed; boundary=fw\\r\\n\\r\\n'\n"
                      "printf -- '--fw\\r\\n\\r\\nStatus=Updating\\r\\nProgress=50\\r\\n--fw\\r\\n\\r\\nStatus=Done\\r\\n--fw--\\r\\n'\n");
        START_APACHE(server);
        TempDir dir;
        std::string content(c.size, '\0');
        for (std::size_t i = 0; i < content.size(); ++i) {
            // The values run 3, 10, 17 and on, wrapping at 256. As 7 is odd, 256 bytes in a row
            // hold every value, so the two large files would expose code that treats zero bytes or
            // line ends as text.
            content[i] = static_cast<char>(i * 7 + 3);
        }
        const std::string path = dir.file("image.bin");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the upload opens it.
        std::ofstream(path, std::ios::binary) << content;

        SessionHarness h;
        h.Connect(server.port());
        auto replies = Replies::Make();
        h.session->HttpPostUpdateFirmware("/qjx-cgi/firmwareupdate.cgi?msubmenu=firmwareupdate&action=control", path,
                                          Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto all = replies->All();
        // The upload's own progress replies, plus three: two parts from the device and the closing
        // one. The first case gives 3 + 3 = 6.
        ASSERT_EQ(all.size(), c.progress.size() + 3);
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            EXPECT_TRUE(all[i].intermediate);
            EXPECT_EQ(all[i].body, "Status=Uploading\r\nProgress=" + c.progress[i] + "\r\n");
        }
        EXPECT_EQ(all[c.progress.size()].body, "Status=Updating\r\nProgress=50\r\n");
        EXPECT_EQ(all[c.progress.size() + 1].body, "Status=Done\r\n");
        EXPECT_EQ(all.back().body, "Status=EndResponse\r\n");
        EXPECT_FALSE(all.back().failed);
        // The exact bytes of the form. filename holds the last part of the path only, so the local
        // folder is not sent to the device.
        const std::string expected = "--" + Device::HttpSession::uploadBoundary +
                                     "\r\nContent-Disposition: form-data; name=\"UploadedFile\"; filename=\"image.bin\"\r\n"
                                     "Content-Type: application/octet-stream\r\n\r\n" +
                                     content + Device::HttpSession::uploadClosingDelimiter;
        // Compared inside EXPECT_TRUE so that a mismatch prints two sizes and not a megabyte of
        // binary data.
        EXPECT_TRUE(ReadFile(stored) == expected) << "stored " << ReadFile(stored).size() << " of " << expected.size();
        EXPECT_EQ(ReadFile(stored + ".type"), "multipart/form-data; boundary=" + Device::HttpSession::uploadBoundary);
    }
}

TEST(HttpSession, EncodedUploadSendsTheFileAsOneEncodedBody) {
    ApacheServer server;
    const std::string stored = server.dataDir() + "/restore.txt";
    server.AddCgi("configrestore.cgi", "#!/bin/sh\nhead -c \"$CONTENT_LENGTH\" > '" + stored +
                                           "'\nprintf 'Content-Type: text/plain\\r\\n\\r\\nOK\\r\\n'\n");
    START_APACHE(server);
    TempDir dir;
    // Three bytes without a zero among them, so writing them as a C string loses nothing.
    std::ofstream(dir.file("config.bin"), std::ios::binary) << "\xfb\xff\xfe";
    SessionHarness h;
    h.Connect(server.port());
    struct Case {
        std::string path;
        bool ok;
    } const cases[] = {{dir.file("config.bin"), true}, {dir.file("missing.bin"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto replies = Replies::Make();
        h.session->HttpPostEncodedUpload("/qjx-cgi/configrestore.cgi?msubmenu=configrestore&action=control", c.path,
                                         Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        EXPECT_EQ(r.failed, !c.ok);
        // A file that cannot be read also ends with status 200; only failed and error tell the two
        // cases apart.
        EXPECT_EQ(r.status, 200);
        if (c.ok) {
            EXPECT_EQ(r.body, "OK\r\n");
            // The same encoding as for posted data, here as the entire body, with no form around
            // it.
            EXPECT_EQ(ReadFile(stored), "%2b//%2b");
        } else {
            EXPECT_EQ(r.error, http::error::bad_method);
        }
    }
}

} // namespace
