#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantora::Library {

// The limits of every JSON and XML document taken from outside (devices, the cloud, the
// DDNS directory, signalling messages, stored columns). A device reply is at most 8 MiB;
// no document the client reads nests deeper than a handful of levels.
constexpr std::size_t kMaxJsonSize = 8u * 1024 * 1024;
constexpr unsigned kMaxJsonDepth = 64;
constexpr std::size_t kMaxXmlSize = 8u * 1024 * 1024;

enum class JsonBound { Fits, TooLarge, TooDeep };

// Checks size and nesting depth (arrays and objects outside strings) without parsing, so that
// neither the parser's stack nor any reader walking the document grows with hostile input.
JsonBound CheckJsonBounds(std::string_view text, std::size_t maxSize = kMaxJsonSize,
                          unsigned maxDepth = kMaxJsonDepth);

// Parses `text` with the iterative parser once it fits the bounds. False when it does not fit
// or does not parse; `error` (when given) then says why, for the caller's one log line.
bool ParseBoundedJson(rapidjson::Document& document, std::string_view text, std::string* error = nullptr);

} // namespace Vantora::Library
