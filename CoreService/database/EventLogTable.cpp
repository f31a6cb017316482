/*
 * Stores channel events as rows of T_EVENT_LOG and reads them back by time range, event type and
 * channel. An event's two parameter maps travel as one JSON text: WriteParameters makes it for the
 * insert, and ReadParameters tries a strict single-pass reader first, then the general archive
 * reader for a text the first one refuses. A search is made in two halves that have to agree, the
 * statement with its placeholders and the binding of the values in the same order. Table work
 * holds a DatabaseConnection::Use for as long as its statement runs on that handle.
 */
#include "EventLogTable.h"

#include "LogDatabaseException.h"
#include "LogTableQuery.h"
#include "SqlStatement.h"

#include "BoundedJson.h"
#include "JsonArchiveReader.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <utility>
#include <vector>

namespace Vantora::Core {

using Exception = LogDatabaseException;

namespace {

// Writes the map as an array of name/value objects in key order. WrittenForm expects the name
// before the value; with the two swapped, a text with entries would fall to the general walk. Both
// strings go in through c_str(), so one that holds a NUL is written only up to it.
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

// The two members are written even when their maps are empty, as
// {"sourceParameters":[],"dataParameters":[]} in compact form, because both readers look for both
// names. Their order is the one WrittenForm takes them in.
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

// Adds the entries of one array to the map. An entry is stored only when both of its strings were
// read without error; the first error ends the loop, and the entries stored before it stay.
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

namespace {

// The form WriteParameters gives (pretty or compact), read in one pass with no document:
// {"sourceParameters":[{"name":S,"value":S},...],"dataParameters":[...]} with JSON white
// space anywhere, members in this order, strings without \u escapes. For such a text the
// general walk below reads the same entries; any other text is left to it.
class WrittenForm {
public:
    // Keeps pointers into the text and no copy, so the text has to outlive the object.
    WrittenForm(const char* text, std::size_t size) : m_at(text), m_end(text + size) {}

    // The && chain stops at the first mismatch, which can leave some entries in the vectors: they
    // count only when the result is true. After the closing brace nothing but white space may
    // follow, so {...}x is refused.
    bool read(std::vector<std::pair<std::string, std::string>>& source,
              std::vector<std::pair<std::string, std::string>>& data) {
        return take('{') && key("sourceParameters") && take(':') && entries(source) && take(',') &&
               key("dataParameters") && take(':') && entries(data) && take('}') && (skipSpace(), m_at == m_end);
    }

private:
    void skipSpace() {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
            ++m_at;
        }
    }
    // Consumes the character only on a match, though white space before it is skipped either way.
    // A failed take can therefore be followed by a test for another character, as entries does
    // with the closing bracket.
    bool take(char c) {
        skipSpace();
        if (m_at == m_end || *m_at != c) {
            return false;
        }
        ++m_at;
        return true;
    }
    // A member name written without escapes.
    bool key(const char* name) {
        const std::size_t size = std::strlen(name);
        // The length test keeps both the memcmp and the look at m_at[size] inside the text: for
        // "name", size is 4 and at least 5 characters must be left, the name and its closing
        // quote.
        if (!take('"') || static_cast<std::size_t>(m_end - m_at) <= size || std::memcmp(m_at, name, size) != 0 ||
            m_at[size] != '"') {
            return false;
        }
        m_at += size + 1;
        return true;
    }
    // Copies whole runs between escapes instead of single characters. For a\nb written with an
    // escape, it appends "a", then the line feed, then "b" when the closing quote is met. A text
    // that ends before that quote gives false.
    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        const char* run = m_at;
        while (m_at < m_end) {
            const char c = *m_at;
            if (c == '"') {
                out.append(run, m_at);
                ++m_at;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;  // refused by the parser: the general walk reads nothing
            }
            if (c != '\\') {
                ++m_at;
                continue;
            }
            out.append(run, m_at);
            if (++m_at == m_end) {
                return false;
            }
            switch (*m_at) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;  // \u and anything else: the general walk's
            }
            // The next run starts behind the escape letter, so neither the backslash nor the
            // letter is copied.
            run = ++m_at;
        }
        return false;
    }
    // The empty array is tested first, since the loop demands at least one object. After a comma
    // another object must follow, so a trailing comma is refused. Entries of the same name are all
    // kept in text order, and ReadParameters settles which one wins.
    bool entries(std::vector<std::pair<std::string, std::string>>& out) {
        if (!take('[')) {
            return false;
        }
        if (take(']')) {
            return true;
        }
        do {
            std::pair<std::string, std::string> entry;
            if (!(take('{') && key("name") && take(':') && string(entry.first) && take(',') && key("value") &&
                  take(':') && string(entry.second) && take('}'))) {
                return false;
            }
            out.push_back(std::move(entry));
        } while (take(','));
        return take(']');
    }

