// The local settings file: defaults, the exact keys written, sealed passwords and the file's
// permissions, the per-user lists. Python's configparser reads the written file on its own.
#include "LogCapture.h"
#include "LogSinkHub.h"
#include "TestPaths.h"

#include "QLocalSettings.h"

#include "CCrypto.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <ostream>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace Vantora::Test {
namespace {

// A file that cannot be opened gives an empty text, so a missing file and an empty one look the
// same to the caller.
QString text(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Keeps just the permission bits. A file that cannot be examined gives -1, which matches no mode,
// so a check for 0600 fails on a missing file as well.
int mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// The file as Python's configparser reads it: section -> key -> raw value.
QJsonObject configParser(const QString& path) {
    QProcess python;
    // By default configparser expands percent signs and turns keys into lower case. Both are
    // switched off here, so the keys and values arrive as they stand in the file.
    python.start(SYSTEM_PYTHON,
                 {"-c",
                  "import configparser, json, sys\n"
                  "c = configparser.ConfigParser(interpolation=None)\n"
                  "c.optionxform = str\n"
                  "c.read(sys.argv[1])\n"
                  "print(json.dumps({s: dict(c[s]) for s in c.sections()}))\n",
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        // ASSERT macros need a function that returns void, so the failure is recorded and an empty
        // object returned; the caller's own checks then fail too.
        ADD_FAILURE() << "configparser failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Gives each test a settings path in its own temporary directory and makes QLocalSettings objects
// over it. A second object from make() stands for the next start of the program: what it knows, it
// has to get by loading.
class LocalSettingsTest : public ::testing::Test {
protected:
    QString path() const { return QString::fromStdString(m_dir.file("viewer_settings.ini")); }
    // Does not load anything; a test that needs the stored values calls loadSetting itself.
    std::unique_ptr<QLocalSettings> make(const QString& file = QString()) {
        return std::make_unique<QLocalSettings>(file.isEmpty() ? path() : file, QSettings::IniFormat, nullptr);
    }
    // Every setter given a value that differs from its default.
    void fill(QLocalSettings& s) {
        s.setId("operator");
        // Set here so that the save test can show it is not stored: a second object finds it empty
        // while the id comes back.
        s.setLoginId("operator");
        s.setPassword("S3cret pass");
        s.setSavePassword(true);
        s.setAutoLogin(true);
        s.setLanguage("German");
        s.setLiveBufferLength(250);
        s.setLocalRecordingPath("/srv/recordings");
        s.setLocalRecordingTime(15);
        s.setLocalRecordingFormat(1);
        s.setAutoRegisterId("installer");
        s.setAutoRegisterPassword("Auto-pass9");
        s.setAutoRegister(true);
    }

    TempDir m_dir;
};

TEST_F(LocalSettingsTest, WithoutAFileLoadGivesTheDefaults) {
    auto s = make();
    s->loadSetting();
    EXPECT_TRUE(s->id().isEmpty());
    EXPECT_TRUE(s->password().isEmpty());
    EXPECT_FALSE(s->savePassword());
    EXPECT_FALSE(s->autoLogin());
    EXPECT_FALSE(s->licenseAgreed());
    EXPECT_EQ(s->language(), "English");
    // Asked of Qt at run time because the folder depends on the user and the environment the test
    // runs in.
    EXPECT_EQ(s->localRecordingPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(s->localRecordingTime(), 5);
    EXPECT_EQ(s->localRecordingFormat(), 0);
    EXPECT_EQ(s->liveBufferLength(), 100);
    EXPECT_EQ(s->maxLayoutVideoItems(), 64);
    EXPECT_EQ(s->maxLayoutWebItems(), 8);
    EXPECT_EQ(s->mediaReconnectPeriod(), 10);
    EXPECT_FALSE(s->dpiPassThrough());
    EXPECT_TRUE(s->autoRegisterId().isEmpty());
    EXPECT_FALSE(s->autoRegister());
    EXPECT_TRUE(s->autoRegisterPassword().isEmpty());
    EXPECT_FALSE(s->eventTestVisible());
    EXPECT_EQ(s->maxEventCount(), 1000);
    // The default is the nil UUID as text, not an empty string.
    EXPECT_EQ(s->eventTestDeviceId(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(s->eventTestChannelId(), "1");
    EXPECT_FALSE(QFile::exists(path())); // only a save makes the file
}

// Checks the save in three ways: the exact text, an independent INI parser, and a second
// QLocalSettings.
TEST_F(LocalSettingsTest, SaveWritesExactlyItsKeysAndLoadReadsThemBack) {
    auto s = make();
    s->loadSetting();
    fill(*s);
    s->saveSetting();

    QString written = text(path());
    // A sealed value differs on each save, so it is masked before the comparison. The pattern is
    // not tied to the start of a line and therefore masks AutoRegisterPassword as well as
    // Password.
    written.replace(QRegularExpression("Password=@ByteArray\\([^\\n]*\\)\\n"), "Password=<sealed>\n");
    // Compares the whole file, so a key that is added, renamed or moved fails here. LicenseAgreed
    // is missing on purpose: a plain save does not write it.
    EXPECT_EQ(written.toStdString(),
              "[Device]\n"
              "AutoRegister=true\n"
              "AutoRegisterId=installer\n"
              "AutoRegisterPassword=<sealed>\n"
              "\n"
              "[Event]\n"
              "EventTestCameraId=1\n"
              "EventTestDeviceId=00000000-0000-0000-0000-000000000000\n"
              "EventTestVisible=false\n"
              "MaxEventCount=1000\n"
              "\n"
              "[Login]\n"
              "AutoLogin=true\n"
              "ID=operator\n"
              "Password=<sealed>\n"
              "SavePassword=true\n"
              "\n"
              "[Main]\n"
              "DpiPassThrough=false\n"
              "Language=German\n"
              "LiveBufferLength=250\n"
              "LocalRecordingFormat=1\n"
              "LocalRecordingPath=/srv/recordings\n"
              "LocalRecordingTime=15\n"
              "MaxLayoutVideoItems=64\n"
              "MaxLayoutWebItems=8\n"
              "MediaReconnectPeriod=10\n");

    const QJsonObject parsed = configParser(path());
    EXPECT_EQ(parsed.keys(), (QStringList{"Device", "Event", "Login", "Main"}));
    EXPECT_EQ(parsed["Login"].toObject()["ID"].toString(), "operator");
    EXPECT_EQ(parsed["Main"].toObject()["LiveBufferLength"].toString(), "250");
    // The @ByteArray wrapper is how QSettings marks a byte array in an INI file; the VS2: marker
    // behind it belongs to the sealed value.
    EXPECT_TRUE(parsed["Login"].toObject()["Password"].toString().startsWith("@ByteArray(VS2:"));
    // The nine keys of [Main] in the text above; a key that configparser merged or missed would
    // change the number.
    EXPECT_EQ(parsed["Main"].toObject().size(), 9);

    auto again = make();
    again->loadSetting();
    EXPECT_EQ(again->id(), "operator");
    EXPECT_EQ(again->password(), "S3cret pass");
    EXPECT_EQ(again->autoRegisterPassword(), "Auto-pass9");
    EXPECT_TRUE(again->savePassword());
    EXPECT_TRUE(again->autoLogin());
    EXPECT_TRUE(again->autoRegister());
    EXPECT_EQ(again->autoRegisterId(), "installer");
    EXPECT_EQ(again->language(), "German");
    EXPECT_EQ(again->liveBufferLength(), 250);
    EXPECT_EQ(again->localRecordingPath(), "/srv/recordings");
    EXPECT_EQ(again->localRecordingTime(), 15);
    EXPECT_EQ(again->localRecordingFormat(), 1);
    EXPECT_TRUE(again->loginId().isEmpty()); // memory only
}

TEST_F(LocalSettingsTest, TheFileAndItsKeyAreOwnerOnlyWhateverTheUmask) {
    // With a umask of 0 the system takes no permission bits away, so 0600 can come from nothing
    // but the program. The umask belongs to the whole process and is put back before the checks.
    const mode_t previous = ::umask(0);
    auto s = make();
    fill(*s);
    s->saveSetting();
    ::umask(previous);
    EXPECT_EQ(mode(path()), 0600);
    EXPECT_EQ(mode(s->keyFileName()), 0600);
    EXPECT_EQ(QFileInfo(s->keyFileName()).size(), 32);
    // The key lies in the same folder as the settings, which the test of the copied file below
    // relies on.
    EXPECT_EQ(QFileInfo(s->keyFileName()).dir(), QFileInfo(path()).dir());
}

TEST_F(LocalSettingsTest, SealedValuesOpenOnlyBesideTheirKey) {
    auto s = make();
    fill(*s);
    s->saveSetting();
    // Kept to compare with the second save, which writes the same values again.
    const QString first = text(path());
    s->saveSetting();
    // A fresh nonce for every value: the same password never gives the same bytes twice.
    EXPECT_NE(text(path()), first);
    EXPECT_FALSE(first.contains("S3cret pass"));

    const QString copied = QString::fromStdString(m_dir.file("copied/viewer_settings.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copied).absolutePath()));
    // The settings file is copied without its key file.
    ASSERT_TRUE(QFile::copy(path(), copied));
    auto elsewhere = make(copied);
    elsewhere->loadSetting();
    // Without the key both passwords read as empty, while the id, which is stored in plain text,
    // still loads.
    EXPECT_TRUE(elsewhere->password().isEmpty());
    EXPECT_TRUE(elsewhere->autoRegisterPassword().isEmpty());
    EXPECT_EQ(elsewhere->id(), "operator");

    // A changed byte fails the tag: the value reads empty, not garbled.
    QSettings raw(path(), QSettings::IniFormat);
    // Reads the stored value as bytes, with the QSettings wrapper already removed.
    QByteArray sealed = raw.value("Login/Password").toByteArray();
    ASSERT_TRUE(sealed.startsWith("VS2:"));
    // The same options serve for decoding and encoding, so apart from the changed byte the value
    // is written back in the form it had.
    const auto url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    // Skips the four characters of the VS2: marker, which are not part of the Base64 text.
    QByteArray bytes = QByteArray::fromBase64(sealed.mid(4), url);
    // XOR with 1 flips the lowest bit, so the byte is sure to differ: 0x41 would become 0x40.
    bytes[bytes.size() - 20] = static_cast<char>(bytes[bytes.size() - 20] ^ 1);
    raw.setValue("Login/Password", QByteArray("VS2:") + bytes.toBase64(url));
    // Brings the change into the file before the next object loads it.
    raw.sync();
    auto tampered = make();
    tampered->loadSetting();
    EXPECT_TRUE(tampered->password().isEmpty());
    // The other sealed value is untouched and still opens: one damaged password does not cost the
    // user both.
    EXPECT_EQ(tampered->autoRegisterPassword(), "Auto-pass9");
}

TEST_F(LocalSettingsTest, AnUnmarkedValueOfTheOlderFormStillReadsAndIsSealedOnTheNextSave) {
    Library::CCrypto older;
    // Prepares the older cipher with this machine's id; a result other than 0 would make the rest
    // of the test meaningless.
    ASSERT_EQ(older.Init(QString::fromUtf8(QSysInfo::machineUniqueId())), 0);
    {
        // The inner scope matters: QSettings writes pending changes when it is destroyed, so the
        // value is in the file before the load below.
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue("Login/Password", older.Encrypt("old-form pass"));
    }
    auto s = make();
    s->loadSetting();
    EXPECT_EQ(s->password(), "old-form pass");
    // Nothing was edited in between; saving what was loaded is enough to move the password to the
    // sealed form.
    s->saveSetting();
    QSettings raw(path(), QSettings::IniFormat);
    EXPECT_TRUE(raw.value("Login/Password").toByteArray().startsWith("VS2:"));
    auto again = make();
    again->loadSetting();
    // Shows that the password survived the change of form, not just that the marker is there.
    EXPECT_EQ(again->password(), "old-form pass");
}

TEST_F(LocalSettingsTest, TheAutoRegisterPasswordIsKeptOnlyWhileAutoRegisterIsSet) {
    auto s = make();
    fill(*s);
    s->saveSetting();
    {
        // Switched off by hand: the stored password is no longer read.
        QSettings raw(path(), QSettings::IniFormat);
        // Changes the flag alone. The sealed password stays in the file, so an empty result below
        // comes from the flag and not from a missing value.
        raw.setValue("Device/AutoRegister", false);
    }
    auto reader = make();
    reader->loadSetting();
    EXPECT_TRUE(reader->autoRegisterPassword().isEmpty());

    // This object was given the password by fill; with the flag off, the save must write an empty
    // text in its place.
    s->setAutoRegister(false);
    s->saveSetting();
    QSettings raw(path(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Device/AutoRegisterPassword").toString(), "");
    // A sealed value would begin with @ByteArray, so the @ directly after the equals sign is
    // enough to detect one.
    EXPECT_FALSE(text(path()).contains("AutoRegisterPassword=@"));
}

TEST_F(LocalSettingsTest, AnEmptyPasswordIsWrittenAsEmptyText) {
    auto s = make();
    s->setId("operator");
    s->saveSetting();
    // The leading line break ties the match to a key named exactly Password; without it, an empty
    // AutoRegisterPassword line would match too. An empty password is written as plain empty text
    // and is not sealed.
    EXPECT_TRUE(text(path()).contains("\nPassword=\n"));
    auto again = make();
    again->loadSetting();
    EXPECT_TRUE(again->password().isEmpty());
}

// Qt takes its message handler as a plain function pointer, which cannot carry state, so the
// messages are collected in a global list. The test clears it before use.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) { g_messages << message; }

// Listens to both log paths, spdlog and Qt's own messages, while the settings are saved, loaded
// and reset, and then searches the lines for the two passwords and the key.
TEST_F(LocalSettingsTest, NoPasswordOrKeyReachesALogLine) {
    g_messages.clear();
    // A ring buffer keeps its last 1000 lines; older ones would be overwritten and escape the
    // search.
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
    lines->set_level(spdlog::level::trace);
    const auto level = spdlog::default_logger()->level();
    // spdlog filters at the logger and again at the sink, so both have to be at trace level for
    // the most detailed lines to arrive.
    spdlog::default_logger()->set_level(spdlog::level::trace);
    AttachLogSink(lines);
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    auto s = make();
    fill(*s);
    s->saveSetting();
    s->loadSetting();
    s->reset();
    // The handler, the sink and the level are shared by the whole process, so they are put back
    // before the first assertion that could leave the test.
    qInstallMessageHandler(previous);
    DetachLogSink(lines);
    spdlog::default_logger()->set_level(level);

    QFile keyFile(s->keyFileName());
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray key = keyFile.readAll();
    QStringList all = g_messages;
    for (const auto& line : lines->last_formatted()) {
        all << QString::fromStdString(line);
    }
    // Without a captured Qt message the search below would have little to look at and could pass
    // without proving anything.
    ASSERT_FALSE(g_messages.isEmpty());
    for (const QString& line : all) {
        // The key is raw bytes and would hardly be logged as such, so its usual text forms, hex
        // and Base64, are looked for. A part of each password is enough, which also catches a
        // shortened one.
        EXPECT_FALSE(line.contains("S3cret") || line.contains("Auto-pass9") || line.contains(key.toHex()) ||
                     line.contains(key.toBase64()))
            << line.toStdString();
    }
}

// Splits the settings into two groups: those fill changes go back to their defaults, and those
// written straight into the file here must stay as they are.
TEST_F(LocalSettingsTest, ResetRestoresTheEditableValuesAndKeepsTheRest) {
    {
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue("Login/LicenseAgreed", true);
        // The values differ from the defaults, 32 against 64 here, so a value that was kept can be
        // told from one that was reset.
        raw.setValue("Main/MaxLayoutVideoItems", 32);
        raw.setValue("Main/MaxLayoutWebItems", 4);
        raw.setValue("Main/MediaReconnectPeriod", 3);
        raw.setValue("Main/DpiPassThrough", true);
        raw.setValue("Event/EventTestVisible", true);
        raw.setValue("Event/MaxEventCount", 50);
        raw.setValue("Event/EventTestDeviceId", "dev");
        raw.setValue("Event/EventTestCameraId", "7");
    }
    auto s = make();
    s->loadSetting();
    fill(*s);
    // No saveSetting follows: the second object must find the defaults in place of the filled
    // values, so reset has to store its result itself.
    s->reset();
    auto after = make();
    after->loadSetting();
    EXPECT_TRUE(after->id().isEmpty());
    EXPECT_TRUE(after->password().isEmpty());
    EXPECT_FALSE(after->savePassword());
    EXPECT_FALSE(after->autoRegister());
    EXPECT_EQ(after->language(), "English");
    EXPECT_EQ(after->liveBufferLength(), 100);
    EXPECT_EQ(after->localRecordingTime(), 5);
    EXPECT_EQ(after->localRecordingFormat(), 0);
    EXPECT_TRUE(after->licenseAgreed());
    EXPECT_EQ(after->maxLayoutVideoItems(), 32);
    EXPECT_EQ(after->maxLayoutWebItems(), 4);
    EXPECT_EQ(after->mediaReconnectPeriod(), 3);
    EXPECT_TRUE(after->dpiPassThrough());
    EXPECT_TRUE(after->eventTestVisible());
    EXPECT_EQ(after->maxEventCount(), 50);
    EXPECT_EQ(after->eventTestDeviceId(), "dev");
    // The stored key is EventTestCameraId although the accessor speaks of a channel; renaming
    // either one alone would lose the stored value.
    EXPECT_EQ(after->eventTestChannelId(), "7");
}

// Accepting the licence writes at once, and must not carry other unsaved changes with it.
TEST_F(LocalSettingsTest, LicenseAgreedIsWrittenAloneAndSaveLeavesIt) {
    auto s = make();
    // Held in memory at this point; it may not reach the file before saveSetting.
    s->setLanguage("French");
    s->setLicenseAgreed();
    // French does not appear, so the pending language was not written along with the licence.
    EXPECT_EQ(text(path()).toStdString(), "[Login]\nLicenseAgreed=true\n");
    EXPECT_EQ(mode(path()), 0600);
    s->saveSetting();
    auto again = make();
    again->loadSetting();
    // saveSetting writes the language and leaves the licence line that was already there.
    EXPECT_TRUE(again->licenseAgreed());
    EXPECT_EQ(again->language(), "French");
}

// A file damaged by a crash or an editor: what can be read is kept, each value that cannot be
// read is dropped with a log line and its default stands, and the next save writes sound
// values in their place. The fixture's layout list claims 2^28 + 1 entries, which Qt's own INI reader reserves
// and aborts the program on; its other values are damaged each in another way.
TEST_F(LocalSettingsTest, ADamagedFileGivesTheDefaultsForWhatCannotBeReadAndASaveMendsIt) {
    ASSERT_TRUE(QFile::copy(VANTORA_TESTDATA_DIR "/damaged_viewer_settings.ini", path()));
    // QFile::copy takes over the permissions of its source, which may be read-only; the saves
    // further down need to write to this file.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    LogCapture log;
    auto s = make();
    s->loadSetting();
    // Filled beforehand so that an empty list afterwards shows that the load cleared it, rather
    // than leaving the caller's old content.
    QList<QStringList> layouts{{"stale"}};
    s->loadLayouts("admin", layouts);
    QStringList screen{"stale"};
    s->loadScreen("admin", screen);
    QStringList positions{"stale"};
    s->loadWindowPosition("admin", positions);

    // Two readable values from the same file must survive the damage around them.
    EXPECT_EQ(s->id(), "admin");
    EXPECT_EQ(s->localRecordingPath(), "/srv/recordings");
    EXPECT_FALSE(s->autoLogin());
    EXPECT_FALSE(s->savePassword());
    EXPECT_FALSE(s->licenseAgreed());
    EXPECT_EQ(s->language(), "English");
    EXPECT_EQ(s->liveBufferLength(), 100);
    EXPECT_EQ(s->localRecordingTime(), 5);
    EXPECT_TRUE(s->autoRegisterId().isEmpty());
    EXPECT_EQ(s->maxEventCount(), 1000);
    EXPECT_TRUE(layouts.isEmpty());
    EXPECT_TRUE(screen.isEmpty());
    EXPECT_TRUE(positions.isEmpty());
    // Two wordings are expected: these six keys are reported as dropped, and the five in the next
    // loop as replaced by their defaults. In both cases the message names the key, so a user can
    // find the damaged entry.
    for (const char* key : {"Layout/admin", "Login/AutoLogin", "Login/SavePassword", "Main/Language", "Screen/admin",
                            "WindowPosition/admin"}) {
        EXPECT_TRUE(log.Contains(std::string("viewer settings: the value of ") + key + " cannot be read and is dropped"))
            << key;
    }
    for (const char* key : {"Login/LicenseAgreed", "Main/LiveBufferLength", "Main/LocalRecordingTime",
                            "Device/AutoRegisterId", "Event/MaxEventCount"}) {
        EXPECT_TRUE(log.Contains(std::string("viewer settings: ") + key + " cannot be read, its default is used")) << key;
    }

    // Writes a good layout list for the same user, in place of the damaged one.
    s->saveLayouts("admin", {{"l1", "0"}});
    s->saveSetting();
    const QString written = text(path());
    // A save that just skipped what it could not read would leave the damaged text behind, and the
    // next load would stumble over it again.
    EXPECT_FALSE(written.contains("@Variant(\\0\\0\\0\\t")) << written.toStdString();
    // The default now stands in the file where the unreadable number was.
    EXPECT_TRUE(written.contains("LiveBufferLength=100\n")) << written.toStdString();
    // Read under another name, so that QSettings's per-process copy of the file cannot answer.
    const QString copied = QString::fromStdString(m_dir.file("mended/viewer_settings.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copied).absolutePath()));
    ASSERT_TRUE(QFile::copy(path(), copied));
    // A second capture, so that the messages of the first load do not count in the check below.
    LogCapture again;
    auto mended = make(copied);
    mended->loadSetting();
    QList<QStringList> saved;
    mended->loadLayouts("admin", saved);
    EXPECT_EQ(saved, (QList<QStringList>{{"l1", "0"}}));
    EXPECT_EQ(mended->id(), "admin");
    // Only the licence answer is left as it was: it is written when the licence is accepted.
    EXPECT_EQ(again.Count("viewer settings:"), 1) << again.Text();
    EXPECT_TRUE(again.Contains("Login/LicenseAgreed")) << again.Text();
}

// Each way a value can be unreadable, alone in a file.
TEST_F(LocalSettingsTest, EachUnreadableValueFallsBackToItsDefault) {
    // The text of a whole file and a check that the value in it fell back to its default. The two
    // layout cases start from a list with an entry, so an empty result means that the load cleared
    // it.
    const struct {
        const char* line;
        std::function<bool(QLocalSettings&)> isDefault;
    } cases[] = {
        {"[Main]\nLocalRecordingTime=12abc\n", [](QLocalSettings& s) { return s.localRecordingTime() == 5; }},
        {"[Main]\nMaxLayoutVideoItems=@ByteArray(32)\n", [](QLocalSettings& s) { return s.maxLayoutVideoItems() == 64; }},
        {"[Main]\nDpiPassThrough=maybe\n", [](QLocalSettings& s) { return !s.dpiPassThrough(); }},
        {"[Main]\nLanguage=German, French\n", [](QLocalSettings& s) { return s.language() == "English"; }},
        // A QVariantList of 2^28 + 1 entries and a text of 2 GB that the value does not hold.
        {"[Login]\nID=@Variant(\\0\\0\\0\\t\\x10\\0\\0\\x1)\n", [](QLocalSettings& s) { return s.id().isEmpty(); }},
        {"[Login]\nID=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xfe)\n", [](QLocalSettings& s) { return s.id().isEmpty(); }},
        // A user type the program never stored, and the layout type with a text cut short.
        {"[Layout]\nadmin=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect\\0\\0\\0\\0\\x1)\n",
         [](QLocalSettings& s) { QList<QStringList> l{{"x"}}; s.loadLayouts("admin", l); return l.isEmpty(); }},
        {"[Layout]\nadmin=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x13QList<QStringList>\\0\\0\\0\\0\\x1\\0\\0\\0\\x1\\0\\0\\0\\b\\0a)\n",
         [](QLocalSettings& s) { QList<QStringList> l{{"x"}}; s.loadLayouts("admin", l); return l.isEmpty(); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Adds the file text to a failure message, since all cases run through the same checks.
        SCOPED_TRACE(c.line);
        // A file of its own for each case: QSettings keeps what it read of a file by its name.
        const QString file = QString::fromStdString(m_dir.file("case" + std::to_string(n++) + ".ini"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.line);
        // Closing flushes the buffered text, which has to be on disk before the settings object
        // reads the file.
        out.close();
        LogCapture log;
        auto s = make(file);
        s->loadSetting();
        EXPECT_TRUE(c.isDefault(*s));
        // Falling back in silence would hide the damage, so each case must also leave a line in
        // the log.
        EXPECT_TRUE(log.Contains("viewer settings: ")) << log.Text();
    }
}

// Older versions wrote the file with Qt's own INI writer, and may read it again: both ways the
// values come back as they were. Each file is read under another name than the one it was
// written under, since QSettings keeps what it read or wrote of a file by its name.
TEST_F(LocalSettingsTest, FilesOfQtsWriterReadTheSameAndQtReadsTheProgramsFiles) {
    // QSettings stores a list of string lists through Qt's stream operators, which have to be
    // registered under the type's name before the first value is written or read.
    qRegisterMetaTypeStreamOperators<QList<QStringList>>("QList<QStringList>");
    // The entries are chosen for what an INI file treats specially: commas, a leading @, quotes,
    // backslashes, line breaks, semicolons, equals signs and outer spaces. An empty inner list, an
    // empty string and non-ASCII text are included as well.
    const QList<QStringList> layouts{{"l1", "0", "tab, one"}, {}, {"@at", "quote\"d", "back\\slash"},
                                     {"line\nbreak", " spaced ", "semi;colon=", "\xc3\xbc \xed\x95\x9c", ""}};
    const QString id = QString::fromUtf8("op\xc3\xa9rateur, \"1\"");
    // The literal is split because a hex escape takes as many hex digits as follow it: the c of
    // the next word would be read as part of the escape. The trailing space must survive too.
    const QString folder = QString::fromUtf8("/srv/r\xc3\xa9" "cordings; 2024 ");
    const QStringList screen{"0", "1920x1080", "@primary"};
    auto copyOf = [&](const QString& from, const std::string& name) {
        const QString to = QString::fromStdString(m_dir.file(name));
        // EXPECT and not ASSERT, since the lambda returns a value; a failed copy shows again in
        // the comparisons that follow.
        EXPECT_TRUE(QFile::copy(from, to));
        return to;
    };

    const QString byQt = QString::fromStdString(m_dir.file("qt.ini"));
    {
        // Destroyed at the end of this block, which writes the file out before it is copied.
        QSettings qt(byQt, QSettings::IniFormat);
        qt.setValue("Login/ID", id);
        qt.setValue("Login/SavePassword", true);
        qt.setValue("Main/LocalRecordingPath", folder);
        qt.setValue("Main/LocalRecordingTime", 15);
        qt.setValue("Layout/admin", QVariant::fromValue(layouts));
        qt.setValue("Screen/admin", screen);
        qt.setValue("WindowPosition/admin", QStringList{"10,20,800,600"});
    }
    auto reader = make(copyOf(byQt, "qt-copy.ini"));
    reader->loadSetting();
    EXPECT_EQ(reader->id(), id);
    EXPECT_TRUE(reader->savePassword());
    EXPECT_EQ(reader->localRecordingPath(), folder);
    EXPECT_EQ(reader->localRecordingTime(), 15);
    QList<QStringList> readLayouts;
    reader->loadLayouts("admin", readLayouts);
    EXPECT_EQ(readLayouts, layouts);
    QStringList readScreen;
    reader->loadScreen("admin", readScreen);
    EXPECT_EQ(readScreen, screen);
    QStringList readPositions;
    reader->loadWindowPosition("admin", readPositions);
    EXPECT_EQ(readPositions, QStringList{"10,20,800,600"});

    const QString byProgram = QString::fromStdString(m_dir.file("program.ini"));
    {
        // The writer also ends with its block, so the copy is taken after its last save.
        auto writer = make(byProgram);
        writer->setId(id);
        writer->setSavePassword(true);
        writer->setLocalRecordingPath(folder);
        writer->setLocalRecordingTime(15);
        writer->saveSetting();
        writer->saveLayouts("admin", layouts);
        writer->saveScreen("admin", screen);
        writer->saveWindowPosition("admin", {"10,20,800,600"});
    }
    QSettings qt(copyOf(byProgram, "program-copy.ini"), QSettings::IniFormat);
    // Qt would report FormatError here if it could not parse the program's file.
    EXPECT_EQ(qt.status(), QSettings::NoError);
    EXPECT_EQ(qt.value("Login/ID").toString(), id);
    EXPECT_TRUE(qt.value("Login/SavePassword").toBool());
    EXPECT_EQ(qt.value("Main/LocalRecordingPath").toString(), folder);
    EXPECT_EQ(qt.value("Main/LocalRecordingTime").toInt(), 15);
    EXPECT_EQ(qt.value("Layout/admin").value<QList<QStringList>>(), layouts);
    EXPECT_EQ(qt.value("Screen/admin").toStringList(), screen);
    EXPECT_EQ(qt.value("WindowPosition/admin").toStringList(), QStringList{"10,20,800,600"});
}

// A save and a load step for one kind of list, with the text the load must give. Turning the
// result into text lets one test compare plain lists and lists of lists alike.
struct ListCase {
    const char* name;
    std::function<void(QLocalSettings&, const QString& file)> save;
    std::function<QString(QLocalSettings&)> load;
    const char* loaded;
};

// Test names and failure messages show the case by its name.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class LocalSettingsListTest : public LocalSettingsTest, public ::testing::WithParamInterface<ListCase> {};

// Saves with one object and loads with another, so the values cannot come from the first object's
// members. The file must be owner-only after the list functions too, without any saveSetting.
TEST_P(LocalSettingsListTest, RoundTrips) {
    {
        auto s = make();
        GetParam().save(*s, path());
    }
    auto s = make();
    EXPECT_EQ(GetParam().load(*s).toStdString(), GetParam().loaded);
    EXPECT_EQ(mode(path()), 0600);
}

// Brackets mark each inner list, so an empty one stays visible: {{"l1", "0"}, {}} gives [l1,0][],
// while an outer list without entries gives an empty text.
QString joined(const QList<QStringList>& lists) {
    QStringList parts;
    for (const auto& list : lists) {
        parts << "[" + list.join(",") + "]";
    }
    return parts.join("");
}

// The output lists mostly start with a stale entry, so the expected texts also prove that a load
// replaces what the caller passed in.
const ListCase kListCases[] = {
    {"Layouts", [](QLocalSettings& s, const QString&) { s.saveLayouts("admin", {{"l1", "0", "tab, one"}, {}, {"l2"}}); },
     [](QLocalSettings& s) {
         QList<QStringList> out{{"stale"}};
         s.loadLayouts("admin", out);
         QList<QStringList> other{{"stale"}};
         // Nothing was saved for this user, so the list must come back empty and not hold the
         // layouts of admin. The expected text therefore ends with the separating space.
         s.loadLayouts("viewer", other);
         return joined(out) + " " + joined(other);
     },
     "[l1,0,tab, one][][l2] "},
    {"ALayoutKeyOfAnotherTypeLoadsEmpty",
     [](QLocalSettings& s, const QString& file) {
         s.saveScreen("admin", {"x"}); // makes the file owner-only
         QSettings raw(file, QSettings::IniFormat);
         // A sound value of the wrong type, a number where a list belongs; the load must clear the
         // list instead of keeping the stale entry.
         raw.setValue("Layout/admin", 42);
     },
     [](QLocalSettings& s) {
         QList<QStringList> out{{"stale"}};
         s.loadLayouts("admin", out);
         return joined(out);
     },
     ""},
    {"Screens", [](QLocalSettings& s, const QString&) { s.saveScreen("admin", {"0", "1920x1080", "primary"}); },
     [](QLocalSettings& s) {
         QStringList out{"stale"};
         s.loadScreen("admin", out);
         return out.join("|");
     },
     "0|1920x1080|primary"},
    {"WindowPositions", [](QLocalSettings& s, const QString&) { s.saveWindowPosition("admin", {"10,20,800,600"}); },
     [](QLocalSettings& s) {
         QStringList out;
         s.loadWindowPosition("admin", out);
         QStringList missing{"stale"};
         // A user without a stored position: nothing may follow the slash in the expected text.
         s.loadWindowPosition("nobody", missing);
         return out.join("|") + "/" + missing.join("|");
     },
     "10,20,800,600/"},
};

INSTANTIATE_TEST_SUITE_P(LocalSettings, LocalSettingsListTest, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test
