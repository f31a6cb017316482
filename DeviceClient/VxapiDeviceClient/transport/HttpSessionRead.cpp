// Reading replies, answering a digest challenge and the multipart event stream.
#include "HttpSession.h"

#include "MultipartLines.h"

#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>

#include <string_view>
#include <vector>

namespace Vantora::Device {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

bool isPostKind(HttpTaskKind kind) {
    return kind == HttpTaskKind::FirmwareUpload || kind == HttpTaskKind::EncodedUpload ||
           kind == HttpTaskKind::EncodedData;
}

template <typename Fields>
std::string fieldValue(const Fields& fields, http::field name) {
    const auto it = fields.find(name);
    return it == fields.end() ? std::string() : std::string(it->value());
}

template <typename Parser>
bool declaresBodyOverLimit(const Parser& parser) {
    const auto length = parser.content_length();
    return length && *length > HttpSession::kMaxReplyBody;
}

} // namespace

void HttpSession::asyncRead(const Task& task) {
    io->response = {};
    io->response.version(11);
    io->response.result(http::status::ok);
    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onRead = [weak, io = io, task](error_code ec, std::size_t) {
        if (io->takeDeadline(task)) {
            ec = beast::error::timeout;
        }
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_DEBUG(self->logPrefix.c_str(), "Failed async_read() :: uri={}, ec={}", masked(task->uri),
                       ec.message());
            self->fail(ec, task, 200);
            return;
        }
        io->response = io->bodyParser->release();
        self->onReply(task, true);
    };
    // Through a parser of our own with the bound set. Boost 1.74's parser does not hold a
    // Content-Length body to its limit when it reads eagerly, as http::async_read does, so
    // the header is read first and the length checked.
    io->bodyParser.emplace();
    io->bodyParser->body_limit(kMaxReplyBody);
    auto onHeader = [weak, io = io, task, onRead = std::move(onRead)](const error_code& ec, std::size_t) mutable {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            io->takeDeadline(task);
            return;
        }
        if (!ec && declaresBodyOverLimit(*io->bodyParser)) {
            io->takeDeadline(task);
            self->fail(http::error::body_limit, task, 200);
            return;
        }
        if (ec) {
            onRead(ec, 0);
            return;
        }
        // A reply that fits the read buffer came in with its header: its body is parsed
        // from there, with no second read.
        error_code parsed;
        auto& parser = *io->bodyParser;
        while (!parser.is_done() && io->buffer.size() > 0) {
            const std::size_t used = parser.put(io->buffer.data(), parsed);
            io->buffer.consume(used);
            if (parsed || used == 0) {
                break;
            }
        }
        if (parsed == http::error::need_more) {
            parsed = {};
        }
        if (parsed || parser.is_done()) {
            onRead(parsed, 0);
            return;
        }
        self->withStream(
            [&](auto& stream) { http::async_read(stream, io->buffer, *io->bodyParser, std::move(onRead)); });
    };
    withStream(
        [&](auto& stream) { http::async_read_header(stream, io->buffer, *io->bodyParser, std::move(onHeader)); });
}

