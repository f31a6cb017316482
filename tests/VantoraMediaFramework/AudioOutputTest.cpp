/*
 * Runs the pooled loop base class and the audio output manager against a fake sink, so nearly all
 * checks work on a machine without sound. The test thread pushes frames and settings into the
 * manager; the manager's loop asks a factory for sinks and drives them, and each sink records what
 * it received in one shared log under that log's mutex. A test waits on the write count, the
 * dropped flag or the queue length, and reads the log once the expected state is reached. The log
 * has to outlive the manager, because a sink writes to it even while being destroyed.
 */
#include "AudioOutput/AudioOutputManager.h"
#include "MediaRunnable.h"
#include "MediaThreadPool.h"

#include "LogCapture.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QAudio>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace Vantora::Media;
using namespace Vantora::Test;

namespace {

class CountingRunnable : public MediaRunnable {
public:
    // stop() belongs in this destructor and not in a base one: once the derived part is gone, a
    // loop still running would have no loopTask() override left to call.
    ~CountingRunnable() override { stop(); }
    std::atomic<int> passes{0};

protected:
    void loopTask() override {
        ++passes;
        std::this_thread::yield();
    }
};

// Holds a pool thread until released.
class BlockingRunnable : public MediaRunnable {
public:
    ~BlockingRunnable() override { stop(); }
    // The flag is set under the mutex so the waiting thread cannot test it, miss the notification
    // and then sleep for good. It stays true, so later passes go straight through. Call this
    // before stop(), since nothing else ends the wait.
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::atomic<bool> entered{false};

protected:
    void loopTask() override {
        // Set before the wait, so a test that sees it knows the pool thread is occupied.
        entered = true;
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return released; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
};

TEST(MediaRunnableTest, LoopRunsUntilStopAndStopAgainReturns) {
    CountingRunnable runnable;
    runnable.start();
    // More than three passes shows that loopTask() is called again and again, not once per start.
    ASSERT_TRUE(WaitUntil([&] { return runnable.passes.load() > 3; }));
    runnable.stop();
    EXPECT_FALSE(runnable.isRunning());
    const int passes = runnable.passes.load();
    runnable.stop();  // already ended: returns at once
    EXPECT_EQ(runnable.passes.load(), passes);

    CountingRunnable never;
    never.stop();  // never started
    never.start();  // a stopped runnable does not start again
    EXPECT_EQ(never.passes.load(), 0);
}

// With every pool thread busy the runnable waits in the pool's queue; stop() takes it back,
// so it never runs after its owner deleted it (ASan would see that run).
TEST(MediaRunnableTest, QueuedRunnableIsTakenBackAtStop) {
    QThreadPool* pool = MediaThreadPool::Instance();
    ASSERT_NE(pool, nullptr);
    const int threads = pool->maxThreadCount();
    // One thread is enough to keep the pool busy with a single blocker. The pool is a shared
    // instance, so the old limit is put back at the end of the test.
    pool->setMaxThreadCount(1);
    BlockingRunnable blocker;
    blocker.start();
    // Without this wait the next runnable might get the one thread first and never be queued.
    ASSERT_TRUE(WaitUntil([&] { return blocker.entered.load(); }));

    // Capturing begins after the blocker has its thread, so the message found below comes from the
    // queued runnable's start.
    LogCapture logs;
    auto* queued = new CountingRunnable;
    queued->start();
    EXPECT_TRUE(logs.Contains("MediaRunnable::start(), no more active thread"));
    queued->stop();
    delete queued;

    blocker.release();
    blocker.stop();
    // With the thread free again, a runnable left in the queue would run now, after its deletion;
    // draining the pool here brings that out inside this test.
    EXPECT_TRUE(pool->waitForDone(static_cast<int>(kWaitBound.count())));
    pool->setMaxThreadCount(threads);
}

// Records what the loop did to each sink it made.
struct SinkLog {
    struct Made {
        QAudioFormat format;
        int bufferBytes = 0;
        std::string written;
        std::vector<double> volumes;
        bool dropped = false;
    };
    std::mutex mutex;
    std::vector<Made> made;
    // Counts the writes of all sinks together, so a test can wait for a total across several
    // outputs.
    size_t writes = 0;
    bool deviceAvailable = true;

