#include "DebugLog.h"

#include <pthread.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <ctime>

namespace VeskoLogger {

// The globals live on the heap and are never destroyed, so that objects destroyed at
// process exit may still log.
std::mutex& gLock = *new std::mutex;
uint32_t& gVeskoLogLevel = *new uint32_t(0);
std::function<void(char*)>& gCbPrint = *new std::function<void(char*)>;
std::shared_ptr<VeskoLogFile>& gLogFile = *new std::shared_ptr<VeskoLogFile>(std::make_shared<VeskoLogFile>());
const int gMaxLogLine = 100000;
const char* const gWeek[7] = {"sun", "mon", "tue", "wed", "thr", "fri", "sat"};

namespace {

const char kStartBanner[] = "[START] =================================================\n";
const char kEndBanner[] = "[END] ===================================================\n";

int LocalWeekday() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm.tm_wday;
}

std::atomic<WeekdaySource> gWeekdaySource{&LocalWeekday};

bool FileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

int CountNewlines(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return 0;
    }
    int count = 0;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                ++count;
            }
        }
    }
    std::fclose(f);
    return count;
}

const char* Tag(eVESKO_LOG_LEVEL level) {
    switch (level) {
    case VESKO_LOG_APP: return "APP";
    case VESKO_LOG_FAT: return "FAT";
    case VESKO_LOG_ERR: return "ERR";
    case VESKO_LOG_DBG: return "DBG";
    case VESKO_LOG_WRN: return "WRN";
    case VESKO_LOG_INF: return "INF";
    case VESKO_LOG_CMD: return "CMD";
    case VESKO_LOG_SDK: return "SDK";
    case VESKO_LOG_PRF: return "PRF";
    default: return "DBG";
    }
}

} // namespace

void SetWeekdaySource(WeekdaySource source) {
    gWeekdaySource.store(source ? source : &LocalWeekday);
}

int CurrentWeekday() {
    const int day = gWeekdaySource.load()();
    return (day >= 0 && day < 7) ? day : 0;
}

VeskoLogFile::VeskoLogFile() : m_weekday(CurrentWeekday()) {}

VeskoLogFile::VeskoLogFile(char* path) : VeskoLogFile() {
    SetLogFile(path, false);
}

