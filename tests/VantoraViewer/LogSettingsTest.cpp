/*
 * Writes a log_settings.conf into a temporary folder, runs the set-up on it and judges the result
 * by spdlog's registered loggers, their sinks and the files on disk. The LogSetup tests build real
 * loggers, which belong to the whole process, so that fixture restores the default logger and Qt's
 * message handler after each of them. The settings have to be on disk before the set-up call,
 * since they are read during it. The parameterised SettingsTable tests call only readLogSettings
 * and compare the returned values, so they have no loggers to put back.
 */
#include "LogSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Vantora::Viewer;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that line ends and byte counts compare exactly. A file that cannot be opened
// gives an empty string, so a missing log shows up as a failed comparison and not as an exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are there for
// the reader called next. It replaces existing content, and the parent folder must already exist.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each test builds the loggers in a folder of its own and leaves the process's loggers as it found them.
class LogSetup : public ::testing::Test {
protected:
    // Only the path of the logs folder is set here; the folder itself is not created.
    // MissingFileIsWritten... depends on that, because there the set-up has to make both the
    // folder and the settings file.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path().toStdString() + "/logs";
        m_saved = spdlog::default_logger();
    }
    // Qt's own handler comes back first, so no Qt message is routed to a logger that is being
    // dropped. Dropping a name that was never registered does nothing, which lets tests without
    // "qtlog" share this code. It runs before m_dir is destroyed and removes the folder.
    void TearDown() override {
        qInstallMessageHandler(nullptr);
        spdlog::drop("stat");
        spdlog::drop("qtlog");
        spdlog::set_default_logger(m_saved);
    }
    fs::path file(const char* name) const { return fs::path(m_folder) / name; }
    // Must run before the set-up call, and creates the folder itself because nothing else has done
    // so by then.
    void writeSettings(const std::string& text) {
        fs::create_directories(m_folder);
        writeFile(file("log_settings.conf"), text);
    }

    QTemporaryDir m_dir;
    std::string m_folder;
    // Shared ownership keeps the earlier default logger alive while the set-up puts "normal" in
    // its place.
    std::shared_ptr<spdlog::logger> m_saved;
};

// Recognises only the rotating, multi-threaded file sink; a console sink fails the cast. A change
// of the sink type in the set-up would need the same change here, or the tests that expect no file
// sink would pass without checking anything.
bool hasFileSink(const std::shared_ptr<spdlog::logger>& logger) {
    for (const auto& sink : logger->sinks()) {
        if (std::dynamic_pointer_cast<spdlog::sinks::rotating_file_sink_mt>(sink)) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(LogSetup, MissingFileIsWrittenExactlyAndGivesConsoleDebugNormalAndInfoStat) {
    initLogSettings(m_folder, false);

    const std::string written = readFile(file("log_settings.conf"));
    EXPECT_EQ(written, defaultLogSettingsText());
    // The line above compares the file with the function that supplies its text, so both would
    // change together. The fixed byte count makes a change of that text show up.
    EXPECT_EQ(written.size(), 757u);

    auto normal = spdlog::default_logger();
    ASSERT_EQ(normal->name(), "normal");
    EXPECT_EQ(spdlog::get("normal"), normal);
    EXPECT_EQ(normal->level(), spdlog::level::debug);
    EXPECT_EQ(normal->sinks().size(), 2u);  // app.log and the console
    // Trace is the lowest level, so a message of any level is flushed as soon as it is logged. The
    // tests that read a log straight after writing to it rely on this.
    EXPECT_EQ(normal->flush_level(), spdlog::level::trace);
    auto stat = spdlog::get("stat");
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->level(), spdlog::level::info);
    EXPECT_EQ(stat->sinks().size(), 2u);
    EXPECT_FALSE(spdlog::get("qtlog"));
    EXPECT_TRUE(fs::exists(file("app.log")));
    EXPECT_TRUE(fs::exists(file("stat.log")));
    EXPECT_FALSE(fs::exists(file("qt.log")));
}

TEST_F(LogSetup, AnExistingFileIsLeftAsItIs) {
    writeSettings("console_enable = false\n[normal]\nlevel = \"error\"\n[stat]\n[qt]\n");
    initLogSettings(m_folder, false);
    // The file lacks many keys, such as size and files. Their defaults are used but not written
    // back into it.
    EXPECT_EQ(readFile(file("log_settings.conf")), "console_enable = false\n[normal]\nlevel = \"error\"\n[stat]\n[qt]\n");
    EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::err);
    EXPECT_EQ(spdlog::default_logger()->sinks().size(), 1u);  // no console
}

