#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <functional>

namespace Vantora::Core {

// A one-shot relative timer on one io context, as the engine's maintenance jobs use it. The
// wait handler runs on a thread of that context: with no error at expiry, with
// operation_aborted when the timer is cancelled or set anew while the wait is pending.
class ServiceTimer {
public:
    using WaitHandler = std::function<void(const boost::system::error_code&)>;

    virtual ~ServiceTimer() = default;
    // Expires after the period from now; a wait still pending ends aborted.
    virtual void ExpiresAfter(std::chrono::milliseconds period) = 0;
    virtual void AsyncWait(WaitHandler handler) = 0;
    virtual void Cancel() = 0;
};

// The monotonic clock's timer.
class SteadyServiceTimer : public ServiceTimer {
public:
    explicit SteadyServiceTimer(boost::asio::io_context& context) : m_timer(context) {}

    void ExpiresAfter(std::chrono::milliseconds period) override { m_timer.expires_after(period); }
    void AsyncWait(WaitHandler handler) override { m_timer.async_wait(std::move(handler)); }
    void Cancel() override { m_timer.cancel(); }

private:
    boost::asio::steady_timer m_timer;
};

} // namespace Vantora::Core
