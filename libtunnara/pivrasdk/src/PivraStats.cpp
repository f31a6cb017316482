#include "src/PivraStats.h"

#include <strings.h>

namespace pivrasdk {

namespace {
bool IsRelay(const std::string& type) { return type.size() >= 5 && strncasecmp(type.c_str(), "relay", 5) == 0; }
} // namespace

int PivraStats::GetConnectionType() {
    if (local_.candidate_type.empty() || remote_.candidate_type.empty()) {
        return 0;
    }
    connection_type_ = IsRelay(local_.candidate_type) || IsRelay(remote_.candidate_type) ? 2 : 1;
    return connection_type_;
}

} // namespace pivrasdk
