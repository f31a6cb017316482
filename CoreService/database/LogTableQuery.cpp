#include "LogTableQuery.h"

#include "EventLogTable.h"
#include "SqlStatement.h"

#include <QStringList>
#include <QVariant>

namespace Vantora::Core::LogTableQuery {

QString Marks(std::size_t count) {
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i) {
        marks << QStringLiteral("?");
    }
    return marks.join(QLatin1Char(','));
}

QString SelectTimeRange(const QString& table, const std::vector<std::string>* types) {
    QString statement = QStringLiteral("SELECT * FROM [") + table +
                        QStringLiteral("] WHERE CREATE_TIME>=? AND CREATE_TIME<=?");
    if (types != nullptr) {
        statement += QStringLiteral(" AND TYPE IN (") + Marks(types->size()) + QLatin1Char(')');
    }
    return statement;
}

void BindTimeRange(QSqlQuery& query, std::int64_t from, std::int64_t to, const std::vector<std::string>* types) {
    Sql::Bind(query, static_cast<long long>(from), static_cast<long long>(to));
    if (types != nullptr) {
        for (const std::string& type : *types) {
            Sql::Bind(query, type);
        }
    }
}

void ReadSharedColumns(const QSqlQuery& query, EventLog& log) {
    log.eventLogID = Sql::Out(query.value(0));
    log.serviceUtcTimeMsec = query.value(1).toLongLong();
    log.deviceUtcTimeMsec = query.value(2).toLongLong();
    log.type = Sql::Out(query.value(3));
    log.isStart = query.value(6).toBool();
    EventLogTable::ReadParameters(Sql::Out(query.value(7)), log.parameters);
}

} // namespace Vantora::Core::LogTableQuery
