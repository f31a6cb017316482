#pragma once

#include <cstdint>

namespace Vantora::Media {

// The free-space rule of every export, in MiB as the export dialog reads them: below the
// minimum an export is refused at its start and a running one ends with DiskFull; below the
// warning the dialog asks before it starts.
inline constexpr int kExportMinimumFreeMbytes = 50;
inline constexpr int kExportWarningFreeMbytes = 2048;
inline constexpr int64_t kExportMinimumFreeBytes = int64_t{kExportMinimumFreeMbytes} * 1048576;

} // namespace Vantora::Media
