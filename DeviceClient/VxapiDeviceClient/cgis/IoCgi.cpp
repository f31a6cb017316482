#include "IoCgi.h"

#include "CgiKeys.h"
#include "DeviceLimits.h"

#include <sstream>

namespace Vantora::Device {

IoAlarmOutputView::IoAlarmOutputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                     bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string IoAlarmOutputView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "io", "alarmoutput", "view");
    return out.str();
}

bool IoAlarmOutputView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "AlarmOutput", [this](int n, std::string_view field, const std::string& value) {
        if (invalidValue || (field != "Type" && field != "IdleState")) {
            return;
        }
        // Each number becomes an output of the device record.
        if (!DeviceLimits::Within(logPrefix, "AlarmOutput", n, DeviceLimits::kMaxAlarmOutputs)) {
            invalidValue = true;
        } else if (field == "Type") {
            viewResult.alarmOutputs[n].type = value;
        } else {
            viewResult.alarmOutputs[n].idleState = value;
        }
    });
    if (invalidValue) {
        viewResult = {};
        return false;
    }
    return true;
}

} // namespace Vantora::Device
