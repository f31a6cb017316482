#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Vantora::Media {

class MediaSourceFrameBase;

// Stands between the service's stream threads and a media control: the service holds only
// the safe function, which reaches the control while the holder lives and a handler is set.
// A delivery runs under the holder's lock, so clearing the handler waits for a delivery in
// progress and no delivery starts after it: the control clears it first when it goes.
class SafeMediaSourceFrameHandler : public std::enable_shared_from_this<SafeMediaSourceFrameHandler> {
public:
    using MediaHandler = std::function<void(const std::shared_ptr<MediaSourceFrameBase>&)>;

    static std::shared_ptr<SafeMediaSourceFrameHandler> Create();
    ~SafeMediaSourceFrameHandler();
    SafeMediaSourceFrameHandler(const SafeMediaSourceFrameHandler&) = delete;
    SafeMediaSourceFrameHandler& operator=(const SafeMediaSourceFrameHandler&) = delete;

    void SetMediaHandler(const MediaHandler& handler);
    // Returns once no delivery runs; none reaches the old handler afterwards.
    void ClearMediaHandler();
    // Holds the holder weakly; throws std::bad_weak_ptr when no shared_ptr owns it.
    MediaHandler GetSafeMediaHandler();

private:
    SafeMediaSourceFrameHandler();
    void deliver(const std::shared_ptr<MediaSourceFrameBase>& frame);

    std::mutex m_mutex;
    MediaHandler m_mediaHandler;
};

} // namespace Vantora::Media
