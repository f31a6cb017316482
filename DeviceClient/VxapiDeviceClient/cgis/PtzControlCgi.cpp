#include "PtzControlCgi.h"

#include "CgiValue.h"

#include <cmath>
#include <sstream>

namespace Vantora::Device {

PtzControlCommand::PtzControlCommand(const std::string& logPrefix)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false) {}

std::shared_ptr<ResponseBase> PtzControlCommand::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

PTZControlContinuous::PTZControlContinuous(const std::string& logPrefix,
                                           std::shared_ptr<DevicePTZContinuousRequest> request,
                                           bool normalizedSpeedSupported)
    : PtzControlCommand(logPrefix), m_request(std::move(request)), m_normalizedSpeedSupported(normalizedSpeedSupported) {}

int PTZControlContinuous::scaledSpeed(int speed, double steps) {
    // Formed in 64 bits: a speed far outside -100..100 must not overflow the sum.
    const long long shifted = static_cast<long long>(speed) + 100;
    const double scaled = static_cast<double>(shifted) * steps / 100.0 - steps;
    const double rounded = scaled > 0 ? std::ceil(scaled) : std::floor(scaled);
    return static_cast<int>(rounded);
}

std::string PTZControlContinuous::RequestUri() {
    int pan = m_request->pan;
    int tilt = m_request->tilt;
    int zoom = m_request->zoom;
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "continuous", "control");
    writeCgiChannel(out, m_request->channelID);
    if (m_normalizedSpeedSupported) {
        writeCgiField(out, "NormalizedSpeed", "True");
    } else {
        pan = scaledSpeed(pan, 6.0);
        tilt = scaledSpeed(tilt, 6.0);
        zoom = scaledSpeed(zoom, 4.0);
    }
    if (pan != 0) {
        writeCgiField(out, "Pan", pan);
    }
    if (tilt != 0) {
        writeCgiField(out, "Tilt", tilt);
    }
    if (zoom != 0) {
        writeCgiField(out, "Zoom", zoom);
    }
    switch (m_request->viewModeType) {
    case 0:
        if (m_request->subViewIndex != 0) {
            writeCgiField(out, "SubViewIndex", m_request->subViewIndex);
        }
        break;
    case 1:
        writeCgiField(out, "ViewModeType", "Panorama");
        break;
    case 2:
        writeCgiField(out, "ViewModeType", "DoublePanorama");
        break;
    default:
        break;
    }
    return out.str();
}

PTZControlFocus::PTZControlFocus(const std::string& logPrefix, std::shared_ptr<DevicePTZFocusRequest> request)
    : PtzControlCommand(logPrefix), m_request(std::move(request)) {}

std::string PTZControlFocus::RequestUri() {
    const char* focus = "";
    switch (m_request->focusCommand) {
    case 1:
        focus = "Near";
        break;
    case 2:
        focus = "Far";
        break;
    case 3:
        focus = "Stop";
        break;
    default:
        break;
    }
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "continuous", "control");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Focus", focus);
    return out.str();
}

PTZControlStopControl::PTZControlStopControl(const std::string& logPrefix, std::shared_ptr<DevicePTZStopRequest> request)
    : PtzControlCommand(logPrefix), m_request(std::move(request)) {}

std::string PTZControlStopControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "stop", "control");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "OperationType", "All");
    return out.str();
}

PTZControlAux::PTZControlAux(const std::string& logPrefix, std::shared_ptr<DevicePTZAuxControlRequest> request)
    : PtzControlCommand(logPrefix), m_request(std::move(request)) {}

std::string PTZControlAux::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "aux", "control");
    writeCgiChannel(out, m_request->channelID);
    writeEncodedCgiField(out, "Command", m_request->auxCommand);
    return out.str();
}

PTZControlAreaZoomControl::PTZControlAreaZoomControl(const std::string& logPrefix,
                                                     std::shared_ptr<DeviceAreaZoomRequest> request,
                                                     bool areaZoomProfileSupported)
    : PtzControlCommand(logPrefix), m_request(std::move(request)), m_areaZoomProfileSupported(areaZoomProfileSupported) {}

std::string PTZControlAreaZoomControl::RequestUri() {
    const auto& r = *m_request;
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "areazoom", "control");
    writeCgiChannel(out, r.channelID);
    writeCgiField(out, "Type", "ZoomIn");
    writeCgiField(out, "X1", r.x1);
    writeCgiField(out, "Y1", r.y1);
    writeCgiField(out, "X2", r.x2);
    writeCgiField(out, "Y2", r.y2);
    writeCgiField(out, "TileWidth", r.tileWidth);
    writeCgiField(out, "TileHeight", r.tileHeight);
    if (m_areaZoomProfileSupported && r.profile > 0) {
        writeCgiField(out, "Profile", r.profile);
    }
    return out.str();
}

PTZControlDigitalAutoTrackingControl::PTZControlDigitalAutoTrackingControl(
    const std::string& logPrefix, std::shared_ptr<DeviceSetDigitalAutoTrackingRequest> request,
    bool digitalAutoTrackingProfileSupported)
    : PtzControlCommand(logPrefix),
      m_request(std::move(request)),
      m_digitalAutoTrackingProfileSupported(digitalAutoTrackingProfileSupported) {}

std::string PTZControlDigitalAutoTrackingControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "digitalautotracking", "control");
    writeCgiChannel(out, m_request->channelID);
    if (m_digitalAutoTrackingProfileSupported) {
        writeCgiField(out, "Profile", m_request->profile);
    }
    writeCgiField(out, "Mode", m_request->start ? "Start" : "Stop");
    return out.str();
}

PTZControlPresetMove::PTZControlPresetMove(const std::string& logPrefix, std::shared_ptr<DeviceMovePresetRequest> request)
    : PtzControlCommand(logPrefix), m_request(std::move(request)) {}

std::string PTZControlPresetMove::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzcontrol", "preset", "control");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Preset", m_request->preset);
    if (m_request->subViewIndex != 0) {
        writeCgiField(out, "SubViewIndex", m_request->subViewIndex);
    }
    return out.str();
}

} // namespace Vantora::Device
