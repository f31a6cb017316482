// The DDNS directory's reply ("key=value" lines) and the values the look-up reads from it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "DynaraDDNS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    DynaraDDNS::ResponseMap map;
    DynaraDDNS::ParseResponse(in, map);
    std::size_t total = 0;
    for (const char* key : {"ip", "web_port", "status", "description"}) {
        total += getResponseMap(key, map).size();
    }
    if (total > size) {
        __builtin_trap();
    }
    return 0;
}
