#include "Export/ChannelFileName.h"

#include "Base/SafeFileName.h"

namespace Vantora::Media {

QString MultiChannelFileName(const QString& fileName, const QString& channelName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? fileName : fileName.left(dot);
    const QString after = dot < 0 ? fileName : fileName.mid(dot + 1);
    return before + QLatin1Char('_') + SafeFileNameComponent(channelName) + QLatin1Char('.') + after;
}

} // namespace Vantora::Media
