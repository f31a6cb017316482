#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantora::Core {

// A named file kept in the management database (T_FILE).
struct File {
    std::string fileID;
    std::string path;
    std::vector<std::uint8_t> data;
};

} // namespace Vantora::Core
