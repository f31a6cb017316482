/*
 * Keeps shared frames in arrival order and one counter per media kind, both changed under the same
 * mutex so that the sizes agree with the contents. push signals m_arrived for a consumer blocked
 * in waitForFrames, and wake() does the same without a frame by leaving m_woken set.
 */
#include "MediaSourceFrameQueue.h"

namespace Vantora::Media {

// The caller must hold m_mutex. Each push is matched by one removal of the same frame, so a
// counter never drops below zero.
void MediaSourceFrameQueue::countLocked(const MediaSourceFrameBase& frame, bool added) {
    uint64_t* counter = nullptr;
    switch (frame.getMediaType()) {
    case MediaTypeVideo: counter = &m_videoCount; break;
    case MediaTypeAudio: counter = &m_audioCount; break;
    case MediaTypeMetadata: counter = &m_metaCount; break;
    default: return;
    }
    if (added) {
        ++*counter;
    } else {
        --*counter;
    }
}

void MediaSourceFrameQueue::push(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (!frame) {
        return;  // nothing to count or hand out later
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        countLocked(*frame, true);
    }
    // Notified after the lock is released, so the woken consumer doesn't block at once on the
    // mutex.
    m_arrived.notify_all();
}

bool MediaSourceFrameQueue::waitForFrames(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is checked before sleeping and after every wakeup, so a wake() made before the
    // wait still ends it.
    m_arrived.wait_for(lock, timeout, [this] { return m_woken || !m_frames.empty(); });
    // Uses up the wake request, also when frames ended the wait.
    m_woken = false;
    return !m_frames.empty();
}

void MediaSourceFrameQueue::wake() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_arrived.notify_all();
}

void MediaSourceFrameQueue::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
    m_videoCount = m_audioCount = m_metaCount = 0;
}

bool MediaSourceFrameQueue::empty() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.empty();
}

bool MediaSourceFrameQueue::pop_front(std::shared_ptr<MediaSourceFrameBase>& frame) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frames.empty()) {
        return false;
    }
    frame = std::move(m_frames.front());
    m_frames.pop_front();
    countLocked(*frame, false);
    return true;
}

bool MediaSourceFrameQueue::front(std::shared_ptr<MediaSourceFrameBase>& frame) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frames.empty()) {
        return false;
    }
    frame = m_frames.front();
    return true;
}

bool MediaSourceFrameQueue::pop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frames.empty()) {
        return false;
    }
    // Counted before the removal, which may destroy the frame.
    countLocked(*m_frames.front(), false);
    m_frames.pop_front();
    return true;
}

uint64_t MediaSourceFrameQueue::size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

uint64_t MediaSourceFrameQueue::videoSize() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_videoCount;
}

uint64_t MediaSourceFrameQueue::audioSize() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_audioCount;
}

uint64_t MediaSourceFrameQueue::metaSize() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_metaCount;
}

} // namespace Vantora::Media
