#pragma once

#include "ServiceRequests.h"
#include "VxapiBroadcastProtocol.h"

#include <boost/asio/steady_timer.hpp>

namespace Vantora::Core {

// Finds the maker's devices: one broadcast from every discovery source, replies collected
// for 5 s and handed out in 50 ms batches, then one final answer.
class DeviceDiscovery : public std::enable_shared_from_this<DeviceDiscovery> {
public:
    explicit DeviceDiscovery(boost::asio::io_context& discoveryContext, BroadcastSettings settings = {},
                             std::shared_ptr<BroadcastReceiver> receiver = {});
    ~DeviceDiscovery();

    // Answers several times: batches with isContinue true, then one with isContinue false.
    // A newer call ends the running scan, whose caller then gets a final answer with what
    // had not been sent yet.
    void StartDiscovery(const std::shared_ptr<DiscoverDevicesRequest>& request, const ResponseHandler& callback);

    void setScanDuration(std::chrono::milliseconds duration) { m_scanDuration = duration; }
    void setModelPrefix(std::string prefix) { m_modelPrefix = std::move(prefix); }

private:
    void start(const std::shared_ptr<DiscoverDevicesRequest>& request, const ResponseHandler& callback);
    void cancel();
    void wait();
    void aggregate();
    void discoverVxapi(const std::shared_ptr<DiscoverDevicesRequest>& request);
    void onDatagram(std::uint64_t scan, const std::shared_ptr<const std::vector<std::uint8_t>>& datagram);
    void onResponse(bool isContinue);

    boost::asio::io_context& m_io;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    boost::asio::steady_timer m_discoveryTimer;
    boost::asio::steady_timer m_aggregationTimer;
    std::vector<std::shared_ptr<SendSocket>> m_sendSockets;
    BroadcastSettings m_settings;
    std::shared_ptr<BroadcastReceiver> m_receiver;
    std::uint64_t m_subscription = 0;
    std::vector<DiscoveryDeviceInfo> m_pendingDevices;
    ResponseHandler m_callback;
    std::uint64_t m_scan = 0;
    bool m_scanning = false;
    bool m_receiving = false;
    std::chrono::milliseconds m_scanDuration{5000};
    std::string m_modelPrefix = Broadcast::kDefaultModelPrefix;
};

} // namespace Vantora::Core
