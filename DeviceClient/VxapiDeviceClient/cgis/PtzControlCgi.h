#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Commands of the device's "ptzcontrol" CGI. Each is a control command: its reply carries
// nothing but success or a refusal.
namespace Vantora::Device {

// Shared by the control commands: a plain ResponseBase answered with NoError.
class PtzControlCommand : public BaseCommand {
public:
    explicit PtzControlCommand(const std::string& logPrefix);
    std::shared_ptr<ResponseBase> ProcessPost() override;
};

class PTZControlContinuous : public PtzControlCommand {
public:
    PTZControlContinuous(const std::string& logPrefix, std::shared_ptr<DevicePTZContinuousRequest> request,
                         bool normalizedSpeedSupported);
    std::string RequestUri() override;

    // A user-interface speed (-100..100) as the device's step: -6..6 for pan and tilt,
    // -4..4 for zoom; every non-zero speed gives a non-zero step.
    static int scaledSpeed(int speed, double steps);

private:
    std::shared_ptr<DevicePTZContinuousRequest> m_request;
    bool m_normalizedSpeedSupported;
};

class PTZControlFocus : public PtzControlCommand {
public:
    PTZControlFocus(const std::string& logPrefix, std::shared_ptr<DevicePTZFocusRequest> request);
    std::string RequestUri() override;

private:
    std::shared_ptr<DevicePTZFocusRequest> m_request;
};

class PTZControlStopControl : public PtzControlCommand {
public:
    PTZControlStopControl(const std::string& logPrefix, std::shared_ptr<DevicePTZStopRequest> request);
    std::string RequestUri() override;

private:
    std::shared_ptr<DevicePTZStopRequest> m_request;
};

class PTZControlAux : public PtzControlCommand {
public:
    PTZControlAux(const std::string& logPrefix, std::shared_ptr<DevicePTZAuxControlRequest> request);
    std::string RequestUri() override;

private:
    std::shared_ptr<DevicePTZAuxControlRequest> m_request;
};

class PTZControlAreaZoomControl : public PtzControlCommand {
public:
    PTZControlAreaZoomControl(const std::string& logPrefix, std::shared_ptr<DeviceAreaZoomRequest> request,
                              bool areaZoomProfileSupported);
    std::string RequestUri() override;

private:
    std::shared_ptr<DeviceAreaZoomRequest> m_request;
    bool m_areaZoomProfileSupported;
};

class PTZControlDigitalAutoTrackingControl : public PtzControlCommand {
public:
    PTZControlDigitalAutoTrackingControl(const std::string& logPrefix,
                                         std::shared_ptr<DeviceSetDigitalAutoTrackingRequest> request,
                                         bool digitalAutoTrackingProfileSupported);
    std::string RequestUri() override;

private:
    std::shared_ptr<DeviceSetDigitalAutoTrackingRequest> m_request;
    bool m_digitalAutoTrackingProfileSupported;
};

class PTZControlPresetMove : public PtzControlCommand {
public:
    PTZControlPresetMove(const std::string& logPrefix, std::shared_ptr<DeviceMovePresetRequest> request);
    std::string RequestUri() override;

private:
    std::shared_ptr<DeviceMovePresetRequest> m_request;
};

} // namespace Vantora::Device
