#include "Player/FileMediaControlFactory.h"

#include "MediaControl/FFmpegMediaControl.h"

namespace Vantora::Media {

MediaControlBase* createFileMediaControl(const QString& suffix, QObject* parent) {
    // The own format needs a concrete VzmReader for its VzmMediaControl; until the library has
    // one, a "vzm" tile gets no control and stays idle rather than being fed to libavformat.
    if (suffix == QLatin1String("vzm")) {
        return nullptr;
    }
    return new FFmpegMediaControl(parent);
}

} // namespace Vantora::Media
