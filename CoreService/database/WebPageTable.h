#pragma once

#include "DatabaseConnection.h"

#include "SecretCipher.h"

#include <QString>

#include <map>
#include <string>

namespace Vantora::Core {

struct Webpage;

// T_WEBPAGE: webpages of the resource tree with optional credentials. The page password
// must be handed back to the page, so it is kept AES-encrypted under the database key.
// A new table gets the tutorial page.
class WebPageTable {
public:
    // Address of the tutorial page written into a new table.
    static const QString TUTORIAL_URL;

    WebPageTable(DatabaseConnection& database, SecretCipher& cipher);

    void CreateTable();
    // One page per row (an id already in the map is left unchanged); user name and
    // password are read only when the page uses authentication.
    void GetAll(std::map<std::string, Webpage>& webpages);
    void Save(const Webpage& webpage);
    void Remove(const std::string& webpageId);

private:
    DatabaseConnection& m_database;
    SecretCipher& m_cipher;
};

} // namespace Vantora::Core
