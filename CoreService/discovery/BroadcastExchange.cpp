#include "BroadcastExchange.h"

#include "Logging.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

BroadcastExchange::BroadcastExchange(boost::asio::io_context& io, BroadcastSettings settings,
                                     std::shared_ptr<BroadcastReceiver> receiver)
    : m_io(io),
      m_strand(boost::asio::make_strand(io)),
      m_settings(std::move(settings)),
      m_receiver(receiver ? std::move(receiver) : BroadcastReceiver::Shared(io, m_settings.receivePort)),
      m_deadline(m_strand) {}

BroadcastExchange::~BroadcastExchange() {
    if (m_subscription != 0) {
        m_receiver->Unsubscribe(m_subscription);
    }
}

void BroadcastExchange::closeSockets() {
    for (auto& socket : m_sendSockets) {
        boost::system::error_code ignored;
        socket->socket.close(ignored);
    }
    m_sendSockets.clear();
    if (m_subscription != 0) {
        m_receiver->Unsubscribe(m_subscription);
        m_subscription = 0;
    }
    m_deadline.cancel();
}

void BroadcastExchange::cancel() {
    postToStrand([this] { cancelNow(); });
}

void BroadcastExchange::cancelNow() {
    VLOG_DEBUG(kPrefix, "Cancel all task");
    if (active()) {
        fail(NoResponse);
    }
    closeSockets();
}

bool BroadcastExchange::begin(const ResponseHandler& callback, FailureFactory makeFailure) {
    cancelNow();
    ++m_exchange;
    m_callback = callback ? callback : [](const std::shared_ptr<ResponseBase>&) {};
    m_makeFailure = std::move(makeFailure);

    std::weak_ptr<BroadcastExchange> weak = weak_from_this();
    const std::uint64_t exchange = m_exchange;
    m_subscription = m_receiver->Subscribe(
        [weak, exchange](const std::shared_ptr<const std::vector<std::uint8_t>>& datagram) {
            if (auto self = weak.lock()) {
                boost::asio::post(self->m_strand, [weak, exchange, datagram] {
                    auto s = weak.lock();
                    if (s && s->m_exchange == exchange && s->active()) {
                        s->onDatagram(*datagram);
                    }
                });
            }
        },
        [weak, exchange](const boost::system::error_code& ec) {
            if (auto self = weak.lock()) {
                boost::asio::post(self->m_strand, [weak, exchange, ec] {
                    auto s = weak.lock();
                    if (s && s->m_exchange == exchange && s->active()) {
                        VLOG_WARN(kPrefix, "Failed to receive vxapi discovery message, what={}", ec.message());
                        s->fail(NetworkError);
                    }
                });
            }
        });
    if (m_subscription == 0) {
        fail(NetworkError);
        return false;
    }
    armDeadline();
    return true;
}

void BroadcastExchange::armDeadline() {
    std::weak_ptr<BroadcastExchange> weak = weak_from_this();
    const std::uint64_t exchange = m_exchange;
    m_deadline.expires_after(m_settings.replyTimeout);
    m_deadline.async_wait([weak, exchange](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self || ec || self->m_exchange != exchange || !self->active()) {
            return;
        }
        self->fail(NoResponse);
    });
}

void BroadcastExchange::finish(const std::shared_ptr<ResponseBase>& response) {
    if (!m_callback) {
        return;
    }
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    closeSockets();
    callback(response);
}

void BroadcastExchange::fail(ErrorCode code) {
    auto response = m_makeFailure ? m_makeFailure(code) : std::make_shared<ResponseBase>();
    response->errorCode = code;
    finish(response);
}

} // namespace Vantora::Core
