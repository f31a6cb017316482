/*
 * Checks how CoreServiceConfig::Read handles the settings file, and how ManagementDatabaseKey
 * follows an environment variable. The fixture makes a folder for each test; the test puts the
 * file into the state it needs, calls Read on a new config object, then checks the returned flag,
 * the fields and the file on disk. Flag and fields are checked apart because a false result still
 * leaves usable values in the object. The environment variable is shared by the whole process, so
 * the key test sets and clears it itself.
 */
#include "CoreServiceConfig.h"

#include "PeerProcess.h"
#include "TestPaths.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Vantora::Core::CoreServiceConfig;

// The exact default file, line by line (note the blanks ending lines 2 and 5).
const char* const kDefaultText =
    "\n"
    "# a connection information of a Vantora Cloud \n"
    "# domain by environment: (develop: dev, QA: qa, Real: prod, Hofix: hf)\n"
    "# if useSTUN is true, you can use a P2P connection.\n"
    "# if useTURN is true, you can user a RELAY connection.   \n"
    "[cloud]\n"
    "iothuburl = \"iothub.prod.vantoracloud.example:5000\"\n"
    "apiurl = \"api.prod.vantoracloud.example\"\n"
    "authurl = \"auth.prod.vantoracloud.example\"\n"
    "turnurl = \"turn.prod.vantoracloud.example\"\n"
    "port = \"443\"\n"
    "useSTUN = \"true\"\n"
    "useTURN = \"true\"\n"
    "useNewCloudAPI = \"true\"\n"
    "\n"
    "# loglevel: None = 0,App = 1,Fatal = 2, Error = 4, Debug = 8, Warn = 16, Info = 32,\n"
    "#           Print = 64, Cmd = 128, Sdk = 256, Profile= 512, eAll = 0xffff\n"
    "[linkora]\n"
    "loglevel=0\n"
    "\n"
    "[vxapideviceclient]\n"
    "keepalivetime=10\n"
    "allowRelay=false\n"
    "\n";

// Runs the command through the shell and collects its standard output until the pipe ends. The
// exit status is not passed on, so a command that fails shows up only as missing or different text
// in the caller's comparison.
std::string Capture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        // Appends by count, because fread adds no terminator and the last block is usually shorter
        // than the buffer.
        out.append(buffer, n);
    }
    ::pclose(pipe);
    return out;
}

