// The stored passwords under the installation's own random key: the key file, the former
// pass phrase as a read fallback, and backups that another installation reads back.
#include "DataModelTestSupport.h"
#include "StorageTestSupport.h"

#include "CoreServiceConfig.h"
#include "LogCapture.h"
#include "PeerProcess.h"
#include "TestPaths.h"

#include "database/DatabaseManager.h"
#include "database/SecretCipher.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using namespace Vantora::Core;
using namespace Vantora;
using Vantora::Test::StoredModelText;

const char* const kPython = "/usr/bin/python3";

// Clears the test override, so that the installation's key file is used; restores it after.
class NoKeyOverride {
public:
    NoKeyOverride() {
        if (const char* value = std::getenv("VANTORA_MANAGEMENT_DB_KEY")) {
            m_saved = value;
        }
        ::unsetenv("VANTORA_MANAGEMENT_DB_KEY");
    }
    ~NoKeyOverride() {
        if (m_saved) {
            ::setenv("VANTORA_MANAGEMENT_DB_KEY", m_saved->c_str(), 1);
        }
    }

private:
    std::optional<std::string> m_saved;
};

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `openssl enc -d` makes of a stored column under a pass phrase, with the key and IV
// derived the way the columns are sealed (EVP_BytesToKey, SHA-1, the fixed salt, 5 rounds,
// the phrase's last byte replaced by a zero byte). Empty when openssl refuses it.
std::optional<std::string> OpensslDecrypt(const QByteArray& cipher, const QString& phrase, const QString& folder) {
    QProcess python;
    python.start(kPython, {"-c",
                           "import hashlib,struct,sys\n"
                           "p=sys.argv[1].encode()\n"
                           "m=p[:len(p)-1]+b'\\0'\n"
                           "salt=struct.pack('<II',0x4E2A17C5,0x9B03D86F)\n"
                           "out=b'';d=b''\n"
                           "while len(out)<48:\n"
                           "  d=d+m+salt\n"
                           "  for _ in range(5): d=hashlib.sha1(d).digest()\n"
                           "  out+=d\n"
                           "print(out[:32].hex(),out[32:48].hex())\n",
                           phrase});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QStringList keyIv = QString::fromLatin1(python.readAllStandardOutput()).trimmed().split(' ');
    if (keyIv.size() != 2) {
        ADD_FAILURE() << "no key and IV";
        return std::nullopt;
    }
    const QString in = folder + "/column.bin";
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(cipher) != cipher.size()) {
        ADD_FAILURE() << "cannot write " << in.toStdString();
        return std::nullopt;
    }
    file.close();
    QProcess openssl;
    openssl.start("openssl", {"enc", "-d", "-aes-256-cbc", "-K", keyIv[0], "-iv", keyIv[1], "-in", in});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        return std::nullopt;
    }
    return openssl.readAllStandardOutput().toStdString();
}

TEST(InstallationKey, FirstStartMakesAnOwnerOnlyKeyFileAndEachInstallationItsOwn) {
    NoKeyOverride noOverride;
    Vantora::Test::LogCapture log;
    Vantora::Test::TempDir first;
    Vantora::Test::TempDir second;
    const QString firstFolder = QString::fromStdString(first.path());
    const QString key = CoreServiceConfig::InstallationKey(firstFolder);
    ASSERT_EQ(key.size(), 44);

    const std::string file = first.file("management.key");
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(std::filesystem::file_size(file), 32u);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Later starts read the same key; another installation makes a different one.
    EXPECT_EQ(CoreServiceConfig::InstallationKey(firstFolder), key);
    const QString other = CoreServiceConfig::InstallationKey(QString::fromStdString(second.path()));
    ASSERT_EQ(other.size(), 44);
    EXPECT_NE(other, key);

    // A damaged key file is a reported failure, never a new key over the old one.
    QFile::resize(QString::fromStdString(file), 31);
    EXPECT_TRUE(CoreServiceConfig::InstallationKey(firstFolder).isEmpty());
    EXPECT_EQ(std::filesystem::file_size(file), 31u);
    EXPECT_NE(log.Text().find("The key file holds no key"), std::string::npos);
    for (const QString& secret : {key, other}) {
        EXPECT_EQ(log.Text().find(secret.toStdString()), std::string::npos);
    }
}

class StoredSecrets : public Vantora::Test::DataModelTest {
protected:
    void SetUp() override {
        DataModelTest::SetUp();
        VANTORA_REQUIRE_PROGRAM(kPython, "python3");
        VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
    }

