// Firmware upload: one multipart/form-data part, streamed in pieces with progress replies.
#include "HttpSession.h"

#include "Logging.h"
#include "MaskedText.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}


} // namespace

std::string HttpSession::getMultipartContentHeader(const Task& task) const {
    return "--" + uploadBoundary + "\r\n" + "Content-Disposition: form-data; name=\"UploadedFile\"; filename=\"" +
           fileNameOf(task->filePath) + "\"\r\n" + "Content-Type: application/octet-stream\r\n\r\n";
}

void HttpSession::asyncFileUplaodHeader(const Task& task) {
    const std::string contentHeader = getMultipartContentHeader(task);
    VLOG_DEBUG(logPrefix.c_str(), "asyncFileUplaod() Start, path={}, size={}, name={}", task->filePath,
               task->fileSize, fileNameOf(task->filePath));
    auto& request = io->uploadRequest;
    request = {};
    request.method(http::verb::post);
    request.version(11);
    request.target(task->uri);
    request.set(http::field::host, host);
    request.set(http::field::user_agent, userAgent);
    request.set(http::field::connection, "keep-alive");
    request.set(http::field::authorization, digest.authorization);
    request.set(http::field::content_type, "multipart/form-data; boundary=" + uploadBoundary);
    request.content_length(contentHeader.size() + static_cast<std::uint64_t>(task->fileSize) +
                           uploadClosingDelimiter.size());
    request.body().data = nullptr;
    request.body().size = 0;
    request.body().more = true;
    auto sr = std::make_shared<Serializer>(request);
    io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));

    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onHeader = [weak, io = io, task, sr](const error_code& ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_ERROR(self->logPrefix.c_str(), "http_async_write_header() failed :: uri={}, ec={}", masked(task->uri),
                       ec.message());
            self->fail(ec, task, 200);
            return;
        }
        VLOG_DEBUG(self->logPrefix.c_str(), "http_async_write_header() success, byteTransferred={}", bytes);
        const std::string contentHeader = self->getMultipartContentHeader(task);
        io->uploadChunk.assign(contentHeader.begin(), contentHeader.end());
        io->uploadRequest.body().data = io->uploadChunk.data();
        io->uploadRequest.body().size = io->uploadChunk.size();
        io->uploadRequest.body().more = true;
        io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));
        auto onContentHeader = [weak, io, task, sr](error_code ec2, std::size_t bytes2) {
            auto self2 = weak.lock();
            if (!self2 || self2->stopIfCancelled(task)) {
                return;
            }
            if (ec2 == http::error::need_buffer) {
                ec2 = {};
            }
            if (ec2) {
                VLOG_ERROR(self2->logPrefix.c_str(), "http_async_write()-content header failed :: uri={}, ec={}",
                           masked(task->uri), ec2.message());
                self2->fail(ec2, task, 200);
                return;
            }
            VLOG_DEBUG(self2->logPrefix.c_str(),
                       "http_async_write()-content header success, byteTransferred={}, done={}", bytes2, sr->is_done());
            self2->asyncFileUplaodContent(task, sr);
        };
        self->withStream([&](auto& stream) { http::async_write(stream, *sr, std::move(onContentHeader)); });
    };
    withStream([&](auto& stream) { http::async_write_header(stream, *sr, std::move(onHeader)); });
}

void HttpSession::asyncFileUplaodContent(const Task& task, const std::shared_ptr<Serializer>& sr) {
    auto& chunk = io->uploadChunk;
    chunk.resize(kUploadChunkSize);
    std::ifstream& file = *task->uploadStream;  // opened when the task started
    file.read(chunk.data(), static_cast<std::streamsize>(kUploadChunkSize));
    const auto got = file.gcount();
    const bool eof = file.eof();
    if (!file && !eof) {
        VLOG_WARN(logPrefix.c_str(), "asyncFileUplaodContent() read stream failed, path={}, gc_count={}, eof={}",
                  task->filePath, got, eof);
        fail(http::make_error_code(http::error::bad_method), task, 200);
        return;
    }
    std::size_t pieceSize = static_cast<std::size_t>(got);
    const std::int64_t position =
        eof ? task->fileSize : static_cast<std::int64_t>(file.tellg());
    VLOG_DEBUG(logPrefix.c_str(), "asyncFileUplaodContent() sending fileUpload sendBytes={}, {}/{}", pieceSize,
               position, task->fileSize);
    if (eof) {
        chunk.resize(pieceSize);
        chunk.insert(chunk.end(), uploadClosingDelimiter.begin(), uploadClosingDelimiter.end());
        pieceSize = chunk.size();
        VLOG_DEBUG(logPrefix.c_str(), "asyncFileUplaodContent() appending lastLine={}", pieceSize);
    }
    io->uploadRequest.body().data = chunk.data();
    io->uploadRequest.body().size = pieceSize;
    io->uploadRequest.body().more = !eof;
    io->streamExpiresAfter(std::chrono::seconds(task->timeoutSec));
    // An empty file has nothing left to send once its one piece is out.
    const double progress = task->fileSize > 0 ? static_cast<double>(position) / static_cast<double>(task->fileSize) * 100.0
                                               : 100.0;

    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onPiece = [weak, io = io, task, sr, eof, progress](error_code ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec == http::error::need_buffer) {
            ec = {};
        }
        if (ec) {
            VLOG_ERROR(self->logPrefix.c_str(), "asyncFileUplaodContent() failed :: uri={}, ec={} timeout={}",
                       masked(task->uri), ec.message(), task->timeoutSec);
            self->fail(ec, task, 200);
            return;
        }
        VLOG_DEBUG(self->logPrefix.c_str(), "asyncFileUplaodContent() success, byteTransferred={}, done={}", bytes,
                   sr->is_done());
        const std::string text =
            "Status=Uploading\r\nProgress=" + std::to_string(static_cast<int>(progress)) + "\r\n";
        if (eof) {
            VLOG_DEBUG(self->logPrefix.c_str(),
                       "asyncFileUplaodContent() eof, start to wait response from server, path={}", task->filePath);
            self->success(task, "text/plain", text, true);
            if (self->stopIfCancelled(task)) {
                return;
            }
            self->asyncReadHeader(task);
        } else {
            self->success(task, "text/plain", text, true);
            if (self->stopIfCancelled(task)) {
                return;
            }
            self->asyncFileUplaodContent(task, sr);
        }
    };
    withStream([&](auto& stream) { http::async_write(stream, *sr, std::move(onPiece)); });
}

} // namespace Vantora::Device
