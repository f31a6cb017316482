// Every local-time answer of these tests is read in one zone with daylight saving, whatever
// the machine's own zone is; set before main, so before Qt reads the zone.
#include <cstdlib>
#include <ctime>

namespace {

[[maybe_unused]] const bool g_pinned = [] {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return true;
}();

} // namespace
