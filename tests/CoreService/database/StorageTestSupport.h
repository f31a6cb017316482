#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace Vantora::Test {

// Output of the sqlite3 command line on `file` for one statement (rows on lines, columns
// separated by "|", trailing line break removed); the program runs apart from the code
// under test and sees only what reached the file.
std::string Sqlite(const QString& file, const QString& sql);

// The pass phrase the storage tests hand the management database; tests that seed a
// database for the service hand it the service's own key instead.
inline const QString kStorageKey = QStringLiteral("storage-test-key");

// Each test gets its own folder below the application-local data folder.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString PathIn(const QString& name) const { return m_folder + "/" + name; }
    QString ManagementFile() const { return PathIn("management.sqlite"); }
    QString LogFile() const { return PathIn("log.sqlite"); }

    QString m_folder;
};

} // namespace Vantora::Test
