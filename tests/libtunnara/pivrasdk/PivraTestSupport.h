#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pivratest {

constexpr auto kEventBound = std::chrono::seconds(30);

// Strings that other threads report, with a bounded wait for the one a test expects.
class Events {
public:
    void Push(const std::string& event);
    bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
                 std::chrono::milliseconds bound = kEventBound) const;
    bool WaitForEvent(const std::string& event, std::chrono::milliseconds bound = kEventBound) const;
    bool Has(const std::string& event) const;
    bool HasContaining(const std::string& text) const;
    size_t Count(const std::string& event) const;
    std::vector<std::string> All() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<std::string> m_events;
};

// Repeats `send` until `seen` holds `event`, within the event bound: a broker may pass on the
// first messages before it has set up the subscription that should receive them.
bool SendUntilSeen(const std::function<bool()>& send, const Events& seen, const std::string& event);

// Collects what the SDK's "pivra" logger writes, instead of the console.
class SdkLogCapture {
public:
    SdkLogCapture();
    const Events& lines() const { return *m_lines; }
    bool Has(const std::string& text) const { return m_lines->HasContaining(text); }

private:
    std::shared_ptr<Events> m_lines;
};

// Stands in for the tunnel library's logger under the wrapper functions.
class WrapperLogCapture {
public:
    explicit WrapperLogCapture(int mask);
    ~WrapperLogCapture();
    static const Events& lines();
    static bool Has(const std::string& text) { return lines().HasContaining(text); }
};

} // namespace pivratest
