#include "ErrorCode.h"

#include <array>
#include <string_view>

namespace Vantora {
namespace {

constexpr std::string_view kUnrecognized = "Unrecognized error";

// Indexed by code. The texts are what peers and logs have always shown, odd spellings included.
constexpr std::array<std::string_view, 32> kTexts = {
    "Success",
    "Moved Permanently",
    "Invalid request",
    "No response",
    "Authentication failed",
    "Network error",
    "Not support device",
    "Account Blocked",
    "Management database Error",
    kUnrecognized,
    "Strong Password is required",
    "User Full",
    "Permission Denied",
    "InCompatible File",
    "UpdateFail",
    "DDNS Error",
    "Failed to connect to Vantora Cloud",
    "Failed to get P2P serverinformation from Vantora Cloud.",
    "Failed to add user to Vantora Cloud",
    "Failed to add device to Vantora Cloud",
    "Failed to connect via P2P",
    kUnrecognized,
    "Backup Service Error",
    "Restore Service Error",
    "Reset Service Error",
    "Device mismatch Error",
    "Already Registered",
    "System Menu Used",
    "Fwupdate Media Error",
    "Mutual Authentication Error",
    "Fwupdate canceled",
    "ID does not exist.",
};

} // namespace

std::string responseErrorText(ErrorCode code) {
    // Taken as unsigned, so negative values fall out of range as well.
    const auto index = static_cast<std::uint32_t>(code);
    if (index >= kTexts.size()) {
        return std::string(kUnrecognized);
    }
    return std::string(kTexts[index]);
}

} // namespace Vantora
