/*
 * Cuts a growing receive buffer into multipart content, one "\r\n" line at a time. Content lines
 * gather in a local buffer that is flushed to `parts` at a header line, at a boundary and at the
 * end of the call. The caller must pass the same `streamData` and `partContentType` again with the
 * next bytes, since they carry the unfinished line and the current type. One part can therefore
 * arrive as several entries.
 */
#include "MultipartLines.h"

#include "TextCodec.h"

#include <cstring>
#include <string_view>

namespace Vantora::Device {

bool parseMultipartLines(std::string& streamData, const std::string& boundary, std::string& partContentType,
                         std::vector<MultipartPart>& parts) {
    const std::size_t before = parts.size();
    std::string out;
    auto flush = [&] {
        if (!out.empty()) {
            parts.push_back({partContentType, std::move(out)});
            // A moved-from string has an unspecified value, so it is cleared before more lines are
            // appended.
            out.clear();
        }
    };
    const char* data = streamData.data();
    const std::size_t size = streamData.size();
    std::size_t pos = 0;
    for (;;) {
        // Lines end with "\r\n"; a lone '\n' or '\r' belongs to the line.
        const void* lf = pos < size ? std::memchr(data + pos, '\n', size - pos) : nullptr;
        std::size_t eol = std::string::npos;
        while (lf != nullptr) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(lf) - data);
            // The test against `pos` keeps the look-behind inside the current line. In "a\nb\r\n"
            // the '\n' at 1 is passed over, the one at 4 matches, `eol` is 3 and the next line
            // starts at 5.
            if (at > pos && data[at - 1] == '\r') {
                eol = at - 1;
                break;
            }
            lf = at + 1 < size ? std::memchr(data + at + 1, '\n', size - at - 1) : nullptr;
        }
        if (eol == std::string::npos) {
            break;
        }
        const std::string_view line(data + pos, eol - pos);
        if (line.empty()) {
            // the blank line between a part's header and its content
        } else if (Library::StartsWith(line, "Content-Type:")) {
            // Flushed before the type changes, so content gathered so far keeps the type it
            // arrived under.
            flush();
            partContentType = std::string(Library::Trim(line.substr(13)));
        } else if (Library::StartsWith(line, boundary)) {
            flush();
        } else {
            out.append(line.data(), line.size());
            out += "\r\n";
        }
        pos = eol + 2;
    }
    // `data` and the line views point into `streamData`, so the erase waits until the loop is
    // done.
    streamData.erase(0, pos);
    flush();
    return parts.size() > before;
}

} // namespace Vantora::Device
