#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Commands of the device's "io" CGI: switching one alarm output.
namespace Vantora::Device {

class IoAlarmOutputControl : public BaseCommand {
public:
    IoAlarmOutputControl(const std::string& logPrefix, std::shared_ptr<DeviceSetAlarmOutputRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceSetAlarmOutputRequest> m_request;
};

} // namespace Vantora::Device
