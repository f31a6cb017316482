#include "IpSetting.h"

#include "Logging.h"

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

IpSetting::IpSetting(boost::asio::io_context& io, BroadcastSettings settings, std::shared_ptr<BroadcastReceiver> receiver)
    : BroadcastExchange(io, std::move(settings), std::move(receiver)) {
    VLOG_INFO(kPrefix, "Create a new Ip Setting instance");
}

IpSetting::~IpSetting() { VLOG_INFO(kPrefix, "Destroy a IpSetting instance"); }

void IpSetting::Change(const std::shared_ptr<IpSettingDeviceRequest>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "Start IpSetting Change");
    postToStrand([this, request, callback] { changeInternal(request, callback); });
}

void IpSetting::changeInternal(const std::shared_ptr<IpSettingDeviceRequest>& request, const ResponseHandler& callback) {
    if (!begin(callback, [](ErrorCode) { return std::make_shared<IpSettingDeviceResponse>(); })) {
        return;
    }
    m_request = request;
    const auto datagram = Broadcast::MakeIpSettingRequest(*request);
    if (!datagram) {
        VLOG_WARN(kPrefix, "IP setting request does not fit the datagram, mac={}", request->macAddress);
        fail(InvalidRequest);
        return;
    }
    m_sendSockets = BroadcastFromAllSources(
        m_io, m_settings, [&datagram] { return *datagram; }, "Send ip broadcast for vxapi device with ip={}",
        "Send ipSetting message failed, ip={}, ec={}", "Send ipSetting message success={}, byteTransffered={}");
}

void IpSetting::onDatagram(const std::vector<std::uint8_t>& datagram) {
    using namespace Broadcast;
    const std::uint8_t* data = datagram.data();
    const std::size_t size = datagram.size();
    if (size != kDatagramSize || !m_request) {
        return;
    }
    const std::uint8_t kind = ReadU8(data, size, kKind);
    if (kind != IpSettingDone && kind != IpSettingDoneAlt && kind != IpSettingAuthFailed && kind != IpSettingInvalid) {
        return;
    }
    // A verdict counts only from the device it was asked of.
    if (ReadText(data, size, kMacAddress) != m_request->macAddress) {
        return;
    }
    auto response = std::make_shared<IpSettingDeviceResponse>();
    if (kind == IpSettingInvalid) {
        response->errorCode = InvalidRequest;
    } else if (kind == IpSettingAuthFailed) {
        response->errorCode = AuthenticationFailed;
    } else {
        response->errorCode = NoError;
        response->macAddress = ReadText(data, size, kMacAddress);
        response->ipAddress = ReadText(data, size, kIpAddress);
        response->subnetMask = ReadText(data, size, kSubnetMask);
        response->gateway = ReadText(data, size, kGateway);
        response->devicePort = ReadU16(data, size, kDevicePort);
        response->httpPort = ReadU16(data, size, kHttpPort);
        const std::uint8_t mode = ReadU8(data, size, kNetworkMode);
        response->networkMode = mode < 3 ? mode : 0;
        if (ReadU8(data, size, kCapabilityFlags) & kCapPasswordEncryption) {
            response->supportPasswordEncryption = true;
            response->nonce = ReadText(data, size, kAuthText);
        }
    }
    m_request.reset();
    finish(response);
}

} // namespace Vantora::Core
