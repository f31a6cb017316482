/*
 * Holds what a dispatcher needs besides its parser: the filter on event names, the stored
 * handlers, and the conversions of the device's time and index texts. A dispatcher drops names by
 * the filter, fills a record with the converted values and the composer's device id, and hands it
 * to the stored handlers. The conversions keep no state and don't throw on bad text, so a
 * malformed event still gives a defined value. The handlers and the composer are set after
 * construction.
 */
#include "IEventStatusDispatcher.h"

#include "ConstantTables.h"
#include "DeviceObjectComposer.h"
#include "Logging.h"
#include "TextCodec.h"

#include <chrono>
#include <cctype>
#include <climits>

namespace Vantora::Device {

namespace {

namespace Sys = Core::EventTypeNames::DeviceSystemEventNames;

// Days from 1970-01-01 to the given proleptic Gregorian date.
long long daysFromCivil(long long year, unsigned month, unsigned day) {
    // January and February count as the last months of the year before, so the leap day ends the
    // counted year and shifts no later month.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, which keeps yearOfEra in 0 to 399: year -1 gives era -1
    // and yearOfEra 399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Days since 1 March, with March as month 0: April (1) starts at 155 / 5 = 31 and May (2) at
    // 308 / 5 = 61.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2021-03-04, era 5 and dayOfEra 7673 give 730485 + 7673 - 719468 = 18690.
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

bool isLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table.
unsigned daysInMonth(long long year, unsigned month) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

IEventStatusDispatcher::IEventStatusDispatcher(const std::string& logPrefix)
    : m_supportedSystemEvents{Sys::FanError,
                              Sys::CPUFanError,
                              Sys::FrameFanError,
                              Sys::LeftFanError,
                              Sys::RightFanError,
                              Sys::DualSMPSFail,
                              Sys::RecordingError,
                              Sys::RecordFiltering,
                              Sys::CpuOverload,
                              Sys::NetTxTrafficOverflow,
                              Sys::VPUError,
                              Sys::MemoryError,
                              Sys::HDDFull,
                              Sys::SDFull,
                              Sys::NASFull,
                              Sys::ShortSDFull,
                              Sys::HDDNone,
                              Sys::HDDFail,
                              Sys::SDFail,
                              Sys::NASFail,
                              Sys::ShortSDFail,
                              Sys::HDDError,
                              Sys::RAIDDegrade,
                              Sys::RAIDRebuildStart,
                              Sys::RAIDFail,
                              Sys::iSCSIDisconnect,
                              Sys::NASDisconnect,
                              Sys::LowFps,
                              Sys::ShortLowFps,
                              Sys::NetCamTrafficOverFlow,
                              Sys::NewFWAvailable},
      m_unsupportedEvents{"RecordingStatus", "PriorityRecordingStatus", "UserInput", "NetworkCameraConnect",
                          "AMDStart",        "USBWIFIConnect",          "AlarmOutput", "POS"},
      m_logPrefix(logPrefix) {}

void IEventStatusDispatcher::SetEventHandlers(EventHandler eventHandler, ConfigUriHandler configUriHandler,
                                              AlarmOutputStatusHandler alarmOutputStatusHandler) {
    m_eventHandler = std::move(eventHandler);
    m_configUriHandler = std::move(configUriHandler);
    m_alarmOutputStatusHandler = std::move(alarmOutputStatusHandler);
}

void IEventStatusDispatcher::SetDeviceObjectComposer(std::shared_ptr<DeviceObjectComposer> composer) {
    m_deviceObjectComposer = std::move(composer);
}

bool IEventStatusDispatcher::isSupportedEvent(const std::string& name) const {
    // Names with these prefixes are judged by the list of supported names alone; the list of
    // dropped names isn't asked about them.
    if (Library::StartsWith(name, "SystemEvent") || Library::StartsWith(name, "SDFull") ||
        Library::StartsWith(name, "SDFail") || Library::StartsWith(name, "LowFps")) {
        return m_supportedSystemEvents.count(name) != 0;
    }
    return m_unsupportedEvents.count(name) == 0;
}

std::string IEventStatusDispatcher::currentDeviceId() const {
    return m_deviceObjectComposer ? m_deviceObjectComposer->device().deviceID : std::string();
}

// The raw pointer spares a reference count on each call, but the default logger must not be
// replaced on another thread meanwhile.
bool IEventStatusDispatcher::debugEnabled() { return spdlog::default_logger_raw()->should_log(spdlog::level::debug); }

long long parseEventTime(const std::string& text) {
    // "%Y-%m-%dT%H:%M:%S" as std::get_time reads it, without a stream per call (the
    // dispatchers read one time per event): up to four digits of year, up to two of each
    // other field, each within its range; reading stops at the first mismatch and the
    // fields not read stay 0.
    struct Field {
        int digits;
        int min;
        int max;
        char separator; // expected before the field
    };
    static constexpr Field kFields[] = {
        {4, 0, 9999, '\0'}, {2, 1, 12, '-'}, {2, 1, 31, '-'}, {2, 0, 23, 'T'}, {2, 0, 59, ':'}, {2, 0, 60, ':'},
    };
    // An unread year comes out as 0 and an unread day as 0, and both fail the date check below.
    int values[6] = {-1900, 0, 0, 0, 0, 0}; // as in std::tm: year 1900 and month 1 when unread
    std::size_t pos = 0;
    for (std::size_t f = 0; f < 6; ++f) {
        const Field& field = kFields[f];
        if (field.separator != '\0') {
            if (pos >= text.size() || text[pos] != field.separator) {
                break;
            }
            ++pos;
        }
        int value = 0;
        int read = 0;
        // One digit is enough, so "2021-3-4" reads like "2021-03-04". A digit past the limit is
        // left for the next separator test, which then fails.
        while (read < field.digits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++read;
        }
        // The fields read so far are kept: "2021-03-04T25:00:00" gives midnight of that day, while
        // a bad month leaves the day at 0 and the result is 0.
        if (read == 0 || value < field.min || value > field.max) {
            break;
        }
        values[f] = f == 0 ? value - 1900 : f == 1 ? value - 1 : value;
    }
    const long long year = static_cast<long long>(values[0]) + 1900;
    const int month = values[1] + 1;
    const int day = values[2];
    // The month is tested before daysInMonth is called, because that function indexes its table
    // with it.
    if (year < 1400 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > daysInMonth(year, static_cast<unsigned>(month))) {
        return 0;
    }
    const long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // A second of 60 rolls into the next minute. 2021-03-04T05:06:07 gives 18690 * 86400 + 18367 =
    // 1614834367 seconds.
    const long long seconds = days * 86400 + values[3] * 3600LL + values[4] * 60LL + values[5];
    return seconds * 1000;
}

std::string toOneBasedId(const std::string& index) {
    // What std::stoi reads, without its exceptions: white space, a sign, then digits.
    std::size_t pos = 0;
    while (pos < index.size() && std::isspace(static_cast<unsigned char>(index[pos])) != 0) {
        ++pos;
    }
    bool negative = false;
    if (pos < index.size() && (index[pos] == '+' || index[pos] == '-')) {
        negative = index[pos] == '-';
        ++pos;
    }
    long long value = 0;
    bool digits = false;
    for (; pos < index.size() && index[pos] >= '0' && index[pos] <= '9'; ++pos) {
        digits = true;
        value = value * 10 + (index[pos] - '0');
        // Stops long digit runs before `value` can overflow, yet lets 2147483648 through, since
        // with a minus sign that is INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            break;
        }
    }
    if (negative) {
        value = -value;
    }
    if (!digits || value > INT_MAX || value < INT_MIN) {
        value = 0;
    }
    // Added as long long, so INT_MAX gives "2147483648" without overflow; "7abc" gives "8" and
    // "-1" gives "0".
    return std::to_string(value + 1);
}

// The system clock can be set back, so two readings may run backwards and their difference is no
// reliable duration.
long long currentUtcTimeMsec() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace Vantora::Device
