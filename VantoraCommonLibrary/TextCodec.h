#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte and text conversions shared by the service, the device client and the RTSP client.
// ASCII only: protocol text (header names, parameters, tokens) must not change meaning with
// the process locale.
namespace Vantora::Library {

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Strict: length a multiple of 4, padding only at the end, no white space, no byte outside
// the alphabet and no stray bits in the last group; nullopt for anything else.
std::optional<std::string> Base64Decode(std::string_view text);
// For parameter sets devices write into SDP: "=" and white space are skipped anywhere, the
// first byte outside the alphabet ends the decoding, an incomplete last group is dropped.
// Never fails.
std::string Base64DecodeLenient(std::string_view text);

// Two lower-case hex digits a byte (digests, fingerprints).
std::string HexLower(const unsigned char* data, std::size_t size);
inline std::string HexLower(std::string_view bytes) {
    return HexLower(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

enum class HexCase { Lower, Upper };
enum class Escapes { Encode, Keep };

// True for what may stand unencoded in a request target (letters, digits and
// ! $ & - . / : ; = ? @ [ \ ] _ ~), so that / ? = & keep their meaning.
bool IsRequestTargetChar(char c);
// Percent-encodes every other byte of a request target. With Escapes::Keep an escape that
// is already there ("%hh") passes as written.
std::string PercentEncodeTarget(std::string_view text, Escapes escapes = Escapes::Encode);
// Percent-encodes all but the RFC 3986 unreserved characters, for one query or form value:
// the result can never add or replace a parameter.
std::string PercentEncodeValue(std::string_view text, HexCase hexCase = HexCase::Lower);

inline constexpr std::string_view kAsciiSpace = " \t\r\n\v\f";

char ToLowerAscii(char c);
char ToUpperAscii(char c);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
// `text` without the leading and trailing bytes found in `space`.
std::string_view Trim(std::string_view text, std::string_view space = kAsciiSpace);

// True when `text` is well-formed UTF-8 (RFC 3629: shortest forms only, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

} // namespace Vantora::Library
