// The tunnel's Base64 path: what the HTTP tunnels encode must decode to the same bytes,
// strict decoding accepts only the one canonical text of some bytes, and lenient decoding
// of arbitrary text never fails or overruns.
#include "TextCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Vantora::Library;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string encoded = Base64Encode(bytes);
    if (encoded.size() != (size + 2) / 3 * 4 || Base64Decode(encoded) != bytes ||
        Base64DecodeLenient(encoded) != bytes) {
        std::abort();
    }
    const auto strict = Base64Decode(bytes);
    if (strict && Base64Encode(*strict) != bytes) {
        std::abort();
    }
    const std::string decoded = Base64DecodeLenient(bytes);
    if (decoded.size() > size) {
        std::abort();
    }
    return 0;
}
