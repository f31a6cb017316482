// Device operations that steer a camera channel and read or set its image: defog, focus
// mode, PTZ motion and auxiliary commands, area zoom, presets and auto-tracking.
#include "VxapiDeviceClientImpl.h"

#include "AutoTrackingCgi.h"
#include "CgiValue.h"
#include "ImageCgi.h"
#include "PtzConfigCgi.h"
#include "PtzControlCgi.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {
// A channel's preset limit, or the device-wide default when it names none.
constexpr int kDefaultMaxPreset = 255;
} // namespace

void VxapiDeviceClientImpl::runOperation(std::shared_ptr<HttpSession> VxapiDeviceClientImpl::*session,
                                         CommandMaker make, const Callback& handler) {
    // Posted, so that the command is made where the composer's attributes are replaced;
    // a client released before the post runs drops the operation without an answer.
    asio::post(strand, weak_callback(weak_from_this(), [this, session, make = std::move(make), handler] {
                   asyncRequest(this->*session, make(), handler, nullptr, AsyncRequestType::Get, false, nullptr);
               }));
}

// ---- image ----

void VxapiDeviceClientImpl::DeviceGetDefog(const std::shared_ptr<DeviceGetDefogRequest>& request,
                                           const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<ImageImageEnhancementsView>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceSetDefog(const std::shared_ptr<DeviceSetDefogRequest>& request,
                                           const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<ImageImageEnhancementsSetDefog>(logPrefix, request); },
                 handler);
}

void VxapiDeviceClientImpl::DeviceImageFocusMode(const std::shared_ptr<DeviceImageFocusModeRequest>& request,
                                                 const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<ImageFocusModeControl>(logPrefix, request); }, handler);
}

// ---- PTZ ----

void VxapiDeviceClientImpl::DevicePTZContinuous(const std::shared_ptr<DevicePTZContinuousRequest>& request,
                                                const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] {
                     return std::make_shared<PTZControlContinuous>(logPrefix, request,
                                                                   objectComposer->attributes().normalizedSpeed);
                 },
                 handler);
}

void VxapiDeviceClientImpl::DevicePTZFocus(const std::shared_ptr<DevicePTZFocusRequest>& request,
                                           const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZControlFocus>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DevicePTZStop(const std::shared_ptr<DevicePTZStopRequest>& request,
                                          const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZControlStopControl>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DevicePTZAuxControl(const std::shared_ptr<DevicePTZAuxControlRequest>& request,
                                                const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZControlAux>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceAreaZoom(const std::shared_ptr<DeviceAreaZoomRequest>& request,
                                           const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] {
                     return std::make_shared<PTZControlAreaZoomControl>(logPrefix, request,
                                                                        objectComposer->attributes().areaZoomProfile);
                 },
                 handler);
}

void VxapiDeviceClientImpl::DeviceSetDigitalAutoTracking(
    const std::shared_ptr<DeviceSetDigitalAutoTrackingRequest>& request, const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] {
                     return std::make_shared<PTZControlDigitalAutoTrackingControl>(
                         logPrefix, request, objectComposer->attributes().digitalAutoTrackingProfile);
                 },
                 handler);
}

// ---- presets ----

void VxapiDeviceClientImpl::DeviceGetPreset(const std::shared_ptr<DeviceGetPresetRequest>& request,
                                            const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] {
                     const auto& channels = objectComposer->attributes().ptzChannels;
                     const auto entry = channels.find(toCgiChannel(request->channelID));
                     const int limit = entry != channels.end() && entry->second.maxPreset != 0 ? entry->second.maxPreset
                                                                                               : kDefaultMaxPreset;
                     return std::make_shared<PTZConfigPresetView>(logPrefix, request, limit);
                 },
                 handler);
}

void VxapiDeviceClientImpl::DeviceAddPreset(const std::shared_ptr<DeviceAddPresetRequest>& request,
                                            const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZConfigPresetAdd>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceRemovePreset(const std::shared_ptr<DeviceRemovePresetRequest>& request,
                                               const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZConfigPresetRemove>(logPrefix, request); }, handler);
}

void VxapiDeviceClientImpl::DeviceMovePreset(const std::shared_ptr<DeviceMovePresetRequest>& request,
                                             const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::ptzSession,
                 [this, request] { return std::make_shared<PTZControlPresetMove>(logPrefix, request); }, handler);
}

// ---- auto-tracking ----

void VxapiDeviceClientImpl::DeviceGetAutoTracking(const std::shared_ptr<DeviceGetAutoTrackingRequest>& request,
                                                  const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<EventsourcesAutoTrackingView>(logPrefix, request); },
                 handler);
}

void VxapiDeviceClientImpl::DeviceSetAutoTracking(const std::shared_ptr<DeviceSetAutoTrackingRequest>& request,
                                                  const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] { return std::make_shared<EventsourcesAutoTrackingSet>(logPrefix, request); },
                 handler);
}

void VxapiDeviceClientImpl::DeviceSetTargetLockCoordinate(
    const std::shared_ptr<DeviceSetTargetLockCoordinateRequest>& request, const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] {
                     return std::make_shared<EventsourcesAutoTrackingTargetLockCoordinateControl>(logPrefix, request);
                 },
                 handler);
}

} // namespace Vantora::Device
