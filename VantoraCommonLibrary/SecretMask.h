#pragma once

#include <string>

namespace Vantora::Library {

// The one place that keeps secrets out of log lines. Every logged URL, request, reply
// body, JSON message or SDP goes through MaskSecrets, which applies the forms below.
inline constexpr const char* kMaskedSecret = "******";

// True for a parameter or member name that carries a secret (password, pwd, token,
// session key, credential, secret, ...), compared without regard to case.
bool IsSecretName(const std::string& name);

// key=value pairs separated by & ; or blanks (URL queries, form bodies, CGI replies), and
// the password of user:password@ in URLs.
std::string MaskUrlQuery(const std::string& text);
// "name": "value" members of JSON text.
std::string MaskJson(const std::string& text);
// a=ice-pwd, a=crypto inline keys and key-mgmt lines of SDP text.
std::string MaskSdp(const std::string& text);
// Authorization and Proxy-Authorization header values (HTTP and RTSP messages).
std::string MaskHeaders(const std::string& text);

std::string MaskSecrets(const std::string& text);

} // namespace Vantora::Library
