#pragma once

#include <QString>

namespace Vantora::Media {

// The file name of one channel of a multi-channel export: "_" and the channel's name go
// before the last "." (a name without "." stands on both sides of it: clip, Door → clip_Door.clip).
// The channel's name comes from the device, so it passes the name sanitiser first and can
// neither add a folder nor leave the chosen one.
QString MultiChannelFileName(const QString& fileName, const QString& channelName);

} // namespace Vantora::Media
