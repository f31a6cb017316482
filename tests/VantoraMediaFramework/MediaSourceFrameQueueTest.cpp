/*
 * Tests the frame queue that passes media between threads, the base class of the file writers that
 * fill such a queue, and the shared thread pool. Small helpers build one-byte frames of each kind,
 * and expectCounts compares the total and the per-kind counts after a step, naming that step in a
 * failure. The threaded tests join their producers before they rely on a final state.
 * CountingWriter takes the place of a concrete writer and records its stop calls, so the order of
 * stop and report can be read from one list.
 */
#include "MediaSourceFrameQueue.h"
#include "MediaThreadPool.h"
#include "MediaWriter/FileWriterBase.h"
#include "Decoder/FFmpegCodecParam.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <memory>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

using namespace Vantora::Media;
using Vantora::Test::LogCapture;

namespace {

const uint8_t kByte = 1;

// Only one byte lies behind the pointer, so size is 1 or, for an empty frame, 0.
std::shared_ptr<MediaSourceFrameBase> video(VideoCodecType codec = VideoCodecType::H264, size_t size = 1) {
    auto frame = std::make_shared<VideoSourceFrame>(&kByte, size);
    frame->codecType = codec;
    return frame;
}
std::shared_ptr<MediaSourceFrameBase> audio(AudioCodecType codec = AudioCodecType::AAC) {
    auto frame = std::make_shared<AudioSourceFrame>(&kByte, 1);
    frame->codecType = codec;
    return frame;
}
std::shared_ptr<MediaSourceFrameBase> meta() {
    return std::make_shared<MetadataSourceFrame>(&kByte, 1);
}

struct Counts {
    uint64_t total, video, audio, meta;
};
Counts counts(const MediaSourceFrameQueue& queue) {
    return {queue.size(), queue.videoSize(), queue.audioSize(), queue.metaSize()};
}
// empty() is held against the total, so a queue with nothing but codec parameters has to count as
// not empty.
void expectCounts(const MediaSourceFrameQueue& queue, Counts want, const std::string& step) {
    const Counts got = counts(queue);
    EXPECT_EQ(got.total, want.total) << step;
    EXPECT_EQ(got.video, want.video) << step;
    EXPECT_EQ(got.audio, want.audio) << step;
    EXPECT_EQ(got.meta, want.meta) << step;
    EXPECT_EQ(queue.empty(), want.total == 0) << step;
}

} // namespace

TEST(MediaSourceFrameQueue, PerKindCountsFollowEveryOperation) {
    MediaSourceFrameQueue queue;
    const auto v = video();
    const auto a = audio();
    const auto m = meta();
    const std::shared_ptr<MediaSourceFrameBase> p = std::make_shared<FFmpegCodecParam>(nullptr, MediaTypeCodecParameter);
    std::shared_ptr<MediaSourceFrameBase> out;

    // A failed call leaves out as it was, which here is still null.
    EXPECT_FALSE(queue.pop_front(out));
    EXPECT_FALSE(queue.front(out));
    EXPECT_FALSE(queue.pop());
    EXPECT_EQ(out, nullptr);
    expectCounts(queue, {0, 0, 0, 0}, "empty");

    // The same video frame goes in twice: the counts go by entry, not by distinct frame.
    for (const auto& frame : {v, a, m, p, v}) {
        queue.push(frame);
    }
    // Codec parameters count in the total only.
    expectCounts(queue, {5, 2, 1, 1}, "pushed");

    ASSERT_TRUE(queue.front(out));
    EXPECT_EQ(out, v);
    ASSERT_TRUE(queue.front(out));
    EXPECT_EQ(out, v);
    expectCounts(queue, {5, 2, 1, 1}, "front leaves the frame");

    ASSERT_TRUE(queue.pop_front(out));
    EXPECT_EQ(out, v);
    expectCounts(queue, {4, 1, 1, 1}, "pop_front video");
    ASSERT_TRUE(queue.pop());
    expectCounts(queue, {3, 1, 0, 1}, "pop audio");
    ASSERT_TRUE(queue.pop_front(out));
    EXPECT_EQ(out, m);
    expectCounts(queue, {2, 1, 0, 0}, "pop_front metadata");
    ASSERT_TRUE(queue.pop());
    expectCounts(queue, {1, 1, 0, 0}, "pop codec parameters");

    queue.push(a);
    queue.push(m);
    // At this point out still holds the metadata frame, so the reference count below is read from
    // the audio frame, which has no holder left but the local pointer.
    queue.clear();
    expectCounts(queue, {0, 0, 0, 0}, "clear");
    // Frames still referenced elsewhere outlive the queue's references.
    EXPECT_EQ(a.use_count(), 1);
    EXPECT_EQ(*a->data, kByte);
    EXPECT_FALSE(queue.pop_front(out));
    EXPECT_EQ(out, m);
}

