/*
 * Simulates a set of network devices on one UDP socket: it answers discovery and key requests on
 * behalf of every device, and changes the settings or password of the one whose MAC a request
 * names. Start must succeed before Run, since it makes the RSA key, the public PEM and the bound
 * socket that the replies depend on. Run then blocks, logs each datagram and passes it to handle,
 * which picks the action from the first byte and the exact size. Accepted changes are written to
 * m_devices, so later replies show them.
 */
#include "DeviceResponder.h"

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace RecorderSim {
namespace {

constexpr std::size_t kSize = 334;

// Longer text is cut at the width, and shorter text leaves the bytes after it as they were, which
// is why the buffers start zeroed. The caller must keep the field inside b.
void putText(std::vector<std::uint8_t>& b, std::size_t offset, std::size_t width, const std::string& text) {
    for (std::size_t i = 0; i < text.size() && i < width; ++i) {
        b[offset + i] = static_cast<std::uint8_t>(text[i]);
    }
}

// Low byte first: port 8000 is 0x1f40 and is stored as 40 1f.
void putU16(std::vector<std::uint8_t>& b, std::size_t offset, int value) {
    b[offset] = static_cast<std::uint8_t>(value & 0xff);
    b[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
}

// Ends at the first zero byte, the field width or the end of the datagram, so a field that fills
// its width needs no terminator.
std::string getText(const std::vector<std::uint8_t>& b, std::size_t offset, std::size_t width) {
    std::string text;
    for (std::size_t i = offset; i < offset + width && i < b.size() && b[i] != 0; ++i) {
        text += static_cast<char>(b[i]);
    }
    return text;
}

int getU16(const std::vector<std::uint8_t>& b, std::size_t offset) {
    return offset + 1 < b.size() ? b[offset] | (b[offset + 1] << 8) : 0;
}

std::string sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    char two[3];
    for (unsigned char c : digest) {
        std::snprintf(two, sizeof(two), "%02x", c);
        hex += two;
    }
    return hex;
}

std::vector<unsigned char> base64Decode(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        return {};
    }
    // EVP_DecodeBlock yields 3 bytes for every 4 characters and counts padding as zero bytes, so
    // these are taken off: "TWE=" gives 3 and is cut to 2. Text that is empty or fails to decode
    // gives an empty vector, which handle answers as a refusal.
    std::size_t size = static_cast<std::size_t>(n);
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

} // namespace

DeviceResponder::DeviceResponder(std::vector<SimulatedDevice> devices, int listenPort, int replyPort,
                                 std::string wireLog)
    : m_devices(std::move(devices)), m_listenPort(listenPort), m_replyPort(replyPort), m_wireLog(std::move(wireLog)) {}

DeviceResponder::~DeviceResponder() {
    if (m_fd >= 0) ::close(m_fd);
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
}

bool DeviceResponder::Start(std::string& error) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    if (!key) {
        error = "RSA key generation failed";
        return false;
    }
    // Stored at once, so the destructor frees the key even when a later step of Start fails.
    m_key = key;
    BIO* bio = BIO_new(BIO_s_mem());
    // PKCS#1 RSAPublicKey ("type-specific"), the form devices send.
    OSSL_ENCODER_CTX* encoder =
        OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
    if (!encoder || OSSL_ENCODER_to_bio(encoder, bio) != 1) {
        OSSL_ENCODER_CTX_free(encoder);
        BIO_free(bio);
        error = "public key encoding failed";
        return false;
    }
    OSSL_ENCODER_CTX_free(encoder);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    // Copied before BIO_free, because data points into memory that the BIO owns.
    m_publicPem.assign(data, static_cast<std::size_t>(len));
    BIO_free(bio);

    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    ::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(static_cast<uint16_t>(m_listenPort));
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        error = std::string("bind: ") + std::strerror(errno);
        return false;
    }
    // With port 0 the system picks a free port, so the bound address is read back to learn the
    // real one.
    socklen_t length = sizeof(addr);
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        error = std::string("getsockname: ") + std::strerror(errno);
        return false;
    }
    m_listenPort = ntohs(addr.sin_port);
    return true;
}

