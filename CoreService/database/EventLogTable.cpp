#include "EventLogTable.h"

#include "LogDatabaseException.h"
#include "LogTableQuery.h"
#include "SqlStatement.h"

#include "JsonArchiveReader.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Vantora::Core {

using Exception = LogDatabaseException;

namespace {

template <class Writer>
void WriteMap(Writer& writer, const char* key, const std::map<std::string, std::string>& entries) {
    writer.Key(key);
    writer.StartArray();
    for (const auto& [name, value] : entries) {
        writer.StartObject();
        writer.Key("name");
        writer.String(name.c_str());
        writer.Key("value");
        writer.String(value.c_str());
        writer.EndObject();
    }
    writer.EndArray();
}

template <class Writer>
std::string Write(const EventLog::Parameters& parameters) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    WriteMap(writer, "sourceParameters", parameters.sourceParameters);
    WriteMap(writer, "dataParameters", parameters.dataParameters);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void ReadMap(Library::JsonArchiveReader& reader, const char* key, std::map<std::string, std::string>& entries) {
    reader.SelectMember(key);
    std::size_t count = 0;
    reader.EnterArray(&count);
    for (std::size_t i = 0; i < count && !reader.HasError(); ++i) {
        std::string name;
        std::string value;
        reader.EnterObject();
        reader.SelectMember("name").ReadString(name);
        reader.SelectMember("value").ReadString(value);
        reader.LeaveObject();
        if (!reader.HasError()) {
            entries[name] = value; // a later entry of the same name wins
        }
    }
    reader.LeaveArray();
}

} // namespace

std::string EventLogTable::WriteParameters(const EventLog::Parameters& parameters, bool pretty) {
    return pretty ? Write<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(parameters)
                  : Write<rapidjson::Writer<rapidjson::StringBuffer>>(parameters);
}

void EventLogTable::ReadParameters(const std::string& text, EventLog::Parameters& parameters) {
    Library::JsonArchiveReader reader(text.c_str());
    reader.EnterObject();
    ReadMap(reader, "sourceParameters", parameters.sourceParameters);
    ReadMap(reader, "dataParameters", parameters.dataParameters);
    reader.LeaveObject();
}

EventLogTable::EventLogTable(DatabaseConnection& database) : m_database(database) {}

void EventLogTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_EVENT_LOG"),
                                QStringLiteral("CREATE TABLE [T_EVENT_LOG]( [EVENT_LOG_ID] VARCHAR(40) PRIMARY KEY,"
                                               "[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),"
                                               "[DEVICE_ID] VARCHAR(40),[CHANNEL_ID] VARCHAR(40),"
                                               "[IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT)"));
}

void EventLogTable::Get(const std::shared_ptr<GetEventLogRequest>& request, std::shared_ptr<std::vector<EventLog>> out) {
    // Only placeholders go into the text; every request value is bound below, in order.
    const bool byType = !request->allEvent && !request->events.empty();
    const bool byChannel = !request->allChannel && !request->channels.empty();
    const std::vector<std::string>* types = byType ? &request->events : nullptr;
    QString statement = LogTableQuery::SelectTimeRange(QStringLiteral("T_EVENT_LOG"), types);
    if (byChannel) {
        QStringList pairs;
        for (std::size_t i = 0; i < request->channels.size(); ++i) {
            pairs << QStringLiteral("(DEVICE_ID=? AND CHANNEL_ID=?)");
        }
        statement += QStringLiteral(" AND (") + pairs.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    statement += QStringLiteral(" ORDER BY CREATE_TIME DESC, ROWID DESC");
    VLOG_DEBUG(Sql::kTablePrefix, "EventLogTable::Get Query : {}", statement.toStdString());

    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Prepare<Exception>(query, statement);
    LogTableQuery::BindTimeRange(query, request->from, request->to, types);
    if (byChannel) {
        for (const auto& [deviceID, channelID] : request->channels) {
            Sql::Bind(query, deviceID, channelID);
        }
    }
    Sql::Exec<Exception>(query);
    Sql::RequireColumns<Exception>(query, 8);
    while (query.next()) {
        EventLog log;
        LogTableQuery::ReadSharedColumns(query, log);
        log.deviceID = Sql::Out(query.value(4));
        log.channelID = Sql::Out(query.value(5));
        log.isChannel = true;
        log.isService = false;
        log.isDevice = false;
        log.serviceID.clear();
        out->push_back(std::move(log));
    }
}

void EventLogTable::Save(const EventLog& log) {
    Inserter(*this).Save(log);
}

EventLogTable::Inserter::Inserter(EventLogTable& table)
    : m_use(table.m_database),
      m_statement(m_use.handle(), "INSERT INTO [T_EVENT_LOG] (EVENT_LOG_ID,CREATE_TIME,DEVICE_TIME,TYPE,DEVICE_ID,"
                                  "CHANNEL_ID,IS_START,PARAMETERS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)") {
    PrepareNative<Exception>(m_statement);
}

void EventLogTable::Inserter::Save(const EventLog& log) {
    m_parameters = WriteParameters(log.parameters, true);
    m_statement.Rebind(log.eventLogID, static_cast<long long>(log.serviceUtcTimeMsec),
                       static_cast<long long>(log.deviceUtcTimeMsec), log.type, log.deviceID, log.channelID, log.isStart,
                       m_parameters);
    RunNative<Exception>(m_statement);
}

void EventLogTable::RemoveTo(std::int64_t time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_EVENT_LOG] WHERE CREATE_TIME<=?"),
                            static_cast<long long>(time));
}

} // namespace Vantora::Core
