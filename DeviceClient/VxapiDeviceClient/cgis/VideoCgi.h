#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Commands of the device's "video" CGI: one JPEG still image of a channel.
namespace Vantora::Device {

class VideoSnapshotView : public BaseCommand, public JpegParser {
public:
    VideoSnapshotView(const std::string& logPrefix, std::shared_ptr<DeviceSnapshotRequest> request);

    std::string RequestUri() override;
    // A reply that brought no JPEG image (another content type) answers InvalidRequest.
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseJpeg(const std::string& body) override;

private:
    std::shared_ptr<DeviceSnapshotRequest> m_request;
    std::shared_ptr<DeviceSnapshotResponse> m_response;
    bool m_imageRead = false;
};

} // namespace Vantora::Device
