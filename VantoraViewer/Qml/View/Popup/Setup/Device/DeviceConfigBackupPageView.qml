import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The configuration backup tab of the device maintenance page: the ticked devices' backups
// go to one chosen folder.
Item {
    id: tab

    property var viewModel: null
    readonly property alias table: table
    readonly property alias folderDialog: folderDialog
    readonly property alias messageDialog: messageDialog

    // The folder is asked for only once there is something to back up.
    function startBackup() {
        if (!viewModel || viewModel.selectedRowCount === 0) {
            messageDialog.message = VantoraLinguist.pleaseSelectDevice
            messageDialog.show()
            return
        }
        folderDialog.folder = folderDialog.documentsFolder()
        folderDialog.open()
    }

    function reset() {
        if (viewModel)
            viewModel.reset(DeviceConfigViewModel.ConfigBackupViewType)
        table.allCheckedStatus = false
    }

    VantoraTable {
        id: table
        objectName: "backupTable"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; margins: 12 }
        tableModel: tab.viewModel
        columns: [
            { title: "Device Id", width: 0, sortState: 3, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.model, width: 160, sortState: 2 },
            { title: VantoraLinguist.device, width: 200, sortState: 0 },
            { title: VantoraLinguist.ipHeader, width: 160, sortState: 0 },
            { title: VantoraLinguist.version, width: 140, sortState: 0 },
            { title: VantoraLinguist.status, width: 200, sortState: 0 }
        ]
        onAllChecked: tab.viewModel.setAllCheckState(checked)
        cellDelegate: Component {
            DeviceConfigTableCell {
                viewModel: tab.viewModel
                cellRow: row
                cellColumn: column
                value: display
                highlighted: highlightRole
                hoveredRow: hoveredRole
                statusColumn: 6
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    Row {
        id: footer
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 8
        VantoraOrangeButton { objectName: "acceptButton"; text: VantoraLinguist.backup; onClicked: tab.startBackup() }
        VantoraGrayButton { objectName: "rejectButton"; text: VantoraLinguist.cancel; onClicked: tab.reset() }
    }

    FolderChooser {
        id: folderDialog
        objectName: "folderDialog"
        title: VantoraLinguist.backup
        onAccepted: tab.viewModel.startConfigBackup(folder)
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "backupMessageDialog"
        visible: false
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
