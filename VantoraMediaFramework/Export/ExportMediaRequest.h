#pragma once

#include "Base/VantoraMediaParam.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Vantora::Media {

// One export's order: a channel's recording between two times into one local file.
struct ExportMediaRequest {
    QString deviceId;
    QString channelId;
    int32_t trackId = -1;
    int64_t startTime = 0;  // ms since the epoch
    int64_t endTime = 0;
    QString filePath;  // target folder, native separators
    QString fileName;  // with extension; the extension picks the writer
    VantoraMediaParam::StreamType streamType = VantoraMediaParam::LiveAuto;
    bool usePassword = false;
    QString password;
};

} // namespace Vantora::Media

Q_DECLARE_METATYPE(Vantora::Media::ExportMediaRequest)
