#pragma once

#include <string>
#include <vector>

namespace Vantora::Device {

// The content of one part of a multipart stream, or of the lines of a part that have
// arrived so far, each line ending with "\r\n".
struct MultipartPart {
    std::string contentType;
    std::string body;
};

// Moves the complete lines at the front of `streamData` into `parts`. Lines that begin with
// `boundary` (which holds the leading "--") close the part before them and are dropped;
// "Content-Type:" lines set `partContentType` for the lines after them and are dropped; blank
// lines are dropped; every other line is content. An incomplete last line stays in
// `streamData`. Returns true when a part was added.
bool parseMultipartLines(std::string& streamData, const std::string& boundary, std::string& partContentType,
                         std::vector<MultipartPart>& parts);

} // namespace Vantora::Device
