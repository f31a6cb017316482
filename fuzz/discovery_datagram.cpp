// A LAN discovery datagram: a device's reply to the broadcast, and the key reply the first
// password is encrypted with. An accepted entry holds a valid MAC address, an address only when
// it is a valid one, and ports that fit; the encrypted password never carries the password.
#include <cstddef>
#include <cstdint>
#include <string>

#include "VxapiBroadcastProtocol.h"

using namespace Vantora::Core::Broadcast;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto info = ParseDiscoveryReply(data, size)) {
        if ((!info->ipAddress.empty() && !IsValidIpv4(info->ipAddress)) || !IsValidMac(info->macAddress) || info->httpPort > 0xFFFF ||
            info->httpsPort > 0xFFFF || info->devicePort > 0xFFFF || info->nonce.size() > 20) {
            __builtin_trap();
        }
    }
    // The key reply: a PEM public key from a fixed offset to the end.
    static const std::string kPassword = "Init#Password-55";
    const std::string pem = ReadTrailingText(data, size, kPublicKeyPemOffset);
    ReadU16(data, size, Slot{kPublicKeyPrefixOffset, 2});
    if (!pem.empty()) {
        const std::string encrypted = EncryptPasswordBase64(pem, kPassword);
        if (encrypted.find(kPassword) != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
