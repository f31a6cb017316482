#pragma once

// Address arithmetic of the discovery pages: the addresses an IP change hands out in turn and
// the rule that keeps them usable, and the dotted-quad reading the tables sort by.
#include <QString>

#include <cstdint>
#include <optional>

// `ip` plus `count` in the last number, carrying into the numbers before it; the first number
// is never reduced, so 255.255.255.255 + 1 gives "256.0.0.0". Parts that are no number count
// as 0.
QString calculateIp(const QString& ip, int count);

// Four dot-separated decimal numbers of 0 to 255, nothing else.
std::optional<std::uint32_t> parseIpv4(const QString& text);

// Why the `count` addresses from `startIp` cannot be given under `subnetMask`, or an empty
// text when they can: every address must be four numbers, inside the subnet of the first
// one, and neither its network nor its broadcast address.
QString ipRangeRefusal(const QString& startIp, const QString& subnetMask, int count);
