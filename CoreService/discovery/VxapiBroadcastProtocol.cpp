#include "VxapiBroadcastProtocol.h"

#include "Logging.h"
#include "TextCodec.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <boost/asio/post.hpp>

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace Vantora::Core {

namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

namespace Broadcast {

void WriteU8(std::vector<std::uint8_t>& buffer, Slot slot, std::uint8_t value) {
    if (slot.offset < buffer.size()) {
        buffer[slot.offset] = value;
    }
}

void WriteU16(std::vector<std::uint8_t>& buffer, Slot slot, std::uint16_t value) {
    if (slot.offset + 2 <= buffer.size()) {
        buffer[slot.offset] = static_cast<std::uint8_t>(value & 0xff);
        buffer[slot.offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
}

bool WriteText(std::vector<std::uint8_t>& buffer, Slot slot, const std::string& text, bool mayFillSlot) {
    const std::size_t room = mayFillSlot ? slot.width : slot.width - 1;
    if (text.size() > room || slot.offset + slot.width > buffer.size()) {
        return false;
    }
    std::copy(text.begin(), text.end(), buffer.begin() + static_cast<std::ptrdiff_t>(slot.offset));
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(slot.offset + text.size()),
              buffer.begin() + static_cast<std::ptrdiff_t>(slot.offset + slot.width), 0);
    return true;
}

std::uint8_t ReadU8(const std::uint8_t* data, std::size_t size, Slot slot) {
    return slot.offset < size ? data[slot.offset] : 0;
}

std::uint16_t ReadU16(const std::uint8_t* data, std::size_t size, Slot slot) {
    if (slot.offset + 2 > size) {
        return 0;
    }
    return static_cast<std::uint16_t>(data[slot.offset] | (data[slot.offset + 1] << 8));
}

std::string ReadText(const std::uint8_t* data, std::size_t size, Slot slot) {
    if (slot.offset >= size) {
        return {};
    }
    const std::size_t end = std::min(size, slot.offset + slot.width);
    std::string text;
    for (std::size_t i = slot.offset; i < end && data[i] != 0; ++i) {
        text += static_cast<char>(data[i]);
    }
    return text;
}

std::string ReadTrailingText(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    return offset < size ? ReadText(data, size, Slot{offset, size - offset}) : std::string();
}

std::vector<std::uint8_t> MakeDiscoveryRequest() {
    std::vector<std::uint8_t> datagram(kDatagramSize, 0);
    WriteU8(datagram, kKind, DiscoveryRequest);
    WriteU16(datagram, kCapabilityFlags, kCapPasswordEncryption);
    return datagram;
}

std::vector<std::uint8_t> MakeRsaKeyRequest() {
    std::vector<std::uint8_t> datagram(kDatagramSize, 0);
    WriteU8(datagram, kKind, RsaKeyRequest);
    return datagram;
}

bool IsValidIpv4(const std::string& text) {
    // inet_pton takes exactly the dotted-quad form: no octal, no short forms.
    in_addr address{};
    return !text.empty() && text.size() <= 15 && ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool IsValidMac(const std::string& text) {
    if (text.size() != 17) {
        return false;
    }
    const char separator = text[2];
    if (separator != ':' && separator != '-') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 3 == 2) {
            if (text[i] != separator) {
                return false;
            }
        } else if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

bool IsPrintableText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f;
    });
}

} // namespace Broadcast

QList<QNetworkAddressEntry> GetDiscoverySources() {
    const auto start = std::chrono::steady_clock::now();
    VLOG_DEBUG(kPrefix, "Start GetDiscoverySources()");
    QList<QNetworkAddressEntry> sources;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        const auto type = nic.type();
        const auto flags = nic.flags();
        if (!nic.isValid() || (type != QNetworkInterface::Ethernet && type != QNetworkInterface::Wifi) ||
            !flags.testFlag(QNetworkInterface::CanBroadcast) || !flags.testFlag(QNetworkInterface::IsUp)) {
            continue;
        }
        VLOG_TRACE(kNoTag, "nic:: {}", nic.hardwareAddress().toStdString());
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                VLOG_TRACE(kNoTag, "--addr:: {}", entry.ip().toString().toStdString());
                sources.append(entry);
                break;
            }
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    VLOG_TRACE(kPrefix, "End GetDiscoverySources(), Elapsed={:.4} seconds", elapsed.count());
    return sources;
}

std::vector<std::string> DiscoverySourceAddresses(const BroadcastSettings& settings) {
    if (settings.sources) {
        return settings.sources();
    }
    std::vector<std::string> addresses;
    for (const auto& entry : GetDiscoverySources()) {
        addresses.push_back(entry.ip().toString().toStdString());
    }
    return addresses;
}

