/*
 * Exercises the pool's life cycle and its two ways of spreading work, then the weak callback
 * helper. Work goes in through boost::asio::post on a context from ioContext(), and the handlers
 * report back through promises, atomics or mutex-guarded locals. Handlers capture those locals by
 * reference, so the tests wait for a result or stop the pool before reading it. Waits for a future
 * are capped at five seconds, so a pool that runs nothing fails the test instead of hanging it.
 */
#include "ThreadPool.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using Vantora::Library::ThreadPool;

TEST(ThreadPool, RunsPostedWorkOnItsThreadsAndStopsIdempotently) {
    ThreadPool pool(3);
    EXPECT_FALSE(pool.IsRunning());
    pool.Start();
    // A second Start on a running pool must be harmless, as must the second Stop below.
    pool.Start();
    EXPECT_TRUE(pool.IsRunning());
    std::promise<std::thread::id> ran;
    boost::asio::post(pool.ioContext(), [&] { ran.set_value(std::this_thread::get_id()); });
    auto f = ran.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // A different thread id proves that the handler was not run inline by the posting thread.
    EXPECT_NE(f.get(), std::this_thread::get_id());
    pool.Stop();
    pool.Stop();
    EXPECT_FALSE(pool.IsRunning());
}

TEST(ThreadPool, StoppedPoolNeverRunsQueuedWork) {
    std::atomic<int> runs{0};
    {
        ThreadPool pool(1);
        pool.Start();
        std::mutex m;
        std::condition_variable cv;
        bool blocked = false, release = false;
        // The only worker parks in this handler, so whatever is posted next can only wait in the
        // queue.
        boost::asio::post(pool.ioContext(), [&] {
            std::unique_lock<std::mutex> lock(m);
            blocked = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        });
        {
            std::unique_lock<std::mutex> lock(m);
            // Without this wait the counting handler could be posted, and Stop called, before the
            // worker is known to be occupied.
            cv.wait(lock, [&] { return blocked; });
        }
        boost::asio::post(pool.ioContext(), [&] { ++runs; });
        // Stop runs on a helper thread so that this one stays free to release the worker, even if
        // Stop waits for it.
        std::thread stopper([&] { pool.Stop(); });
        {
            // Stop must have reached io_context::stop before the blocker returns.
            while (!pool.ioContext().stopped()) {
                std::this_thread::yield();
            }
            // The flag changes under the mutex, so the worker cannot miss the notification between
            // testing the predicate and going to sleep.
            std::lock_guard<std::mutex> lock(m);
            release = true;
        }
        cv.notify_all();
        stopper.join();
        pool.Start();  // a stopped context is not restarted
    }
    // Read after the pool's scope has closed, so work run by the late Start or the destructor
    // would be counted too.
    EXPECT_EQ(runs.load(), 0);
}

// Per-thread contexts: everything bound to one handed-out context runs on one thread, and
// the contexts handed out in turn reach every thread of the pool.
TEST(ThreadPool, ContextPerThreadKeepsEachContextToOneThread) {
    constexpr std::size_t kThreads = 4;
    constexpr int kPostsPerContext = 50;
    ThreadPool pool(kThreads, ThreadPool::Spread::ContextPerThread);
    pool.Start();
    std::vector<boost::asio::io_context*> contexts;
    // Eight requests against four threads: the set below must shrink to four distinct contexts, so
    // later requests reuse earlier ones.
    for (std::size_t i = 0; i < 2 * kThreads; ++i) {
        contexts.push_back(&pool.ioContext());
    }
    EXPECT_EQ(std::set<boost::asio::io_context*>(contexts.begin(), contexts.end()).size(), kThreads);

    std::mutex m;
    std::vector<std::set<std::thread::id>> seen(contexts.size());
    std::promise<void> all;
    // Counted per context: a context starved under load still records its own posts.
    std::vector<int> recorded(contexts.size(), 0);
    std::size_t complete = 0;
    std::atomic<bool> onPoolThread{true};
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t) {
        posters.emplace_back([&] {
            // Each poster makes 50 / 2 + 1 = 26 rounds, so three of them give every slot 78 posts,
            // more than the 50 it needs.
            for (int k = 0; k < kPostsPerContext / 2 + 1; ++k) {
                for (std::size_t i = 0; i < contexts.size(); ++i) {
                    // The index is captured by value because the loop variable has moved on by the
                    // time the handler runs.
                    boost::asio::post(*contexts[i], [&, i] {
                        const bool onPool = pool.RunningInThisThread();
                        std::lock_guard<std::mutex> lock(m);
                        // Once all slots are full, surplus handlers leave here without touching
                        // seen, which the test thread later reads without the lock.
                        if (recorded[i] >= kPostsPerContext) {
                            return;
                        }
                        onPoolThread = onPoolThread && onPool;
                        seen[i].insert(std::this_thread::get_id());
                        // The second increment runs only when a slot reaches exactly 50, so the
                        // promise is set once; setting it twice would throw.
                        if (++recorded[i] == kPostsPerContext && ++complete == contexts.size()) {
                            all.set_value();
                        }
                    });
                }
            }
        });
    }
    for (auto& p : posters) {
        p.join();
    }
    ASSERT_EQ(all.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    std::set<std::thread::id> threads;
    for (const auto& ids : seen) {
        EXPECT_EQ(ids.size(), 1u);
        threads.insert(ids.begin(), ids.end());
    }
    // Four contexts with one thread each and four threads in the union mean that no two contexts
    // share a thread.
    EXPECT_EQ(threads.size(), kThreads);
    EXPECT_TRUE(onPoolThread.load());
    EXPECT_FALSE(pool.RunningInThisThread());
    pool.Stop();
}

// Stopping from one of its own threads ends every loop; the join is left to another thread.
TEST(ThreadPool, StopLoopsFromAPoolThreadEndsEveryContext) {
    ThreadPool pool(3, ThreadPool::Spread::ContextPerThread);
    pool.Start();
    std::promise<void> stopped;
    boost::asio::post(pool.ioContext(), [&] {
        // The promise is set only after StopLoops returns, which shows that the call does not wait
        // for its own thread.
        pool.StopLoops();
        stopped.set_value();
    });
    ASSERT_EQ(stopped.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pool.ioContext().stopped());
    }
    pool.Stop();
}

TEST(WeakCallback, DoesNothingOnceOwnerIsGone) {
    auto owner = std::make_shared<int>(1);
    int calls = 0;
    auto cb = Vantora::weak_callback(owner, [&](int add) { calls += add; });
    cb(2);
    EXPECT_EQ(calls, 2);
    // This was the only strong reference. Had the callback kept one of its own, the next call
    // would raise calls from 2 to 7.
    owner.reset();
    cb(5);
    EXPECT_EQ(calls, 2);
    std::function<void(int)> asFunction = cb;
    asFunction(7);
    EXPECT_EQ(calls, 2);
}

} // namespace