    const char* m_at;
    const char* m_end;
};

} // namespace

void EventLogTable::ReadParameters(const std::string& text, EventLog::Parameters& parameters) {
    // As the general walk reads it: up to the first NUL, within the bound of outside JSON.
    const std::size_t size = std::strlen(text.c_str());
    if (size <= Library::kMaxJsonSize) {
        // The entries are collected apart and moved into the maps only when the whole text
        // matched. A text refused halfway thus leaves no trace before the general walk starts from
        // the beginning. Entries already in the maps under other names stay.
        std::vector<std::pair<std::string, std::string>> source;
        std::vector<std::pair<std::string, std::string>> data;
        if (WrittenForm(text.c_str(), size).read(source, data)) {
            for (auto& [name, value] : source) {
                parameters.sourceParameters[name] = std::move(value);  // a later entry of the same name wins
            }
            for (auto& [name, value] : data) {
                parameters.dataParameters[name] = std::move(value);
            }
            return;
        }
    }
    Library::JsonArchiveReader reader(text.c_str());
    reader.EnterObject();
    ReadMap(reader, "sourceParameters", parameters.sourceParameters);
    ReadMap(reader, "dataParameters", parameters.dataParameters);
    reader.LeaveObject();
}

EventLogTable::EventLogTable(DatabaseConnection& database) : m_database(database) {}

// Get takes DEVICE_ID and CHANNEL_ID from positions 4 and 5, counted from 0, which are their
// places in this column list, and it requires eight columns. A change of columns here has to be
// matched there.
bool EventLogTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    return Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_EVENT_LOG"),
        QStringLiteral("CREATE TABLE [T_EVENT_LOG]( [EVENT_LOG_ID] VARCHAR(40) PRIMARY KEY,"
                       "[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),"
                       "[DEVICE_ID] VARCHAR(40),[CHANNEL_ID] VARCHAR(40),"
                       "[IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT)"));
}

// IF NOT EXISTS makes each statement harmless to repeat on a table that has the index. The list is
// built on the first call and the returned reference stays valid afterwards.
const std::vector<LogIndex>& EventLogTable::Indexes() {
    // The searches and the retention read a time range, newest first; the channel filter
    // reads each chosen channel's range.
    static const std::vector<LogIndex> indexes{
        {"IX_T_EVENT_LOG_CREATE_TIME",
         "CREATE INDEX IF NOT EXISTS [IX_T_EVENT_LOG_CREATE_TIME] ON [T_EVENT_LOG](CREATE_TIME)"},
        {"IX_T_EVENT_LOG_CHANNEL",
         "CREATE INDEX IF NOT EXISTS [IX_T_EVENT_LOG_CHANNEL] ON [T_EVENT_LOG](DEVICE_ID,CHANNEL_ID,CREATE_TIME)"}};
    return indexes;
}

