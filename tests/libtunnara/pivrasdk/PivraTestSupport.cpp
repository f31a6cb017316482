/*
 * Collects strings reported by other threads, lets a test wait for the one it expects, and
 * redirects two loggers into such lists. A waiter checks its condition against everything recorded
 * so far, so an event that arrived before the wait began still counts. SDK lines pass through a
 * spdlog sink into a list owned by each capture, while wrapper lines pass through plain function
 * pointers into one list shared by the process.
 */
#include "PivraTestSupport.h"

#include <algorithm>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "pivra_wrapper/PivraWrapperLog.h"
#include "src/PivraLogger.h"

namespace pivratest {

void Events::Push(const std::string& event) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    // Notified after the lock is released, so a woken waiter does not block on the mutex at once.
    m_cv.notify_all();
}

bool Events::WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
                     std::chrono::milliseconds bound) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition runs with the mutex held and must not call back into the same Events, which
    // would deadlock.
    return m_cv.wait_for(lock, bound, [&] { return done(m_events); });
}

bool Events::WaitForEvent(const std::string& event, std::chrono::milliseconds bound) const {
    return WaitFor([&](const auto& all) { return std::find(all.begin(), all.end(), event) != all.end(); }, bound);
}

bool Events::Has(const std::string& event) const { return Count(event) > 0; }

bool Events::HasContaining(const std::string& text) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

size_t Events::Count(const std::string& event) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count(m_events.begin(), m_events.end(), event));
}

std::vector<std::string> Events::All() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

// A refused send ends the loop at once. Otherwise it sends again every 500 ms, so the receiver may
// see the same event several times.
bool SendUntilSeen(const std::function<bool()>& send, const Events& seen, const std::string& event) {
    const auto deadline = std::chrono::steady_clock::now() + kEventBound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!send()) {
            return false;
        }
        if (seen.WaitForEvent(event, std::chrono::milliseconds(500))) {
            return true;
        }
    }
    return false;
}

namespace {

class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit CaptureSink(std::shared_ptr<Events> lines) : m_lines(std::move(lines)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view without a terminating null, so its length has to be passed along.
        m_lines->Push(std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}

private:
    std::shared_ptr<Events> m_lines;
};

Events& WrapperLines() {
    static Events lines;
    return lines;
}

// The logger hooks are function pointers without a context argument, so their state has to live at
// namespace scope.
int gMask = 0;

void PrintLine(int level, const char* function, int line, const char* message) {
    WrapperLines().Push(std::string(function) + ": " + message);
}

int ReadMask() { return gMask; }

} // namespace

SdkLogCapture::SdkLogCapture() : m_lines(std::make_shared<Events>()) {
    auto logger = spdlog::get("pivra");
    if (!logger || logger->level() == spdlog::level::off) {
        pivrasdk::InitializeLogSetting(pivrasdk::LogLevel::Trace);
        logger = spdlog::get("pivra");
    }
    logger->sinks().clear();
    // The sink shares ownership of the list, so a line logged after the capture is gone still has
    // somewhere to go.
    logger->sinks().push_back(std::make_shared<CaptureSink>(m_lines));
}

WrapperLogCapture::WrapperLogCapture(int mask) {
    gMask = mask;
    pivrawrapper::SetTunnelLogger(&PrintLine, &ReadMask);
}

WrapperLogCapture::~WrapperLogCapture() { pivrawrapper::SetTunnelLogger(nullptr, nullptr); }

const Events& WrapperLogCapture::lines() { return WrapperLines(); }

} // namespace pivratest