VeskoLogFile::~VeskoLogFile() {
    if (m_file) {
        std::fputs(kEndBanner, m_file);
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void VeskoLogFile::ParseFilePath(std::string path, std::string& dir, std::string& name, std::string& ext) {
    dir = ".";
    name.clear();
    ext.clear();
    std::string file = path;
    const auto slash = path.find_last_of("/\\");
    if (slash != std::string::npos) {
        dir = path.substr(0, slash);
        file = path.substr(slash + 1);
    }
    const auto dot = file.rfind('.');
    if (dot != std::string::npos) {
        name = file.substr(0, dot);
        ext = file.substr(dot + 1);
    } else {
        name = file;
    }
}

std::string VeskoLogFile::buildFullName(const std::string& path) const {
    std::string dir, name, ext;
    ParseFilePath(path, dir, name, ext);
    char buf[1000];
    if (ext.empty()) {
        std::snprintf(buf, sizeof(buf), "%s%s%s-%s", dir.c_str(), "/", name.c_str(), gWeek[m_weekday]);
    } else {
        std::snprintf(buf, sizeof(buf), "%s%s%s-%s.%s", dir.c_str(), "/", name.c_str(), gWeek[m_weekday], ext.c_str());
    }
    return buf;
}

bool VeskoLogFile::SetLogFile(const char* path, bool backup) {
    if (m_file) {
        std::fputs(kEndBanner, m_file);
        std::fclose(m_file);
        m_file = nullptr;
        m_settled = false;
    }
    if (!path || !*path) {
        // Told to open none: forget the old path too, so a day change does not reopen it.
        m_path.clear();
        m_settled = true;
        return false;
    }
    const std::string given(path);
    m_path = given;
    std::string name, ext;
    ParseFilePath(given, m_dir, name, ext);
    m_fullName = buildFullName(given);

    if (backup && FileExists(m_fullName)) {
        std::rename(m_fullName.c_str(), (m_fullName + ".bak").c_str());
    }
    const int lines = CountNewlines(m_fullName);
    m_lineBudget = lines == 0 ? gMaxLogLine - 1 : gMaxLogLine - lines;

    m_file = std::fopen(m_fullName.c_str(), "a");
    if (m_file) {
        std::fputs(kStartBanner, m_file);
        std::fflush(m_file);
    }
    m_settled = m_file != nullptr;
    return m_settled;
}

int VeskoLogFile::DeleteLogFile(std::string path) {
    return std::remove(buildFullName(path).c_str());
}

std::string VeskoLogFile::GetLogPath() {
    return m_dir;
}

std::string VeskoLogFile::GetFullLogFilename() {
    return m_fullName;
}

int VeskoLogFile::WriteLog(const char* format, const char* text) {
    if (!m_file && !m_settled && !m_path.empty()) {
        const std::string path = m_path;
        SetLogFile(path.c_str(), false);
    }
    const int day = CurrentWeekday();
    if (day != m_weekday) {
        m_weekday = day;
        if (!m_path.empty()) {
            const std::string path = m_path;
            SetLogFile(path.c_str(), true);
        }
    }
    if (!m_file) {
        return 0;
    }
    if (m_lineBudget <= 0) {
        const std::string path = m_path;
        SetLogFile(path.c_str(), true);
        if (!m_file) {
            return 0;
        }
    } else {
        --m_lineBudget;
    }
    const int n = std::fprintf(m_file, format, text);
    std::fflush(m_file);
    return n;
}

bool LogSetLevel(const char* path, int mask, std::function<void(char*)> callback) {
    std::lock_guard<std::mutex> lock(gLock);
    gCbPrint = std::move(callback);
    gLogFile = std::make_shared<VeskoLogFile>();
    const bool opened = gLogFile->SetLogFile(path, false);
    gVeskoLogLevel = static_cast<uint32_t>(mask);
    return opened;
}

int LogGetLevel() {
    std::lock_guard<std::mutex> lock(gLock);
    return static_cast<int>(gVeskoLogLevel);
}

bool LogCheckLogLevel(eVESKO_LOG_LEVEL level) {
    std::lock_guard<std::mutex> lock(gLock);
    return (gVeskoLogLevel & static_cast<uint32_t>(level)) != 0;
}

std::pair<std::string, std::string> GetFormatString(eVESKO_LOG_LEVEL level) {
    if (level == VESKO_LOG_RAW) {
        return {"%s\n", "%s\n"};
    }
    const std::string tag = Tag(level);
    const std::string line = "[" + tag + "][%02d:%02d:%02d.%03d][%u][%s:%d] %s\n";
    if (level == VESKO_LOG_CMD) {
        return {line, "[" + tag + "][%02d:%02d:%02d.%03d][%u][%s:%d]  %s\n"};
    }
    return {line, line};
}

void LogPrint(eVESKO_LOG_LEVEL level, const char* function, int line, const char* format, ...) {
    uint32_t mask;
    {
        std::lock_guard<std::mutex> lock(gLock);
        mask = gVeskoLogLevel;
    }
    std::lock_guard<std::mutex> lock(gLock);

    char message[2001];
    std::memset(message, 0, sizeof(message));
    va_list args;
    va_start(args, format);
    if (format) {
        std::vsnprintf(message, 2000, format, args);
    }
    va_end(args);

    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    const int ms = static_cast<int>(ts.tv_nsec / 1000000);
    // pthread_t is an integer here and a pointer elsewhere; the cast serves both.
    const unsigned int thread = static_cast<unsigned int>((uintptr_t)pthread_self() & 0xFFFFFFFFu);
    const char* fn = function ? function : "";

    const auto formats = GetFormatString(level);
    char text[2000];
    if (level == VESKO_LOG_RAW) {
        std::snprintf(text, sizeof(text), formats.first.c_str(), message);
    } else {
        std::snprintf(text, sizeof(text), formats.first.c_str(), tm.tm_hour, tm.tm_min, tm.tm_sec, ms, thread, fn,
                      line, message);
    }

    if ((static_cast<uint32_t>(level) & mask) != 0) {
        if (level == VESKO_LOG_RAW) {
            std::fprintf(stderr, formats.second.c_str(), message);
        } else {
            std::fprintf(stderr, formats.second.c_str(), tm.tm_hour, tm.tm_min, tm.tm_sec, ms, thread, fn, line,
                         message);
        }
        if (gCbPrint) {
            gCbPrint(text);
        }
    }
    if (level != VESKO_LOG_CMD) {
        gLogFile->WriteLog("%s", text);
    }
    std::fflush(stderr);
}

} // namespace VeskoLogger

extern "C" int VeskoLogger_LogSetLevel(const char* path, int mask) {
    return VeskoLogger::LogSetLevel(path, mask, nullptr) ? 1 : 0;
}
