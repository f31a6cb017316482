#pragma once

#include "BookmarkTable.h"
#include "ChannelTable.h"
#include "CloudTable.h"
#include "DeviceCertificateTable.h"
#include "DeviceTable.h"
#include "EventRuleTable.h"
#include "EventScheduleTable.h"
#include "FileTable.h"
#include "GroupMappingTable.h"
#include "GroupTable.h"
#include "LayoutItemTable.h"
#include "LayoutTable.h"
#include "ManagementDatabaseException.h"
#include "SequenceItemTable.h"
#include "SequenceTable.h"
#include "ServiceSettingsTable.h"
#include "SecretCipher.h"
#include "ServiceTable.h"
#include "SqliteDatabase.h"
#include "UserGroupResourceTable.h"
#include "UserGroupTable.h"
#include "UserTable.h"
#include "WebPageTable.h"

#include <QString>

#include <vector>

namespace Vantora::Core {

// "management.sqlite": users, groups, layouts, sequences, webpages, devices, channels,
// bookmarks, event rules and schedules, the cloud account and the service settings, over
// the QtSql connection "MANAGEMENT" in write-ahead-log mode. The tables are public; the
// owner drives them between Transaction and Commit, and calls Rollback when one of them
// throws ManagementDatabaseException. One owner, one thread at a time.
class ManagementDatabase : public SqliteDatabase<ManagementDatabase, ManagementDatabaseException> {
public:
    static const QString FILENAME;

    // `key` is the pass phrase of the encrypted password columns: a setting of the
    // installation that its owner reads, the same in every run. Never logged.
    explicit ManagementDatabase(const QString& key);

    // The installation's key and the former pass phrase that values from before it still
    // read under; set before Open.
    void SetKeys(const QString& key, const QString& former) { m_cipher.SetKeys(key, former); }
    const QString& Key() const { return m_cipher.Key(); }
    const QString& FormerKey() const { return m_cipher.Former(); }
    SecretCipher& Cipher() { return m_cipher; }

    // Opens FILENAME of the folder under "MANAGEMENT_TEMP", applies the pragmas and closes
    // it again, which folds a copied write-ahead log into the copied file.
    bool OpenClose(const QString& folder);
    // Creates the tables the file lacks. In a file that holds some of them already (an
    // installation's) a missing T_USER is damage: nothing is created and the open fails, since
    // an empty user table made in its place would let nobody log in again, without a word.
    bool CreateTable();
    // The tables every management database of this system holds; T_DEVICE_CERTIFICATE came
    // later, so a file without it is still whole.
    static const std::vector<const char*>& CoreTables();

private:
    // Declared before the tables, which take it at construction.
    SecretCipher m_cipher;

public:
    CloudTable cloudTable;
    UserTable userTable;
    UserGroupTable userGroupTable;
    UserGroupResourceTable userGroupResourceTable;
    GroupTable groupTable;
    GroupMappingTable groupMappingTable;
    SequenceTable sequenceTable;
    SequenceItemTable sequenceItemTable;
    LayoutTable layoutTable;
    LayoutItemTable layoutItemTable;
    ServiceTable serviceTable;
    FileTable fileTable;
    DeviceTable deviceTable;
    ChannelTable channelTable;
    WebPageTable webPageTable;
    BookmarkTable bookmarkTable;
    EventRuleTable eventRuleTable;
    EventScheduleTable eventScheduleTable;
    ServiceSettingsTable serviceSettingsTable;
    DeviceCertificateTable deviceCertificateTable;
};

} // namespace Vantora::Core