    size_t writeCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return writes;
    }
    // A test may poll before the loop has made the sink; the range check then answers false
    // instead of reading past the end.
    bool dropped(size_t index) {
        std::lock_guard<std::mutex> lock(mutex);
        return index < made.size() && made[index].dropped;
    }
};

class FakeSink : public AudioSink {
public:
    // The sink keeps an index, not a pointer to its entry, because the vector may move its entries
    // when a further sink is added.
    FakeSink(SinkLog& log, size_t index) : m_log(log), m_index(index) {}
    ~FakeSink() override {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.made[m_index].dropped = true;
    }
    bool start(const QAudioFormat& format, int bufferBytes) override {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.made[m_index].format = format;
        m_log.made[m_index].bufferBytes = bufferBytes;
        return m_log.deviceAvailable;
    }
    void write(const char* data, size_t size) override {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.made[m_index].written.append(data, size);
        ++m_log.writes;
    }
    void setVolume(double linear) override {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.made[m_index].volumes.push_back(linear);
    }

private:
    SinkLog& m_log;
    size_t m_index;
};

AudioSinkFactory FakeFactory(SinkLog& log) {
    return [&log]() -> std::unique_ptr<AudioSink> {
        // The new entry and its index are taken under one lock. The sink's constructor must not
        // lock the log itself, as this mutex is not recursive and is held here.
        std::lock_guard<std::mutex> lock(log.mutex);
        log.made.emplace_back();
        return std::make_unique<FakeSink>(log, log.made.size() - 1);
    };
}

QAudioFormat Pcm(int rate) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    return format;
}

// The default 320 bytes are 160 samples of 16-bit mono: 20 ms at 8000 Hz and 10 ms at 16000 Hz.
// The fill character makes each frame recognisable in the sink's record.
std::shared_ptr<AudioOutputFrame> Pcm(int rate, const QString& tile, char fill, size_t size = 320) {
    auto frame = std::make_shared<AudioOutputFrame>(Pcm(rate), size);
    std::memset(frame->data(0), fill, size);
    frame->sourceUuid = tile;
    return frame;
}

// One output exists per run of frames with the same tile and format: a and b share the first, c
// for B makes the second, d makes a third because A's earlier one was replaced, and e and f share
// a fourth at 16000 Hz.
TEST(AudioOutputManagerTest, OutputIsRemadePerFormatAndPerTile) {
    SinkLog log;
    AudioOutputManager manager(FakeFactory(log));
    const struct {
        int rate;
        const char* tile;
        char fill;
    } frames[] = {{8000, "A", 'a'}, {8000, "A", 'b'}, {8000, "B", 'c'}, {8000, "A", 'd'},
                  {16000, "A", 'e'}, {16000, "A", 'f'}};
    for (const auto& f : frames) {
        manager.onNewAudioFrame(Pcm(f.rate, f.tile, f.fill));
    }
    ASSERT_TRUE(WaitUntil([&] { return log.writeCount() == 6; }));
    manager.stop();

    // Declared after the manager, so the lock is released before the manager goes; a sink
    // destroyed at that point needs the same mutex.
    std::lock_guard<std::mutex> lock(log.mutex);
    ASSERT_EQ(log.made.size(), 4u);  // A, B, A again, A at the new rate
    const struct {
        int rate;
        std::string written;
    } expected[] = {{8000, std::string(320, 'a') + std::string(320, 'b')},
                    {8000, std::string(320, 'c')},
                    {8000, std::string(320, 'd')},
                    {16000, std::string(320, 'e') + std::string(320, 'f')}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(log.made[i].format.sampleRate(), expected[i].rate) << i;
        // The buffer is 16 times the frame's size, 5120 bytes here, and does not depend on the
        // sample rate.
        EXPECT_EQ(log.made[i].bufferBytes, 16 * 320) << i;
        EXPECT_EQ(log.made[i].written, expected[i].written) << i;
        // Muted by default: silent, still consuming.
        ASSERT_FALSE(log.made[i].volumes.empty());
        EXPECT_EQ(log.made[i].volumes.front(), 0.0);
    }
}

