/*
 * Answers a firmware upload and lets other threads steer and observe it. Handle checks the request
 * parameters, takes the boundary from the content type, cuts the form body into file name and
 * image, and records both before it looks at the image's header. The reply is an ordered list of
 * key=value texts whose ending depends on that header and on the outcome set beforehand. One mutex
 * guards the outcome, the slow-read setting, the byte count and the upload record; the condition
 * variable announces changes of the byte count alone.
 */
#include "FirmwareOperations.h"

namespace RecorderSim {

namespace {

constexpr int kNgInvalid = 604;

FirmwareReply Ng(const std::string& details) {
    FirmwareReply reply;
    reply.ng = true;
    reply.ngCode = kNgInvalid;
    reply.details = details;
    return reply;
}

// A negative progress leaves the line out, because 0 is a real value that must be sent:
// Part("DownloadAck", 0) gives "Status=DownloadAck" and "Progress=0", each ended by CRLF.
std::string Part(const std::string& status, int progress = -1, const std::string& module = {}) {
    std::string out = "Status=" + status + "\r\n";
    if (progress >= 0) {
        out += "Progress=" + std::to_string(progress) + "\r\n";
    }
    if (!module.empty()) {
        out += "FirmwareModule=" + module + "\r\n";
    }
    return out;
}

std::string BoundaryOf(const std::string& contentType) {
    const std::string form = "multipart/form-data";
    if (contentType.compare(0, form.size(), form) != 0) {
        return {};
    }
    const auto at = contentType.find("boundary=");
    if (at == std::string::npos) {
        return {};
    }
    // 9 is the length of "boundary=". Parameters after a ';' are cut off next, before the quotes
    // are looked at, so that a closing quote is the last character.
    std::string boundary = contentType.substr(at + 9);
    const auto end = boundary.find(';');
    if (end != std::string::npos) {
        boundary.resize(end);
    }
    // The size test keeps a lone quote, which is both front and back, from making size() - 2 wrap
    // around.
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    return boundary;
}

// The one file part of the form: its file name and content; false when the form is not
// exactly one "UploadedFile" part of type application/octet-stream.
bool ReadForm(const std::string& boundary, const std::string& body, std::string& fileName, std::string& content) {
    const std::string opening = "--" + boundary + "\r\n";
    const std::string closing = "\r\n--" + boundary + "--\r\n";
    // The size test comes first, so the subtractions of closing.size() here and below cannot wrap.
    if (body.size() < opening.size() + closing.size() || body.compare(0, opening.size(), opening) != 0 ||
        body.compare(body.size() - closing.size(), closing.size(), closing) != 0) {
        return false;
    }
    const auto headerEnd = body.find("\r\n\r\n", opening.size());
    if (headerEnd == std::string::npos || headerEnd + 4 > body.size() - closing.size()) {
        return false;
    }
    // The + 2 keeps the CRLF that ends the last header line, so the searches below can demand a
    // line end even when Content-Type comes last.
    const std::string headers = body.substr(opening.size(), headerEnd + 2 - opening.size());
    const std::string disposition = "Content-Disposition: form-data; name=\"UploadedFile\"; filename=\"";
    const auto at = headers.find(disposition);
    if (at != 0) {
        return false;
    }
    const auto nameEnd = headers.find("\"\r\n", disposition.size());
    if (nameEnd == std::string::npos) {
        return false;
    }
    fileName = headers.substr(disposition.size(), nameEnd - disposition.size());
    if (headers.find("Content-Type: application/octet-stream\r\n") == std::string::npos || fileName.empty()) {
        return false;
    }
    // The 4 skips the blank line's CRLF pair; the CRLF before the closing delimiter belongs to the
    // delimiter and is not part of the content.
    content = body.substr(headerEnd + 4, body.size() - closing.size() - headerEnd - 4);
    // A second part would show its delimiter inside the content.
    return content.find("\r\n--" + boundary) == std::string::npos;
}

} // namespace

bool FirmwareOperations::IsUpload(const CgiRequest& request) {
    return request.cgi == "system" && request.submenu == "firmwareupdate" && request.action == "control";
}

FirmwareReply FirmwareOperations::Handle(const CgiRequest& request, const std::string& contentType,
                                         const std::string& body) {
    for (const auto& [key, value] : request.params) {
        const bool known = key == "msubmenu" || key == "action" || (key == "Type" && value == "Normal");
        if (!known) {
            return Ng("Invalid parameter " + key);
        }
    }
    if (request.Param("Type") != "Normal") {
        return Ng("Type is missing");
    }
    const std::string boundary = BoundaryOf(contentType);
    std::string fileName;
    std::string image;
    if (boundary.empty() || !ReadForm(boundary, body, fileName, image)) {
        return Ng("Invalid upload");
    }
    FirmwareOutcome outcome;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the header check, so an image answered with DownloadFail still raises the
        // count and becomes the last image. Refused requests return earlier and leave the record
        // alone.
        ++m_uploads;
        m_lastImage = image;
        m_lastFileName = fileName;
        // Copied under the lock, so the whole reply follows one outcome even if SetOutcome runs
        // meanwhile.
        outcome = m_outcome;
    }
    FirmwareReply reply;
    auto& parts = reply.parts;
    for (const int progress : {0, 50, 100}) {
        parts.push_back(Part("DownloadAck", progress));
    }
    const std::string header = kFirmwareHeader;
    // An image shorter than the header also compares unequal and is rejected.
    if (image.compare(0, header.size(), header) != 0 || outcome == FirmwareOutcome::DownloadFail) {
        parts.push_back(Part("DownloadFail"));
        return reply;
    }
    parts.push_back(Part("Alive"));
    parts.push_back(Part("DownloadOK"));
    parts.push_back(Part("Start"));
    parts.push_back(Part("OK", -1, "Kernel"));
    if (outcome == FirmwareOutcome::UpdateFail) {
        parts.push_back(Part("Fail", -1, "App"));
        // A device that failed still ends its reply with the state it is left in.
        parts.push_back(Part("End"));
        return reply;
    }
    parts.push_back(Part("OK", -1, "App"));
    parts.push_back(Part("Skip", -1, "Web"));
    for (const int progress : {0, 50, 100}) {
        parts.push_back(Part("UpdatingISP", progress));
    }
    parts.push_back(Part("OK", -1, "ISP"));
    parts.push_back(Part("End"));
    return reply;
}

void FirmwareOperations::SetOutcome(FirmwareOutcome outcome) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
}

void FirmwareOperations::SetSlowRead(SlowRead slowRead) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_slowRead = slowRead;
}

SlowRead FirmwareOperations::slowRead() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slowRead;
}

void FirmwareOperations::NoteBodyBytes(std::size_t total) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The total replaces the old count and is not added to it, so the caller must pass the
        // running sum: 100, then 250, not 100, then 150.
        m_bodyBytes = total;
    }
    m_changed.notify_all();
}

bool FirmwareOperations::WaitForBodyBytes(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested under the lock before sleeping, so a count already reached returns
    // true at once, and spurious wake-ups do no harm. False means the time ran out first.
    return m_changed.wait_for(lock, timeout, [&] { return m_bodyBytes >= count; });
}

int FirmwareOperations::UploadCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uploads;
}

std::string FirmwareOperations::LastImage() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastImage;
}

std::string FirmwareOperations::LastFileName() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFileName;
}

} // namespace RecorderSim
