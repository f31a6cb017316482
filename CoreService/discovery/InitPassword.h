#pragma once

#include "BroadcastExchange.h"

namespace Vantora::Core {

// Sets a device's first administrator password: asks for its RSA public key, sends the
// password encrypted with it and answers the device's verdict.
class InitPassword : public BroadcastExchange {
public:
    struct InitPasswordParam {
        std::string macAddress;
        std::string password;
        std::string rsaPublicKey;
        std::uint16_t publicKeyPrefix = 0;
    };

    explicit InitPassword(boost::asio::io_context& io, BroadcastSettings settings = {},
                          std::shared_ptr<BroadcastReceiver> receiver = {});
    ~InitPassword() override;

    // Answers exactly once with a plain ResponseBase.
    void Set(const std::shared_ptr<InitDevicePasswordRequest>& request, const ResponseHandler& callback);

private:
    enum class Phase { Idle, KeyRequested, PasswordSent };

    void getRsaKey(const std::shared_ptr<InitDevicePasswordRequest>& request, const ResponseHandler& callback);
    void setPassword(const InitPasswordParam& param);
    void onDatagram(const std::vector<std::uint8_t>& datagram) override;

    std::shared_ptr<InitDevicePasswordRequest> m_request;
    Phase m_phase = Phase::Idle;
};

} // namespace Vantora::Core
