#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RecorderSim {

// A request target read as the device's CGI path:
// "/qjx-cgi/<cgi>.cgi?msubmenu=<submenu>&action=<action>&key=value...".
struct CgiRequest {
    std::string path;     // the path as sent, before '?'
    bool isCgi = false;   // the path is "/qjx-cgi/<name>.cgi"
    std::string cgi;      // <name>; "attributes" for the attributes document
    std::string submenu;  // value of msubmenu (decoded)
    std::string action;   // value of action (decoded)
    std::vector<std::pair<std::string, std::string>> params;  // every query pair, decoded, in order

    bool Has(const std::string& name) const;
    // The first value of the parameter, empty when absent.
    std::string Param(const std::string& name) const;
};

// Reads a request target; false when it is not an origin-form target or its encoding is broken.
bool ParseCgiTarget(std::string_view target, CgiRequest& out);

// Percent-decodes text ('+' stays '+'); false on a malformed escape.
bool PercentDecode(std::string_view text, std::string& out);

// The target with the values of password-like query parameters replaced by "***", for logs.
std::string MaskSecrets(std::string_view target);

} // namespace RecorderSim
