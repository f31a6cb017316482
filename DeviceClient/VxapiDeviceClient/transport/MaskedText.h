#pragma once

#include "SecretMask.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Vantora::Device {

// A text formatted into a log line with its secrets masked. The masking runs only when the
// line is written, so disabled trace lines over whole reply bodies cost nothing.
struct MaskedText {
    const std::string& text;
};

inline MaskedText masked(const std::string& text) { return MaskedText{text}; }

} // namespace Vantora::Device

template <>
struct fmt::formatter<Vantora::Device::MaskedText> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const Vantora::Device::MaskedText& value, FormatContext& ctx) const -> decltype(ctx.out()) {
        const std::string shown = Vantora::Library::MaskSecrets(value.text);
        return fmt::formatter<std::string_view>::format(std::string_view(shown), ctx);
    }
};
