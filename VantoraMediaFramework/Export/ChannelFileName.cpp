/*
 * Builds export file names by splitting at the last "." and putting the parts together again. The
 * functions work on strings alone, except the overload that looks the device up in the cache
 * first.
 */
#include "Export/ChannelFileName.h"

#include "Base/SafeFileName.h"
#include "QCoreServiceDatabase.h"

namespace Vantora::Media {

QString DialogFileName(const QString& fileName, const QString& filterExtension, bool encrypted) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "clip" and "clip." both count as bare; the second loses its dot in the stem, so neither ends
    // up with two dots before the extension.
    const bool bare = dot < 0 || dot == fileName.size() - 1;
    const QString stem = bare && dot >= 0 ? fileName.left(dot) : fileName;
    if (encrypted) {
        if (!bare && fileName.mid(dot + 1).toLower() == QLatin1String("vzm")) {
            return fileName;
        }
        return stem + QStringLiteral(".vzm");
    }
    return bare ? stem + QLatin1Char('.') + filterExtension : fileName;
}

QString MultiChannelFileName(const QString& fileName, const QString& channelName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? fileName : fileName.left(dot);
    const QString after = dot < 0 ? fileName : fileName.mid(dot + 1);
    return before + QLatin1Char('_') + SafeFileNameComponent(channelName) + QLatin1Char('.') + after;
}

QString DeviceFileName(const QString& fileName, const QString& address) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return SafeFileNameComponent(fileName.left(dot)) + QLatin1Char('(') + SafeFileNameComponent(address) +
           QStringLiteral(").") + SafeFileNameComponent(fileName.mid(dot + 1));
}

QString DeviceFileName(const QString& fileName, QCoreServiceDatabase* cache, const std::string& deviceId) {
    Device::Device device;
    // The null test comes first, so a missing cache and an unknown device both end in an empty
    // address, and a name is still made.
    const bool known = cache != nullptr && cache->FindDevice(deviceId, device);
    return DeviceFileName(fileName, known ? QString::fromStdString(device.connectInfo.host) : QString());
}

} // namespace Vantora::Media