// Producers on streaming threads, a consumer on a pool thread: the counts never drift.
TEST(MediaSourceFrameQueue, CountsHoldUnderConcurrentProducersAndConsumer) {
    MediaSourceFrameQueue queue;
    constexpr int kPerProducer = 2000;
    // The second producer alternates audio and metadata, 1000 of each, so all three per-kind
    // counts change during the run.
    const auto produce = [&](bool videoProducer) {
        for (int i = 0; i < kPerProducer; ++i) {
            queue.push(videoProducer ? video() : (i % 2 == 0 ? audio() : meta()));
        }
    };
    std::atomic<bool> producing{true};
    uint64_t popped = 0;
    std::thread consumer([&] {
        std::shared_ptr<MediaSourceFrameBase> frame;
        // producing is cleared only after both producers are joined, so once it reads false no
        // push can follow and an empty queue is final. Testing for empty alone would end the loop
        // whenever the consumer gets ahead.
        while (producing.load() || !queue.empty()) {
            if (queue.pop_front(frame)) {
                ++popped;
            }
        }
    });
    std::thread videoProducer(produce, true);
    std::thread otherProducer(produce, false);
    videoProducer.join();
    otherProducer.join();
    producing = false;
    consumer.join();
    // Two producers with 2000 frames each make 4000. popped needs no atomic, because it is read
    // after the consumer is joined.
    EXPECT_EQ(popped, 2u * kPerProducer);
    expectCounts(queue, {0, 0, 0, 0}, "drained");
}

// A consumer pausing for frames: a frame from another thread or a wake() ends the pause; a
// wake() made before the pause is not lost (else this test would wait out the bound).
TEST(MediaSourceFrameQueue, APauseForFramesEndsAtAFrameOrAWake) {
    MediaSourceFrameQueue queue;
    std::thread producer([&] { queue.push(video()); });
    // The frame may arrive before or during the pause; both have to give true.
    EXPECT_TRUE(queue.waitForFrames(std::chrono::seconds(60)));
    producer.join();
    // Without this the frame would still be queued, and the next pause could end because of it and
    // not because of the wake.
    queue.clear();
    queue.wake();
    EXPECT_FALSE(queue.waitForFrames(std::chrono::seconds(60)));
    std::thread waker([&] { queue.wake(); });
    EXPECT_FALSE(queue.waitForFrames(std::chrono::seconds(60)));
    waker.join();
}

namespace {

// The writer base's own behaviour, with the concrete writer's entries counted.
class CountingWriter final : public FileWriterBase {
public:
    explicit CountingWriter(std::shared_ptr<MediaSourceFrameQueue> queue) : FileWriterBase(std::move(queue), nullptr) {}
    int GetWriterType() override { return 2; }
    bool StopFileWrite() override {
        events.push_back("stop");
        return true;
    }
    // Takes nothing from the queue, so the tests can see what was pushed.
    void loopTask() override {}
    std::vector<std::string> events;
};

} // namespace

TEST(FileWriterBase, PushMediaSourceFrameRefusesWhatCannotBeWritten) {
    struct Case {
        const char* name;
        std::shared_ptr<MediaSourceFrameBase> frame;
        bool queued;
        const char* log;  // debug line of a refusal, or null
    } cases[] = {
        {"empty video", video(VideoCodecType::H264, 0), false, "media source frame data size is 0.. skip"},
        {"video of codec 0", video(VideoCodecType::Unknown), false, "unknown video codec.. skip"},
        {"audio of codec 0", audio(AudioCodecType::None), false, "unknown audio codec.. skip"},
        {"metadata", meta(), false, nullptr},
        {"H.264 video", video(VideoCodecType::H264), true, nullptr},
        {"G.711 audio", audio(AudioCodecType::G711MuLaw), true, nullptr},
    };
    for (const auto& c : cases) {
        auto queue = std::make_shared<MediaSourceFrameQueue>();
        CountingWriter writer(queue);
        // Created after the writer and anew for each case, so the count covers this push alone.
        LogCapture log;
        EXPECT_EQ(writer.PushMediaSourceFrame(c.frame), c.queued) << c.name;
        EXPECT_EQ(queue->size(), c.queued ? 1u : 0u) << c.name;
        if (c.log != nullptr) {
            EXPECT_EQ(log.Count(c.log), 1) << c.name;
        } else {
            // Metadata is refused without a message, unlike the other refusals.
            EXPECT_FALSE(log.Contains("skip")) << c.name;
        }
    }
}

TEST(FileWriterBase, WriteFailureStopsOnceThenReportsFileWriteFailedOnce) {
    CountingWriter writer(std::make_shared<MediaSourceFrameQueue>());
    // Connected without a context object, the lambda runs directly inside the emit, so the list is
    // complete and in order when onWriteFailed returns.
    QObject::connect(&writer, &FileWriterBase::writeFinished, [&](FileWriterBase::ErrorCode code) {
        writer.events.push_back("finished " + std::to_string(static_cast<int>(code)));
    });
    LogCapture log;
    writer.onWriteFailed("disk gone");
    EXPECT_EQ(writer.events, (std::vector<std::string>{"stop", "finished 2"}));
    EXPECT_TRUE(log.Contains("FileWriterBase::onWriteFailed() disk gone"));
    EXPECT_EQ(static_cast<int>(FileWriterBase::DiskFull), 4);
}

TEST(MediaThreadPool, InstanceIsOneAndComesBackAfterDeletion) {
    QThreadPool* first = MediaThreadPool::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MediaThreadPool::Instance(), first);
    {
        LogCapture log;
        MediaThreadPool::Initialize();
        EXPECT_EQ(first->maxThreadCount(), 10240);
        EXPECT_EQ(first->expiryTimeout(), 30000);
        EXPECT_TRUE(log.Contains("MediaThreadPool::Initialize(), maxThreadCount=10240, expirytimeout=30000, activeThreadCount="));
    }
    // The next Instance() has to make a new pool. Its address is not compared with the old one, as
    // the allocator may hand out the same memory again.
    delete first;
    QThreadPool* second = MediaThreadPool::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MediaThreadPool::Instance(), second);
    // Sets up the new pool like the first, since later tests in this process would share it.
    MediaThreadPool::Initialize();
}
