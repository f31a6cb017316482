#include "VxapiBroadcastProtocol.h"

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "DigestAuth.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora::Core;
using namespace Vantora::Core::Broadcast;

std::vector<std::uint8_t> validReply() {
    std::vector<std::uint8_t> b(kDatagramSize, 0);
    b[0] = DiscoveryReply;
    WriteText(b, kMacAddress, "00:11:22:33:44:55");
    WriteText(b, kIpAddress, "10.1.2.3");
    WriteText(b, kSubnetMask, "255.255.255.0");
    WriteText(b, kGateway, "10.1.2.1");
    WriteText(b, kModelName, "XNR-6400");
    WriteU16(b, kHttpPort, 8080);
    WriteU16(b, kDevicePort, 4520);
    WriteU16(b, kHttpsPort, 443);
    b[kDeviceKind.offset] = 3;
    b[kMarkerFlags.offset] = kMarkerAccepted;
    return b;
}

TEST(BroadcastDatagram, RequestsHaveTheirExactBytes) {
    const auto discovery = MakeDiscoveryRequest();
    ASSERT_EQ(discovery.size(), 334u);
    std::vector<std::uint8_t> expected(334, 0);
    expected[0] = 0x06;
    expected[326] = 0x08;
    EXPECT_EQ(discovery, expected);

    const auto key = MakeRsaKeyRequest();
    std::vector<std::uint8_t> expectedKey(334, 0);
    expectedKey[0] = 0x08;
    EXPECT_EQ(key, expectedKey);

    IpSettingDeviceRequest request;
    request.macAddress = "00:11:22:33:44:55";
    request.ipAddress = "10.0.0.9";
    request.subnetMask = "255.0.0.0";
    request.gateway = "10.0.0.1";
    request.httpPort = 70000;
    request.devicePort = 4520;
    request.networkMode = 3;
    request.loginID = "admin";
    request.password = "pw";
    request.nonce = "abc";
    request.supportPasswordEncryption = true;
    auto ip = MakeIpSettingRequest(request);
    ASSERT_TRUE(ip);
    const auto& d = *ip;
    EXPECT_EQ(d[0], 7);
    EXPECT_EQ(ReadText(d.data(), d.size(), kMacAddress), "00:11:22:33:44:55");
    EXPECT_EQ(ReadText(d.data(), d.size(), kAuthText),
              Vantora::Library::sha256Hex("admin:pw:abc").substr(0, 20));
    EXPECT_EQ(d[105], 0);
    EXPECT_EQ(ReadU16(d.data(), d.size(), kHttpPort), 4464);  // low 16 bits of 70000
    EXPECT_EQ(ReadU16(d.data(), d.size(), kAltHttpPort), 4464);
    EXPECT_EQ(d[132], 0);  // network mode 3 is not written
    EXPECT_EQ(d[326], 8);

    request.supportPasswordEncryption = false;
    request.networkMode = 1;
    ip = MakeIpSettingRequest(request);
    ASSERT_TRUE(ip);
    EXPECT_EQ(ReadText(ip->data(), ip->size(), kAuthText), "pw");
    EXPECT_EQ((*ip)[87], 0);
    EXPECT_EQ((*ip)[326], 0);
    EXPECT_EQ((*ip)[132], 1);

    // A clear password that cannot travel whole is refused, never cut.
    request.password = std::string(20, 'x');
    EXPECT_FALSE(MakeIpSettingRequest(request));
}

TEST(BroadcastDatagram, PortsAndTextsKeepToTheirSlots) {
    auto b = validReply();
    EXPECT_EQ(b[120], 0x90);
    EXPECT_EQ(b[121], 0x1F);
    // A 20-character nonce fills authText; the reader stops before replyFlag.
    ASSERT_TRUE(WriteText(b, kAuthText, std::string(20, 'n'), true));
    b[105] = 'Z';
    EXPECT_EQ(ReadText(b.data(), b.size(), kAuthText), std::string(20, 'n'));
    // An 11-character model without NUL stops before httpPort.
    std::copy_n("ABCDEFGHIJK", 11, b.begin() + 109);
    EXPECT_EQ(ReadText(b.data(), b.size(), kModelName), "ABCDEFGHIJK");
    EXPECT_FALSE(WriteText(b, kModelName, "ABCDEFGHIJK"));
    // Reads past the end of a short datagram give nothing.
    EXPECT_EQ(ReadText(b.data(), 40, kIpAddress), "10.");
    EXPECT_EQ(ReadU16(b.data(), 121, kHttpPort), 0);
}

