#include "ThreadPool.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace {

using Vantora::Library::ThreadPool;

TEST(ThreadPool, RunsPostedWorkOnItsThreadsAndStopsIdempotently) {
    ThreadPool pool(3);
    EXPECT_FALSE(pool.IsRunning());
    pool.Start();
    pool.Start();
    EXPECT_TRUE(pool.IsRunning());
    std::promise<std::thread::id> ran;
    boost::asio::post(pool.ioContext(), [&] { ran.set_value(std::this_thread::get_id()); });
    auto f = ran.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready);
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
        boost::asio::post(pool.ioContext(), [&] {
            std::unique_lock<std::mutex> lock(m);
            blocked = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        });
        {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return blocked; });
        }
        boost::asio::post(pool.ioContext(), [&] { ++runs; });
        std::thread stopper([&] { pool.Stop(); });
        {
            // Stop must have reached io_context::stop before the blocker returns.
            while (!pool.ioContext().stopped()) {
                std::this_thread::yield();
            }
            std::lock_guard<std::mutex> lock(m);
            release = true;
        }
        cv.notify_all();
        stopper.join();
        pool.Start();  // a stopped context is not restarted
    }
    EXPECT_EQ(runs.load(), 0);
}

TEST(WeakCallback, DoesNothingOnceOwnerIsGone) {
    auto owner = std::make_shared<int>(1);
    int calls = 0;
    auto cb = Vantora::weak_callback(owner, [&](int add) { calls += add; });
    cb(2);
    EXPECT_EQ(calls, 2);
    owner.reset();
    cb(5);
    EXPECT_EQ(calls, 2);
    std::function<void(int)> asFunction = cb;
    asFunction(7);
    EXPECT_EQ(calls, 2);
}

} // namespace