std::vector<std::shared_ptr<SendSocket>> BroadcastFromAllSources(
    boost::asio::io_context& io, const BroadcastSettings& settings,
    const std::function<std::vector<std::uint8_t>()>& makeDatagram, const char* sendLogText,
    const char* failLogText, const char* successLogText) {
    namespace ip = boost::asio::ip;
    std::vector<std::shared_ptr<SendSocket>> sockets;
    boost::system::error_code ec;
    const auto destinationAddress = ip::make_address_v4(settings.destinationAddress, ec);
    if (ec) {
        VLOG_WARN(kPrefix, "Can not make ipv4 address from {}. skip it.", settings.destinationAddress);
        return sockets;
    }
    const ip::udp::endpoint destination(destinationAddress, settings.destinationPort);
    for (const std::string& source : DiscoverySourceAddresses(settings)) {
        const auto address = ip::make_address_v4(source, ec);
        if (ec) {
            VLOG_WARN(kPrefix, "Can not make ipv4 address from {}. skip it.", source);
            continue;
        }
        auto sendSocket = std::make_shared<SendSocket>(io);
        sendSocket->sourceAddress = source;
        sendSocket->socket.open(ip::udp::v4(), ec);
        if (ec) {
            VLOG_WARN(kPrefix, "Can not open send socket. ip={}, what={}", source, ec.message());
            continue;
        }
        sendSocket->socket.bind(ip::udp::endpoint(address, 0), ec);
        if (ec) {
            VLOG_WARN(kPrefix, "Can not bind send socket, ip={}, what={}", source, ec.message());
            continue;
        }
        sendSocket->socket.set_option(boost::asio::socket_base::broadcast(true), ec);
        if (ec) {
            VLOG_WARN(kPrefix, "Set broadcast send socket, ip={}, what={}", source, ec.message());
            continue;
        }
        sendSocket->buffer = makeDatagram();
        if (sendSocket->buffer.empty()) {
            continue;  // nothing worth sending from this source
        }
        sockets.push_back(sendSocket);
        VLOG_DEBUG(kPrefix, fmt::runtime(sendLogText), source);
        std::weak_ptr<SendSocket> weak = sendSocket;
        const std::string failText = failLogText;
        const std::string successText = successLogText;
        sendSocket->socket.async_send_to(
            boost::asio::buffer(sendSocket->buffer), destination,
            [weak, source, failText, successText](const boost::system::error_code& error, std::size_t bytes) {
                if (error) {
                    VLOG_WARN(kPrefix, fmt::runtime(failText), source, error.message());
                } else {
                    VLOG_TRACE(kPrefix, fmt::runtime(successText), source, bytes);
                }
            });
    }
    return sockets;
}

std::shared_ptr<BroadcastReceiver> BroadcastReceiver::Shared(boost::asio::io_context& io, unsigned short port) {
    static std::mutex mutex;
    static std::map<std::pair<boost::asio::io_context*, unsigned short>, std::weak_ptr<BroadcastReceiver>> receivers;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = receivers[{&io, port}];
    auto receiver = slot.lock();
    if (!receiver) {
        receiver = std::make_shared<BroadcastReceiver>(io, port);
        slot = receiver;
    }
    return receiver;
}

BroadcastReceiver::BroadcastReceiver(boost::asio::io_context& io, unsigned short port)
    : m_io(io), m_strand(boost::asio::make_strand(io)), m_port(port), m_buffer(Broadcast::kReceiveBufferSize, 0) {}

BroadcastReceiver::~BroadcastReceiver() {
    std::lock_guard<std::mutex> lock(m_mutex);
    close();
}

std::uint64_t BroadcastReceiver::Subscribe(DatagramHandler onDatagram, ErrorHandler onError) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_socket) {
        open();
        if (!m_socket) {
            return 0;
        }
        receive();
    }
    const std::uint64_t id = m_nextId++;
    m_subscribers[id] = Subscriber{std::move(onDatagram), std::move(onError)};
    return id;
}

void BroadcastReceiver::Unsubscribe(std::uint64_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_subscribers.erase(id);
    if (m_subscribers.empty()) {
        close();
    }
}

void BroadcastReceiver::open() {
    namespace ip = boost::asio::ip;
    auto socket = std::make_unique<ip::udp::socket>(m_strand);
    boost::system::error_code ec;
    socket->open(ip::udp::v4(), ec);
    if (!ec) {
        socket->set_option(boost::asio::socket_base::reuse_address(true), ec);
    }
    if (!ec) {
        socket->set_option(boost::asio::socket_base::receive_buffer_size(Broadcast::kSocketReceiveBufferBytes), ec);
    }
    if (!ec) {
        socket->bind(ip::udp::endpoint(ip::address_v4::any(), m_port), ec);
    }
    if (ec) {
        VLOG_ERROR(kPrefix, "Can not open the broadcast receiver on port {}, what={}", m_port, ec.message());
        return;
    }
    m_socket = std::move(socket);
    ++m_generation;
}

