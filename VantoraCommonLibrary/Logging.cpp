#include "Logging.h"

#include "TextCodec.h"

#include <spdlog/pattern_formatter.h>

#include <cctype>
#include <mutex>

namespace Vantora::Library::Log {
namespace {

constexpr const char* kLevelNames[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "CRITC", "OFF"};
constexpr char kLevelFlag = '*';

// spdlog on Debian is a compiled library, so its level names cannot be redefined;
// this flag prints ours and honours the pattern's padding.
class LevelNameFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        std::string_view name = LevelName(msg.level);
        const auto width = static_cast<std::size_t>(padinfo_.width_);
        if (padinfo_.truncate_ && name.size() > width) {
            name = name.substr(0, width);
        }
        const std::size_t pad = width > name.size() ? width - name.size() : 0;
        std::size_t left = 0;
        if (padinfo_.side_ == spdlog::details::padding_info::pad_side::left) {
            left = pad;
        } else if (padinfo_.side_ == spdlog::details::padding_info::pad_side::center) {
            left = pad / 2;
        }
        dest.append(std::string(left, ' '));
        dest.append(name.data(), name.data() + name.size());
        dest.append(std::string(pad - left, ' '));
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelNameFlag>(); }
};

// Rewrites every "%l" (with optional padding) to the custom level flag.
std::string RewritePattern(const std::string& pattern) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        out += pattern[i];
        if (pattern[i] != '%') {
            continue;
        }
        std::size_t j = i + 1;
        if (j < pattern.size() && (pattern[j] == '-' || pattern[j] == '=')) {
            ++j;
        }
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
            ++j;
        }
        if (j < pattern.size() && pattern[j] == '!' && j > i + 1) {
            ++j;  // truncation marker after a width
        }
        out.append(pattern, i + 1, j - i - 1);
        if (j < pattern.size()) {
            out += pattern[j] == 'l' ? kLevelFlag : pattern[j];
        }
        i = j;
    }
    return out;
}

std::mutex g_patternMutex;
std::string g_pattern = kDefaultPattern;

} // namespace

const char* LevelName(spdlog::level::level_enum level) {
    const auto index = static_cast<std::size_t>(level);
    return index < std::size(kLevelNames) ? kLevelNames[index] : "OFF";
}

spdlog::level::level_enum LevelFromName(const std::string& name, spdlog::level::level_enum fallback) {
    const std::string upper = ToUpperAscii(name);
    for (std::size_t i = 0; i < std::size(kLevelNames); ++i) {
        if (upper == kLevelNames[i]) {
            return static_cast<spdlog::level::level_enum>(i);
        }
    }
    return fallback;
}

std::unique_ptr<spdlog::formatter> MakeFormatter(const std::string& pattern) {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<LevelNameFlag>(kLevelFlag);
    formatter->set_pattern(RewritePattern(pattern));
    return formatter;
}

void SetPattern(const std::string& pattern, spdlog::logger* logger) {
    if (logger == nullptr) {
        std::lock_guard<std::mutex> lock(g_patternMutex);
        g_pattern = pattern;
        logger = spdlog::default_logger_raw();
    }
    logger->set_formatter(MakeFormatter(pattern));
}

std::shared_ptr<spdlog::logger> Get(const std::string& name) {
    static std::mutex createMutex;
    std::lock_guard<std::mutex> lock(createMutex);
    if (auto existing = spdlog::get(name)) {
        return existing;
    }
    const auto& sinks = spdlog::default_logger_raw()->sinks();
    auto logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    {
        std::lock_guard<std::mutex> patternLock(g_patternMutex);
        logger->set_formatter(MakeFormatter(g_pattern));
    }
    logger->set_level(spdlog::default_logger_raw()->level());
    spdlog::register_logger(logger);
    return logger;
}

} // namespace Vantora::Library::Log
