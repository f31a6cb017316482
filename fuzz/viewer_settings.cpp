// viewer_settings.ini with its key file, as the program reads them at start and at login and
// writes them back. The first byte gives the key file's length (0: none; 32 is a sound key),
// the next that many bytes are the key and the rest is the settings file. Whatever they hold,
// reading ends with values or defaults, and what a save writes reads back as it was saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "LocalSettingsFile.h"
#include "QLocalSettings.h"

namespace {
std::string folder;
int run = 0;

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-viewer-settings-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    folder = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(folder, ec); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t keyLength = size == 0 ? 0 : std::min<std::size_t>(data[0] % 41, size - 1);
    // A name of its own each time: QSettings keeps what it read of a file by its name.
    const std::string base = folder + "/viewer_settings_" + std::to_string(run++);
    const std::string ini = base + ".ini";
    const std::string key = base + ".key";
    if (keyLength > 0) {
        writeFile(key, data + 1, keyLength);
    }
    const std::size_t skip = size == 0 ? 0 : 1 + keyLength;
    writeFile(ini, data + skip, size - skip);

    {
        QLocalSettings settings(QString::fromStdString(ini), QSettings::IniFormat, nullptr);
        settings.loadSetting();
        QList<QStringList> layouts;
        settings.loadLayouts(QStringLiteral("admin"), layouts);
        QStringList screen;
        settings.loadScreen(QStringLiteral("admin"), screen);
        QStringList positions;
        settings.loadWindowPosition(QStringLiteral("admin"), positions);

        settings.saveLayouts(QStringLiteral("admin"), layouts);
        settings.saveSetting();
        // The saved file as a fresh read gives it, without QSettings's copy in memory.
        QFile saved(QString::fromStdString(ini));
        QSettings::SettingsMap map;
        if (!saved.open(QIODevice::ReadOnly) || !LocalSettingsFile::Read(saved, map)) {
            std::abort();
        }
        if (map.value(QStringLiteral("Login/ID")).toString() != settings.id() ||
            map.value(QStringLiteral("Main/Language")).toString() != settings.language() ||
            map.value(QStringLiteral("Main/LocalRecordingPath")).toString() != settings.localRecordingPath() ||
            map.value(QStringLiteral("Device/AutoRegisterId")).toString() != settings.autoRegisterId() ||
            map.value(QStringLiteral("Event/EventTestDeviceId")).toString() != settings.eventTestDeviceId() ||
            map.value(QStringLiteral("Main/LiveBufferLength")).toString().toInt() != settings.liveBufferLength() ||
            map.value(QStringLiteral("Layout/admin")).value<QList<QStringList>>() != layouts) {
            std::abort();
        }
    }
    std::error_code ec;
    std::filesystem::remove(ini, ec);
    std::filesystem::remove(key, ec);
    return 0;
}