void BroadcastReceiver::close() {
    if (m_socket) {
        boost::system::error_code ignored;
        m_socket->close(ignored);
        m_socket.reset();
    }
}

// Called with m_mutex held.
void BroadcastReceiver::receive() {
    if (!m_socket) {
        return;
    }
    std::weak_ptr<BroadcastReceiver> weak = weak_from_this();
    // The socket object may be replaced by close()/open() while a receive is pending; the
    // completion checks that it still belongs to the socket it was started on.
    const std::uint64_t generation = m_generation;
    m_socket->async_receive_from(
        boost::asio::buffer(m_buffer), m_sender,
        [weak, generation](const boost::system::error_code& ec, std::size_t size) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            std::vector<Subscriber> subscribers;
            std::shared_ptr<const std::vector<std::uint8_t>> datagram;
            {
                std::lock_guard<std::mutex> lock(self->m_mutex);
                if (!self->m_socket || self->m_generation != generation) {
                    return;  // closed (or reopened) meanwhile
                }
                for (const auto& [id, subscriber] : self->m_subscribers) {
                    subscribers.push_back(subscriber);
                }
                if (ec) {
                    self->close();
                } else {
                    datagram = std::make_shared<const std::vector<std::uint8_t>>(
                        self->m_buffer.begin(), self->m_buffer.begin() + static_cast<std::ptrdiff_t>(size));
                    self->receive();
                }
            }
            for (const auto& subscriber : subscribers) {
                if (ec) {
                    if (subscriber.onError) {
                        subscriber.onError(ec);
                    }
                } else if (subscriber.onDatagram) {
                    subscriber.onDatagram(datagram);
                }
            }
        });
}

} // namespace Vantora::Core

#include "DigestAuth.h"

#include <openssl/bio.h>
#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Vantora::Core::Broadcast {

std::optional<DiscoveryDeviceInfo> ParseDiscoveryReply(const std::uint8_t* data, std::size_t size,
                                                       const std::string& modelPrefix) {
    if (size != kDatagramSize || ReadU8(data, size, kKind) != DiscoveryReply) {
        return std::nullopt;
    }
    const std::string modelName = ReadText(data, size, kModelName);
    if (!(ReadU8(data, size, kMarkerFlags) & kMarkerAccepted) &&
        (modelPrefix.empty() || !Library::StartsWith(modelName, modelPrefix))) {
        return std::nullopt;
    }
    const std::uint8_t deviceKind = ReadU8(data, size, kDeviceKind);
    if (deviceKind == 2 || deviceKind == 4 || deviceKind == 5) {
        return std::nullopt;
    }
    const std::uint8_t networkMode = ReadU8(data, size, kNetworkMode);
    if (networkMode > 2) {
        VLOG_WARN(kPrefix, "DeviceDiscovery::asyncRecvFrom - Unknown NetworkMode");
        return std::nullopt;
    }
    // Capability flags: readers look at the low byte only.
    const std::uint8_t caps = ReadU8(data, size, kCapabilityFlags);
    DiscoveryDeviceInfo info;
    info.deviceType = deviceKind == 3 ? 2 : 1;
    info.networkMode = networkMode;
    info.manufacturer = "Marqen Stavlor";
    const std::string longModel = ReadText(data, size, kLongModelName);
    info.model = (caps & kCapLongModelName) && !longModel.empty() ? longModel : modelName;
    info.ipAddress = ReadText(data, size, kIpAddress);
    info.subnetMask = ReadText(data, size, kSubnetMask);
    info.gateway = ReadText(data, size, kGateway);
    info.macAddress = ReadText(data, size, kMacAddress);
    info.devicePort = ReadU16(data, size, kDevicePort);
    info.httpPort = ReadU16(data, size, kHttpPort);
    info.httpsPort = ReadU16(data, size, kHttpsPort);
    info.isHttps = ReadU8(data, size, kHttpsEnabled) != 0;
    info.fixedFlag1 = true;
    info.fixedFlag2 = true;
    info.replyFlag = ReadU8(data, size, kReplyFlag) != 0;
    info.fixedFlag3 = true;
    info.supportPasswordEncryption = (caps & kCapPasswordEncryption) != 0;
    info.passwordReset = info.supportPasswordEncryption && ReadU8(data, size, kPasswordResetFlag) == 1;
    info.nonce = info.supportPasswordEncryption ? ReadText(data, size, kAuthText) : std::string();

    // These texts become the address the client connects to and what the operator sees.
    const bool valid = (info.ipAddress.empty() || IsValidIpv4(info.ipAddress)) &&
                       (info.subnetMask.empty() || IsValidIpv4(info.subnetMask)) &&
                       (info.gateway.empty() || IsValidIpv4(info.gateway)) && IsValidMac(info.macAddress) &&
                       IsPrintableText(info.model) && IsPrintableText(info.nonce);
    if (!valid) {
        VLOG_WARN(kPrefix, "Discovery reply with malformed address, MAC or model ignored");
        return std::nullopt;
    }
    return info;
}