// Replaces the whole file. Binary mode keeps the bytes exactly as given, and the stream closes on
// return, so a Read that follows sees the full text.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder below the (temporary) application-local data folder of the test run.
class CoreServiceConfigTest : public ::testing::Test {
protected:
    // Names the folder after the running test, so tests do not see each other's settings file. It
    // is removed first because an aborted run may have left one behind; a failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/config-" +
                   QString::fromLatin1(info->name());
        QDir(m_folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    void TearDown() override { QDir(m_folder).removeRecursively(); }

    // Must name the same file that Read opens inside the folder it is given; otherwise the tests
    // would prepare and compare a file that Read does not touch.
    std::string file() const { return (m_folder + "/coreservice_settings.conf").toStdString(); }

    QString m_folder;
};

TEST_F(CoreServiceConfigTest, MissingFileIsWrittenWithDefaultsThatATomlReaderAccepts) {
    CoreServiceConfig config;
    // A new object starts at 8 while the default file says 0, so a later 0 proves that Read set
    // the field.
    EXPECT_EQ(config.linkoraLogLevel, 8);
    ASSERT_TRUE(config.Read(m_folder));
    EXPECT_EQ(Vantora::Test::ReadFile(file()), kDefaultText);
    const std::map<std::string, std::string> cloud = {
        {"iothuburl", "iothub.prod.vantoracloud.example:5000"},
        {"apiurl", "api.prod.vantoracloud.example"},
        {"authurl", "auth.prod.vantoracloud.example"},
        {"turnurl", "turn.prod.vantoracloud.example"},
        {"port", "443"},
        {"useSTUN", "true"},
        {"useTURN", "true"},
        {"useNewCloudAPI", "true"},
    };
    EXPECT_EQ(config.cloudSettings, cloud);
    EXPECT_EQ(config.linkoraLogLevel, 0);
    EXPECT_EQ(config.keepAliveTime, 10);
    EXPECT_FALSE(config.allowRelay);

    VANTORA_REQUIRE_PROGRAM("/usr/bin/python3", "python3");
    // An independent TOML parser checks the written text. JSON output also shows the types: port
    // stays the quoted text "443", while loglevel is a bare 0 and allowRelay a bare false. Sorted
    // keys make the line comparable as one string.
    const std::string parsed = Capture(
        "/usr/bin/python3 -c 'import json, sys, tomllib; "
        "print(json.dumps(tomllib.load(open(sys.argv[1], \"rb\")), sort_keys=True))' " +
        file());
    EXPECT_EQ(parsed,
              "{\"cloud\": {\"apiurl\": \"api.prod.vantoracloud.example\", \"authurl\": "
              "\"auth.prod.vantoracloud.example\", \"iothuburl\": \"iothub.prod.vantoracloud.example:5000\", "
              "\"port\": \"443\", \"turnurl\": \"turn.prod.vantoracloud.example\", \"useNewCloudAPI\": \"true\", "
              "\"useSTUN\": \"true\", \"useTURN\": \"true\"}, \"linkora\": {\"loglevel\": 0}, "
              "\"vxapideviceclient\": {\"allowRelay\": false, \"keepalivetime\": 10}}\n");

    // The next start reads the written file to the same values and leaves it alone.
    CoreServiceConfig again;
    EXPECT_TRUE(again.Read(m_folder));
    EXPECT_EQ(again.cloudSettings, cloud);
    EXPECT_EQ(again.linkoraLogLevel, 0);
    EXPECT_EQ(Vantora::Test::ReadFile(file()), kDefaultText);
}

TEST_F(CoreServiceConfigTest, EachTableAndKeyIsReadOnItsOwn) {
    // Each row holds a file text and what Read must make of it. A value that is absent or unusable
    // falls back alone: with no cloud table the result is false and port stays "443", yet
    // loglevel=4 and keepalivetime=20 are still taken.
    const struct {
        const char* title;
        const char* text;
        // False when one of the three tables has no entry or the text is refused as a whole. An
        // entry of the right name that is no table counts as present: linkora = 5 gives true, with
        // the level at its default 0.
        bool result;
        // Expected as text even if the file holds an integer. Since 443 is also the default, the
        // row with the integer 8443 is the one that shows the conversion; an array such as [1]
        // leaves "443".
        const char* port;
        const char* useSTUN;
        std::int32_t logLevel;
        // 99999999999 would fit this type, yet the row expects 10: Read accepts a narrower range
        // and otherwise keeps the default.
        std::int64_t keepAlive;
        // The texts "true" and "false" are accepted like the booleans; another text such as "yes"
        // leaves the default false.
        bool allowRelay;
    } cases[] = {
        {"all values given",
         "[cloud]\nport = \"8443\"\nuseSTUN = \"false\"\n[linkora]\nloglevel=0xffff\n"
         "[vxapideviceclient]\nkeepalivetime=30\nallowRelay=true\n",
         true, "8443", "false", 0xffff, 30, true},
        {"port as integer", "[cloud]\nport = 443\n[linkora]\n[vxapideviceclient]\n", true, "443", "true", 0, 10,
         false},
        {"other port as integer", "[cloud]\nport = 8443\n[linkora]\n[vxapideviceclient]\n", true, "8443", "true", 0,
         10, false},
        {"useSTUN as boolean false", "[cloud]\nuseSTUN = false\n[linkora]\n[vxapideviceclient]\n", true, "443",
         "false", 0, 10, false},
        {"allowRelay as text", "[cloud]\n[linkora]\n[vxapideviceclient]\nallowRelay=\"true\"\n", true, "443", "true",
         0, 10, true},
        {"allowRelay as text false", "[cloud]\n[linkora]\n[vxapideviceclient]\nallowRelay=\"false\"\n", true, "443",
         "true", 0, 10, false},
        {"no linkora table",
         "[cloud]\nport = \"1\"\n[vxapideviceclient]\nkeepalivetime=30\nallowRelay=true\n", false, "1", "true", 0,
         30, true},
        {"no cloud table", "[linkora]\nloglevel=4\n[vxapideviceclient]\nkeepalivetime=20\n", false, "443", "true", 4,
         20, false},
        {"no tables at all", "other = 1\n", false, "443", "true", 0, 10, false},
        {"linkora not a table", "linkora = 5\n[cloud]\n[vxapideviceclient]\n", true, "443", "true", 0, 10, false},
        {"values of other types", "[cloud]\nport = [1]\n[linkora]\nloglevel=\"4\"\n[vxapideviceclient]\n"
         "keepalivetime=1.5\nallowRelay=\"yes\"\n", true, "443", "true", 0, 10, false},
        {"integer beyond 32 bits", "[cloud]\n[linkora]\nloglevel=4294967296\n[vxapideviceclient]\n"
         "keepalivetime=99999999999\n", true, "443", "true", 0, 10, false},
        {"not TOML", "[cloud\nport = \"1\"\n", false, "443", "true", 0, 10, false},
        // TOML is UTF-8 only: a malformed sequence is refused before the TOML reader, which
        // reads out of bounds on one inside a literal string.
        {"not UTF-8 in a literal string", "[cloud]\nport = '\xff'\n[linkora]\n[vxapideviceclient]\n", false, "443",
         "true", 0, 10, false},
        {"not UTF-8 in a multi-line literal string", "[cloud]\nport = '''\xc0\xaf'''\n[linkora]\n", false, "443",
         "true", 0, 10, false},
        {"UTF-8 in a literal string", "[cloud]\nport = '\xc3\xa9'\n[linkora]\n[vxapideviceclient]\n", true,
         "\xc3\xa9", "true", 0, 10, false},
    };
    for (const auto& c : cases) {
        WriteText(file(), c.text);
        // A new object for each row, so that no value read from the row before can pass for a
        // default.
        CoreServiceConfig config;
        EXPECT_EQ(config.Read(m_folder), c.result) << c.title;
        // Checked before the lookups below, since operator[] on a map adds a missing key and would
        // change the size.
        EXPECT_EQ(config.cloudSettings.size(), 8u) << c.title;
        EXPECT_EQ(config.cloudSettings["port"], c.port) << c.title;
        EXPECT_EQ(config.cloudSettings["useSTUN"], c.useSTUN) << c.title;
        // No row sets apiurl, so its default must survive whatever happens to the other keys.
        EXPECT_EQ(config.cloudSettings["apiurl"], "api.prod.vantoracloud.example") << c.title;
        EXPECT_EQ(config.linkoraLogLevel, c.logLevel) << c.title;
        EXPECT_EQ(config.keepAliveTime, c.keepAlive) << c.title;
        EXPECT_EQ(config.allowRelay, c.allowRelay) << c.title;
        EXPECT_EQ(Vantora::Test::ReadFile(file()), c.text) << c.title << ": an existing file is never rewritten";
    }
}

// Read neither creates the missing folders nor gives up its defaults: it returns false, and the
// level is 0 rather than the 8 of a new object.
TEST_F(CoreServiceConfigTest, FolderThatCannotTakeTheFileKeepsDefaultsInMemory) {
    const QString missing = m_folder + "/not/there";
    CoreServiceConfig config;
    EXPECT_FALSE(config.Read(missing));
    EXPECT_EQ(config.cloudSettings.size(), 8u);
    EXPECT_EQ(config.cloudSettings["useTURN"], "true");
    EXPECT_EQ(config.linkoraLogLevel, 0);
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(CoreServiceConfigTest, ExistingFileThatCannotBeOpenedIsNotReplaced) {
    // A symbolic link to itself exists but never opens.
    std::filesystem::create_symlink("coreservice_settings.conf", file());
    CoreServiceConfig config;
    EXPECT_FALSE(config.Read(m_folder));
    EXPECT_EQ(config.linkoraLogLevel, 0);
    EXPECT_EQ(config.cloudSettings.size(), 8u);
    // is_symlink looks at the link itself without following it, so a regular file written in its
    // place would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
}

TEST(CoreServiceConfig, ManagementDatabaseKeyComesFromOneSetting) {
    ::unsetenv("VANTORA_MANAGEMENT_DB_KEY");
    // Taken with the variable unset, so a value from the caller's environment cannot pass for the
    // built-in one.
    const QString fallback = CoreServiceConfig::ManagementDatabaseKey();
    ASSERT_EQ(fallback.size(), 24);
    for (const QChar c : fallback) {
        // Both bounds are exclusive: 0x21 to 0x7E passes, which leaves out the space and control
        // characters.
        EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F);
    }
    EXPECT_EQ(CoreServiceConfig::ManagementDatabaseKey(), fallback);

    ::setenv("VANTORA_MANAGEMENT_DB_KEY", "deployment-specific-key!", 1);
    // The variable has changed since the earlier calls, so this fails if the key is looked up once
    // and then cached.
    EXPECT_EQ(CoreServiceConfig::ManagementDatabaseKey(), QStringLiteral("deployment-specific-key!"));
    ::setenv("VANTORA_MANAGEMENT_DB_KEY", "", 1);
    EXPECT_EQ(CoreServiceConfig::ManagementDatabaseKey(), fallback);
    ::unsetenv("VANTORA_MANAGEMENT_DB_KEY");
}

} // namespace
