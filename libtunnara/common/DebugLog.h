#pragma once

// The tunnel library's own logger: one printf-style entry point that writes a tagged line
// to standard error and the embedder's callback (when the level bit is in the mask) and to
// a per-weekday log file (every level but CMD).

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace VeskoLogger {

enum eVESKO_LOG_LEVEL : int {
    VESKO_LOG_APP = 1,
    VESKO_LOG_FAT = 2,
    VESKO_LOG_ERR = 4,
    VESKO_LOG_DBG = 8,
    VESKO_LOG_WRN = 16,
    VESKO_LOG_INF = 32,
    VESKO_LOG_RAW = 64,
    VESKO_LOG_CMD = 128,
    VESKO_LOG_SDK = 256,
    VESKO_LOG_PRF = 512,
};

// Local weekday, Sunday 0. Replaceable so that day changes can be driven without a clock.
using WeekdaySource = int (*)();
void SetWeekdaySource(WeekdaySource source);
int CurrentWeekday();

class VeskoLogFile {
public:
    VeskoLogFile();
    explicit VeskoLogFile(char* path);
    ~VeskoLogFile();
    VeskoLogFile(const VeskoLogFile&) = delete;
    VeskoLogFile& operator=(const VeskoLogFile&) = delete;

    bool SetLogFile(const char* path, bool backup);
    static void ParseFilePath(std::string path, std::string& dir, std::string& name, std::string& ext);
    int DeleteLogFile(std::string path);
    std::string GetLogPath();
    std::string GetFullLogFilename();
    int WriteLog(const char* format, const char* text);

private:
    std::string buildFullName(const std::string& path) const;

    FILE* m_file = nullptr;
    bool m_settled = false;
    int m_lineBudget = 100000;
    std::string m_dir = ".";
    std::string m_path;
    std::string m_fullName;
    int m_weekday = 0;
};

extern std::mutex& gLock;
extern uint32_t& gVeskoLogLevel;
extern std::function<void(char*)>& gCbPrint;
extern std::shared_ptr<VeskoLogFile>& gLogFile;
extern const int gMaxLogLine;
extern const char* const gWeek[7];

bool LogSetLevel(const char* path, int mask, std::function<void(char*)> callback);
int LogGetLevel();
bool LogCheckLogLevel(eVESKO_LOG_LEVEL level);
std::pair<std::string, std::string> GetFormatString(eVESKO_LOG_LEVEL level);
void LogPrint(eVESKO_LOG_LEVEL level, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

} // namespace VeskoLogger

extern "C" __attribute__((visibility("default"))) int VeskoLogger_LogSetLevel(const char* path, int mask);

#define VESKO_LOG(level, ...) ::VeskoLogger::LogPrint(::VeskoLogger::level, __FUNCTION__, __LINE__, __VA_ARGS__)
#define VKLOG_APP(...) VESKO_LOG(VESKO_LOG_APP, __VA_ARGS__)
#define VKLOG_FAT(...) VESKO_LOG(VESKO_LOG_FAT, __VA_ARGS__)
#define VKLOG_ERR(...) VESKO_LOG(VESKO_LOG_ERR, __VA_ARGS__)
#define VKLOG_DBG(...) VESKO_LOG(VESKO_LOG_DBG, __VA_ARGS__)
#define VKLOG_WRN(...) VESKO_LOG(VESKO_LOG_WRN, __VA_ARGS__)
#define VKLOG_INF(...) VESKO_LOG(VESKO_LOG_INF, __VA_ARGS__)
#define VKLOG_RAW(...) VESKO_LOG(VESKO_LOG_RAW, __VA_ARGS__)
#define VKLOG_CMD(...) VESKO_LOG(VESKO_LOG_CMD, __VA_ARGS__)
