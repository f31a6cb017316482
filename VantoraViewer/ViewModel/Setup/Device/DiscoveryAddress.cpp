#include "DiscoveryAddress.h"

#include "Logging.h"

#include <QStringList>

namespace {
constexpr const char* kTag = "[DiscoveryAddress] ";
} // namespace

QString calculateIp(const QString& ip, int count) {
    const QStringList texts = ip.split('.');
    if (texts.size() < 4) {
        VLOG_DEBUG(kTag, "calculateIp result {}", ip.toStdString());
        return ip; // nothing to count on; the range check refuses it
    }
    long long parts[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const long long value = texts[i].toLongLong(&ok, 10);
        parts[i] = ok ? value : 0;
    }
    parts[3] += count;
    if (parts[3] > 255) {
        parts[2] += parts[3] / 256;
        parts[3] %= 256;
        if (parts[2] > 255) {
            parts[1] += parts[2] / 256;
            parts[2] %= 256;
            if (parts[1] > 255) {
                parts[0] += parts[1] / 256;
                parts[1] %= 256;
            }
        }
    }
    const QString result =
        QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
    VLOG_DEBUG(kTag, "calculateIp result {}", result.toStdString());
    return result;
}

std::optional<std::uint32_t> parseIpv4(const QString& text) {
    // One pass over the characters: the table sorts by this for every row.
    std::uint32_t address = 0;
    int parts = 0;
    int digits = 0;
    int value = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (digits == 0 || ++parts > 3) {
                return std::nullopt;
            }
            address = (address << 8) | static_cast<std::uint32_t>(value);
            digits = value = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 3) {
            value = value * 10 + (c.unicode() - '0');
            ++digits;
            if (value > 255) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (parts != 3 || digits == 0) {
        return std::nullopt;
    }
    return (address << 8) | static_cast<std::uint32_t>(value);
}

QString ipRangeRefusal(const QString& startIp, const QString& subnetMask, int count) {
    const std::optional<std::uint32_t> start = parseIpv4(startIp);
    const std::optional<std::uint32_t> mask = parseIpv4(subnetMask);
    if (!start || !mask) {
        return QStringLiteral("not four numbers");
    }
    const std::uint32_t hostBits = ~*mask;
    // A mask must be ones followed by zeros.
    if ((hostBits & (hostBits + 1)) != 0) {
        return QStringLiteral("not a subnet mask");
    }
    const std::uint32_t network = *start & *mask;
    for (int k = 0; k < count; ++k) {
        const std::optional<std::uint32_t> address = parseIpv4(calculateIp(startIp, k));
        if (!address) {
            return QStringLiteral("past 255.255.255.255");
        }
        if ((*address & *mask) != network) {
            return QStringLiteral("outside the subnet");
        }
        // Point-to-point masks (/31, /32) have no network or broadcast address of their own.
        if (hostBits > 1 && ((*address & hostBits) == 0 || (*address & hostBits) == hostBits)) {
            return QStringLiteral("a network or broadcast address");
        }
    }
    return {};
}
