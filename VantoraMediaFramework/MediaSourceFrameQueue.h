#pragma once

#include "MediaSourceFrame.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace Vantora::Media {

// The hand-over point between a producer of media frames and its consumer, shared by both.
// Every operation holds the mutex throughout. It has no bound of its own: its users bound
// it (the readers read ahead only so far, the live control clears it when video piles up).
class MediaSourceFrameQueue {
public:
    void push(const std::shared_ptr<MediaSourceFrameBase>& frame);
    void clear();
    bool empty() const;
    // False and `frame` untouched when empty.
    bool pop_front(std::shared_ptr<MediaSourceFrameBase>& frame);
    bool front(std::shared_ptr<MediaSourceFrameBase>& frame) const;
    bool pop();

    // For a consumer that sleeps between rounds: returns as soon as a frame is queued or
    // wake() was called since the last wait, else after `timeout`; true when frames are queued.
    bool waitForFrames(std::chrono::milliseconds timeout);
    void wake();

    uint64_t size() const;
    uint64_t videoSize() const;
    uint64_t audioSize() const;
    uint64_t metaSize() const;

private:
    // Kinds other than video, audio and metadata (codec parameters) count in size() only.
    void countLocked(const MediaSourceFrameBase& frame, bool added);

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    bool m_woken = false;
    std::deque<std::shared_ptr<MediaSourceFrameBase>> m_frames;
    uint64_t m_videoCount = 0;
    uint64_t m_audioCount = 0;
    uint64_t m_metaCount = 0;
};

} // namespace Vantora::Media