TEST_F(LogSetup, LinesCarryTheLevelNameTheTagAndWithFilelineTheSourceLocation) {
    writeSettings("[normal]\npattern = \"%7l|%!%v\"\nfileline = true\n[stat]\npattern = \"%l|%v\"\n[qt]\n");
    initLogSettings(m_folder, false);
    // The tag travels in the function-name field of source_loc, which %! prints. With %7l the name
    // WARN is padded on the left to seven characters, giving "   WARN|[TAG] hello", and fileline
    // adds " (Caller.cpp:42)" with the folders removed. The stat pattern has no %!, so its line
    // carries no tag.
    spdlog::default_logger()->log(spdlog::source_loc{"/src/Some/Caller.cpp", 42, "[TAG] "}, spdlog::level::warn, "hello");
    spdlog::get("stat")->log(spdlog::source_loc{"/src/Some/Caller.cpp", 43, "[TAG] "}, spdlog::level::critical, "numbers");
    // Flushed on every line: on disk when the call returns.
    EXPECT_EQ(readFile(file("app.log")), "   WARN|[TAG] hello (Caller.cpp:42)\n");
    EXPECT_EQ(readFile(file("stat.log")), "CRITC|numbers\n");
}

TEST_F(LogSetup, DisableFlogWritesNoFilesAndKeepsTheConsoleOn) {
    writeSettings("console_enable = false\n[normal]\n[stat]\n[qt]\nlogfile = true\n");
    // The second argument outranks the file: the console stays on despite console_enable = false,
    // and qt.log is not made despite logfile = true. The single sink left is therefore not a file
    // sink.
    initializeLogging(m_folder, true);
    EXPECT_FALSE(fs::exists(file("app.log")));
    EXPECT_FALSE(fs::exists(file("stat.log")));
    EXPECT_FALSE(fs::exists(file("qt.log")));
    EXPECT_FALSE(spdlog::get("qtlog"));
    EXPECT_FALSE(hasFileSink(spdlog::default_logger()));
    EXPECT_EQ(spdlog::default_logger()->sinks().size(), 1u);
}

TEST_F(LogSetup, QtMessagesGoToQtLogWithItsPattern) {
    writeSettings("[normal]\n[stat]\n[qt]\nlogfile = true\n");
    initializeLogging(m_folder, false);
    ASSERT_TRUE(spdlog::get("qtlog"));
    qDebug("a debug line");
    qWarning("a warning line");
    const QString text = QString::fromStdString(readFile(file("qt.log")));
    // The level column is seven wide after the separator's space, hence three spaces before DEBUG
    // and four before WARN. The expression is anchored at both ends, so another message in qt.log
    // would fail the match.
    const QRegularExpression line(QStringLiteral(
        "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| +\\d+ \\|   DEBUG \\| a debug line\\n"
        "\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| +\\d+ \\|    WARN \\| a warning line\\n$"));
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
}

TEST_F(LogSetup, QtKeepsItsOwnOutputWithoutQtLog) {
    writeSettings("[normal]\n[stat]\n[qt]\nlogfile = false\n");
    initializeLogging(m_folder, false);
    qWarning("stays with Qt");
    EXPECT_FALSE(fs::exists(file("qt.log")));
}

TEST_F(LogSetup, StatSizeAndCountRotateOnlyStatLog) {
    writeSettings("console_enable = false\n[normal]\n[stat]\nsize = 1\nfiles = 1\n[qt]\n");
    initLogSettings(m_folder, false);
    const std::string line(1024, 'x');
    // The payload is 3072 lines of 1024 bytes, exactly 3 × 1048576, and the pattern's prefix and
    // line ends push it above that. With a 1 MB limit stat.log has to rotate more than once, while
    // app.log keeps the default 50 MB and grows past 3 MB in one piece. The console is off, so the
    // 6144 lines are not printed.
    for (int i = 0; i < 3 * 1024; ++i) {
        spdlog::get("stat")->info("{}", line);
        spdlog::default_logger()->info("{}", line);
    }
    EXPECT_TRUE(fs::exists(file("stat.1.log")));
    EXPECT_FALSE(fs::exists(file("stat.2.log")));  // one rotated file kept
    EXPECT_LE(fs::file_size(file("stat.log")), 1048576u);
    EXPECT_FALSE(fs::exists(file("app.1.log")));
    EXPECT_GT(fs::file_size(file("app.log")), 3u * 1048576u);
}

