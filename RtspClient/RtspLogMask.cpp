#include "RtspLogMask.h"

#include "SecretMask.h"
#include "TextCodec.h"

#include <array>
#include <string_view>

namespace Vantora::Rtsp {
namespace {

// Recorder URLs carry the media session key as a "session=" parameter of their path
// ("/LiveChannel/0/media.smp/profile=2&session=KEY"); the generic query masking does not
// know the name, since "session" alone names no secret elsewhere.
void MaskSessionParameters(std::string& text) {
    static constexpr std::string_view kName = "session=";
    for (std::size_t pos = 0; pos + kName.size() <= text.size(); ++pos) {
        if (!Library::StartsWithNoCase(std::string_view(text).substr(pos), kName)) {
            continue;
        }
        const char before = pos == 0 ? '\0' : text[pos - 1];
        if (before != '/' && before != '&' && before != '?' && before != ';') {
            continue;
        }
        const std::size_t from = pos + kName.size();
        // Not ended at "/": a key is never left half shown, whatever characters it holds.
        std::size_t end = text.find_first_of("&; \t\r\n", from);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > from) {
            text.replace(from, end - from, Library::kMaskedSecret);
        }
        pos = from;
    }
}

} // namespace

std::string MaskRtspLog(const std::string& input) {
    std::string text = Library::MaskSecrets(input);
    static constexpr std::array<std::string_view, 2> kKeyHeaders = {"session:", "x-sessioncookie:"};
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (pos != 0 && text[pos - 1] != '\n') {
            continue;
        }
        for (auto header : kKeyHeaders) {
            if (!Library::StartsWithNoCase(std::string_view(text).substr(pos), header)) {
                continue;
            }
            std::size_t from = pos + header.size();
            while (from < text.size() && text[from] == ' ') {
                ++from;
            }
            std::size_t end = text.find_first_of("\r\n", from);
            if (end == std::string::npos) {
                end = text.size();
            }
            if (end > from) {
                text.replace(from, end - from, Library::kMaskedSecret);
            }
            break;
        }
    }
    MaskSessionParameters(text);
    return text;
}

} // namespace Vantora::Rtsp
