#pragma once

#include "TextCodec.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Values as the device operation commands write them into a request and read them from a reply.
namespace Vantora::Device {

// A 1-based channel id ("1".."N") as the 0-based "Channel" parameter: the leading decimal
// number less one; 0 when the text starts with no number or it is out of the int range.
int toCgiChannel(const std::string& channelID);

// The 0-based "Channel" parameter of a channel id that is a positive decimal number and
// nothing else; false for any other text, which names no channel.
bool readCgiChannel(const std::string& channelID, int& channel);

// The leading decimal number of `text` (white space and a sign allowed in front, anything
// after it ignored); false when there is none or it does not fit an int.
bool readLeadingInt(std::string_view text, int& value);

// Every byte but the RFC 3986 unreserved characters as '%' and two upper-case hex digits:
// the value can never add, end or change a parameter.
inline std::string encodeCgiValue(std::string_view value) {
    return Library::PercentEncodeValue(value, Library::HexCase::Upper);
}

// "&<key>=<value>" with the value written as it is: only for values the command made itself
// (numbers, fixed words).
inline std::ostream& writeCgiField(std::ostream& out, std::string_view key, std::string_view value) {
    return out << '&' << key << '=' << value;
}
inline std::ostream& writeCgiField(std::ostream& out, std::string_view key, long long value) {
    return out << '&' << key << '=' << value;
}
// "&<key>=<value>" with the value percent-encoded.
inline std::ostream& writeEncodedCgiField(std::ostream& out, std::string_view key, std::string_view value) {
    return out << '&' << key << '=' << encodeCgiValue(value);
}

inline const char* cgiBool(bool value) { return value ? "True" : "False"; }

// The channel ids as 0-based indexes joined by ",", in list order.
std::string cgiChannelList(const std::vector<std::string>& channelIDs);

// Cuts `text` at every `separator`, keeping empty pieces.
std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator);
// Cuts `text` at runs of `separator`, dropping empty pieces.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator);

// Milliseconds since the epoch as "YYYY-MM-DDThh:mm:ssZ" in UTC; the milliseconds are dropped.
std::string toIsoUtcText(std::int64_t msec);
// ISO 8601 date and time ("YYYY-MM-DDThh:mm:ss", optional ".fff", optional "Z" or "+hh:mm")
// as milliseconds since the epoch; a text without zone is the computer's local time. 0 when
// the text is no such date and time.
std::int64_t fromIsoText(std::string_view text);

} // namespace Vantora::Device
