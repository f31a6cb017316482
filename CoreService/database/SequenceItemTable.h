#pragma once

#include "DatabaseConnection.h"

#include <set>
#include <string>
#include <vector>

namespace Vantora::Core {

struct SequenceLayoutItem;

// T_SEQUENCE_ITEM: one row per step of a sequence; the table has no key.
class SequenceItemTable {
public:
    explicit SequenceItemTable(DatabaseConnection& database);

    void CreateTable();
    // Appends the sequence's steps in the order they were added.
    void Get(const std::string& sequenceLayoutID, std::vector<SequenceLayoutItem>& items);
    void Add(const std::string& sequenceLayoutID, const SequenceLayoutItem& item);
    void Remove(const std::string& sequenceLayoutID);
    // Removes the steps that show the layout and adds the ids of their sequences to the set.
    void RemoveByItemID(const std::string& layoutID, std::set<std::string>& sequenceIDs);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
