#pragma once

#include "DatabaseConnection.h"

#include "SecretCipher.h"

#include <QString>

#include <string>

namespace Vantora::Core {

struct GetCloudInformationResponse;

// T_CLOUD: the program's cloud account. The password must be sent to the cloud service,
// so it is kept AES-encrypted under the database key.
class CloudTable {
public:
    CloudTable(DatabaseConnection& database, SecretCipher& cipher);

    void CreateTable();
    // Every row overwrites the record; no row leaves it as it was.
    void Get(GetCloudInformationResponse& response);
    void Save(const GetCloudInformationResponse& response);
    void Remove(const std::string& cloudID);

private:
    DatabaseConnection& m_database;
    SecretCipher& m_cipher;
};

} // namespace Vantora::Core
