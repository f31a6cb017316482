#pragma once

#include <QString>

class QImage;

namespace Vantora::Media {

// Names that reach the disk come from devices (channel names) and must not steer the path:
// one component each, and the joined path must stay inside the chosen folder.
constexpr int kMaxFileNameComponent = 120;

// Separators, NUL, control characters and <>:"|?* become "_"; leading dots go; the result is
// capped at maxLength characters. An empty name stays empty.
QString SafeFileNameComponent(const QString& name, int maxLength = kMaxFileNameComponent);

// folder + "/" + fileName when the resolved path lies inside folder, else an empty string.
QString PathInsideFolder(const QString& folder, const QString& fileName);

// The picture as a new owner-only PNG file at `file` (a name ending in ".png"), or at
// "<stem> (N).png" when that name is taken: never through a link planted at the name and
// never over a file that is there. False, with nothing left behind, when it cannot be written.
bool SaveNewPicture(const QImage& image, const QString& file);

} // namespace Vantora::Media
