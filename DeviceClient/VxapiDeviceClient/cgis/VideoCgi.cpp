#include "VideoCgi.h"

#include "CgiValue.h"
#include "Logging.h"

#include <sstream>

namespace Vantora::Device {

VideoSnapshotView::VideoSnapshotView(const std::string& logPrefix, std::shared_ptr<DeviceSnapshotRequest> request)
    : BaseCommand(static_cast<JpegParser*>(this), logPrefix, std::make_shared<DeviceSnapshotResponse>(), false, false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceSnapshotResponse>(response)) {
    m_response->format = "image/jpeg";
}

std::string VideoSnapshotView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "video", "snapshot", "view");
    writeCgiChannel(out, m_request->channelID);
    return out.str();
}

bool VideoSnapshotView::parseJpeg(const std::string& body) {
    if (body.empty()) {
        VLOG_ERROR(logPrefix.c_str(), "JPEG size is zero.");
        return false;
    }
    // Every JPEG stream opens with the start-of-image marker.
    if (body.size() < 2 || static_cast<unsigned char>(body[0]) != 0xFF || static_cast<unsigned char>(body[1]) != 0xD8) {
        VLOG_ERROR(logPrefix.c_str(), "The snapshot reply is not a JPEG image, size={}", body.size());
        return false;
    }
    m_response->image.reserve(body.size());
    m_response->image.insert(m_response->image.end(), body.begin(), body.end());
    m_imageRead = true;
    return true;
}

std::shared_ptr<ResponseBase> VideoSnapshotView::ProcessPost() {
    if (!m_imageRead) {
        VLOG_ERROR(logPrefix.c_str(), "The snapshot reply carried no JPEG image.");
        m_response->errorCode = InvalidRequest;
        return m_response;
    }
    m_response->errorCode = NoError;
    return m_response;
}

} // namespace Vantora::Device
