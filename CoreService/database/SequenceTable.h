#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

struct SequenceLayout;

// T_SEQUENCE: one row per sequence, without its steps (those are in T_SEQUENCE_ITEM).
class SequenceTable {
public:
    explicit SequenceTable(DatabaseConnection& database);

    void CreateTable();
    void GetAll(std::map<std::string, SequenceLayout>& sequences);
    void Save(const SequenceLayout& sequence);
    void Remove(const std::string& sequenceLayoutID);
    // Removes the sequences the user owns and appends their ids.
    void RemoveByUserName(const std::string& userName, std::vector<std::string>& removedSequenceIDs);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
