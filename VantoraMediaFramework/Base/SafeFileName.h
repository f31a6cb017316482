#pragma once

#include <QString>

namespace Vantora::Media {

// Names that reach the disk come from devices (channel names) and must not steer the path:
// one component each, and the joined path must stay inside the chosen folder.
constexpr int kMaxFileNameComponent = 120;

// Separators, NUL, control characters and <>:"|?* become "_"; leading dots go; the result is
// capped at maxLength characters. An empty name stays empty.
QString SafeFileNameComponent(const QString& name, int maxLength = kMaxFileNameComponent);

// folder + "/" + fileName when the resolved path lies inside folder, else an empty string.
QString PathInsideFolder(const QString& folder, const QString& fileName);

} // namespace Vantora::Media
