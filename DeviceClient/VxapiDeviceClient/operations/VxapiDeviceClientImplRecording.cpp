// Recording searches of a device (overlapped ids, calendar, timeline, recording period) and
// the all-period timeline, a chain of them issued one at a time from each reply.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "RecordingSearchCgi.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <optional>

namespace Vantora::Device {

namespace asio = boost::asio;
namespace gregorian = boost::gregorian;
namespace posix_time = boost::posix_time;

namespace {

// A timeline reply of this many entries or more is one page of a longer answer.
constexpr std::size_t kTimelinePageEntries = 5000;
constexpr std::int64_t kDayMsec = 86400000;

const posix_time::ptime& epoch() {
    static const posix_time::ptime value(gregorian::date(1970, 1, 1));
    return value;
}

std::int64_t floorSeconds(std::int64_t msec) { return msec / 1000 - (msec % 1000 < 0 ? 1 : 0); }

// `baseTime` cut to whole seconds and moved back `months` calendar months in UTC, the time
// of day kept (a day past the target month's end becomes its last day, a last day stays the
// last day); none when the result leaves the calendar's range.
std::optional<std::int64_t> monthsBefore(std::int64_t baseTime, unsigned months) {
    try {
        const posix_time::ptime base = epoch() + posix_time::seconds(floorSeconds(baseTime));
        const gregorian::date day = base.date() - gregorian::months(static_cast<int>(months));
        const posix_time::ptime moved(day, base.time_of_day());
        return static_cast<std::int64_t>((moved - epoch()).total_seconds()) * 1000;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void answer(const VxapiDeviceClientImpl::Callback& handler, const std::shared_ptr<ResponseBase>& response) {
    if (handler) {
        handler(response);
    }
}

} // namespace

// ---- the four searches ----

void VxapiDeviceClientImpl::DeviceGetOverlappedId(const std::shared_ptr<DeviceGetOverlappedIdRequest>& request,
                                                  const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<RecordingOverlappedView>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceCalendarSearch(const std::shared_ptr<DeviceCalendarSearchRequest>& request,
                                                 const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<RecordingCalendarsearchView>(logPrefix, request); },
                 handler);
}

void VxapiDeviceClientImpl::DeviceGetTimeline(const std::shared_ptr<DeviceGetTimelineRequest>& request,
                                              const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<RecordingTimelineView>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceGetRecordingPeriod(const std::shared_ptr<DeviceGetRecordingPeriodRequest>& request,
                                                     const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<RecordingSearchRecordingPeriodView>(logPrefix, request); },
                 handler);
}

// ---- the all-period timeline ----

void VxapiDeviceClientImpl::DeviceGetAllPeriodTimeline(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                                       const Callback& handler) {
    // The road is chosen on the strand, where the attributes are replaced.
    asio::post(strand, weak_callback(weak_from_this(), [this, request, handler] {
                   if (objectComposer->attributes().searchPeriod) {
                       getAllPeriodTimeline(request, handler);
                   } else {
                       getRecordingPeriodFromCalendarSearch(
                           request, handler, std::make_shared<DeviceGetAllPeriodTimelineResponse>(), 0);
                   }
               }));
}

void VxapiDeviceClientImpl::getAllPeriodTimeline(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                                 const Callback& handler) {
    auto periodRequest = std::make_shared<DeviceGetRecordingPeriodRequest>();
    periodRequest->deviceID = request->deviceID;
    auto command = std::make_shared<RecordingSearchRecordingPeriodView>(logPrefix, periodRequest);
    auto onReply = weak_callback(weak_from_this(), [this, request, handler](const std::shared_ptr<ResponseBase>& reply) {
        auto response = std::make_shared<DeviceGetAllPeriodTimelineResponse>();
        if (reply->errorCode != NoError) {
            response->errorCode = reply->errorCode;
            answer(handler, response);
            return;
        }
        const auto& period = static_cast<const DeviceGetRecordingPeriodResponse&>(*reply);
        response->startTime = period.startTime;
        response->endTime = period.endTime;
        getAllPeriodOverlappedId(request, handler, response);
    });
    asyncRequest(commandSession, command, onReply, nullptr, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::getRecordingPeriodFromCalendarSearch(
    const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request, const Callback& handler,
    const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response, unsigned monthIndex) {
    if (request->baseTime == 0) {
        response->errorCode = InvalidRequest;
        answer(handler, response);
        return;
    }
    if (request->monthCount <= 0 || monthIndex >= static_cast<unsigned>(request->monthCount)) {
        getAllPeriodOverlappedId(request, handler, response);
        return;
    }
    const auto month = monthsBefore(request->baseTime, monthIndex);
    if (!month) {
        VLOG_ERROR(logPrefix.c_str(), "No calendar month {} months before baseTime={}", monthIndex, request->baseTime);
        response->errorCode = InvalidRequest;
        answer(handler, response);
        return;
    }
    auto calendarRequest = std::make_shared<DeviceCalendarSearchRequest>();
    calendarRequest->deviceID = request->deviceID;
    calendarRequest->month = *month;
    calendarRequest->channelIDList = request->channelIDList;
    auto command = std::make_shared<RecordingCalendarsearchView>(logPrefix, calendarRequest);
    const std::int64_t monthTime = *month;
    auto onReply = weak_callback(weak_from_this(), [this, request, handler, response, monthIndex,
                                                    monthTime](const std::shared_ptr<ResponseBase>& reply) {
        if (reply->errorCode != NoError) {
            response->errorCode = reply->errorCode;
            answer(handler, response);
            return;
        }
        updateRecordingPeriodFromCalendarSearch(*response, static_cast<const DeviceCalendarSearchResponse&>(*reply),
                                                monthTime);
        getRecordingPeriodFromCalendarSearch(request, handler, response, monthIndex + 1);
    });
    asyncRequest(commandSession, command, onReply, nullptr, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::updateRecordingPeriodFromCalendarSearch(DeviceGetAllPeriodTimelineResponse& response,
                                                                    const DeviceCalendarSearchResponse& calendar,
                                                                    std::int64_t month) {
    gregorian::date first;
    try {
        first = (epoch() + posix_time::seconds(floorSeconds(month))).date();
    } catch (const std::exception&) {
        return;
    }
    first = gregorian::date(first.year(), first.month(), 1);
    const unsigned length = first.end_of_month().day();
    unsigned earliest = 0;
    unsigned latest = 0;
    for (const auto& entry : calendar.channelRecordedDays) {
        // A day past the month's end names no date and is passed over.
        for (unsigned day = 1; day <= length && day <= entry.second.size(); ++day) {
            if (!entry.second[day - 1]) {
                continue;
            }
            if (earliest == 0 || day < earliest) {
                earliest = day;
            }
            latest = std::max(latest, day);
        }
    }
    if (earliest == 0) {
        return;
    }
    const std::int64_t monthStart = static_cast<std::int64_t>((posix_time::ptime(first) - epoch()).total_seconds()) * 1000;
    const std::int64_t spanStart = monthStart + (earliest - 1) * kDayMsec;
    const std::int64_t spanEnd = monthStart + latest * kDayMsec - 1;
    if (response.startTime == 0 || response.startTime > spanStart) {
        response.startTime = spanStart;
    }
    if (response.endTime == 0 || response.endTime < spanEnd) {
        response.endTime = spanEnd;
    }
}

void VxapiDeviceClientImpl::getAllPeriodOverlappedId(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                                     const Callback& handler,
                                                     const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response) {
    auto overlappedRequest = std::make_shared<DeviceGetOverlappedIdRequest>();
    overlappedRequest->deviceID = request->deviceID;
    overlappedRequest->channelIDList = request->channelIDList;
    overlappedRequest->fromDate = response->startTime;
    overlappedRequest->toDate = response->endTime;
    auto command = std::make_shared<RecordingOverlappedView>(logPrefix, overlappedRequest);
    auto onReply =
        weak_callback(weak_from_this(), [this, request, handler, response](const std::shared_ptr<ResponseBase>& reply) {
            if (reply->errorCode != NoError) {
                response->errorCode = reply->errorCode;
                answer(handler, response);
                return;
            }
            const auto& ids = static_cast<const DeviceGetOverlappedIdResponse&>(*reply);
            response->overlappedIDList = ids.overlappedIDList;
            response->channelOverlappedIDList = ids.channelOverlappedIDList;
            if (response->overlappedIDList.empty()) {
                for (const auto& channel : request->channelIDList) {
                    response->channelTimelines[channel] = {{-1, {}}};
                }
                response->errorCode = NoError;
                answer(handler, response);
                return;
            }
            getAllPeriodOverlappedTimeline(request, handler, response, 0, 0, response->startTime, response->endTime);
        });
    asyncRequest(commandSession, command, onReply, nullptr, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::getAllPeriodOverlappedTimeline(
    const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request, const Callback& handler,
    const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response, unsigned idIndex, unsigned channelIndex,
    std::int64_t from, std::int64_t to) {
    const auto& ids = response->overlappedIDList;
    const auto& channels = request->channelIDList;
    // Overlapped ids outer, channels inner; a loop, not a call per id, so that a device
    // naming very many ids cannot deepen the stack.
    while (idIndex < ids.size() && channelIndex >= channels.size()) {
        ++idIndex;
        channelIndex = 0;
        from = response->startTime;
        to = response->endTime;
    }
    if (idIndex >= ids.size()) {
        response->errorCode = NoError;
        answer(handler, response);
        return;
    }
    const std::int32_t overlappedID = ids[idIndex];
    const std::string channel = channels[channelIndex];
    auto timelineRequest = std::make_shared<DeviceGetTimelineRequest>();
    timelineRequest->deviceID = request->deviceID;
    timelineRequest->fromDate = from;
    timelineRequest->toDate = to;
    timelineRequest->overlappedID = overlappedID;
    timelineRequest->channelIDList = {channel};
    auto command = std::make_shared<RecordingTimelineView>(logPrefix, timelineRequest);
    auto onReply = weak_callback(weak_from_this(), [this, request, handler, response, idIndex, channelIndex, from,
                                                    overlappedID, channel](const std::shared_ptr<ResponseBase>& reply) {
        if (reply->errorCode != NoError) {
            // The channel keeps what its earlier pages gave; the others are still asked.
            VLOG_WARN(logPrefix.c_str(), "Timeline of channel={} overlappedID={} failed, error={}, dropped", channel,
                      overlappedID, responseErrorText(reply->errorCode));
            getAllPeriodOverlappedTimeline(request, handler, response, idIndex, channelIndex + 1, response->startTime,
                                           response->endTime);
            return;
        }
        const auto& page = static_cast<const DeviceGetTimelineResponse&>(*reply);
        // Every entry is appended as the page gives it: the span a following page starts
        // with is the one this page ended on, and it is there twice.
        std::int64_t maxEnd = 0;
        for (const auto& [spanChannel, byId] : page.channelTimelines) {
            for (const auto& [spanId, spans] : byId) {
                if (spans.empty()) {
                    continue;
                }
                auto& target = response->channelTimelines[spanChannel][spanId];
                target.insert(target.end(), spans.begin(), spans.end());
                for (const auto& span : spans) {
                    maxEnd = std::max(maxEnd, span.endTime);
                }
            }
        }
        std::size_t entries = 0;
        const auto byChannel = page.channelTimelines.find(channel);
        if (byChannel != page.channelTimelines.end()) {
            const auto list = byChannel->second.find(overlappedID);
            if (list != byChannel->second.end()) {
                entries = list->second.size();
            }
        }
        if (maxEnd != 0 && entries >= kTimelinePageEntries) {
            if (maxEnd > from) {
                getAllPeriodOverlappedTimeline(request, handler, response, idIndex, channelIndex, maxEnd,
                                               response->endTime);
                return;
            }
            // A full page that adds nothing later than where it started would be asked again
            // without end.
            VLOG_WARN(logPrefix.c_str(), "Timeline paging of channel={} overlappedID={} made no progress from={}",
                      channel, overlappedID, from);
        }
        getAllPeriodOverlappedTimeline(request, handler, response, idIndex, channelIndex + 1, response->startTime,
                                       response->endTime);
    });
    asyncRequest(commandSession, command, onReply, nullptr, AsyncRequestType::Get, false, nullptr);
}

} // namespace Vantora::Device