// A filter applies only when its "all" flag is off and its list has entries, so an empty list
// finds everything, not nothing. Two channels add " AND ((DEVICE_ID=? AND CHANNEL_ID=?) OR
// (DEVICE_ID=? AND CHANNEL_ID=?))". The outer parentheses are needed because AND binds tighter
// than OR: without them the second channel would match outside the time range.
std::string EventLogTable::SearchStatement(const GetEventLogRequest& request) {
    const bool byType = !request.allEvent && !request.events.empty();
    const bool byChannel = !request.allChannel && !request.channels.empty();
    std::string statement = LogTableQuery::SelectTimeRange("T_EVENT_LOG", byType ? &request.events : nullptr);
    if (byChannel) {
        statement += " AND (";
        for (std::size_t i = 0; i < request.channels.size(); ++i) {
            statement += i == 0 ? "(DEVICE_ID=? AND CHANNEL_ID=?)" : " OR (DEVICE_ID=? AND CHANNEL_ID=?)";
        }
        statement += ")";
    }
    // ROWID settles the order of rows with the same CREATE_TIME.
    return statement + " ORDER BY CREATE_TIME DESC, ROWID DESC";
}

void EventLogTable::Get(const std::shared_ptr<GetEventLogRequest>& request, std::shared_ptr<std::vector<EventLog>> out) {
    // Only placeholders go into the text; every request value is bound below, in order.
    const bool byType = !request->allEvent && !request->events.empty();
    // These two conditions have to stay the same as in SearchStatement, or the number of bound
    // values no longer fits the placeholders.
    const bool byChannel = !request->allChannel && !request->channels.empty();
    const std::string statement = SearchStatement(*request);
    VLOG_DEBUG(Sql::kTablePrefix, "EventLogTable::Get Query : {}", statement);

    DatabaseConnection::Use use(m_database);
    NativeStatement query(use.handle(), statement);
    PrepareNative<Exception>(query);
    // Returns the position after the values it bound. The channels go on from there with two
    // values each, device before channel, so three channels take six positions.
    int position = LogTableQuery::BindTimeRange(query, request->from, request->to, byType ? &request->events : nullptr);
    if (byChannel) {
        for (const auto& [deviceID, channelID] : request->channels) {
            query.Bind(position++, deviceID);
            query.Bind(position++, channelID);
        }
    }
    RequireNativeColumns<Exception>(query, 8);
    while (NextNative<Exception>(query)) {
        EventLog log;
        LogTableQuery::ReadSharedColumns(query, log);
        log.deviceID = query.Text(4);
        log.channelID = query.Text(5);
        // No column tells the kind of source; since the table holds channel events, the flags are
        // set to fixed values here.
        log.isChannel = true;
        log.isService = false;
        log.isDevice = false;
        log.serviceID.clear();
        out->push_back(std::move(log));
    }
}

// A batch of one: the temporary Inserter takes the connection, prepares the insert and gives both
// up at the end of the line. For many rows, one Inserter kept over the loop prepares only once.
void EventLogTable::Save(const EventLog& log) {
    Inserter(*this).Save(log);
}

// Members are built in the order of their declaration, so m_use holds the connection before
// m_statement uses its handle, and on destruction the statement goes before the connection is
// released. Reordering them in the class would break this.
EventLogTable::Inserter::Inserter(EventLogTable& table)
    : m_use(table.m_database),
      m_statement(m_use.handle(), "INSERT INTO [T_EVENT_LOG] (EVENT_LOG_ID,CREATE_TIME,DEVICE_TIME,TYPE,DEVICE_ID,"
                                  "CHANNEL_ID,IS_START,PARAMETERS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)") {
    PrepareNative<Exception>(m_statement);
}

void EventLogTable::Inserter::Save(const EventLog& log) {
    m_parameters = WriteParameters(log.parameters, true);
    // The values follow the column list of the constructor's INSERT one by one; the two have to
    // change together.
    m_statement.Rebind(log.eventLogID, static_cast<long long>(log.serviceUtcTimeMsec),
                       static_cast<long long>(log.deviceUtcTimeMsec), log.type, log.deviceID, log.channelID, log.isStart,
                       m_parameters);
    RunNative<Exception>(m_statement);
}

// The bound is inclusive: with time 1000 a row of 1000 goes and one of 1001 stays.
void EventLogTable::RemoveTo(std::int64_t time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_EVENT_LOG] WHERE CREATE_TIME<=?"),
                            static_cast<long long>(time));
}

} // namespace Vantora::Core
