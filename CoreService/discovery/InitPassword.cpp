#include "InitPassword.h"

#include "Logging.h"

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

InitPassword::InitPassword(boost::asio::io_context& io, BroadcastSettings settings,
                           std::shared_ptr<BroadcastReceiver> receiver)
    : BroadcastExchange(io, std::move(settings), std::move(receiver)) {
    VLOG_INFO(kPrefix, "Create a new Init Password instance");
}

InitPassword::~InitPassword() { VLOG_INFO(kPrefix, "Destroy a Init Password instance"); }

void InitPassword::Set(const std::shared_ptr<InitDevicePasswordRequest>& request, const ResponseHandler& callback) {
    postToStrand([this, request, callback] { getRsaKey(request, callback); });
}

void InitPassword::getRsaKey(const std::shared_ptr<InitDevicePasswordRequest>& request,
                             const ResponseHandler& callback) {
    m_phase = Phase::Idle;
    if (!begin(callback, [](ErrorCode) { return std::make_shared<ResponseBase>(); })) {
        return;
    }
    if (request->macAddress.size() >= Broadcast::kMacAddress.width) {
        fail(InvalidRequest);
        return;
    }
    m_request = request;
    m_phase = Phase::KeyRequested;
    m_sendSockets = BroadcastFromAllSources(
        m_io, m_settings, [] { return Broadcast::MakeRsaKeyRequest(); }, "Send ip rsa key for vxapi device with ip={}",
        "Send rsa key message failed, ip={}, ec={}", "Send rsa key message success={}, byteTransffered={}");
}

void InitPassword::setPassword(const InitPasswordParam& param) {
    VLOG_INFO(kPrefix, "{}", param.rsaPublicKey);
    bool encrypted = true;
    // A fresh ciphertext for every source: PKCS#1 v1.5 padding is random.
    auto sockets = BroadcastFromAllSources(
        m_io, m_settings,
        [&param, &encrypted]() -> std::vector<std::uint8_t> {
            const std::string ciphertext = Broadcast::EncryptPasswordBase64(param.rsaPublicKey, param.password);
            auto datagram = Broadcast::MakeSetPasswordRequest(param.macAddress, ciphertext);
            if (!datagram) {
                encrypted = false;  // never send an empty or truncated ciphertext
                return {};
            }
            return *datagram;
        },
        "Send ip password setting for vxapi device with ip={}", "Send password setting message failed, ip={}, ec={}",
        "Send password setting message success={}, byteTransffered={}");
    if (!encrypted) {
        fail(InvalidRequest);
        return;
    }
    m_sendSockets = std::move(sockets);
    m_phase = Phase::PasswordSent;
    armDeadline();
}

void InitPassword::onDatagram(const std::vector<std::uint8_t>& datagram) {
    using namespace Broadcast;
    const std::uint8_t* data = datagram.data();
    const std::size_t size = datagram.size();
    if (!m_request || size <= kMacAddress.offset) {
        return;
    }
    if (ReadText(data, size, kMacAddress) != m_request->macAddress) {
        return;
    }
    const std::uint8_t kind = ReadU8(data, size, kKind);
    if (kind == RsaKeyReply && m_phase == Phase::KeyRequested) {
        InitPasswordParam param{m_request->macAddress, m_request->password,
                                ReadTrailingText(data, size, kPublicKeyPemOffset),
                                ReadU16(data, size, Slot{kPublicKeyPrefixOffset, 2})};
        // The key is taken once; replies through other sources repeat it.
        m_phase = Phase::Idle;
        auto self = std::static_pointer_cast<InitPassword>(shared_from_this());
        boost::asio::post(m_strand, [weak = std::weak_ptr<InitPassword>(self), param] {
            if (auto s = weak.lock(); s && s->active()) {
                s->setPassword(param);
            }
        });
        return;
    }
    if ((kind == SetPasswordRefused || kind == SetPasswordDone) && m_phase == Phase::PasswordSent) {
        auto response = std::make_shared<ResponseBase>();
        response->errorCode = kind == SetPasswordDone ? NoError : InvalidRequest;
        VLOG_DEBUG(kPrefix, "Password Setting {}", responseErrorText(response->errorCode));
        m_request.reset();
        m_phase = Phase::Idle;
        finish(response);
    }
}

} // namespace Vantora::Core
