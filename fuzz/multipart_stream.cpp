// The event stream's multipart body as it arrives in chunks: the first byte sets the chunk
// size, the boundary is the one the recorder announces. Each part must come out whole,
// no larger than what was received.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MultipartLines.h"

using namespace Vantora::Device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string boundary = "--SoMe_BoUnDaRy";
    std::string streamData;
    std::string partContentType;
    std::size_t received = 0;
    for (std::size_t at = 1; at < size; at += chunk) {
        const std::size_t n = std::min(chunk, size - at);
        streamData.append(reinterpret_cast<const char*>(data + at), n);
        received += n;
        std::vector<MultipartPart> parts;
        parseMultipartLines(streamData, boundary, partContentType, parts);
        for (const auto& part : parts) {
            if (part.body.size() > received) {
                __builtin_trap();
            }
        }
        if (streamData.size() > received) {
            __builtin_trap();
        }
    }
    return 0;
}