// A log file that cannot be opened leaves its logger with the other sinks, and the set-up goes on.
TEST_F(LogSetup, AnUnopenableLogFileLeavesTheOtherSinksWorking) {
    writeSettings("console_enable = true\n[normal]\n[stat]\n[qt]\nlogfile = true\n");
    fs::create_directories(file("app.log"));  // a folder where the file should be
    ASSERT_NO_THROW(initializeLogging(m_folder, false));
    auto normal = spdlog::default_logger();
    EXPECT_EQ(normal->name(), "normal");
    EXPECT_FALSE(hasFileSink(normal));
    EXPECT_EQ(normal->sinks().size(), 1u);  // the console stays
    spdlog::get("stat")->info("still written");
    EXPECT_NE(readFile(file("stat.log")).find("still written"), std::string::npos);
    EXPECT_TRUE(spdlog::get("qtlog"));
}

// A file that is not UTF-8 is refused before toml11 parses it (toml11 reads past its buffer on
// some malformed sequences inside literal strings); it and a file that is no TOML start with the
// values before reading, and nothing is logged about it.
TEST_F(LogSetup, AFileThatCannotBeReadStartsWithTheValuesBeforeReadingAndLogsNothingAboutIt) {
    // The byte 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that the closing
    // quote cuts short. The third text is plain ASCII with an unclosed table header, so it passes
    // the encoding check and fails in the parser.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"console_enable = true\na = '\xff'\n[normal]\nlevel = \"error\"\n[stat]\n[qt]\n", "the file is not valid UTF-8"},
        {"[normal]\npattern = '''\xc3'''\n[stat]\n[qt]\n", "the file is not valid UTF-8"},
        {"console_enable = true\n[normal\n", "[error]"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a folder of its own, so the app.log read below holds only that case's
        // lines. TearDown does not run between the cases, so each set-up replaces the loggers of
        // the one before.
        const std::string folder = m_folder + "/" + std::to_string(n++);
        fs::create_directories(folder);
        const fs::path settings = fs::path(folder) / "log_settings.conf";
        writeFile(settings, c.text);
        std::string problem;
        readLogSettings(settings.string(), &problem);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        initLogSettings(folder, false);
        // Info marks a file that was given up as a whole; a readable file without the key would
        // give debug.
        EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::info);
        EXPECT_EQ(spdlog::default_logger()->sinks().size(), 1u);  // console off, as before reading
        EXPECT_EQ(spdlog::get("stat")->level(), spdlog::level::info);
        // A line that does arrive proves app.log is being written, so the two absences checked
        // below mean something.
        spdlog::info("after set-up");
        const std::string log = readFile(fs::path(folder) / "app.log");
        EXPECT_NE(log.find("after set-up"), std::string::npos) << log;
        EXPECT_EQ(log.find("log_settings"), std::string::npos) << log;
        EXPECT_EQ(log.find(c.reason), std::string::npos) << log;
    }
}

// Text that is not an exact match falls back to info, including other capitals, a leading space
// and the short form "warn". "off" falls back too, so a setting cannot silence a logger this way.
TEST(LogLevelText, ComparedExactly) {
    const std::pair<const char*, spdlog::level::level_enum> cases[] = {
        {"trace", spdlog::level::trace},   {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
        {"warning", spdlog::level::warn},  {"error", spdlog::level::err},   {"critical", spdlog::level::critical},
        {"warn", spdlog::level::info},     {"off", spdlog::level::info},    {"DEBUG", spdlog::level::info},
        {"Error", spdlog::level::info},    {"", spdlog::level::info},       {" debug", spdlog::level::info},
    };
    for (const auto& [text, level] : cases) {
        EXPECT_EQ(logLevelFromSettingText(text), level) << '"' << text << '"';
    }
}

// --- The file's tables and keys against what they give -----------------------------------

struct SettingsCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    bool console;
    spdlog::level::level_enum normalLevel;
    std::size_t normalSize;
    std::size_t normalFiles;
    bool normalFileline;
    const char* normalPattern;
    spdlog::level::level_enum statLevel;
    std::size_t statSize;
    std::size_t statFiles;
    bool qt;
};

constexpr auto D = spdlog::level::debug;
constexpr auto I = spdlog::level::info;
constexpr auto E = spdlog::level::err;
const char* const P7 = kBuiltInLogPattern;

class SettingsTable : public ::testing::TestWithParam<SettingsCase> {};

