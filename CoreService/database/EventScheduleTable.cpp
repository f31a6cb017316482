/*
 * Keeps weekly schedules in T_EVENT_SCHEDULE, with the flags of each packed into one text, a
 * character per flag. Save packs them and GetAll unpacks them, both by the same index. CreateTable
 * also stores a first schedule through Save when the table is new; that schedule gets a random id,
 * so GetAlwaysSchedule has to find it by its name.
 */
#include "EventScheduleTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"
#include "ManagementRecords.h"

#include <QUuid>

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {

// 7 days of 24 hours. It is both the length of the stored text and the bound of the loops over the
// flags.
constexpr std::size_t kFlags = 168;
// Written by CreateTable and searched for by GetAlwaysSchedule; with another name here, the row in
// an existing database would no longer be found.
constexpr const char* kAlways = "Always";

} // namespace

EventScheduleTable::EventScheduleTable(DatabaseConnection& database) : m_database(database) {}

void EventScheduleTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    // False means that the table was there already. Stopping then keeps a restart from adding a
    // second "Always" under a new id, or bringing back one that was removed.
    if (!Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_EVENT_SCHEDULE"),
                                     QStringLiteral("CREATE TABLE [T_EVENT_SCHEDULE]( [EVENT_SCHEDULE_ID] VARCHAR(40)"
                                                    " PRIMARY KEY,[NAME] TEXT, [SCHEDULE] TEXT)"))) {
        return;
    }
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::CreateTable start");
    EventSchedule always;
    always.scheduleID = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    always.name = kAlways;
    for (std::size_t i = 0; i < kFlags; ++i) {
        always.schedule[i] = true;
    }
    // Save takes its own Use while the one above is still held, so this relies on Use being able
    // to nest.
    Save(always);
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::CreateTable end");
}

void EventScheduleTable::Save(EventSchedule& schedule) {
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::Save start");
    // Starts with all hours off and sets only those that are on: flags 0 and 2 give "101" followed
    // by 165 zeros.
    std::string flags(kFlags, '0');
    for (std::size_t i = 0; i < kFlags; ++i) {
        if (schedule.schedule[i]) {
            flags[i] = '1';
        }
    }
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_EVENT_SCHEDULE] (EVENT_SCHEDULE_ID,NAME,SCHEDULE)"
                                           " VALUES (?, ?, ?)"),
                            schedule.scheduleID, schedule.name, flags);
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::Save end");
}

void EventScheduleTable::GetAll(std::map<std::string, EventSchedule>& schedules) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_EVENT_SCHEDULE]"));
    Sql::RequireColumns<Exception>(query, 3);
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::GetAll start");
    while (query.next()) {
        EventSchedule schedule;
        schedule.scheduleID = Sql::Out(query.value(0));
        schedule.name = Sql::Out(query.value(1));
        // Cleared first because the stored text may be shorter than 168: "11" gives two hours on
        // and the other 166 off.
        for (std::size_t i = 0; i < kFlags; ++i) {
            schedule.schedule[i] = false;
        }
        // Characters beyond the 168th carry no flag and are ignored.
        const std::string flags = Sql::Out(query.value(2));
        for (std::size_t i = 0; i < flags.size() && i < kFlags; ++i) {
            // Any character but '1' counts as off.
            schedule.schedule[i] = flags[i] == '1';
        }
        schedules.emplace(schedule.scheduleID, std::move(schedule));
    }
    VLOG_INFO(Sql::kTablePrefix, "[T_EVENT_SCHEDULE] EventScheduleTable::GetAll end");
}

// Loads the whole table on each call. The map is sorted by id, which decides between several
// schedules of that name.
std::string EventScheduleTable::GetAlwaysSchedule() {
    std::map<std::string, EventSchedule> schedules;
    GetAll(schedules);
    for (const auto& [id, schedule] : schedules) {
        if (schedule.name == kAlways) {
            return id;
        }
    }
    return std::string();
}

// The built-in schedule gets no special treatment; once it is removed, GetAlwaysSchedule returns
// an empty id unless another schedule bears the name.
void EventScheduleTable::Remove(const std::string& scheduleID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_EVENT_SCHEDULE] WHERE EVENT_SCHEDULE_ID=?"), scheduleID);
}

} // namespace Vantora::Core
