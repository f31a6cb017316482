// A .vzm recording as the file player reads it: the open, the password check (a wrong
// password, then the one of the protected seeds), and the records at every speed the player
// has, from the start forward and from the end backward. Whatever the file holds, reading
// ends: a refusal, or records that lie inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <QString>

#include "MediaSource/VzmFile.h"

using namespace Vantora::Media;

namespace {
std::string folder;
// Each speed reads no more records than a small file holds.
constexpr int kMaxReads = 4096;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-vzm-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    folder = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(folder, ec); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder + "/input.vzm";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    VzmFile file;
    const VzmFile::Opened opened = file.open(QString::fromStdString(path));
    if (opened == VzmFile::Opened::FormatError || opened == VzmFile::Opened::ResourceError) {
        return 0;
    }
    if (opened == VzmFile::Opened::PasswordRequired) {
        // A locked file gives no record.
        QString wrong = QStringLiteral("wrong");
        if (!file.checkPassword(wrong) && file.readNext(1.0f)) {
            std::abort();
        }
        QString right = QStringLiteral("s3cret");
        file.checkPassword(right);
    }
    (void)file.timeline();
    (void)file.info().channelName.size();
    volatile unsigned sum = 0;
    for (const float speed : {1.0f, 0.5f, 2.0f, 4.0f, 16.0f, -1.0f, -16.0f, 0.0f}) {
        file.restartTimes();
        const bool forward = speed >= 0.0f;
        file.seek(forward ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max(), forward);
        for (int i = 0; i < kMaxReads && file.readNext(speed); ++i) {
            const VzmFile::Record& record = file.record();
            // P bytes of payload, never more than the file holds.
            if (record.payload.size() != static_cast<std::size_t>(record.plain) && !record.payload.empty()) {
                std::abort();
            }
            if (record.payload.size() > size) {
                std::abort();
            }
            for (const std::uint8_t byte : record.payload) {
                sum = sum + byte;
            }
        }
    }
    return 0;
}
