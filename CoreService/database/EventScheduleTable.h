#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

struct EventSchedule;

// T_EVENT_SCHEDULE: weekly schedules of 168 hourly flags, stored as 168 characters "0" or
// "1". A new table gets the built-in schedule "Always", every hour on.
class EventScheduleTable {
public:
    explicit EventScheduleTable(DatabaseConnection& database);

    void CreateTable();
    void Save(EventSchedule& schedule);
    void GetAll(std::map<std::string, EventSchedule>& schedules);
    // Id of the first schedule (in id order) named exactly "Always"; empty when none.
    std::string GetAlwaysSchedule();
    void Remove(const std::string& scheduleID);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
