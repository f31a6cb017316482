#pragma once

#include <string>

namespace pivrasdk {

// The text of a signalling payload fit for a log line: the values of every "password" and
// "credential" member and of every SDP "a=ice-pwd:" attribute are replaced by "********".
// Payloads that are not valid JSON are masked in their raw text.
std::string MaskSecretsForLog(const std::string& payload);

} // namespace pivrasdk
