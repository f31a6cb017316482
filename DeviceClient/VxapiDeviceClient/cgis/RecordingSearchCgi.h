#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Search commands of the device's "recording" CGI. Each reads what it can of a reply and
// skips the rest; a reply that is no refusal always parses.
namespace Vantora::Device {

class RecordingOverlappedView : public BaseCommand, public IniParser {
public:
    RecordingOverlappedView(const std::string& logPrefix, std::shared_ptr<DeviceGetOverlappedIdRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

private:
    std::shared_ptr<DeviceGetOverlappedIdRequest> m_request;
    std::shared_ptr<DeviceGetOverlappedIdResponse> m_response;
};

class RecordingCalendarsearchView : public BaseCommand, public IniParser {
public:
    RecordingCalendarsearchView(const std::string& logPrefix, std::shared_ptr<DeviceCalendarSearchRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

private:
    std::shared_ptr<DeviceCalendarSearchRequest> m_request;
    std::shared_ptr<DeviceCalendarSearchResponse> m_response;
};

class RecordingTimelineView : public BaseCommand, public IniParser {
public:
    RecordingTimelineView(const std::string& logPrefix, std::shared_ptr<DeviceGetTimelineRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

private:
    std::shared_ptr<DeviceGetTimelineRequest> m_request;
    std::shared_ptr<DeviceGetTimelineResponse> m_response;
};

class RecordingSearchRecordingPeriodView : public BaseCommand, public IniParser {
public:
    RecordingSearchRecordingPeriodView(const std::string& logPrefix,
                                       std::shared_ptr<DeviceGetRecordingPeriodRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

private:
    std::shared_ptr<DeviceGetRecordingPeriodRequest> m_request;
    std::shared_ptr<DeviceGetRecordingPeriodResponse> m_response;
};

} // namespace Vantora::Device
