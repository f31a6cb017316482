#include "DebugLog.h"
#include "PivraTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

using namespace VeskoLogger;

std::atomic<int> gDay{1};
int TestDay() {
    return gDay.load();
}

// Drives the logger's weekday and restores the unconfigured logger afterwards.
class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gDay = 1;  // Monday
        SetWeekdaySource(&TestDay);
    }
    void TearDown() override {
        LogSetLevel(nullptr, 0, nullptr);
        SetWeekdaySource(nullptr);
    }
    Vantora::Test::TempDir dir;
};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

const char kStart[] = "[START] =================================================\n";
const char kEnd[] = "[END] ===================================================\n";

TEST_F(DebugLogTest, FormatStringsPerLevel) {
    const std::string inf = "[INF][%02d:%02d:%02d.%03d][%u][%s:%d] %s\n";
    struct Case {
        eVESKO_LOG_LEVEL level;
        std::string line;
        std::string console;
    } cases[] = {
        {VESKO_LOG_INF, inf, inf},
        {VESKO_LOG_ERR, "[ERR]" + inf.substr(5), "[ERR]" + inf.substr(5)},
        {VESKO_LOG_PRF, "[PRF]" + inf.substr(5), "[PRF]" + inf.substr(5)},
        {VESKO_LOG_CMD, "[CMD]" + inf.substr(5), "[CMD][%02d:%02d:%02d.%03d][%u][%s:%d]  %s\n"},
        {VESKO_LOG_RAW, "%s\n", "%s\n"},
        {static_cast<eVESKO_LOG_LEVEL>(3), "[DBG]" + inf.substr(5), "[DBG]" + inf.substr(5)},
    };
    for (const auto& c : cases) {
        const auto formats = GetFormatString(c.level);
        EXPECT_EQ(formats.first, c.line) << c.level;
        EXPECT_EQ(formats.second, c.console) << c.level;
    }
}

TEST_F(DebugLogTest, MaskDecidesCallbackAndCmdNeverReachesTheFile) {
    const std::string path = dir.file("tunnel.log");
    std::vector<std::string> seen;
    ASSERT_TRUE(LogSetLevel(path.c_str(), VESKO_LOG_ERR | VESKO_LOG_CMD | VESKO_LOG_RAW,
                            [&](char* line) { seen.emplace_back(line); }));
    VKLOG_DBG("detail %d", 1);
    VKLOG_ERR("failed %s", "open");
    VKLOG_CMD("[S<==C] HEADER [# %d %d]", 0, 4);
    VKLOG_RAW("raw %d", 7);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("[ERR][", 0), 0u);
    EXPECT_NE(seen[0].find("] failed open\n"), std::string::npos);
    EXPECT_EQ(seen[1].rfind("[CMD][", 0), 0u);
    EXPECT_EQ(seen[2], "raw 7\n");

    const std::string file = Read(dir.file("tunnel-mon.log"));
    EXPECT_NE(file.find("detail 1"), std::string::npos);  // outside the mask, still in the file
    EXPECT_NE(file.find("failed open"), std::string::npos);
    EXPECT_EQ(file.find("HEADER"), std::string::npos);
    EXPECT_NE(file.find("raw 7\n"), std::string::npos);
}

TEST_F(DebugLogTest, LineNamesTheFunctionAndSourceLine) {
    auto log = pivratest::CaptureTunnelLog(VESKO_LOG_ERR);
    VeskoLogger::LogPrint(VESKO_LOG_ERR, "proxy_getSessionInfo", 438, "msg");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 6), "[ERR][");
    EXPECT_EQ(lines[0][8], ':');
    EXPECT_NE(lines[0].find("][proxy_getSessionInfo:438] msg\n"), std::string::npos);
}

TEST_F(DebugLogTest, LongMessagesAreCut) {
    auto log = pivratest::CaptureTunnelLog(VESKO_LOG_RAW);
    const std::string message(2500, 'm');
    VKLOG_RAW("%s", message.c_str());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 1999u);  // the newline did not fit
}

