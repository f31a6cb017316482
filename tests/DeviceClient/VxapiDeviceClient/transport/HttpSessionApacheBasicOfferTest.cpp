// HttpSession against apache2 whose 401 offers Basic beside Digest, as many cameras do: the
// session answers the Digest challenge whichever comes last.
#include "ApacheServer.h"
#include "HttpTestSupport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Vantora;
using namespace Vantora::Test;
namespace asio = boost::asio;
namespace http = boost::beast::http;

// Asked for by both the bare probe and the session, so the offers checked belong to the very
// script the session then fetches.
const std::string kInfoUri = "/qjx-cgi/info.cgi?msubmenu=deviceinfo&action=view";

// The WWW-Authenticate values of apache's answer to an unauthorised request, in order.
std::vector<std::string> Challenges(unsigned short port) {
    // A blocking exchange on its own socket, without credentials. These Asio and Beast overloads
    // throw on failure, so the server must already be listening.
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    http::request<http::empty_body> request(http::verb::get, kInfoUri, 11);
    request.set(http::field::host, "127.0.0.1");
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> reply;
    http::read(socket, buffer, reply);
    // EXPECT rather than ASSERT, because ASSERT returns without a value; the caller's size check
    // ends the test instead.
    EXPECT_EQ(reply.result_int(), 401u);
    std::vector<std::string> values;
    // The header may occur more than once, so a plain lookup would show one offer only. Beast
    // keeps fields of the same name in the order they arrived.
    const auto range = reply.equal_range(http::field::www_authenticate);
    for (auto field = range.first; field != range.second; ++field) {
        values.emplace_back(field->value());
    }
    return values;
}

// apache's access log lines: client port, status, method, target, "Authorization".
std::vector<std::string> LogLines(const ApacheServer& server, std::size_t count) {
    std::vector<std::string> lines;
    // The whole log is read again on each pass, hence the clear. After a timeout fewer lines than
    // asked come back, so callers check the size.
    WaitUntil([&] {
        lines.clear();
        std::istringstream in(server.AccessLog());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines.size() >= count;
    });
    return lines;
}

TEST(HttpSession, DigestIsAnsweredWhenApacheAlsoOffersBasicInEitherOrder) {
    VANTORA_REQUIRE_PROGRAM("apache2", "apache2");
    using BasicOffer = ApacheServer::Options::BasicOffer;
    for (const BasicOffer offer : {BasicOffer::AfterDigest, BasicOffer::BeforeDigest}) {
        // Picks the index of each offer below: Digest at 0 and Basic at 1 when true, swapped when
        // false.
        const bool after = offer == BasicOffer::AfterDigest;
        SCOPED_TRACE(after ? "Digest, then Basic" : "Basic, then Digest");
        ApacheServer::Options options;
        options.basicOffer = offer;
        ApacheServer server(options);
        server.AddCgi("info.cgi", Cgi::Text("Model=X\\r\\n"));
        ASSERT_TRUE(server.Start()) << server.error();

        const auto offered = Challenges(server.port());
        ASSERT_EQ(offered.size(), 2u);
        const std::string& digest = offered[after ? 0 : 1];
        // rfind from position 0 is a prefix test; the rest of the value, with its nonce, differs
        // from run to run.
        EXPECT_EQ(digest.rfind("Digest ", 0), 0u) << digest;
        // Compared whole: the realm has a comma inside its quotes, which must not be taken for the
        // end of a parameter.
        EXPECT_EQ(offered[after ? 1 : 0], "Basic realm=\"cam, one\"");

        SessionHarness h;
        h.Connect(server.port());
        auto replies = Replies::Make();
        h.session->HttpGetRequest(kInfoUri, false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals(1));
        const auto reply = replies->Final();
        EXPECT_FALSE(reply.failed) << reply.error.message() << " " << reply.status;
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, "Model=X\r\n");

        // The probe's 401, the session's 401, then its authorised request, in Digest.
        const auto log = LogLines(server, 3);
        ASSERT_EQ(log.size(), 3u);
        // The spaces tie the match to the status column, so digits in a port or a nonce cannot
        // satisfy it.
        EXPECT_NE(log[1].find(" 401 "), std::string::npos) << log[1];
        EXPECT_NE(log[2].find(" 200 "), std::string::npos) << log[2];
        EXPECT_NE(log[2].find("Digest username="), std::string::npos) << log[2];
        EXPECT_EQ(log[2].find("Basic"), std::string::npos) << log[2];
    }
}

} // namespace
