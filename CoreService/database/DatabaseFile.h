#pragma once

#include <QString>

namespace Vantora::Core {

// Copies (or moves) "management.sqlite" of `source` into `target` together with its
// "-shm" and "-wal" companions. True when the database file and every companion present
// at the source were copied. The target's database file is replaced only once the copy
// is complete, and a companion the source lacks is removed from the target, so that a
// stale write-ahead log is never replayed onto the new file.
bool CopyDBFile(const QString& source, const QString& target, bool move);

// Deletes "management.sqlite" of `folder` with its companions; true when none is left
// (also when none existed).
bool RemoveDbFile(const QString& folder);

} // namespace Vantora::Core
