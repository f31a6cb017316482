import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The firmware update tab, or (restoreView) the configuration restore tab, of the device
// maintenance page: a file per ticked device, then Update or Restore.
Item {
    id: tab

    property var viewModel: null
    property bool restoreView: false
    property int uploadRow: -1
    readonly property bool updating: viewModel ? viewModel.isFirmwareUpdating : false
    readonly property alias table: table
    readonly property alias sameModelBox: sameModelBox
    readonly property alias fileDialog: fileDialog
    readonly property alias askDialog: askDialog
    readonly property alias acceptButton: acceptButton

    // Asked before any change away from this tab: `proceed` runs at once when no update runs,
    // else after the operator agrees to stop it; `stay` runs when they refuse.
    property var _proceed: null
    property var _stay: null
    function askCancel(proceed, stay) {
        if (!updating) {
            proceed()
            return
        }
        _proceed = proceed
        _stay = stay
        askDialog.show()
    }

    function reset() {
        if (viewModel)
            viewModel.reset(restoreView ? DeviceConfigViewModel.ConfigRestoreViewType
                                        : DeviceConfigViewModel.FirmwareUpdateViewType)
        table.allCheckedStatus = false
    }

    function accept() {
        if (restoreView)
            viewModel.startConfigRestore(true)
        else
            viewModel.startFirmwareUpdate()
    }

    VantoraCheckBox {
        id: sameModelBox
        objectName: "sameModelBox"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        height: 32
        text: VantoraLinguist.applyToSameModel
        checked: true
    }

    VantoraTable {
        id: table
        objectName: restoreView ? "restoreTable" : "firmwareTable"
        anchors { left: parent.left; right: parent.right; top: sameModelBox.bottom; bottom: footer.top; margins: 12 }
        enabled: !tab.updating
        tableModel: tab.viewModel
        columns: [
            { title: "Device Id", width: 0, sortState: 3, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.model, width: 140, sortState: 2 },
            { title: VantoraLinguist.device, width: 160, sortState: 0 },
            { title: VantoraLinguist.ipHeader, width: 130, sortState: 0 },
            { title: VantoraLinguist.version, width: 110, sortState: 0 },
            { title: VantoraLinguist.path, width: 220, sortState: 0 },
            { title: VantoraLinguist.status, width: 180, sortState: 0 }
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
                pathColumn: 6
                statusColumn: 7
                statusAsProgress: true
                onUploadRequested: {
                    tab.uploadRow = row
                    fileDialog.open()
                }
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    Row {
        id: footer
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 8
        VantoraOrangeButton {
            id: acceptButton
            objectName: "acceptButton"
            enabled: !tab.updating
            text: tab.restoreView ? VantoraLinguist.restore : VantoraLinguist.update
            onClicked: tab.accept()
        }
        VantoraGrayButton {
            objectName: "rejectButton"
            text: VantoraLinguist.cancel
            onClicked: tab.askCancel(function() { tab.reset() }, function() {})
        }
    }

    Platform.FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: VantoraLinguist.pleaseChooseAFile
        nameFilters: [VantoraLinguist.uploadFiles + (tab.restoreView ? " (*.bin *.dat)" : " (*.img)"),
                      VantoraLinguist.allFiles + " (*)"]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        onAccepted: tab.viewModel.setSameFile(sameModelBox.checked, tab.uploadRow, filePathConveter.getPathByUrl(file))
    }

    VantoraMessageDialog {
        id: askDialog
        objectName: "stopFirmwareAskDialog"
        visible: false
        message: VantoraLinguist.warningFirmwareUpdateInProgress + "\n" + VantoraLinguist.stopFirmwareUpdateQuestion
        applyButtonText: VantoraLinguist.ok
        // Closed here, after the answer is noted, so the close is not taken for a refusal.
        applyClose: false
        property bool accepted: false
        onApplyButtonClicked: {
            accepted = true
            close()
            tab.viewModel.cancelFirmwareUpdate()
            if (tab._proceed)
                tab._proceed()
        }
        onVisibleChanged: {
            if (visible)
                accepted = false
            else if (!accepted && tab._stay)
                tab._stay()
        }
    }
}
