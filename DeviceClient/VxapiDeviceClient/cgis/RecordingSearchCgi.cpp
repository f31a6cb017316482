#include "RecordingSearchCgi.h"

#include "AttributesCgi.h"
#include "CgiValue.h"
#include "DeviceLimits.h"
#include "RecordingType.h"

#include <map>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace Vantora::Device {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void appendNumbers(std::string_view list, std::vector<std::int32_t>& out) {
    for (const auto piece : splitKeepingEmpty(list, ',')) {
        int number = 0;
        if (readLeadingInt(piece, number)) {
            out.push_back(number);
        }
    }
}

RecordedDays readDays(std::string_view value) {
    RecordedDays days{};
    for (std::size_t i = 0; i < value.size() && i < days.size(); ++i) {
        days[i] = value[i] == '1';
    }
    return days;
}

// A reply's 0-based channel index as the 1-based channel text.
std::string channelText(int index) { return std::to_string(static_cast<long long>(index) + 1); }

// "Channel.<n>.<field>": the channel index, when the key has exactly three pieces and a
// non-negative number as the second.
bool channelOfThreePieceKey(std::string_view key, int& channel, std::string_view& field) {
    if (!contains(key, "Channel")) {
        return false;
    }
    const auto pieces = splitKeepingEmpty(key, '.');
    if (pieces.size() != 3 || !readLeadingInt(pieces[1], channel) || channel < 0) {
        return false;
    }
    field = pieces[2];
    return true;
}

} // namespace

// ---- overlapped ids ----

RecordingOverlappedView::RecordingOverlappedView(const std::string& logPrefix,
                                                 std::shared_ptr<DeviceGetOverlappedIdRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetOverlappedIdResponse>(), false,
                  false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetOverlappedIdResponse>(response)) {}

std::string RecordingOverlappedView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "recording", "overlapped", "view");
    if (!m_request->channelIDList.empty()) {
        writeCgiField(out, "ChannelIDList", cgiChannelList(m_request->channelIDList));
    }
    writeCgiField(out, "FromDate", toIsoUtcText(m_request->fromDate));
    writeCgiField(out, "ToDate", toIsoUtcText(m_request->toDate));
    return out.str();
}

bool RecordingOverlappedView::parseIni(const NameValueText& text) {
    appendNumbers(text.getString("OverlappedIDList"), m_response->overlappedIDList);
    for (const auto& [key, value] : text.valueMap()) {
        int channel = 0;
        std::string_view field;
        if (!channelOfThreePieceKey(key, channel, field)) {
            continue;
        }
        std::vector<std::int32_t> ids;
        appendNumbers(value, ids);
        if (!ids.empty()) {
            auto& list = m_response->channelOverlappedIDList[channelText(channel)];
            list.insert(list.end(), ids.begin(), ids.end());
        }
    }
    return true;
}

std::shared_ptr<ResponseBase> RecordingOverlappedView::ProcessPost() {
    m_response->errorCode = NoError;
    return m_response;
}

// ---- calendar ----

RecordingCalendarsearchView::RecordingCalendarsearchView(const std::string& logPrefix,
                                                         std::shared_ptr<DeviceCalendarSearchRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceCalendarSearchResponse>(), false,
                  false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceCalendarSearchResponse>(response)) {}

std::string RecordingCalendarsearchView::RequestUri() {
    const auto& r = *m_request;
    std::ostringstream out;
    writeCgiPath(out, "recording", "calendarsearch", "view");
    if (r.month != 0) {
        writeCgiField(out, "Month", toIsoUtcText(r.month).substr(0, 7));
    }
    if (!r.primaryDeviceIPAddress.empty()) {
        // The address comes from the caller: encoded, it can only ever be one value.
        writeEncodedCgiField(out, "PrimaryDeviceIPAddress", r.primaryDeviceIPAddress);
    }
    if (r.ignoreChannelBasedResults) {
        writeCgiField(out, "IgnoreChannelBasedResults", "True");
    } else if (!r.channelIDList.empty()) {
        writeCgiField(out, "ChannelIDList", cgiChannelList(r.channelIDList));
    }
    return out.str();
}

bool RecordingCalendarsearchView::parseIni(const NameValueText& text) {
    m_response->recordedDays = readDays(text.getString("Result"));
    for (const auto& [key, value] : text.valueMap()) {
        int channel = 0;
        std::string_view field;
        if (channelOfThreePieceKey(key, channel, field) && field == "Result") {
            m_response->channelRecordedDays[channelText(channel)] = readDays(value);
        }
    }
    return true;
}

std::shared_ptr<ResponseBase> RecordingCalendarsearchView::ProcessPost() {
    m_response->errorCode = NoError;
    return m_response;
}

// ---- timeline ----

