#include "AlarmOutputCgi.h"

#include "CgiValue.h"

#include <sstream>

namespace Vantora::Device {

IoAlarmOutputControl::IoAlarmOutputControl(const std::string& logPrefix,
                                           std::shared_ptr<DeviceSetAlarmOutputRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string IoAlarmOutputControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "io", "alarmoutput", "control");
    // The device's own output number goes out as it is (not shifted like a channel), encoded
    // so that an id from elsewhere can never add a parameter.
    out << "&AlarmOutput." << encodeCgiValue(m_request->alarmOutputID) << ".State=" << (m_request->on ? "On" : "Off");
    return out.str();
}

std::shared_ptr<ResponseBase> IoAlarmOutputControl::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
