#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include "webrtc/PivraLogger.h"

using pivrasdk::InitializeLogSetting;
using pivrasdk::LogLevel;
using pivrasdk::PivraLoggerRaw;

TEST(PivraLogger, LevelsOutsideTheTableGiveInfo) {
    const struct {
        int level;
        spdlog::level::level_enum expected;
    } cases[] = {{0, spdlog::level::trace}, {4, spdlog::level::err}, {6, spdlog::level::off}, {9, spdlog::level::info}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        InitializeLogSetting(static_cast<LogLevel>(c.level));
        ASSERT_TRUE(spdlog::get("pivra"));
        EXPECT_EQ(spdlog::get("pivra")->level(), c.expected);
        EXPECT_EQ(PivraLoggerRaw(), spdlog::get("pivra"));
    }
}

TEST(PivraLogger, SecondSetupReplacesTheLogger) {
    InitializeLogSetting(LogLevel::Debug);
    const auto first = spdlog::get("pivra");
    InitializeLogSetting(LogLevel::Warning);
    const auto second = spdlog::get("pivra");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->level(), spdlog::level::warn);
    EXPECT_EQ(PivraLoggerRaw(), second);
}

TEST(PivraLogger, OffWritesNothingToStandardOutput) {
    InitializeLogSetting(LogLevel::Off);
    testing::internal::CaptureStdout();
    PIVRA_LOG_ERROR("not shown {}", 1);
    PivraLoggerRaw()->flush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    InitializeLogSetting(LogLevel::Info);
    testing::internal::CaptureStdout();
    PIVRA_LOG_INFO("shown {}", 2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("shown 2"), std::string::npos);
}

TEST(PivraLogger, DefaultLoggerServesBeforeSetup) {
    spdlog::drop("pivra");
    EXPECT_EQ(PivraLoggerRaw(), spdlog::default_logger());
}