void DeviceResponder::Run() {
    std::vector<std::uint8_t> buffer(8192);
    for (;;) {
        sockaddr_in from{};
        socklen_t fromLen = sizeof(from);
        const ssize_t n = ::recvfrom(m_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) {
            // An interrupted call is retried; any other receive error ends the loop and returns to
            // the caller.
            if (errno == EINTR) continue;
            return;
        }
        char ip[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, ip, sizeof(ip));
        std::vector<std::uint8_t> datagram(buffer.begin(), buffer.begin() + n);
        {
            // The file is closed at the end of this block, before handle replies, so a sender that
            // has its answer can already find its datagram in the log. Each datagram takes one
            // line of hex, and an empty one leaves a blank line.
            std::ofstream log(m_wireLog, std::ios::app);
            for (auto b : datagram) {
                char two[3];
                std::snprintf(two, sizeof(two), "%02x", b);
                log << two;
            }
            log << '\n';
        }
        handle(datagram, ip);
    }
}

// Answers go to the sender's address but to the fixed m_replyPort, not to the port the request
// came from.
void DeviceResponder::reply(const std::vector<std::uint8_t>& datagram, const std::string& senderIp) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    ::inet_pton(AF_INET, senderIp.c_str(), &to.sin_addr);
    to.sin_port = htons(static_cast<uint16_t>(m_replyPort));
    ::sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
}

std::vector<std::uint8_t> DeviceResponder::discoveryReply(const SimulatedDevice& d) const {
    // The zeros end the text fields: the MAC fills at most bytes 19 to 35, which leaves 36 as a
    // terminator before the address at 37.
    std::vector<std::uint8_t> b(kSize, 0);
    b[0] = 12;
    putText(b, 19, 17, d.mac);
    putText(b, 37, 15, d.ip);
    putText(b, 53, 15, d.mask);
    putText(b, 69, 15, d.gateway);
    // The bits tell which optional fields are filled: 8 for the nonce and 4 for the long model, so
    // a device with both sends 12 at offset 326.
    int caps = 0;
    if (d.encryption) {
        putText(b, 85, 20, d.nonce);
        caps |= 8;
    }
    putText(b, 109, 11, d.model);
    putU16(b, 120, d.httpPort);
    putU16(b, 122, d.devicePort);
    b[132] = static_cast<std::uint8_t>(d.networkMode);
    if (!d.longModel.empty()) {
        putText(b, 293, 31, d.longModel);
        caps |= 4;
    }
    b[325] = static_cast<std::uint8_t>(d.deviceKind);
    putU16(b, 326, caps);
    b[328] = d.https ? 1 : 0;
    putU16(b, 330, d.httpsPort);
    b[332] = d.marker ? 8 : 0;
    b[333] = d.passwordReset ? 1 : 0;
    return b;
}

std::vector<std::uint8_t> DeviceResponder::settingsReply(std::uint8_t kind, const SimulatedDevice& d) const {
    std::vector<std::uint8_t> b(kSize, 0);
    b[0] = kind;
    putText(b, 19, 17, d.mac);
    // Other kinds, such as the refusal 33, carry only the kind and the MAC.
    if (kind == 22 || kind == 23) {
        putText(b, 37, 15, d.ip);
        putText(b, 53, 15, d.mask);
        putText(b, 69, 15, d.gateway);
        if (d.encryption) {
            putText(b, 85, 20, d.nonce);
            putU16(b, 326, 8);
        }
        putU16(b, 120, d.httpPort);
        putU16(b, 122, d.devicePort);
        b[132] = static_cast<std::uint8_t>(d.networkMode);
    }
    return b;
}

