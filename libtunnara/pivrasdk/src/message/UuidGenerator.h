#pragma once

#include <string>

namespace pivrasdk {

// Transaction ids laid out like version-4 UUIDs.
class UuidGenerator {
public:
    static std::string Generate();
};

} // namespace pivrasdk
