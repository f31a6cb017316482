#pragma once

#include "ServiceRequests.h"
#include "VxapiBroadcastProtocol.h"

#include <boost/asio/steady_timer.hpp>

namespace Vantora::Core {

// The request/verdict frame shared by IP setting and the first password: one exchange at a
// time on the object's strand, answered exactly once: by the device's verdict, "No
// response" when a newer request supersedes it or the deadline passes, "Network error"
// when receiving fails. Handlers hold weak references and do nothing once it is gone.
class BroadcastExchange : public std::enable_shared_from_this<BroadcastExchange> {
public:
    BroadcastExchange(boost::asio::io_context& io, BroadcastSettings settings,
                      std::shared_ptr<BroadcastReceiver> receiver);
    virtual ~BroadcastExchange();

    // Ends the exchange under way, answering it "No response".
    void cancel();

protected:
    void cancelNow();
    using FailureFactory = std::function<std::shared_ptr<ResponseBase>(ErrorCode)>;

    // On the strand: supersedes the running exchange, then starts listening. False (and the
    // exchange answered "Network error") when the receiver cannot be opened.
    bool begin(const ResponseHandler& callback, FailureFactory makeFailure);
    void armDeadline();
    void finish(const std::shared_ptr<ResponseBase>& response);
    void fail(ErrorCode code);
    bool active() const { return static_cast<bool>(m_callback); }
    // Called on the strand for every datagram while an exchange is active.
    virtual void onDatagram(const std::vector<std::uint8_t>& datagram) = 0;

    template <typename F>
    void postToStrand(F&& work) {
        std::weak_ptr<BroadcastExchange> weak = weak_from_this();
        boost::asio::dispatch(m_strand, [weak, work = std::forward<F>(work)]() mutable {
            if (auto self = weak.lock()) {
                work();
            }
        });
    }

    boost::asio::io_context& m_io;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    BroadcastSettings m_settings;
    std::vector<std::shared_ptr<SendSocket>> m_sendSockets;

private:
    void closeSockets();

    std::shared_ptr<BroadcastReceiver> m_receiver;
    std::uint64_t m_subscription = 0;
    boost::asio::steady_timer m_deadline;
    ResponseHandler m_callback;
    FailureFactory m_makeFailure;
    std::uint64_t m_exchange = 0;
};

} // namespace Vantora::Core
