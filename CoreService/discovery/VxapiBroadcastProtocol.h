#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/strand.hpp>

#include <QList>
#include <QNetworkAddressEntry>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Core {

// The maker's UDP broadcast protocol: fixed 334-byte datagrams (562 for the password),
// requests broadcast to port 7701, replies received on port 7711.
namespace Broadcast {

inline constexpr std::size_t kDatagramSize = 334;
inline constexpr std::size_t kSetPasswordSize = 562;
inline constexpr std::size_t kReceiveBufferSize = 4096;
inline constexpr int kSocketReceiveBufferBytes = 102400;
inline constexpr unsigned short kRequestPort = 7701;
inline constexpr unsigned short kReplyPort = 7711;

enum Kind : std::uint8_t {
    DiscoveryRequest = 6,
    IpSettingRequest = 7,
    RsaKeyRequest = 8,
    SetPasswordRequest = 9,
    DiscoveryReply = 12,
    RsaKeyReply = 13,
    IpSettingDone = 22,
    IpSettingDoneAlt = 23,
    SetPasswordRefused = 24,
    SetPasswordDone = 25,
    IpSettingAuthFailed = 33,
    IpSettingInvalid = 77,
};

// Slot offsets and widths of the 334-byte layout.
struct Slot {
    std::size_t offset;
    std::size_t width;
};
inline constexpr Slot kKind{0, 1};
inline constexpr Slot kMacAddress{19, 18};
inline constexpr Slot kIpAddress{37, 16};
inline constexpr Slot kSubnetMask{53, 16};
inline constexpr Slot kGateway{69, 16};
inline constexpr Slot kAuthText{85, 20};
inline constexpr Slot kReplyFlag{105, 1};
inline constexpr Slot kAltHttpPort{106, 2};
inline constexpr Slot kModelName{109, 11};
inline constexpr Slot kHttpPort{120, 2};
inline constexpr Slot kDevicePort{122, 2};
inline constexpr Slot kNetworkMode{132, 1};
inline constexpr Slot kLongModelName{293, 32};
inline constexpr Slot kDeviceKind{325, 1};
inline constexpr Slot kCapabilityFlags{326, 2};
inline constexpr Slot kHttpsEnabled{328, 1};
inline constexpr Slot kHttpsPort{330, 2};
inline constexpr Slot kMarkerFlags{332, 1};
inline constexpr Slot kPasswordResetFlag{333, 1};
// Kind 13 (key reply) and kind 9 (set password).
inline constexpr std::size_t kPublicKeyPrefixOffset = 96;
inline constexpr std::size_t kPublicKeyPemOffset = 98;
inline constexpr std::size_t kEncryptedLengthOffset = 48;
inline constexpr Slot kEncryptedPassword{50, 512};

inline constexpr std::uint8_t kCapLongModelName = 4;
inline constexpr std::uint8_t kCapPasswordEncryption = 8;
inline constexpr std::uint8_t kMarkerAccepted = 8;

// Writers never pass a slot's end; all text slots but authText keep room for the NUL.
void WriteU8(std::vector<std::uint8_t>& buffer, Slot slot, std::uint8_t value);
void WriteU16(std::vector<std::uint8_t>& buffer, Slot slot, std::uint16_t value);
// Returns false (writing nothing) when the text does not fit the slot.
bool WriteText(std::vector<std::uint8_t>& buffer, Slot slot, const std::string& text, bool mayFillSlot = false);

// Readers never read past the datagram or the slot.
std::uint8_t ReadU8(const std::uint8_t* data, std::size_t size, Slot slot);
std::uint16_t ReadU16(const std::uint8_t* data, std::size_t size, Slot slot);
std::string ReadText(const std::uint8_t* data, std::size_t size, Slot slot);
// Text from `offset` up to its NUL or the end of the datagram.
std::string ReadTrailingText(const std::uint8_t* data, std::size_t size, std::size_t offset);

std::vector<std::uint8_t> MakeDiscoveryRequest();
std::vector<std::uint8_t> MakeRsaKeyRequest();

// A reply's texts become addresses the client connects to: only well-formed ones pass.
bool IsValidIpv4(const std::string& text);
bool IsValidMac(const std::string& text);
bool IsPrintableText(const std::string& text);

} // namespace Broadcast

// The local IPv4 addresses broadcasts leave from: the first IPv4 address of every
// Ethernet or Wi-Fi interface that is up and can broadcast.
QList<QNetworkAddressEntry> GetDiscoverySources();

