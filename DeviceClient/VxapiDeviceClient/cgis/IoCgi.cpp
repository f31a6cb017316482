#include "IoCgi.h"

#include "CgiKeys.h"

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
    CgiKeys::forEachIndexedField(text, "AlarmOutput", [this](int n, const std::string& field, const std::string& value) {
        if (field == "Type") {
            viewResult.alarmOutputs[n].type = value;
        } else if (field == "IdleState") {
            viewResult.alarmOutputs[n].idleState = value;
        }
    });
    return true;
}

} // namespace Vantora::Device
