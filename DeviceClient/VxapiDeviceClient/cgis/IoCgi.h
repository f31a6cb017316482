#pragma once

#include "BaseCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Device {

struct IoAlarmOutputViewResult {
    struct AlarmOutputInfo {
        std::string type;
        std::string idleState;
    };
    // alarm output number as the device sends it -> output
    std::map<std::int32_t, AlarmOutputInfo> alarmOutputs;
};

// io/alarmoutput/view.
class IoAlarmOutputView : public BaseCommand, public IniParser {
public:
    IoAlarmOutputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response, bool parseOnHttpError,
                      bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    IoAlarmOutputViewResult viewResult;
};

} // namespace Vantora::Device
