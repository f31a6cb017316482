#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RecorderSim {

// One recorded span of a channel. Times are seconds since 1970-01-01 UTC.
struct RecordingSpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string type = "Normal";  // the device's recording-type name
};

// What the simulated device has recorded: per 0-based channel and overlapped id, spans in
// ascending start order. Not locked; its owner serialises access.
class RecordingStore {
public:
    void Add(int channel, int overlappedId, RecordingSpan span);
    // `count` spans of `length` seconds, one every `every` seconds from `first`, with the
    // types taken in turn from `types`.
    void AddSeries(int channel, int overlappedId, std::int64_t first, std::int64_t length, std::int64_t every,
                   std::size_t count, const std::vector<std::string>& types = {"Normal"});
    void Clear() { m_spans.clear(); }
    bool Empty() const;

    // A span found by a search, with where it belongs.
    struct Found {
        int channel = 0;
        int overlappedId = 0;
        const RecordingSpan* span = nullptr;
    };
    // Spans that overlap [from, to] on the given channels (all when empty) under the
    // overlapped id (any when none), ascending by start, at most `limit` of them.
    std::vector<Found> Search(const std::vector<int>& channels, std::optional<int> overlappedId, std::int64_t from,
                              std::int64_t to, std::size_t limit) const;
    // The overlapped ids with a span in [from, to], ascending, per channel (all channels when
    // `channels` is empty).
    std::map<int, std::vector<int>> OverlappedIds(const std::vector<int>& channels, std::int64_t from,
                                                  std::int64_t to) const;
    // Per channel: which days of the UTC month (year, month 1..12) hold a recording.
    std::map<int, std::vector<bool>> RecordedDays(const std::vector<int>& channels, int year, int month) const;
    // The first start and the last end over everything recorded; none when nothing is.
    std::optional<std::pair<std::int64_t, std::int64_t>> Period() const;

private:
    // channel -> overlapped id -> spans by start
    std::map<int, std::map<int, std::vector<RecordingSpan>>> m_spans;
};

// "YYYY-MM-DDThh:mm:ssZ" for seconds since the epoch, and back (a "Z" or no zone, both UTC
// here; an optional fraction is ignored); none for any other text.
std::string UtcText(std::int64_t seconds);
std::optional<std::int64_t> ParseUtcText(std::string_view text);
// Seconds since the epoch of a UTC calendar day at 00:00:00.
std::int64_t DayStart(int year, int month, int day);
int DaysInMonth(int year, int month);

}  // namespace RecorderSim