// The reply is whole in `io->response`.
void HttpSession::onReply(const Task& task, bool fromAsyncRead) {
    const auto& reply = io->response;
    const unsigned status = reply.result_int();
    // A device that ties its nonce to the connection challenges the authorised resend again
    // when it arrives on a new connection; that fresh nonce earns one more answer. The same
    // nonce again means the credentials were refused. Not for the event stream: its end
    // must reach the client, which reopens it and forgets what it may have missed.
    const bool renewed = status == 401 && task->lastStatus == 401 && !task->challengeRenewed &&
                         task->kind != HttpTaskKind::Monitor && task->connectionId != task->challengedOn;
    if (status == 401 && (task->lastStatus == 200 || renewed)) {
        if (!fromAsyncRead) {
            VLOG_TRACE(logPrefix.c_str(), "Try to login in async_read_some() :: uri={}", masked(task->uri));
        }
        task->lastStatus = 401;
        task->challengedOn = task->connectionId;
        task->challengeRenewed = task->challengeRenewed || renewed;
        std::vector<std::string> offered;
        const auto range = reply.equal_range(http::field::www_authenticate);
        for (auto it = range.first; it != range.second; ++it) {
            offered.emplace_back(it->value());
        }
        const std::string challenge = Library::pickDigestChallenge(offered);
        bool accepted = false;
        if (renewed) {
            Library::DigestAuthState next = digest;
            accepted = Library::parseDigestChallenge(next, challenge, user, password) && next.nonce != digest.nonce;
            if (accepted) {
                digest = next;
            }
        } else {
            accepted = Library::parseDigestChallenge(digest, challenge, user, password);
        }
        if (!accepted) {
            if (!reply.keep_alive()) {
                closeConnectionOf(task);
            }
            fail({}, task, 401);
            return;
        }
        if (fromAsyncRead) {
            VLOG_DEBUG(logPrefix.c_str(), "asyncRead():: Generate Authorization");
        }
        if (reply.keep_alive()) {
            asyncWrite(task, false);
        } else {
            asyncConnect(task);
        }
        return;
    }
    // A connection the device is about to close is not kept for the next request.
    if (!reply.keep_alive()) {
        closeConnectionOf(task);
    }
    if (status != 200) {
        fail({}, task, status);
        return;
    }
    if (isPostKind(task->kind) && !task->bodySent) {
        // The device accepted an empty POST: what the caller meant to send never left.
        closeConnectionOf(task);
        fail(HttpSessionError::BodyNotSent, task, 200);
        return;
    }
    // success() may start the next task, which reuses `io->response`: take the body out first.
    const std::string contentType = fieldValue(reply, http::field::content_type);
    success(task, contentType, std::move(io->response.body()), false);
}

void HttpSession::asyncReadHeader(const Task& task) {
    VLOG_TRACE(logPrefix.c_str(), "Start of asyncReadHeader() :: uri={}", masked(task->uri));
    io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));
    io->headerParser.emplace();
    io->headerParser->body_limit(kMaxReplyBody);
    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onHeader = [weak, io = io, task](const error_code& ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_DEBUG(self->logPrefix.c_str(), "Failed asyncReadHeader() :: uri={}, ec={}", masked(task->uri),
                       ec.message());
            self->fail(ec, task, 200);
            return;
        }
        const std::string contentType = fieldValue(io->headerParser->get(), http::field::content_type);
        VLOG_TRACE(self->logPrefix.c_str(), "Read asyncReadHeader :: ContentType={}, byteTransferred={}",
                   contentType, bytes);
        if (!Library::StartsWith(contentType, "multipart/")) {
            if (declaresBodyOverLimit(*io->headerParser)) {
                self->fail(http::error::body_limit, task, 200);
                return;
            }
            self->asyncReadAll(task);
            return;
        }
        const auto at = contentType.find("boundary=");
        std::string boundary = at == std::string::npos ? std::string() : contentType.substr(at + 9);
        boundary = std::string(Library::Trim(boundary));
        if (boundary.empty()) {
            VLOG_WARN(self->logPrefix.c_str(), "Can't find boundary ; uri={}, ContentType={}", masked(task->uri),
                      contentType);
            self->fail(http::error::bad_transfer_encoding, task, 200);
            return;
        }
        self->streamBoundary = "--" + boundary;
        VLOG_DEBUG(self->logPrefix.c_str(), "Multipart boundary={}", self->streamBoundary);
        io->bodyParser.emplace(std::move(*io->headerParser));
        if (task->kind == HttpTaskKind::Monitor) {
            // The event stream lasts as long as the device keeps it open.
            io->bodyParser->body_limit(boost::none);
        } else {
            io->bodyParser->body_limit(kMaxReplyBody);
        }
        self->partContentType = "text/plain";
        // A new stream starts clean: nothing of an earlier one is put in front of it.
        self->streamData.clear();
        self->asyncReadMultipart(task);
    };
    withStream(
        [&](auto& stream) { http::async_read_header(stream, io->buffer, *io->headerParser, std::move(onHeader)); });
}