// There are two layers of defaults. A file that fails to parse keeps the values before reading:
// console off, level info. Once the tables are there, an absent, mistyped or out-of-range key
// gives console on, level debug, 50 MB and 2 files. In StatMissing console_enable is still taken,
// but the "error" under [normal] is not, so the level stays info; a missing [qt] discards nothing.
// Sizes up to 2047 are accepted, and 2048 gives 50.
TEST_P(SettingsTable, GivesTheValuesOfTheKeyTable) {
    const SettingsCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/log_settings.conf";
    writeFile(path, c.text != nullptr ? std::string(c.text) : defaultLogSettingsText());
    const LogSettings s = readLogSettings(path);
    EXPECT_EQ(s.consoleEnable, c.console);
    EXPECT_EQ(s.normal.level, c.normalLevel);
    EXPECT_EQ(s.normal.sizeMb, c.normalSize);
    EXPECT_EQ(s.normal.files, c.normalFiles);
    EXPECT_EQ(s.normal.fileline, c.normalFileline);
    EXPECT_EQ(s.normal.pattern, c.normalPattern);
    EXPECT_EQ(s.stat.level, c.statLevel);
    EXPECT_EQ(s.stat.sizeMb, c.statSize);
    EXPECT_EQ(s.stat.files, c.statFiles);
    EXPECT_EQ(s.qtLogFile, c.qt);
}

// The values before reading: console off, levels info, 50 MB, 2 files, built-in pattern, no Qt log.
const SettingsCase kSettingsCases[] = {
    // A null text stands for the written default file.
    {"WrittenDefault", nullptr, true, D, 50, 2, false, kWrittenLogPattern, I, 50, 2, false},
    {"EmptyTables", "[normal]\n[stat]\n[qt]\n", true, D, 50, 2, false, P7, D, 50, 2, false},
    {"AllKeys",
     "console_enable = false\n[normal]\npattern = \"%v\"\nlevel = \"error\"\nsize = 7\nfiles = 0\nfileline = true\n"
     "[stat]\nlevel = \"trace\"\nsize = 2047\nfiles = 9\n[qt]\nlogfile = true\n",
     false, E, 7, 0, true, "%v", spdlog::level::trace, 2047, 9, true},
    {"SyntaxError", "console_enable = true\n[normal\nlevel = \"error\"\n", false, I, 50, 2, false, P7, I, 50, 2, false},
    {"NotUtf8", "console_enable = true\na = '\xff'\n[normal]\nlevel = \"error\"\n[stat]\n[qt]\n", false, I, 50, 2,
     false, P7, I, 50, 2, false},
    {"StatMissing", "console_enable = true\n[normal]\nlevel = \"error\"\n[qt]\nlogfile = true\n", true, I, 50, 2, false,
     P7, I, 50, 2, false},
    {"NormalNotATable", "console_enable = false\nnormal = 5\n[stat]\n[qt]\n", false, I, 50, 2, false, P7, I, 50, 2, false},
    {"QtMissing", "[normal]\nlevel = \"error\"\n[stat]\nsize = 3\n", true, E, 50, 2, false, P7, D, 3, 2, false},
    {"WrongTypes",
     "console_enable = \"no\"\n[normal]\npattern = 5\nlevel = 3\nsize = \"10\"\nfiles = 1.5\nfileline = \"true\"\n"
     "[stat]\nlevel = true\n[qt]\nlogfile = 1\n",
     true, D, 50, 2, false, P7, D, 50, 2, false},
    {"LevelSpellings", "[normal]\nlevel = \"warn\"\n[stat]\nlevel = \"INFO\"\n[qt]\n", true, I, 50, 2, false, P7, I, 50, 2,
     false},
    // Out of the supported ranges: the absent key's value instead of an overflowing byte
    // count or a wrapped file count.
    {"SizeZeroAndNegativeFiles", "[normal]\nsize = 0\nfiles = -1\n[stat]\nsize = -5\nfiles = -100\n[qt]\n", true, D, 50, 2,
     false, P7, D, 50, 2, false},
    {"SizeTooLarge", "[normal]\nsize = 2048\n[stat]\nsize = 9223372036854775807\n[qt]\n", true, D, 50, 2, false, P7, D, 50,
     2, false},
};

// The row's name replaces the default numeric suffix, so a failure names its case, as in
// SettingsTable.GivesTheValuesOfTheKeyTable/StatMissing.
INSTANTIATE_TEST_SUITE_P(LogSettingsFile, SettingsTable, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });
