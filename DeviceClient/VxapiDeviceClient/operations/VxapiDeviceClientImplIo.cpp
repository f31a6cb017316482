// Device operations on the device's outputs and images: alarm-output switching with its
// state cache, and snapshots.
#include "VxapiDeviceClientImpl.h"

#include "AlarmOutputCgi.h"
#include "Logging.h"
#include "VideoCgi.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

void VxapiDeviceClientImpl::DeviceSetAlarmOutput(const std::shared_ptr<DeviceSetAlarmOutputRequest>& request,
                                                 const Callback& handler) {
    // Always posted: the state cache is read and written on the strand only.
    asio::post(strand, weak_callback(weak_from_this(), [this, request, handler] {
                   auto command = std::make_shared<IoAlarmOutputControl>(logPrefix, request);
                   const auto known = alarmOutputStates.find(request->alarmOutputID);
                   if (known != alarmOutputStates.end() && known->second == request->on) {
                       // The output already has the state: spare the device the request.
                       command->response->errorCode = NoError;
                       if (handler) {
                           handler(command->response);
                       }
                       return;
                   }
                   auto onReply = weak_callback(weak_from_this(), [this, request, handler](
                                                                      const std::shared_ptr<ResponseBase>& response) {
                       if (response->errorCode == NoError) {
                           alarmOutputStates[request->alarmOutputID] = request->on;
                       }
                       if (handler) {
                           handler(response);
                       }
                   });
                   asyncRequest(commandSession, command, onReply, nullptr, AsyncRequestType::Get, false, nullptr);
               }));
}

void VxapiDeviceClientImpl::DeviceSnapshot(const std::shared_ptr<DeviceSnapshotRequest>& request,
                                           const Callback& handler) {
    runOperation(&VxapiDeviceClientImpl::commandSession,
                 [this, request] {
                     VLOG_DEBUG(logPrefix.c_str(), "DeviceSnapshot():: channel={}", request->channelID);
                     return std::make_shared<VideoSnapshotView>(logPrefix, request);
                 },
                 handler);
}

} // namespace Vantora::Device
