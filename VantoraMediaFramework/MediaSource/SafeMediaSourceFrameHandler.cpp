/*
 * Passes frames from a callable given to other threads on to one replaceable handler. Setting,
 * clearing and calling that handler share one mutex that is not recursive, so a handler must not
 * set or clear itself on the same object during its own call.
 */
#include "MediaSource/SafeMediaSourceFrameHandler.h"

#include "Logging.h"
#include "WeakCallback.h"

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[SafeMediaSourceFrameHandler] ";
} // namespace

std::shared_ptr<SafeMediaSourceFrameHandler> SafeMediaSourceFrameHandler::Create() {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    return std::shared_ptr<SafeMediaSourceFrameHandler>(new SafeMediaSourceFrameHandler());
}

SafeMediaSourceFrameHandler::SafeMediaSourceFrameHandler() {
    VLOG_DEBUG(kTag, "SafeMediaSourceFrameHandler::SafeMediaSourceFrameHandler()");
}

SafeMediaSourceFrameHandler::~SafeMediaSourceFrameHandler() {
    VLOG_DEBUG(kTag, "SafeMediaSourceFrameHandler::~SafeMediaSourceFrameHandler()");
}

void SafeMediaSourceFrameHandler::SetMediaHandler(const MediaHandler& handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mediaHandler = handler;
}

void SafeMediaSourceFrameHandler::ClearMediaHandler() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mediaHandler = nullptr;
}

SafeMediaSourceFrameHandler::MediaHandler SafeMediaSourceFrameHandler::GetSafeMediaHandler() {
    std::weak_ptr<SafeMediaSourceFrameHandler> weak = shared_from_this();
    return weak_callback(weak, [weak](const std::shared_ptr<MediaSourceFrameBase>& frame) {
        // weak_callback holds the holder alive for the call.
        if (auto holder = weak.lock()) {
            holder->deliver(frame);
        }
    });
}

void SafeMediaSourceFrameHandler::deliver(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    // The lock covers the whole call, so deliveries from several threads run one at a time and a
    // slow handler holds up the others.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mediaHandler) {
        m_mediaHandler(frame);
    }
}

} // namespace Vantora::Media
