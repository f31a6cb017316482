#pragma once

#include "CgiRequest.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace RecorderSim {

// How a firmware update ends on the device.
enum class FirmwareOutcome {
    Success,       // every module written, then "End"
    DownloadFail,  // the device rejects the image after receiving it
    UpdateFail,    // writing a module fails
};

// The device's answer to one upload: an "NG" refusal, or the parts of its multipart reply.
struct FirmwareReply {
    bool ng = false;
    int ngCode = 0;
    std::string details;
    std::vector<std::string> parts;  // key=value texts, one per part, in order
};

// Reading an upload slowly: at most `pieceBytes` of the body per read, `delay` between reads.
struct SlowRead {
    std::size_t pieceBytes = 0;  // 0: off
    std::chrono::milliseconds delay{0};
};

// The device's firmware update: a multipart/form-data upload of the image in the part
// "UploadedFile", answered with a multipart reply of the update's stages. An image that does
// not start with kFirmwareHeader is received and then rejected ("DownloadFail"). Every
// public operation may be called from any thread.
class FirmwareOperations {
public:
    static constexpr const char* kFirmwareHeader = "RECORDER-SIM-FIRMWARE 1\n";

    // system/firmwareupdate/control.
    static bool IsUpload(const CgiRequest& request);

    FirmwareReply Handle(const CgiRequest& request, const std::string& contentType, const std::string& body);

    void SetOutcome(FirmwareOutcome outcome);
    void SetSlowRead(SlowRead slowRead);
    SlowRead slowRead() const;

    // Body bytes of the upload being read, as the reader reports them.
    void NoteBodyBytes(std::size_t total);
    bool WaitForBodyBytes(std::size_t count, std::chrono::milliseconds timeout) const;

    // Uploads the device took in whole, and the last image and file name.
    int UploadCount() const;
    std::string LastImage() const;
    std::string LastFileName() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    FirmwareOutcome m_outcome = FirmwareOutcome::Success;
    SlowRead m_slowRead;
    std::size_t m_bodyBytes = 0;
    int m_uploads = 0;
    std::string m_lastImage;
    std::string m_lastFileName;
};

} // namespace RecorderSim
