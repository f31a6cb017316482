// The tunnel's Base64 path: what the HTTP tunnels encode must decode to the same bytes,
// and decoding arbitrary text never fails or overruns.
#include "SecurityUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Vantora::Rtsp::SecurityUtil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string encoded = SecurityUtil::Base64Encoding(bytes);
    if (encoded.size() != (size + 2) / 3 * 4 || SecurityUtil::Base64Decoding(encoded) != bytes) {
        std::abort();
    }
    const std::string decoded = SecurityUtil::Base64Decoding(bytes);
    if (decoded.size() > size) {
        std::abort();
    }
    return 0;
}