TEST_F(DebugLogTest, FileNamesPerWeekday) {
    std::string d, name, ext;
    VeskoLogFile::ParseFilePath("tunnel", d, name, ext);
    EXPECT_EQ(d + "|" + name + "|" + ext, ".|tunnel|");

    ::mkdir(dir.file("a").c_str(), 0700);
    ::mkdir(dir.file("a/b.c").c_str(), 0700);
    ::mkdir(dir.file("x").c_str(), 0700);
    struct Case {
        int day;
        const char* path;
        const char* full;
    } cases[] = {
        {1, "tunnel.log", "tunnel-mon.log"},
        {1, "tunnel", "tunnel-mon"},
        {1, "a/b.c/log", "a/b.c/log-mon"},
        {1, "x\\y.txt", "x/y-mon.txt"},
        {4, "tunnel.log", "tunnel-thr.log"},
        {0, "tunnel.log", "tunnel-sun.log"},
    };
    for (const auto& c : cases) {
        gDay = c.day;
        VeskoLogFile file;
        EXPECT_TRUE(file.SetLogFile(dir.file(c.path).c_str(), false)) << c.path;
        EXPECT_EQ(file.GetFullLogFilename(), dir.file(c.full)) << c.path;
        EXPECT_TRUE(Exists(dir.file(c.full))) << c.path;
    }
}

TEST_F(DebugLogTest, NoPathMeansNoFileAndNoRetries) {
    EXPECT_FALSE(LogSetLevel(nullptr, VESKO_LOG_ERR, nullptr));
    EXPECT_FALSE(LogSetLevel("", VESKO_LOG_ERR, nullptr));
    EXPECT_EQ(LogGetLevel(), VESKO_LOG_ERR);
    EXPECT_TRUE(LogCheckLogLevel(VESKO_LOG_ERR));
    EXPECT_FALSE(LogCheckLogLevel(VESKO_LOG_DBG));
    VeskoLogFile file;
    EXPECT_FALSE(file.SetLogFile(nullptr, false));
    EXPECT_EQ(file.WriteLog("%s", "line\n"), 0);
}

TEST_F(DebugLogTest, ReconfiguringClosesTheFirstFileWithItsEndBanner) {
    const std::string path = dir.file("tunnel.log");
    ASSERT_TRUE(LogSetLevel(path.c_str(), 0, nullptr));
    VKLOG_ERR("first");
    ASSERT_TRUE(LogSetLevel(path.c_str(), 0, nullptr));
    VKLOG_ERR("second");
    LogSetLevel(nullptr, 0, nullptr);
    const std::string text = Read(dir.file("tunnel-mon.log"));
    const auto firstEnd = text.find(kEnd);
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(text.rfind(kStart, 0), 0u);
    EXPECT_LT(text.find("first"), firstEnd);
    EXPECT_GT(text.find("second"), text.find(kStart, firstEnd));
    EXPECT_EQ(VeskoLogger_LogSetLevel(path.c_str(), 0), 1);
    EXPECT_EQ(VeskoLogger_LogSetLevel(dir.file("missing/dir/x.log").c_str(), 0), 0);
}

TEST_F(DebugLogTest, FullFileMovesToBackupAndStartsAfresh) {
    VeskoLogFile file;
    const std::string path = dir.file("cap.log");
    ASSERT_TRUE(file.SetLogFile(path.c_str(), false));
    for (int i = 0; i < 99999; ++i) {
        file.WriteLog("%s", "l\n");
    }
    const std::string full = file.GetFullLogFilename();
    EXPECT_FALSE(Exists(full + ".bak"));
    file.WriteLog("%s", "next\n");
    ASSERT_TRUE(Exists(full + ".bak"));
    EXPECT_EQ(Read(full), std::string(kStart) + "next\n");
    const std::string backup = Read(full + ".bak");
    EXPECT_EQ(backup.size(), sizeof(kStart) - 1 + 99999 * 2 + sizeof(kEnd) - 1);
}

TEST_F(DebugLogTest, DayChangeStartsTheNewDayFileAndBacksUpLastWeeks) {
    const std::string path = dir.file("tunnel.log");
    {
        std::ofstream old(dir.file("tunnel-tue.log"));
        old << "last week\n";
    }
    VeskoLogFile file;
    ASSERT_TRUE(file.SetLogFile(path.c_str(), false));
    file.WriteLog("%s", "monday\n");
    gDay = 2;
    file.WriteLog("%s", "tuesday\n");
    EXPECT_EQ(Read(dir.file("tunnel-mon.log")), std::string(kStart) + "monday\n" + kEnd);
    EXPECT_EQ(Read(dir.file("tunnel-tue.log.bak")), "last week\n");
    EXPECT_EQ(Read(dir.file("tunnel-tue.log")), std::string(kStart) + "tuesday\n");
}

} // namespace