RecordingTimelineView::RecordingTimelineView(const std::string& logPrefix,
                                             std::shared_ptr<DeviceGetTimelineRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetTimelineResponse>(), false,
                  false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetTimelineResponse>(response)) {}

std::string RecordingTimelineView::RequestUri() {
    const auto& r = *m_request;
    std::ostringstream out;
    writeCgiPath(out, "recording", "timeline", "view");
    writeCgiField(out, "FromDate", toIsoUtcText(r.fromDate));
    writeCgiField(out, "ToDate", toIsoUtcText(r.toDate));
    writeCgiField(out, "Type", "All");
    if (r.overlappedID != -1) {
        writeCgiField(out, "OverlappedID", r.overlappedID);
    }
    if (!r.channelIDList.empty()) {
        writeCgiField(out, "ChannelIDList", cgiChannelList(r.channelIDList));
    }
    if (!r.primaryDeviceIPAddress.empty()) {
        writeEncodedCgiField(out, "PrimaryDeviceIPAddress", r.primaryDeviceIPAddress);
    }
    return out.str();
}

bool RecordingTimelineView::parseIni(const NameValueText& text) {
    const std::int32_t overlappedID = m_request->overlappedID;
    auto& timelines = m_response->channelTimelines;
    for (const auto& channel : m_request->channelIDList) {
        timelines[channel] = {{overlappedID, {}}};
    }

    // Channel.<k>.Result.<r>.<StartTime|EndTime|Type>; entries are ordered by r, not by time.
    std::unordered_map<int, std::map<int, ChannelTimeline>> scratch;
    int lastChannel = -1;
    std::map<int, ChannelTimeline>* lastEntries = nullptr;
    for (const auto& [key, value] : text.valueMap()) {
        const std::string_view k(key);
        if (!contains(k, "Channel") || !contains(k, "Result")) {
            continue;
        }
        // Exactly five pieces: four dots.
        std::size_t dots[4];
        std::size_t count = 0;
        for (std::size_t i = 0; i < k.size() && count <= 4; ++i) {
            if (k[i] == '.') {
                if (count < 4) {
                    dots[count] = i;
                }
                ++count;
            }
        }
        if (count != 4) {
            continue;
        }
        const std::string_view channelPiece = k.substr(dots[0] + 1, dots[1] - dots[0] - 1);
        const std::string_view entryPiece = k.substr(dots[2] + 1, dots[3] - dots[2] - 1);
        const std::string_view field = k.substr(dots[3] + 1);
        int channel = 0;
        int entry = 0;
        if (!readLeadingInt(channelPiece, channel) || !readLeadingInt(entryPiece, entry) || channel < 0 || entry < 0) {
            continue;
        }
        // Each channel number becomes a channel of the answer.
        if (!DeviceLimits::Within(logPrefix, "Channel", channel, AttributesParser::kMaxDeviceChannels - 1)) {
            invalidValue = true;
            timelines.clear();
            return false;
        }
        if (lastEntries == nullptr || channel != lastChannel) {
            lastEntries = &scratch[channel];
            lastChannel = channel;
        }
        ChannelTimeline& span = (*lastEntries)[entry];
        if (field == "StartTime") {
            span.startTime = fromIsoText(value);
        } else if (field == "EndTime") {
            span.endTime = fromIsoText(value);
        } else if (field == "Type") {
            span.type = convertRecordingType(value);
        }
    }
    for (auto& [channel, entries] : scratch) {
        auto& spans = timelines[channelText(channel)][overlappedID];
        spans.reserve(spans.size() + entries.size());
        for (const auto& [number, span] : entries) {
            spans.push_back(span);
        }
    }
    return true;
}

std::shared_ptr<ResponseBase> RecordingTimelineView::ProcessPost() {
    m_response->errorCode = NoError;
    return m_response;
}

// ---- recording period ----

RecordingSearchRecordingPeriodView::RecordingSearchRecordingPeriodView(
    const std::string& logPrefix, std::shared_ptr<DeviceGetRecordingPeriodRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetRecordingPeriodResponse>(), false,
                  false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetRecordingPeriodResponse>(response)) {}

std::string RecordingSearchRecordingPeriodView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "recording", "searchrecordingperiod", "view");
    writeCgiField(out, "ResultsInUTC", "True");
    return out.str();
}

bool RecordingSearchRecordingPeriodView::parseIni(const NameValueText& text) {
    m_response->startTime = fromIsoText(text.getString("StartTime"));
    m_response->endTime = fromIsoText(text.getString("EndTime"));
    return true;
}

std::shared_ptr<ResponseBase> RecordingSearchRecordingPeriodView::ProcessPost() {
    m_response->errorCode = NoError;
    return m_response;
}

} // namespace Vantora::Device
