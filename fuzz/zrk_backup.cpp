// A .zrk backup handed to the restore: a length header and a deflate stream that must
// unpack into a management database. A file that is not one is refused, and nothing is
// staged for the next start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QDir>
#include <QString>

#include "database/DatabaseManager.h"

using namespace Vantora::Core;

namespace {
std::string root;
DatabaseManager* manager = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-zrk-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    root = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(root, ec); });
    // The manager's data folder is the application-local data folder.
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    manager = new DatabaseManager(QStringLiteral("fuzz-key"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = root + "/input.zrk";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (manager->RestoreService(path) == Vantora::NoError) {
        // A staged restore is only ever a checked management database: drop it again so that
        // the next input starts from nothing staged.
        QDir(manager->DataFolder() + "/" + DatabaseManager::RESTORE_FOLDER).removeRecursively();
    }
    return 0;
}
