// The service's settings file (TOML) as the service reads it at start: whatever the file
// holds, reading it ends with the file's values or the defaults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QString>

#include "CoreServiceConfig.h"

using namespace Vantora::Core;

namespace {
std::string folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-settings-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    folder = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(folder, ec); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder + "/" + CoreServiceConfig::CONFIG_NAME.toStdString();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CoreServiceConfig config;
    config.Read(QString::fromStdString(folder));
    return 0;
}