void HttpSession::asyncReadAll(const Task& task) {
    VLOG_TRACE(logPrefix.c_str(), "Start of asyncReadAll() :: uri={}", masked(task->uri));
    io->bodyParser.emplace(std::move(*io->headerParser));
    io->bodyParser->body_limit(kMaxReplyBody);
    io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));
    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onBody = [weak, io = io, task](const error_code& ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_DEBUG(self->logPrefix.c_str(), "Failed asyncReadAll() :: uri={}, ec={}", masked(task->uri),
                       ec.message());
            self->fail(ec, task, 200);
            return;
        }
        VLOG_TRACE(self->logPrefix.c_str(),
                   "asyncReadAll() result :: uri={}, done={}, byte_transfered={} :: RES DATA={}{}", masked(task->uri),
                   io->bodyParser->is_done(), bytes, "\n", masked(io->bodyParser->get().body()));
        // The reply read here, its Location included, is the one the result reports.
        io->response = io->bodyParser->release();
        self->onReply(task, false);
    };
    withStream([&](auto& stream) { http::async_read(stream, io->buffer, *io->bodyParser, std::move(onBody)); });
}

void HttpSession::asyncReadMultipart(const Task& task) {
    VLOG_TRACE(logPrefix.c_str(), "Continue of asyncReadMultipart() :: uri={} -- {}", masked(task->uri),
               task->timeoutSec);
    if (io->bodyParser->is_done()) {
        VLOG_DEBUG(logPrefix.c_str(), "asyncReadMultipart() -END-");
        success(task, "text/plain", "Status=EndResponse\r\n", false);
        return;
    }
    if (task->kind == HttpTaskKind::Monitor) {
        io->streamExpiresNever();
    } else {
        io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));
    }
    io->bodyParser->get().body().clear();
    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onSome = [weak, io = io, task](const error_code& ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_DEBUG(self->logPrefix.c_str(), "Failed asyncReadMultipart() :: ec={}", ec.message());
            self->fail(ec, task, 200);
            return;
        }
        const std::string& chunk = io->bodyParser->get().body();
        self->streamData += chunk;
        std::vector<MultipartPart> parts;
        const bool done = io->bodyParser->is_done();
        // What the stream held before ends no line, so only a '\n' of this chunk can: a long
        // line is not searched through again with every chunk that adds to it.
        const bool endsALine = chunk.find('\n') != std::string::npos;
        if (endsALine && self->parseMultipartData(parts)) {
            VLOG_TRACE(self->logPrefix.c_str(), "asyncReadMultipart() result :: done={}, byte_transfered={}, RES={}{}",
                       done, bytes, "\n", masked(chunk));
        } else {
            VLOG_TRACE(self->logPrefix.c_str(),
                       "asyncReadMultipart() -continue- :: done={}, byte_transfered={}, RES={}{}", done, bytes, "\n",
                       masked(chunk));
        }
        if (self->streamData.size() > kMaxStreamLine) {
            self->fail(http::error::body_limit, task, 200);
            return;
        }
        for (const auto& part : parts) {
            self->success(task, part.contentType, part.body, true);
            if (self->stopIfCancelled(task)) {
                return;
            }
        }
        self->asyncReadMultipart(task);
    };
    withStream(
        [&](auto& stream) { http::async_read_some(stream, io->buffer, *io->bodyParser, std::move(onSome)); });
}

bool HttpSession::parseMultipartData(std::vector<MultipartPart>& parts) {
    const bool hadData = !streamData.empty();
    const std::size_t before = streamData.size();
    const bool got = parseMultipartLines(streamData, streamBoundary, partContentType, parts);
    if (hadData && streamData.size() == before) {
        VLOG_TRACE(logPrefix.c_str(), "Wait more event data..");
    }
    return got;
}

} // namespace Vantora::Device
