#pragma once

#include <QString>

class QObject;

namespace Vantora::Media {

class MediaControlBase;

// The control for a local file, chosen by its lower-case suffix ("vzm": the own format, any
// other: the generic file control).
MediaControlBase* createFileMediaControl(const QString& suffix, QObject* parent);

} // namespace Vantora::Media
