#include "IpConflicts.h"

#include <algorithm>
#include <tuple>
#include <vector>

std::unordered_set<std::string> ipConflicts(
    const std::unordered_map<std::string, Vantora::Core::DiscoveryDeviceInfo>& discovered) {
    // Sorted by (address, HTTPS, port), the devices of one conflict stand next to each other;
    // the map's keys are distinct MAC addresses, so every run of two or more is a conflict.
    using Entry = const Vantora::Core::DiscoveryDeviceInfo*;
    std::vector<Entry> entries;
    entries.reserve(discovered.size());
    for (const auto& [mac, device] : discovered) {
        entries.push_back(&device);
    }
    auto key = [](Entry e) { return std::tie(e->ipAddress, e->isHttps); };
    std::sort(entries.begin(), entries.end(), [&](Entry a, Entry b) {
        if (key(a) != key(b)) {
            return key(a) < key(b);
        }
        return portInUse(*a) < portInUse(*b);
    });
    auto same = [&](Entry a, Entry b) { return key(a) == key(b) && portInUse(*a) == portInUse(*b); };
    std::unordered_set<std::string> conflicts;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && same(entries[first], entries[end])) {
            ++end;
        }
        if (end - first > 1) {
            for (std::size_t i = first; i < end; ++i) {
                conflicts.insert(entries[i]->macAddress);
            }
        }
        first = end;
    }
    return conflicts;
}
