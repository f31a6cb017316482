#include "RtspLogMask.h"

#include "SecretMask.h"

#include <array>
#include <cctype>
#include <string_view>

namespace Vantora::Rtsp {
namespace {

bool StartsWithNoCase(const std::string& text, std::size_t pos, std::string_view prefix) {
    if (text.size() - pos < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != prefix[i]) {
            return false;
        }
    }
    return true;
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
            if (!StartsWithNoCase(text, pos, header)) {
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
    return text;
}

} // namespace Vantora::Rtsp