TEST(BroadcastDatagram, DiscoveryRepliesAreTakenOrIgnoredByTheirSlots) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> change;
        bool taken;
        int deviceType;
    } const cases[] = {
        {"recorder", [](auto&) {}, true, 2},
        {"kind 0 is a camera", [](auto& b) { b[325] = 0; }, true, 1},
        {"kind 7 is a camera", [](auto& b) { b[325] = 7; }, true, 1},
        {"kind 4 ignored", [](auto& b) { b[325] = 4; }, false, 0},
        {"network mode 3 ignored", [](auto& b) { b[132] = 3; }, false, 0},
        {"wrong datagram kind", [](auto& b) { b[0] = 13; }, false, 0},
        {"no marker, no prefix", [](auto& b) { b[332] = 0; }, false, 0},
        {"no marker, prefix", [](auto& b) { b[332] = 0; WriteText(b, kModelName, "MQS-NVR8"); }, true, 2},
        {"no marker, short model", [](auto& b) { b[332] = 0; WriteText(b, kModelName, "MQS-NV"); }, false, 0},
        {"malformed address", [](auto& b) { WriteText(b, kIpAddress, "10.1.2.3;x"); }, false, 0},
        {"octal address", [](auto& b) { WriteText(b, kIpAddress, "010.1.2.3"); }, false, 0},
        {"malformed MAC", [](auto& b) { WriteText(b, kMacAddress, "00:11:22:33:44"); }, false, 0},
        {"control character in model", [](auto& b) { WriteText(b, kModelName, "XNR\n64"); }, false, 0},
    };
    for (const auto& c : cases) {
        auto b = validReply();
        c.change(b);
        const auto info = ParseDiscoveryReply(b.data(), b.size());
        EXPECT_EQ(info.has_value(), c.taken) << c.name;
        if (info && c.taken) {
            EXPECT_EQ(info->deviceType, c.deviceType) << c.name;
        }
    }
    auto longer = validReply();
    longer.push_back(0);
    EXPECT_FALSE(ParseDiscoveryReply(longer.data(), longer.size()));
    longer.resize(333);
    EXPECT_FALSE(ParseDiscoveryReply(longer.data(), longer.size()));
}

TEST(BroadcastDatagram, DiscoveryEntryFieldsComeFromTheirOffsets) {
    auto b = validReply();
    WriteText(b, kLongModelName, "XNR-6400 Long Model");
    b[kCapabilityFlags.offset] = kCapLongModelName | kCapPasswordEncryption;
    b[kCapabilityFlags.offset + 1] = 0x01;  // high byte is not looked at
    WriteText(b, kAuthText, "nonce123");
    b[kPasswordResetFlag.offset] = 1;
    b[kHttpsEnabled.offset] = 1;
    b[kReplyFlag.offset] = 5;
    auto info = ParseDiscoveryReply(b.data(), b.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "XNR-6400 Long Model");
    EXPECT_EQ(info->manufacturer, "Marqen Stavlor");
    EXPECT_EQ(info->ipAddress, "10.1.2.3");
    EXPECT_EQ(info->subnetMask, "255.255.255.0");
    EXPECT_EQ(info->gateway, "10.1.2.1");
    EXPECT_EQ(info->macAddress, "00:11:22:33:44:55");
    EXPECT_EQ(info->httpPort, 8080u);
    EXPECT_EQ(info->devicePort, 4520u);
    EXPECT_EQ(info->httpsPort, 443u);
    EXPECT_TRUE(info->isHttps && info->replyFlag && info->passwordReset && info->supportPasswordEncryption);
    EXPECT_TRUE(info->fixedFlag1 && info->fixedFlag2 && info->fixedFlag3);
    EXPECT_EQ(info->nonce, "nonce123");

    // Without the encryption bit the reset flag and the nonce are not read.
    b[kCapabilityFlags.offset] = kCapLongModelName;
    WriteText(b, kLongModelName, "");
    info = ParseDiscoveryReply(b.data(), b.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "XNR-6400");
    EXPECT_FALSE(info->passwordReset || info->supportPasswordEncryption);
    EXPECT_TRUE(info->nonce.empty());
}

std::string makeKeyPem(const char* structure) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    OSSL_ENCODER_CTX* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", structure, nullptr);
    unsigned char* data = nullptr;
    std::size_t length = 0;
    OSSL_ENCODER_to_data(encoder, &data, &length);
    std::string pem(reinterpret_cast<char*>(data), length);
    OPENSSL_free(data);
    OSSL_ENCODER_CTX_free(encoder);
    EVP_PKEY_free(key);
    return pem;
}

TEST(BroadcastDatagram, PasswordIsSentOnlyAsRsaCiphertext) {
    const std::string pkcs1 = makeKeyPem("type-specific");
    const std::string ciphertext = EncryptPasswordBase64(pkcs1, "Secret#1");
    EXPECT_EQ(ciphertext.size(), 344u);  // 256 bytes of a 2048-bit key
    EXPECT_NE(EncryptPasswordBase64(pkcs1, "Secret#1"), ciphertext);  // random padding

    auto datagram = MakeSetPasswordRequest("00:11:22:33:44:55", ciphertext);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(datagram->size(), 562u);
    EXPECT_EQ((*datagram)[0], 9);
    EXPECT_EQ(ReadU16(datagram->data(), datagram->size(), Slot{48, 2}), 344);
    EXPECT_EQ(ReadText(datagram->data(), datagram->size(), kEncryptedPassword), ciphertext);

    EXPECT_TRUE(EncryptPasswordBase64(makeKeyPem("SubjectPublicKeyInfo"), "pw").empty());
    EXPECT_TRUE(EncryptPasswordBase64("not a key", "pw").empty());
    EXPECT_TRUE(EncryptPasswordBase64(pkcs1, std::string(246, 'p')).empty());  // over 256 - 11 bytes
    EXPECT_FALSE(MakeSetPasswordRequest("00:11:22:33:44:55", ""));
}

} // namespace
