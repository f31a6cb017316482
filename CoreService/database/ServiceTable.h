#pragma once

#include "DatabaseConnection.h"

#include <string>

namespace Vantora::Core {

struct GetServiceInformationResponse;

// T_SERVICE: the one service row written by the first-run set-up.
class ServiceTable {
public:
    explicit ServiceTable(DatabaseConnection& database);

    void CreateTable();
    // Every row overwrites the record; no row leaves it as it was.
    void Get(GetServiceInformationResponse& response);
    void Save(const GetServiceInformationResponse& response);
    void Remove(const std::string& serviceId);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