void DeviceResponder::handle(const std::vector<std::uint8_t>& datagram, const std::string& senderIp) {
    if (datagram.empty()) return;
    const std::uint8_t kind = datagram[0];
    if (kind == 6 && datagram.size() == kSize) {
        // The request is not matched against a MAC, so each device answers with a datagram of its
        // own.
        for (const auto& d : m_devices) reply(discoveryReply(d), senderIp);
        return;
    }
    if (kind == 8 && datagram.size() == kSize) {
        for (const auto& d : m_devices) {
            // Grows with the key text so that the PEM at offset 98 fits with zeros after it: 426
            // bytes of PEM make a datagram of 761, and the text ends before offset 524.
            std::vector<std::uint8_t> b(kSize + m_publicPem.size() + 1, 0);
            b[0] = 13;
            putText(b, 19, 17, d.mac);
            putU16(b, 96, 0x0100);
            putText(b, 98, m_publicPem.size(), m_publicPem);
            reply(b, senderIp);
        }
        return;
    }
    const std::string mac = getText(datagram, 19, 18);
    for (auto& d : m_devices) {
        // From here on a request concerns one device. An unknown MAC gets no answer, and if two
        // devices share a MAC, only the first is handled.
        if (d.mac != mac) continue;
        if (kind == 7 && datagram.size() == kSize) {
            const std::string auth = getText(datagram, 85, 20);
            const bool digest = (datagram[326] & 8) != 0;
            // Bit 8 of the request's flags chooses the comparison: the first 20 hex characters of
            // the SHA-256 of user:password:nonce, or the password itself. A digest sent to a
            // device without encryption is refused.
            const bool ok = digest ? (d.encryption && auth == sha256Hex(d.user + ":" + d.password + ":" + d.nonce).substr(0, 20))
                                   : auth == d.password;
            if (!ok) {
                reply(settingsReply(33, d), senderIp);
                return;
            }
            d.ip = getText(datagram, 37, 16);
            d.mask = getText(datagram, 53, 16);
            d.gateway = getText(datagram, 69, 16);
            d.httpPort = getU16(datagram, 120);
            d.networkMode = datagram[132];
            d.nonce += "x";  // the next exchange needs the next nonce
            // Built after the update, so it reports the new addresses and, for a device with
            // encryption, the new nonce.
            reply(settingsReply(22, d), senderIp);
            return;
        }
        if (kind == 9 && datagram.size() == 562) {
            const int length = getU16(datagram, 48);
            const std::string text = getText(datagram, 50, 512);
            std::vector<unsigned char> cipher = base64Decode(text);
            std::vector<std::uint8_t> verdict(kSize, 0);
            putText(verdict, 19, 17, d.mac);
            // Stays 24, the refusal, unless the decryption below succeeds and turns it into 25. A
            // length field that differs from the text found, or text that does not decode,
            // therefore still gets an answer.
            verdict[0] = 24;
            if (length == static_cast<int>(text.size()) && !cipher.empty()) {
                EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(static_cast<EVP_PKEY*>(m_key), nullptr);
                std::size_t outLen = 0;
                if (ctx && EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0 &&
                    EVP_PKEY_decrypt(ctx, nullptr, &outLen, cipher.data(), cipher.size()) > 0) {
                    // The first decrypt call has no output buffer and only reports an upper bound,
                    // 256 bytes for a 2048-bit key. The second sets outLen to the true length, so
                    // the password is taken with outLen and not with plain.size(): 8 characters
                    // stay 8.
                    std::vector<unsigned char> plain(outLen);
                    if (EVP_PKEY_decrypt(ctx, plain.data(), &outLen, cipher.data(), cipher.size()) > 0) {
                        d.password.assign(reinterpret_cast<char*>(plain.data()), outLen);
                        d.passwordReset = false;
                        verdict[0] = 25;
                        std::ofstream log(m_wireLog + ".passwords", std::ios::app);
                        log << d.mac << ' ' << d.password << '\n';
                    }
                }
                EVP_PKEY_CTX_free(ctx);
            }
            reply(verdict, senderIp);
            return;
        }
    }
}

} // namespace RecorderSim
