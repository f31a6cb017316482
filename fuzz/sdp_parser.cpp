// The SDP parser on arbitrary text.
#include "SdpParser.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Hands the input to a fresh parser as one string, built by length so that embedded NUL bytes
// reach it too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    Vantora::Rtsp::SdpParser parser;
    parser.Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