    // The engine's keys: the installation's key file and the former pass phrase; or, for an
    // installation from before the key file, everything sealed under the former phrase.
    void OpenManager() override {
        if (m_former) {
            m_manager = std::make_shared<DatabaseManager>(CoreServiceConfig::FormerManagementDatabaseKey());
            ASSERT_TRUE(m_manager->Open());
            return;
        }
        QDir().mkpath(DataFolder());
        const QString key = CoreServiceConfig::InstallationKey(DataFolder());
        ASSERT_FALSE(key.isEmpty());
        m_manager = std::make_shared<DatabaseManager>(key);
        m_manager->SetKeys(key, CoreServiceConfig::FormerManagementDatabaseKey());
        ASSERT_TRUE(m_manager->Open());
    }
    void OpenInstallation() {
        if (m_manager) {
            m_manager->Close();
            m_manager.reset();
        }
        m_former = false;
        OpenManager();
    }
    QByteArray DevicePasswordColumn(const std::string& deviceID) const {
        return QByteArray::fromHex(
            QByteArray::fromStdString(Query("SELECT hex(PASSWORD) FROM T_DEVICE WHERE DEVICE_ID='" + deviceID + "'")));
    }
    std::optional<std::string> FormerPhraseReads(const std::string& deviceID) {
        return OpensslDecrypt(DevicePasswordColumn(deviceID), CoreServiceConfig::FormerManagementDatabaseKey(),
                              QString::fromStdString(m_scratch.path()));
    }

    NoKeyOverride m_noOverride;
    bool m_former = false;
    Vantora::Test::TempDir m_scratch;
};

TEST_F(StoredSecrets, TheFormerPassPhraseNoLongerOpensANewDatabase) {
    // The check itself reads a column sealed under the former phrase.
    m_former = true;
    Seed();
    EXPECT_EQ(FormerPhraseReads("d1"), std::optional<std::string>("device-secret-d1"));
    m_manager->Close();
    m_manager.reset();
    QDir(DataFolder()).removeRecursively();

    m_former = false;
    Seed();
    ASSERT_FALSE(DevicePasswordColumn("d1").isEmpty());
    EXPECT_EQ(FormerPhraseReads("d1"), std::nullopt);
    // Same column format: whole AES blocks.
    EXPECT_EQ(DevicePasswordColumn("d1").size() % 16, 0);
    OpenInstallation();
    EXPECT_EQ(m_manager->Devices().at("d1").connectInfo.password, "device-secret-d1");
    EXPECT_EQ(m_manager->CloudInformation().password, "cloud-secret");
}

TEST_F(StoredSecrets, AFormerDatabaseStillReadsAndIsSealedAnewOnSave) {
    m_former = true;
    Seed();
    const std::string seeded = StoredModelText(*m_manager);
    m_manager->Close();
    m_manager.reset();

    OpenInstallation();
    EXPECT_EQ(StoredModelText(*m_manager), seeded);
    ASSERT_EQ(FormerPhraseReads("d1"), std::optional<std::string>("device-secret-d1")) << "nothing saved yet";

    ASSERT_EQ(m_manager->SaveDevice(m_manager->Devices().at("d1")), NoError);
    EXPECT_EQ(FormerPhraseReads("d1"), std::nullopt);
    OpenInstallation();
    EXPECT_EQ(StoredModelText(*m_manager), seeded);
}

TEST_F(StoredSecrets, BackupRestoresIntoAnotherInstallationWithItsPasswords) {
    Vantora::Test::LogCapture log;
    Seed();
    const std::string seeded = StoredModelText(*m_manager);
    const QString firstKey = CoreServiceConfig::InstallationKey(DataFolder());
    std::string backup;
    ASSERT_EQ(m_manager->BackupService(m_scratch.path(), backup), NoError);
    // The backup reveals nothing of the installation's key.
    EXPECT_EQ(ReadBytes(QString::fromStdString(backup)).indexOf(firstKey.toLatin1()), -1);

    // Another machine: a data folder of its own, with a key of its own.
    m_manager->Close();
    m_manager.reset();
    QDir(DataFolder()).removeRecursively();
    OpenInstallation();
    ASSERT_NE(CoreServiceConfig::InstallationKey(DataFolder()), firstKey);
    ASSERT_EQ(m_manager->RestoreService(backup), NoError);
    OpenInstallation();
    EXPECT_EQ(StoredModelText(*m_manager), seeded);
    EXPECT_EQ(m_manager->Devices().at("d2").connectInfo.password, "device-secret-d2");

    // A backup whose carried key does not open its passwords is refused, not read as garbage.
    QByteArray damaged = ReadBytes(QString::fromStdString(backup));
    damaged.replace(damaged.size() - 44, 44, NewSecretKey().toLatin1());
    const QString wrongKey = QString::fromStdString(m_scratch.file("wrong-key.zrk"));
    QFile out(wrongKey);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(damaged);
    out.close();
    EXPECT_EQ(m_manager->RestoreService(wrongKey.toStdString()), RestoreServiceError);
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + "/Restore"));
    EXPECT_EQ(log.Text().find(firstKey.toStdString()), std::string::npos);
}

} // namespace
