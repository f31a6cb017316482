#pragma once

#include "BaseCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Device {

struct EventSourcesAlarmInputViewResult {
    struct AlarmInputInfo {
        bool enable = false;
        std::string state;
    };
    // alarm input number as the device sends it -> input
    std::map<std::int32_t, AlarmInputInfo> alarmInputs;
};

struct EventSourcesNetworkAlarmInputViewResult {
    // channel (from 0) -> the channel's network alarm input is enabled
    std::map<std::int32_t, bool> channels;
};

// eventsources/alarminput/view.
class EventSourcesAlarmInputView : public BaseCommand, public IniParser {
public:
    EventSourcesAlarmInputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                               bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    EventSourcesAlarmInputViewResult viewResult;
};

// eventsources/networkalarminput/view.
class EventSourcesNetworkAlarmInputView : public BaseCommand, public IniParser {
public:
    EventSourcesNetworkAlarmInputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                      bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    EventSourcesNetworkAlarmInputViewResult viewResult;
};

} // namespace Vantora::Device
