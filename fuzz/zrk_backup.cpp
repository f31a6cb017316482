// A .zrk backup handed to the restore: a length header, a deflate stream that must unpack
// into a management database, and the backup's own key after it. The first input byte says how
// the rest is taken: even, as the file itself; odd, as the database the file holds, which the
// target packs behind a sound header (bit 1 set: followed by the key of a real backup), so that
// the fuzzer works on the database the restore checks and seals anew instead of on a deflate
// stream it can hardly make. A file that is not a backup is refused, and nothing is staged
// for the next start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QDir>
#include <QString>

#include <zlib.h>

#include "database/DatabaseManager.h"

using namespace Vantora::Core;

namespace {
std::string root;
DatabaseManager* manager = nullptr;
// What follows the deflate stream in a real backup: its key.
std::string keyTrailer;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes after the deflate stream of a backup file.
std::string trailerOf(const std::string& backup) {
    z_stream stream{};
    if (backup.size() < 4 || inflateInit(&stream) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(backup.data() + 4));
    stream.avail_in = static_cast<uInt>(backup.size() - 4);
    char out[16384];
    int state = Z_OK;
    while (state == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof(out);
        state = inflate(&stream, Z_NO_FLUSH);
    }
    const std::string rest = state == Z_STREAM_END ? std::string(reinterpret_cast<const char*>(stream.next_in), stream.avail_in)
                                                   : std::string();
    inflateEnd(&stream);
    return rest;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-zrk-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    root = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(root, ec); });
    // The manager's data folder is the application-local data folder; the restore unpacks and
    // stages inside it, so the manager opens its own database first.
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    manager = new DatabaseManager(QStringLiteral("fuzz-key"));
    const std::string backups = root + "/backups";
    std::string backup;
    if (!manager->Open() || !std::filesystem::create_directory(backups) ||
        manager->BackupService(backups, backup) != Vantora::NoError) {
        std::abort();
    }
    keyTrailer = trailerOf(readAll(backup));
    if (keyTrailer.empty()) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file;
    if (size > 0 && (data[0] & 1) != 0) {
        const std::size_t length = size - 1;
        uLongf packedLength = compressBound(static_cast<uLong>(length));
        std::string packed(packedLength, '\0');
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength, data + 1, static_cast<uLong>(length), 1) !=
            Z_OK) {
            std::abort();
        }
        packed.resize(packedLength);
        const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                                static_cast<char>(length >> 8), static_cast<char>(length)};
        file = std::string(header, 4) + packed + ((data[0] & 2) != 0 ? keyTrailer : std::string());
    } else if (size > 0) {
        file.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    }
    const std::string path = root + "/input.zrk";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    if (manager->RestoreService(path) == Vantora::NoError) {
        // A staged restore is only ever a checked management database: drop it again so that
        // the next input starts from nothing staged.
        QDir(manager->DataFolder() + "/" + DatabaseManager::RESTORE_FOLDER).removeRecursively();
    }
    return 0;
}
