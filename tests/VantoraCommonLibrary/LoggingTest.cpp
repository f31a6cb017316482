#include "Logging.h"

#include <spdlog/sinks/ostream_sink.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Vantora::Library;

std::string FormatOne(const std::string& pattern, spdlog::level::level_enum level, const char* prefix,
                      const std::string& text) {
    std::ostringstream out;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
    spdlog::logger logger("fmt-test", sink);
    logger.set_level(spdlog::level::trace);
    Log::SetPattern(pattern, &logger);
    VLOG_TO(&logger, level, prefix, "{}", text);
    return out.str();
}

TEST(Logging, LevelNamesAreTheSystemsOwn) {
    const std::pair<spdlog::level::level_enum, const char*> table[] = {
        {spdlog::level::trace, "TRACE"}, {spdlog::level::debug, "DEBUG"}, {spdlog::level::info, "INFO"},
        {spdlog::level::warn, "WARN"},   {spdlog::level::err, "ERROR"},   {spdlog::level::critical, "CRITC"},
        {spdlog::level::off, "OFF"},
    };
    for (const auto& [level, name] : table) {
        EXPECT_STREQ(Log::LevelName(level), name);
        EXPECT_EQ(Log::LevelFromName(name, spdlog::level::info), level);
    }
    EXPECT_EQ(Log::LevelFromName("nonsense", spdlog::level::warn), spdlog::level::warn);
}

TEST(Logging, PrefixTravelsAsFunctionNameAndLevelIsPadded) {
    EXPECT_EQ(FormatOne("%6l | %!%v", spdlog::level::warn, "[SERVICE] ", "hello"), "  WARN | [SERVICE] hello\n");
    EXPECT_EQ(FormatOne("%-6l|%v", spdlog::level::critical, "", "x"), "CRITC |x\n");
    EXPECT_EQ(FormatOne("%l %%l %v", spdlog::level::info, "", "y"), "INFO %l y\n");
}

TEST(Logging, NamedLoggerIsCreatedOnceAndShared) {
    auto a = Log::Get("unit-named");
    auto b = Log::Get("unit-named");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->name(), "unit-named");
}

// A line's arguments (a masked URL, a dump) are built only when its level is logged.
TEST(Logging, ArgumentsAreBuiltOnlyForALoggedLevel) {
    std::ostringstream out;
    spdlog::logger logger("lazy-test", std::make_shared<spdlog::sinks::ostream_sink_mt>(out));
    logger.set_level(spdlog::level::info);
    int built = 0;
    const auto argument = [&built] { return ++built; };
    VLOG_TO(&logger, spdlog::level::debug, "", "{}", argument());
    EXPECT_EQ(built, 0);
    VLOG_TO(&logger, spdlog::level::warn, "", "{}", argument());
    EXPECT_EQ(built, 1);
    EXPECT_NE(out.str().find('1'), std::string::npos);
}

} // namespace
