#include "Player/FileMediaControlFactory.h"

namespace Vantora::Media {

// FILE CONTROLS: wire VzmMediaControl ("vzm") and FFmpegMediaControl (any other suffix) here.
MediaControlBase* createFileMediaControl(const QString& /*suffix*/, QObject* /*parent*/) {
    return nullptr;
}

} // namespace Vantora::Media
