pragma Singleton
import QtQuick 2.15

// The setup window addresses its tree levels and pages by these numbers.
QtObject {
    enum MenuType {
        Main,
        Sub
    }

    enum SubPageIndex {
        DeviceList,
        DeviceMainteance,
        UserList,
        UserGroup,
        EventRules,
        EventLog,
        SystemLog,
        AuditLog,
        LocalSettings,
        SystemMaintenance,
        SetupQuit,
        DeviceMainteanceFirmwareUpdate,
        DeviceMainteanceConfigRestore,
        DeviceMainteanceConfigBackup,
        DeviceMainteanceChangePassowrd
    }
}
