#include "Player/FileMediaControlFactory.h"

#include "MediaControl/FFmpegMediaControl.h"
#include "MediaControl/VzmMediaControl.h"
#include "MediaSource/VzmReader.h"

namespace Vantora::Media {

MediaControlBase* createFileMediaControl(const QString& suffix, QObject* parent) {
    // The own format goes to its own reader, never to libavformat.
    if (suffix == QLatin1String("vzm")) {
        return new VzmMediaControl(std::make_unique<VzmReader>(), parent);
    }
    return new FFmpegMediaControl(parent);
}

} // namespace Vantora::Media
