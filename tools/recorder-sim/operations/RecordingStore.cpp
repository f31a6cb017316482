/*
 * Holds recorded spans by channel and overlapped id and answers searches over them, with the UTC
 * date arithmetic those searches need. Times are whole seconds since 1970-01-01 UTC, and a span
 * includes both its start and its end second. Add keeps each list ordered by start, which Search
 * relies on to stop early. Search results point into the stored lists, so they must not be used
 * after another add has changed the store. Nothing here locks; callers that share a store between
 * threads must synchronise access themselves.
 */
#include "RecordingStore.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace RecorderSim {

namespace {

bool Wanted(const std::vector<int>& channels, int channel) {
    // An empty channel list means no restriction, not an empty result.
    return channels.empty() || std::find(channels.begin(), channels.end(), channel) != channels.end();
}

bool Overlaps(const RecordingSpan& span, std::int64_t from, std::int64_t to) {
    // Both comparisons include equality: a span from 100 to 200 overlaps a range from 200 to 300
    // through the one second they share.
    return span.end >= from && span.start <= to;
}

// Howard Hinnant's civil-date algorithms.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula serve all months.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted by 399 to round down
    // instead.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 moves day zero to 1970-01-01. For 2000-03-01,
    // era is 5 and doe is 0, giving 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 0 becomes 3 and 10 becomes 1. For January and February the
    // next line adds back the year that the March-based count leaves out.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    // Checked before any character is read, so a field running past the end of the text fails.
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

void RecordingStore::Add(int channel, int overlappedId, RecordingSpan span) {
    auto& spans = m_spans[channel][overlappedId];
    // upper_bound places a span after those with the same start, so equal starts keep the order in
    // which they were added.
    const auto at = std::upper_bound(spans.begin(), spans.end(), span.start,
                                     [](std::int64_t start, const RecordingSpan& s) { return start < s.start; });
    spans.insert(at, std::move(span));
}

void RecordingStore::AddSeries(int channel, int overlappedId, std::int64_t first, std::int64_t length,
                               std::int64_t every, std::size_t count, const std::vector<std::string>& types) {
    auto& spans = m_spans[channel][overlappedId];
    spans.reserve(spans.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        RecordingSpan span;
        span.start = first + static_cast<std::int64_t>(i) * every;
        span.end = span.start + length;
        // The types repeat in turn: with two types, spans 0, 2 and 4 get the first and spans 1 and
        // 3 the second.
        span.type = types.empty() ? "Normal" : types[i % types.size()];
        // Going through Add keeps the list sorted even when the series interleaves with spans
        // already stored.
        Add(channel, overlappedId, std::move(span));
    }
}

bool RecordingStore::Empty() const {
    for (const auto& [channel, ids] : m_spans) {
        for (const auto& [id, spans] : ids) {
            if (!spans.empty()) {
                return false;
            }
        }
    }
    return true;
}

std::vector<RecordingStore::Found> RecordingStore::Search(const std::vector<int>& channels,
                                                          std::optional<int> overlappedId, std::int64_t from,
                                                          std::int64_t to, std::size_t limit) const {
    std::vector<Found> found;
    for (const auto& [channel, ids] : m_spans) {
        if (!Wanted(channels, channel)) {
            continue;
        }
        for (const auto& [id, spans] : ids) {
            if (overlappedId && *overlappedId != id) {
                continue;
            }
            for (const auto& span : spans) {
                if (span.start > to) {
                    // The list is sorted by start, so no later span can begin within the range.
                    // Ends are not ordered, so early spans cannot be skipped the same way.
                    break;
                }
                if (Overlaps(span, from, to)) {
                    found.push_back({channel, id, &span});
                }
            }
        }
    }
    // Matches were gathered list by list, so they need a common order by time; the stable sort
    // keeps equal starts in gathering order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.span->start < b.span->start; });
    // The cut must follow the sort, otherwise early spans of channels visited late would be lost.
    if (found.size() > limit) {
        found.resize(limit);
    }
    return found;
}

std::map<int, std::vector<int>> RecordingStore::OverlappedIds(const std::vector<int>& channels, std::int64_t from,
                                                              std::int64_t to) const {
    std::map<int, std::vector<int>> out;
    for (const auto& [channel, ids] : m_spans) {
        if (!Wanted(channels, channel)) {
            continue;
        }
        for (const auto& [id, spans] : ids) {
            if (std::any_of(spans.begin(), spans.end(), [&](const RecordingSpan& s) { return Overlaps(s, from, to); })) {
                // The entry is created on the first match, so channels without an overlap are
                // absent from the result.
                out[channel].push_back(id);
            }
        }
    }
    return out;
}

std::map<int, std::vector<bool>> RecordingStore::RecordedDays(const std::vector<int>& channels, int year,
                                                              int month) const {
    std::map<int, std::vector<bool>> out;
    const int length = DaysInMonth(year, month);
    for (const auto& [channel, ids] : m_spans) {
        if (!Wanted(channels, channel)) {
            continue;
        }
        auto& days = out[channel];
        // The list has 31 entries for each month, with day 1 at index 0; days past the month's end
        // stay false. A stored channel without recordings in the month is still listed.
        days.assign(31, false);
        for (int day = 1; day <= length; ++day) {
            const std::int64_t dayStart = DayStart(year, month, day);
            for (const auto& [id, spans] : ids) {
                if (std::any_of(spans.begin(), spans.end(),
                                [&](const RecordingSpan& s) { return Overlaps(s, dayStart, dayStart + 86399); })) {
                    days[day - 1] = true;
                    break;
                }
            }
        }
    }
    return out;
}

std::optional<std::pair<std::int64_t, std::int64_t>> RecordingStore::Period() const {
    std::optional<std::pair<std::int64_t, std::int64_t>> period;
    for (const auto& [channel, ids] : m_spans) {
        for (const auto& [id, spans] : ids) {
            for (const auto& span : spans) {
                if (!period) {
                    period.emplace(span.start, span.end);
                } else {
                    period->first = std::min(period->first, span.start);
                    // The latest end is tracked apart from the starts, because a long early span
                    // can outlast those that begin after it.
                    period->second = std::max(period->second, span.end);
                }
            }
        }
    }
    return period;
}

std::string UtcText(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // The remainder is negative for times before 1970. For -1, days is 0 and rest is -1; the
    // correction gives day -1 and 86399, printed as 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, year, month, day);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(year), month, day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return text;
}

std::optional<std::int64_t> ParseUtcText(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first, so the fixed positions up to 18 can be indexed.
    if (text.size() < 19 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    std::size_t at = 19;
    // A fraction is skipped, not rounded: "2024-01-01T00:00:00.750Z" gives the same second as the
    // text without ".750".
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
    }
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    }
    // The 'Z' may be missing, but anything else left over, such as the offset "+01:00", makes the
    // text invalid.
    if (at != text.size()) {
        return std::nullopt;
    }
    return DayStart(year, month, day) + hour * 3600 + minute * 60 + second;
}

std::int64_t DayStart(int year, int month, int day) { return DaysFromCivil(year, month, day) * 86400; }

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    // Century years are leap years only when divisible by 400, so February has 28 days in 1900 and
    // 29 in 2000.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace RecorderSim
