/*
 * Serves the configuration backup and restore of a simulated recorder from one string in memory.
 * Handle routes by submenu: a backup returns the stored text as it is, while a restore undoes the
 * percent-encoding and the Base64, checks the header line, and only then replaces the text. Checks
 * run before the lock is taken, so a refused restore changes nothing. The mutex guards the text
 * together with the restore count and the last ExcludeSettings value, which change in one step.
 */
#include "MaintenanceOperations.h"

#include <openssl/evp.h>

namespace RecorderSim {

namespace {

constexpr int kNgInvalid = 604;

OperationReply Ng(const std::string& details) {
    OperationReply reply;
    reply.ng = true;
    reply.ngCode = kNgInvalid;
    reply.details = details;
    return reply;
}

bool IsPathParam(const std::string& key) { return key == "msubmenu" || key == "action"; }

// Strict Base64 (with padding, no whitespace); false on anything else.
bool DecodeBase64(const std::string& text, std::string& out) {
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    // EVP_DecodeBlock tolerates whitespace around the text, so this loop is what makes such input
    // fail.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/';
        const bool padding = c == '=' && i + 2 >= text.size();
        if (!alphabet && !padding) {
            return false;
        }
    }
    // Four characters yield three bytes, and EVP_DecodeBlock writes full groups, so the buffer
    // must have room for the padding bytes too. "TQ==" decodes to a length of 3, and the two '='
    // then reduce it to the single byte "M".
    std::string decoded(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        return false;
    }
    std::size_t size = static_cast<std::size_t>(length);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (text[text.size() - 1] == '=') {
        --size;
    }
    if (text[text.size() - 2] == '=') {
        --size;
    }
    decoded.resize(size);
    out = std::move(decoded);
    return true;
}

} // namespace

bool DecodeFormBody(const std::string& body, std::string& out) {
    std::string base64;
    // The order mirrors the encoding: percent signs are outside the Base64 alphabet and must be
    // gone before the strict decoder runs.
    return PercentDecode(body, base64) && DecodeBase64(base64, out);
}

// The initial text carries the header as well, so an untouched backup can be restored unchanged.
MaintenanceOperations::MaintenanceOperations()
    : m_configuration(std::string(kConfigHeader) + "Network.IPv4=192.0.2.10\nSystem.Name=Recorder\n") {}

std::optional<OperationReply> MaintenanceOperations::Handle(const CgiRequest& request, const std::string& body) {
    // No value, as opposed to an NG reply, tells the caller that the request does not belong here.
    if (request.cgi != "system" || request.action != "control") {
        return std::nullopt;
    }
    if (request.submenu == "configbackup") {
        for (const auto& param : request.params) {
            if (!IsPathParam(param.first)) {
                return Ng("configbackup takes no parameter");
            }
        }
        OperationReply reply;
        reply.contentType = "application/octet-stream";
        std::lock_guard<std::mutex> lock(m_mutex);
        reply.body = m_configuration;
        return reply;
    }
    if (request.submenu == "configrestore") {
        return Restore(request, body);
    }
    return std::nullopt;
}

OperationReply MaintenanceOperations::Restore(const CgiRequest& request, const std::string& body) {
    for (const auto& [key, value] : request.params) {
        // ExcludeSettings may be left out, but when present "Network" is the one value accepted.
        if (!IsPathParam(key) && (key != "ExcludeSettings" || value != "Network")) {
            return Ng("Invalid parameter " + key);
        }
    }
    std::string content;
    if (!DecodeFormBody(body, content)) {
        return Ng("The configuration is not encoded");
    }
    const std::string header = kConfigHeader;
    if (content.compare(0, header.size(), header) != 0) {
        return Ng("Not a configuration file");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The whole text is replaced even when ExcludeSettings is given; that value is merely
    // recorded.
    m_configuration = std::move(content);
    ++m_restores;
    m_lastExclude = request.Param("ExcludeSettings");
    OperationReply reply;
    reply.body = "OK\r\n";
    return reply;
}

std::string MaintenanceOperations::Configuration() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_configuration;
}

void MaintenanceOperations::SetConfiguration(std::string content) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stored without the header check and without raising the restore count, unlike a restore
    // through Handle.
    m_configuration = std::move(content);
}

int MaintenanceOperations::RestoreCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restores;
}

std::string MaintenanceOperations::LastExcludeSettings() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastExclude;
}

} // namespace RecorderSim
