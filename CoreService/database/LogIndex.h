#pragma once

namespace Vantora::Core {

// One of the log searches' indexes: its name and the statement that makes it when missing.
struct LogIndex {
    const char* name;
    const char* statement;
};

} // namespace Vantora::Core
