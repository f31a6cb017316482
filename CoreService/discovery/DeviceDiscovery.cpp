#include "DeviceDiscovery.h"

#include "Logging.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

DeviceDiscovery::DeviceDiscovery(boost::asio::io_context& discoveryContext, BroadcastSettings settings,
                                 std::shared_ptr<BroadcastReceiver> receiver)
    : m_io(discoveryContext),
      m_strand(boost::asio::make_strand(discoveryContext)),
      m_discoveryTimer(m_strand),
      m_aggregationTimer(m_strand),
      m_settings(std::move(settings)),
      m_receiver(receiver ? std::move(receiver) : BroadcastReceiver::Shared(discoveryContext, m_settings.receivePort)) {
    VLOG_INFO(kPrefix, "Create a new DeviceDiscovery instance");
}

DeviceDiscovery::~DeviceDiscovery() {
    VLOG_INFO(kPrefix, "Destroy a DeviceDiscovery instance");
    if (m_subscription != 0) {
        m_receiver->Unsubscribe(m_subscription);
    }
}

void DeviceDiscovery::StartDiscovery(const std::shared_ptr<DiscoverDevicesRequest>& request,
                                     const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "Start discovery");
    std::weak_ptr<DeviceDiscovery> weak = weak_from_this();
    boost::asio::dispatch(m_strand, [weak, request, callback] {
        if (auto self = weak.lock()) {
            self->start(request, callback);
        }
    });
}

void DeviceDiscovery::start(const std::shared_ptr<DiscoverDevicesRequest>& request, const ResponseHandler& callback) {
    if (m_scanning) {
        // Every request is answered to its end: the superseded caller gets its final answer.
        onResponse(false);
    }
    cancel();
    m_callback = callback;
    m_scanning = true;
    ++m_scan;
    wait();
    aggregate();
    discoverVxapi(request);
}

void DeviceDiscovery::cancel() {
    VLOG_DEBUG(kPrefix, "Cancel all discovery task");
    for (auto& socket : m_sendSockets) {
        boost::system::error_code ignored;
        socket->socket.close(ignored);
    }
    m_sendSockets.clear();
    if (m_subscription != 0) {
        m_receiver->Unsubscribe(m_subscription);
        m_subscription = 0;
    }
    m_receiving = false;
    m_discoveryTimer.cancel();
    m_aggregationTimer.cancel();
    m_pendingDevices.clear();
    m_scanning = false;
    m_callback = nullptr;
}

void DeviceDiscovery::wait() {
    std::weak_ptr<DeviceDiscovery> weak = weak_from_this();
    const std::uint64_t scan = m_scan;
    m_discoveryTimer.expires_after(m_scanDuration);
    m_discoveryTimer.async_wait([weak, scan](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self || ec == boost::asio::error::operation_aborted || self->m_scan != scan || !self->m_scanning) {
            return;
        }
        VLOG_DEBUG(kPrefix, "Discovery timed out! close all socket i/o.");
        self->onResponse(false);
        self->cancel();
    });
}

void DeviceDiscovery::aggregate() {
    std::weak_ptr<DeviceDiscovery> weak = weak_from_this();
    const std::uint64_t scan = m_scan;
    m_aggregationTimer.expires_after(std::chrono::milliseconds(50));
    m_aggregationTimer.async_wait([weak, scan](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (ec == boost::asio::error::operation_aborted) {
            VLOG_DEBUG(kPrefix, "Discovery aggregation aborted");
            return;
        }
        if (ec || self->m_scan != scan || !self->m_scanning) {
            return;
        }
        if (!self->m_pendingDevices.empty()) {
            VLOG_DEBUG(kPrefix, "== VXAPI Discovered aggregation count={}", self->m_pendingDevices.size());
            if (spdlog::default_logger_raw()->should_log(spdlog::level::trace)) {
                for (const auto& d : self->m_pendingDevices) {
                    VLOG_TRACE(kPrefix,
                               "VXAPI Discovery response, type={}, model={}, ipAddress={}, httpPort={}, passwordReset={}",
                               d.deviceType, d.model, d.ipAddress, d.httpPort, d.passwordReset);
                }
            }
            self->onResponse(true);
            self->m_pendingDevices.clear();
        }
        self->aggregate();
    });
}

void DeviceDiscovery::discoverVxapi(const std::shared_ptr<DiscoverDevicesRequest>&) {
    std::weak_ptr<DeviceDiscovery> weak = weak_from_this();
    const std::uint64_t scan = m_scan;
    m_subscription = m_receiver->Subscribe(
        [weak, scan](const std::shared_ptr<const std::vector<std::uint8_t>>& datagram) {
            if (auto self = weak.lock()) {
                // Each datagram is a copy of its own, handled on this object's strand.
                boost::asio::post(self->m_strand, [weak, scan, datagram] {
                    if (auto s = weak.lock()) {
                        s->onDatagram(scan, datagram);
                    }
                });
            }
        },
        [weak, scan](const boost::system::error_code& ec) {
            if (auto self = weak.lock()) {
                boost::asio::post(self->m_strand, [weak, scan, ec] {
                    auto s = weak.lock();
                    if (!s || s->m_scan != scan) {
                        return;
                    }
                    VLOG_WARN(kPrefix, "Failed to receive vxapi discovery message, what={}", ec.message());
                    s->m_receiving = false;  // the scan runs on to its end without new replies
                });
            }
        });
    m_receiving = m_subscription != 0;

    m_sendSockets = BroadcastFromAllSources(
        m_io, m_settings, [] { return Broadcast::MakeDiscoveryRequest(); },
        "Send discovery broadcast for vxapi device with ip={}", "Send discovery message failed, ip={}, ec={}",
        "Send discovery message success={}, byteTransffered={}");
}

void DeviceDiscovery::onDatagram(std::uint64_t scan, const std::shared_ptr<const std::vector<std::uint8_t>>& datagram) {
    if (scan != m_scan || !m_scanning || !m_receiving) {
        return;
    }
    auto info = Broadcast::ParseDiscoveryReply(datagram->data(), datagram->size(), m_modelPrefix);
    if (!info || info->model.empty() || info->ipAddress.empty()) {
        return;
    }
    m_pendingDevices.push_back(std::move(*info));
}

void DeviceDiscovery::onResponse(bool isContinue) {
    if (!m_callback) {
        return;
    }
    auto response = std::make_shared<DiscoverDevicesResponse>();
    response->errorCode = NoError;
    response->isContinue = isContinue;
    response->discoveredDevices = m_pendingDevices;
    m_callback(response);
}

} // namespace Vantora::Core