// Where the three operations send and listen. The defaults are the protocol's; tests on
// loopback point them at 127.0.0.1 and free ports instead of broadcasting.
struct BroadcastSettings {
    std::string destinationAddress = "255.255.255.255";
    unsigned short destinationPort = Broadcast::kRequestPort;
    unsigned short receivePort = Broadcast::kReplyPort;
    // Source address texts; empty means GetDiscoverySources().
    std::function<std::vector<std::string>()> sources;
    // IP setting and the first password answer "No response" when no verdict came.
    std::chrono::milliseconds replyTimeout{10000};
};

std::vector<std::string> DiscoverySourceAddresses(const BroadcastSettings& settings);

// A UDP socket with its own datagram buffer, kept until the operation ends so that the
// buffer outlives the asynchronous send.
struct SendSocket {
    explicit SendSocket(boost::asio::io_context& io) : socket(io) {}
    boost::asio::ip::udp::socket socket;
    std::vector<std::uint8_t> buffer;
    std::string sourceAddress;
};

// Opens one send socket per source, logs and skips failures, and sends `datagram` once
// from each to the settings' destination. `makeDatagram` is called per source so that a
// fresh ciphertext can go out from every address.
std::vector<std::shared_ptr<SendSocket>> BroadcastFromAllSources(
    boost::asio::io_context& io, const BroadcastSettings& settings,
    const std::function<std::vector<std::uint8_t>()>& makeDatagram, const char* sendLogText,
    const char* failLogText, const char* successLogText);

// One receiver on the reply port shared by discovery, IP setting and the first password:
// Linux hands a unicast reply to only one of several sockets bound to the same port, so
// separate receivers would steal each other's replies. Each datagram is copied to every
// subscriber, which handles it on its own strand.
class BroadcastReceiver : public std::enable_shared_from_this<BroadcastReceiver> {
public:
    using DatagramHandler = std::function<void(const std::shared_ptr<const std::vector<std::uint8_t>>&)>;
    using ErrorHandler = std::function<void(const boost::system::error_code&)>;

    // The one receiver for this io_context and port, made on first use.
    static std::shared_ptr<BroadcastReceiver> Shared(boost::asio::io_context& io, unsigned short port);

    BroadcastReceiver(boost::asio::io_context& io, unsigned short port);
    ~BroadcastReceiver();

    // Opens the socket when it is the first subscriber. Returns the subscription id, or 0
    // when the socket could not be opened.
    std::uint64_t Subscribe(DatagramHandler onDatagram, ErrorHandler onError);
    void Unsubscribe(std::uint64_t id);
    unsigned short port() const { return m_port; }

private:
    void open();
    void close();
    void receive();

    struct Subscriber {
        DatagramHandler onDatagram;
        ErrorHandler onError;
    };

    boost::asio::io_context& m_io;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    unsigned short m_port;
    std::mutex m_mutex;
    std::unique_ptr<boost::asio::ip::udp::socket> m_socket;
    boost::asio::ip::udp::endpoint m_sender;
    std::vector<std::uint8_t> m_buffer;
    std::map<std::uint64_t, Subscriber> m_subscribers;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_generation = 0;
};

} // namespace Vantora::Core

#include "ServiceRequests.h"

#include <optional>

namespace Vantora::Core::Broadcast {

// The 7-character model-name prefix that makes a reply without the marker bit acceptable.
inline constexpr const char* kDefaultModelPrefix = "MQS-NVR";

// Decodes a kind-12 reply into a discovery entry; nullopt for a datagram discovery does
// not take (wrong size or kind, no marker and no model prefix, a kind discovery does not
// accept, an unknown network mode, or texts that are no valid address, MAC or model).
std::optional<DiscoveryDeviceInfo> ParseDiscoveryReply(const std::uint8_t* data, std::size_t size,
                                                       const std::string& modelPrefix = kDefaultModelPrefix);

// The IP-setting request; nullopt when a text does not fit its slot.
std::optional<std::vector<std::uint8_t>> MakeIpSettingRequest(const IpSettingDeviceRequest& request);

// The 562-byte set-password request; nullopt when the texts do not fit.
std::optional<std::vector<std::uint8_t>> MakeSetPasswordRequest(const std::string& macAddress,
                                                                const std::string& base64Ciphertext);

// RSA PKCS#1 v1.5 encryption of `password` with a PEM PKCS#1 public key, as Base64 text;
// empty on any failure (logged).
std::string EncryptPasswordBase64(const std::string& publicKeyPem, const std::string& password);

} // namespace Vantora::Core::Broadcast