std::optional<std::vector<std::uint8_t>> MakeIpSettingRequest(const IpSettingDeviceRequest& request) {
    std::vector<std::uint8_t> datagram(kDatagramSize, 0);
    WriteU8(datagram, kKind, IpSettingRequest);
    bool fits = WriteText(datagram, kMacAddress, request.macAddress) &&
                WriteText(datagram, kIpAddress, request.ipAddress) &&
                WriteText(datagram, kSubnetMask, request.subnetMask) && WriteText(datagram, kGateway, request.gateway);
    if (request.supportPasswordEncryption) {
        const std::string digest =
            Library::sha256Hex(request.loginID + ":" + request.password + ":" + request.nonce).substr(0, kAuthText.width);
        fits = fits && WriteText(datagram, kAuthText, digest, true);
        WriteU16(datagram, kCapabilityFlags, kCapPasswordEncryption);
    } else {
        // Only for a device that knows no other form; a password that does not fit whole
        // is refused rather than cut.
        fits = fits && WriteText(datagram, kAuthText, request.password);
    }
    if (!fits) {
        return std::nullopt;
    }
    const auto httpPort = static_cast<std::uint16_t>(request.httpPort & 0xffff);
    WriteU16(datagram, kAltHttpPort, httpPort);
    WriteU16(datagram, kHttpPort, httpPort);
    WriteU16(datagram, kDevicePort, static_cast<std::uint16_t>(request.devicePort & 0xffff));
    if (request.networkMode >= 0 && request.networkMode <= 2) {
        WriteU8(datagram, kNetworkMode, static_cast<std::uint8_t>(request.networkMode));
    }
    return datagram;
}

std::optional<std::vector<std::uint8_t>> MakeSetPasswordRequest(const std::string& macAddress,
                                                                const std::string& base64Ciphertext) {
    std::vector<std::uint8_t> datagram(kSetPasswordSize, 0);
    WriteU8(datagram, kKind, SetPasswordRequest);
    if (base64Ciphertext.empty() || !WriteText(datagram, kMacAddress, macAddress) ||
        !WriteText(datagram, kEncryptedPassword, base64Ciphertext)) {
        return std::nullopt;
    }
    WriteU16(datagram, Slot{kEncryptedLengthOffset, 2}, static_cast<std::uint16_t>(base64Ciphertext.size()));
    return datagram;
}

std::string EncryptPasswordBase64(const std::string& publicKeyPem, const std::string& password) {
    // Devices send the PKCS#1 form; OpenSSL's decoder would take SubjectPublicKeyInfo too.
    if (publicKeyPem.find("-----BEGIN RSA PUBLIC KEY-----") == std::string::npos) {
        VLOG_ERROR(kPrefix, "RSA is null...");
        return {};
    }
    BIO* bio = BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size()));
    if (bio == nullptr) {
        VLOG_ERROR(kPrefix, "BIO is null...");
        return {};
    }
    EVP_PKEY* key = nullptr;
    // "type-specific" is the PKCS#1 RSAPublicKey form; SubjectPublicKeyInfo is not taken.
    OSSL_DECODER_CTX* decoder =
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", "type-specific", "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
    const bool decoded = decoder != nullptr && OSSL_DECODER_from_bio(decoder, bio) == 1 && key != nullptr;
    OSSL_DECODER_CTX_free(decoder);
    BIO_free(bio);
    if (!decoded) {
        EVP_PKEY_free(key);
        VLOG_ERROR(kPrefix, "RSA is null...");
        return {};
    }
    std::string result;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    std::size_t outLength = 0;
    std::vector<unsigned char> cipher;
    bool ok = ctx != nullptr && EVP_PKEY_encrypt_init(ctx) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0 &&
              EVP_PKEY_encrypt(ctx, nullptr, &outLength,
                               reinterpret_cast<const unsigned char*>(password.data()), password.size()) > 0;
    if (ok) {
        cipher.resize(outLength);
        ok = EVP_PKEY_encrypt(ctx, cipher.data(), &outLength, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size()) > 0;
    }
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok) {
        VLOG_ERROR(kPrefix, "Failed to encrypt a password.");
        return {};
    }
    cipher.resize(outLength);
    return Library::Base64Encode(std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
}

} // namespace Vantora::Core::Broadcast
