#pragma once

#include <QString>

#include <string>

class QCoreServiceDatabase;

namespace Vantora::Media {

// Every name an export's file gets, step by step: the save dialog's name, then one channel's
// name for a multi-channel export, then the device's address once the writer is made.

// The name the export dialog hands on for the one chosen in its save dialog: a name without
// an extension, or ending in ".", takes `filterExtension` (the chosen filter's); an encrypted
// export is always a .vzm file, the only kind that carries the password, so any other
// extension gets ".vzm" after it (clip.mkv → clip.mkv.vzm; clip.VZM stays).
QString DialogFileName(const QString& fileName, const QString& filterExtension, bool encrypted);

// The file name of one channel of a multi-channel export: "_" and the channel's name go
// before the last "." (a name without "." stands on both sides of it: clip, Door → clip_Door.clip).
// The channel's name comes from the device, so it passes the name sanitiser first and can
// neither add a folder nor leave the chosen one.
QString MultiChannelFileName(const QString& fileName, const QString& channelName);

// The name an export or a local recording writes: the device's address in brackets before
// the extension (clip.mkv, 10.0.0.5 → clip(10.0.0.5).mkv). Stem, address and extension are
// each one sanitised component; `fileName` must have a "." with an extension after it.
QString DeviceFileName(const QString& fileName, const QString& address);
// The same with the address the bridge's cache holds for `deviceId` (none when it has none).
QString DeviceFileName(const QString& fileName, QCoreServiceDatabase* cache, const std::string& deviceId);

} // namespace Vantora::Media
