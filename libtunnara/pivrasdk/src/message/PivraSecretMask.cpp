#include "src/message/PivraSecretMask.h"
#include "src/message/PivraJsonLimits.h"

#include <memory>
#include <strings.h>

#include <json/reader.h>
#include <json/writer.h>

namespace pivrasdk {

namespace {

constexpr const char* kIcePwd = "a=ice-pwd:";

bool IsSecretKey(const std::string& key) {
    return ::strcasecmp(key.c_str(), "password") == 0 || ::strcasecmp(key.c_str(), "credential") == 0;
}

// Masks the value of every "a=ice-pwd:" attribute; the value ends at a line break, or in raw
// JSON text at an escape or the closing quote.
std::string MaskIcePwd(std::string text, bool rawJson) {
    const std::string marker = kIcePwd;
    size_t pos = 0;
    while ((pos = text.find(marker, pos)) != std::string::npos) {
        const size_t start = pos + marker.size();
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n' &&
               !(rawJson && (text[end] == '\\' || text[end] == '"'))) {
            ++end;
        }
        text.replace(start, end - start, kMaskedSecret);
        pos = start + std::char_traits<char>::length(kMaskedSecret);
    }
    return text;
}

void MaskValue(Json::Value& value, int depth) {
    if (depth > 64) {
        // Nothing this deep is a signalling field: hide it whole rather than walk on.
        value = kMaskedSecret;
        return;
    }
    if (value.isObject()) {
        for (const auto& name : value.getMemberNames()) {
            Json::Value& member = value[name];
            if (IsSecretKey(name)) {
                member = kMaskedSecret;
            } else {
                MaskValue(member, depth + 1);
            }
        }
    } else if (value.isArray()) {
        for (auto& element : value) {
            MaskValue(element, depth + 1);
        }
    } else if (value.isString()) {
        const std::string text = value.asString();
        if (text.find(kIcePwd) != std::string::npos) {
            value = MaskIcePwd(text, false);
        }
    }
}

// Text that is no valid JSON: mask the value after every quoted secret key.
std::string MaskRawText(std::string text) {
    size_t pos = 0;
    while ((pos = text.find('"', pos)) != std::string::npos) {
        size_t close = pos + 1;
        while (close < text.size() && text[close] != '"') {
            close += text[close] == '\\' ? 2 : 1;
        }
        if (close >= text.size()) {
            break;
        }
        const std::string key = text.substr(pos + 1, close - pos - 1);
        size_t next = close + 1;
        if (!IsSecretKey(key)) {
            pos = next;
            continue;
        }
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' ||
                                      text[next] == '\n')) {
            ++next;
        }
        if (next >= text.size() || text[next] != ':') {
            pos = close + 1;
            continue;
        }
        ++next;
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' ||
                                      text[next] == '\n')) {
            ++next;
        }
        size_t end = next;
        if (end < text.size() && text[end] == '"') {
            ++end;
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = end < text.size() ? end + 1 : text.size();
        } else {
            while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']') {
                ++end;
            }
        }
        const std::string replacement = std::string("\"") + kMaskedSecret + "\"";
        text.replace(next, end - next, replacement);
        pos = next + replacement.size();
    }
    return MaskIcePwd(std::move(text), true);
}

} // namespace

std::string MaskSecretsForLog(const std::string& payload) {
    Json::CharReaderBuilder builder;
    ApplyMessageJsonLimits(builder);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool parsed = false;
    try {
        // Too large or too deep is masked as raw text, like any other unreadable payload.
        parsed = payload.size() <= kMaxMessageJsonSize &&
                 reader->parse(payload.data(), payload.data() + payload.size(), &root, &errors);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed) {
        return MaskRawText(payload);
    }
    MaskValue(root, 0);
    Json::StreamWriterBuilder writer;
    return Json::writeString(writer, root);
}

} // namespace pivrasdk
