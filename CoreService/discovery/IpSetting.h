#pragma once

#include "BroadcastExchange.h"

namespace Vantora::Core {

// Gives one device new network settings over the broadcast protocol (by MAC address).
class IpSetting : public BroadcastExchange {
public:
    explicit IpSetting(boost::asio::io_context& io, BroadcastSettings settings = {},
                       std::shared_ptr<BroadcastReceiver> receiver = {});
    ~IpSetting() override;

    // Answers exactly once with an IpSettingDeviceResponse.
    void Change(const std::shared_ptr<IpSettingDeviceRequest>& request, const ResponseHandler& callback);

private:
    void changeInternal(const std::shared_ptr<IpSettingDeviceRequest>& request, const ResponseHandler& callback);
    void onDatagram(const std::vector<std::uint8_t>& datagram) override;

    std::shared_ptr<IpSettingDeviceRequest> m_request;
};

} // namespace Vantora::Core
