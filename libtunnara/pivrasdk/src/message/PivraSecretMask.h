#pragma once

#include <string>

namespace pivrasdk {

// What stands for a secret in this library's log lines. It matches the client's mask
// (kMaskedSecret of the common library, which this separate library does not link), so that
// one search finds every masked value in a log.
inline constexpr const char* kMaskedSecret = "******";

// The text of a signalling payload fit for a log line: the values of every "password" and
// "credential" member and of every SDP "a=ice-pwd:" attribute are replaced by kMaskedSecret.
// Payloads that are not valid JSON are masked in their raw text.
std::string MaskSecretsForLog(const std::string& payload);

} // namespace pivrasdk
