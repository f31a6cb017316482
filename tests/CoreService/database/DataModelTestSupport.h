#pragma once

#include "database/DatabaseManager.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantora::Test {

// Every field of the in-memory model as text, one record per line, so that two states of
// the model compare as strings and a difference shows where it is.
std::string ModelText(const Core::DatabaseManager& manager);
// The lines of a ModelText that the file holds (the live statuses and profiles are memory
// only).
std::string StoredPart(const std::string& modelText);
std::string StoredModelText(const Core::DatabaseManager& manager);

// The model over the real data folder of the test (the application-local data folder,
// emptied before and after each test), with a small management data set whose records
// refer to each other the way the cascades follow:
//   devices d1 (channels 1, 2, 3) and d2 (channel 1); user groups ug1, ug2 granting
//   channels, webpages and layouts; users u1 ("alice", ug1) and u2 ("bob", ug2); resource
//   groups g1 > g2 > g3 and g4 with channel and webpage mappings; layouts l1, l3 (u1) and
//   l2 (u2) with camera and webpage tiles; sequences s1 (u1: l1, l2) and s2 (u2: l1);
//   webpages w1, w2; bookmarks b1..b4 on d1/d2; one event rule, one extra schedule, the
//   cloud account, a status and profiles of d1.
class DataModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a new manager on the data folder.
    virtual void OpenManager();
    // Close, then a new manager opened on the same files.
    void Reopen();
    // Fills the data set; the users are written by the sqlite3 program (their passwords
    // are never checked here) and everything else through the manager.
    void Seed();

    QString DataFolder() const { return m_dataFolder; }
    QString ManagementFile() const { return m_dataFolder + "/management.sqlite"; }
    // The file as the sqlite3 program dumps it.
    std::string Dump() const;
    std::string Query(const std::string& sql) const;

    QString m_dataFolder;
    std::shared_ptr<Core::DatabaseManager> m_manager;
};

} // namespace Vantora::Test
