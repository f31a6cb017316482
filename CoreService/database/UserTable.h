#pragma once

#include "DatabaseConnection.h"

#include "SecretCipher.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

struct User;

// T_USER: the service's accounts. The PASSWORD column holds a salted PBKDF2 hash
// (PasswordHash), never the password: users read back carry an empty password, and a
// login is checked with CheckPassword.
class UserTable {
public:
    // The pass phrase only serves to check passwords of files that still hold them
    // AES-encrypted.
    UserTable(DatabaseConnection& database, SecretCipher& cipher);

    void CreateTable();
    // One user per row, keyed by user id (an id already in the map is left unchanged);
    // the password is left empty.
    void GetAll(std::map<std::string, User>& users);
    // Inserts or replaces the user's row. An empty password keeps the stored one of an
    // existing user. A login id that belongs to another user is refused with the driver's
    // unique-key error: that user is never replaced.
    void Save(const User& user);
    void Remove(const std::string& userId);
    void RemoveByUserGroupID(const std::string& userGroupId, std::vector<std::string>& removedUserIds);
    // True when a stored user has this login id and this password (constant-time compare).
    bool CheckPassword(const std::string& loginId, const std::string& password);

private:
    DatabaseConnection& m_database;
    SecretCipher& m_cipher;
};

} // namespace Vantora::Core
