#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

struct Bookmark;

// T_BOOKMARK: recording bookmarks with their thumbnails.
class BookmarkTable {
public:
    explicit BookmarkTable(DatabaseConnection& database);

    void CreateTable();
    void GetAll(std::map<std::string, Bookmark>& bookmarks);
    void Save(const Bookmark& bookmark);
    void Remove(const std::string& bookmarkID);
    // Remove the bookmarks of a device (or of one channel) and append their ids.
    void RemoveByDeviceID(const std::string& deviceID, std::vector<std::string>& removedBookmarkIDs);
    void RemoveByChannelID(const std::string& deviceID, const std::string& channelID,
                           std::vector<std::string>& removedBookmarkIDs);

private:
    template <class... Values>
    void removeReporting(const QString& select, const QString& remove, std::vector<std::string>& removedBookmarkIDs,
                         const Values&... values);

    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
