#pragma once

#include <cstdint>

namespace Vantora::Core {

// What happened to the item of a settings or device audit entry. The detail stores its text,
// never the number: the service writes it, the audit-log view reads it back.
enum AuditLogOperationType : std::int32_t {
    Updated = 0,
    Added = 1,
    Removed = 2,
    Connect = 3,
    Disconnect = 4,
    Fail = 5,
};

} // namespace Vantora::Core