TEST(AudioOutputManagerTest, EnableAndVolumeReachTheOutputOnQtsLogScale) {
    SinkLog log;
    AudioOutputManager manager(FakeFactory(log));
    QSignalSpy volumeSpy(&manager, &AudioOutputManager::volumeChanged);
    QSignalSpy enableSpy(&manager, &AudioOutputManager::enableChanged);
    // Values outside 0 to 100 are clamped when stored: 150 becomes 100 and -5 becomes 0.
    const struct {
        int set;
        int stored;
    } volumes[] = {{150, 100}, {-5, 0}, {40, 40}, {40, 40}};
    manager.setVolume(100);  // unchanged: no signal
    for (const auto& v : volumes) {
        manager.setVolume(v.set);
        EXPECT_EQ(manager.volume(), v.stored) << v.set;
    }
    EXPECT_EQ(volumeSpy.count(), 3);
    manager.setEnable(true);
    manager.setEnable(true);
    EXPECT_EQ(enableSpy.count(), 1);

    manager.onNewAudioFrame(Pcm(8000, "A", 'x'));
    ASSERT_TRUE(WaitUntil([&] { return log.writeCount() == 1; }));
    // The 0 to 100 setting is read as a position on Qt's logarithmic scale, so 40 gives a linear
    // gain of about 0.11, not 0.4.
    const double loud40 = QAudio::convertVolume(0.4, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    EXPECT_LT(loud40, 0.4);
    EXPECT_DOUBLE_EQ(AudioOutputManager::LinearVolume(true, 40), loud40);
    EXPECT_EQ(AudioOutputManager::LinearVolume(false, 40), 0.0);
    {
        // The lock lives in its own block because the loop needs the mutex to write the next
        // frame.
        std::lock_guard<std::mutex> lock(log.mutex);
        ASSERT_EQ(log.made.size(), 1u);
        EXPECT_DOUBLE_EQ(log.made[0].volumes.back(), loud40);
    }
    // A later change reaches the same output at the next pass.
    manager.setEnable(false);
    manager.onNewAudioFrame(Pcm(8000, "A", 'y'));
    ASSERT_TRUE(WaitUntil([&] { return log.writeCount() == 2; }));
    manager.stop();
    std::lock_guard<std::mutex> lock(log.mutex);
    ASSERT_EQ(log.made.size(), 1u);
    EXPECT_EQ(log.made[0].volumes.back(), 0.0);
}

TEST(AudioOutputManagerTest, NoDeviceDropsFramesSoftly) {
    SinkLog log;
    log.deviceAvailable = false;
    AudioOutputManager manager(FakeFactory(log));
    for (char fill : {'a', 'b', 'c'}) {
        manager.onNewAudioFrame(Pcm(8000, "A", fill));
    }
    ASSERT_TRUE(WaitUntil([&] { return manager.queuedFrames() == 0; }));
    // An empty queue does not mean the last frame has been dealt with; stopping the loop first
    // makes the count below final.
    manager.stop();
    EXPECT_EQ(log.writeCount(), 0u);

    // The real output with whatever device the machine has (usually none): no crash, drained.
    AudioOutputManager real;
    real.onNewAudioFrame(Pcm(8000, "A", 'z'));
    ASSERT_TRUE(WaitUntil([&] { return real.queuedFrames() == 0; }));
}

} // namespace

// A tile that stops giving sound lets the device go once its last frames are written; the end
// of a tile that does not play leaves the output as it is.
TEST(AudioOutputManagerTest, EndOfTheTilesSoundDropsItsOutputAfterItsLastFrames) {
    SinkLog log;
    AudioOutputManager manager(FakeFactory(log));
    manager.onNewAudioFrame(Pcm(8000, "A", 'a'));
    manager.onNewAudioFrame(Pcm(8000, "A", 'b'));
    // B is not playing at this point, so its end must leave A's output alone. A's own end then
    // drops the sink, but not before both queued frames are written.
    manager.endSource(QStringLiteral("B"));
    manager.endSource(QStringLiteral("A"));
    ASSERT_TRUE(WaitUntil([&] { return log.dropped(0); }));
    manager.onNewAudioFrame(Pcm(8000, "B", 'c'));
    // A late end for A arrives while B plays. Both B frames must still land in one sink, which
    // shows that the end is matched against the current tile.
    manager.endSource(QStringLiteral("A"));
    manager.onNewAudioFrame(Pcm(8000, "B", 'd'));
    ASSERT_TRUE(WaitUntil([&] { return log.writeCount() == 4; }));
    manager.stop();

    std::lock_guard<std::mutex> lock(log.mutex);
    ASSERT_EQ(log.made.size(), 2u);
    EXPECT_EQ(log.made[0].written, std::string(320, 'a') + std::string(320, 'b'));
    EXPECT_EQ(log.made[1].written, std::string(320, 'c') + std::string(320, 'd'));
    // stop() ends the loop but keeps the output, unlike shutDown() in the next test.
    EXPECT_FALSE(log.made[1].dropped);
}

// At the program's end the loop stops and the device goes before the sound back-end's own
// teardown; what comes later is only queued.
TEST(AudioOutputManagerTest, ShutDownStopsTheLoopAndDropsTheOutput) {
    SinkLog log;
    AudioOutputManager manager(FakeFactory(log));
    manager.onNewAudioFrame(Pcm(8000, "A", 'a'));
    ASSERT_TRUE(WaitUntil([&] { return log.writeCount() == 1; }));
    manager.shutDown();
    // Checked without waiting: the sink is already gone when shutDown() returns. dropped() takes
    // the log's mutex itself, so it has to come before the lock further down.
    EXPECT_TRUE(log.dropped(0));
    EXPECT_FALSE(manager.isRunning());
    manager.onNewAudioFrame(Pcm(8000, "A", 'b'));
    EXPECT_EQ(manager.queuedFrames(), 1u);
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_EQ(log.made.size(), 1u);
}
