import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "DeviceRegister.js" as DeviceRegister

// The automatic tab: the scan's table, the warning line, the credentials to register with and
// the two dialogs for the checked devices.
Rectangle {
    id: page
    objectName: "autoDiscoveryPage"
    color: VantoraGui.contrast_10_dark

    property var viewModel: null
    readonly property alias table: table
    readonly property alias warningLine: warningLine
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias saveBox: saveBox
    readonly property alias initialPasswordDialog: initialPasswordDialog
    readonly property alias ipConfigurationDialog: ipConfigurationDialog
    readonly property alias messageDialog: messageDialog

    function reset() {
        viewModel.reset()
        table.tableView.contentY = 0
        table.allCheckedStatus = false
        idBox.text = localSettingViewModel.autoRegisterId
        passwordBox.text = localSettingViewModel.autoRegisterPassword
        saveBox.checked = localSettingViewModel.autoRegister
        viewModel.startDiscovery(true)
    }

    function register() {
        localSettingViewModel.savDeviceCredential(saveBox.checked, idBox.text, passwordBox.text)
        viewModel.startRegister(idBox.text, passwordBox.text)
    }

    function showMessage(text) {
        messageDialog.message = text
        messageDialog.show()
    }

    function openInitialPassword() {
        if (!viewModel.checkInitDeviceSelect()) {
            showMessage(VantoraLinguist.pleaseSelectInitialPasswordDevice)
            return
        }
        initialPasswordDialog.show()
    }

    function openIpConfiguration() {
        if (viewModel.selectedRowCount > 0)
            ipConfigurationDialog.show()
        else
            showMessage(VantoraLinguist.pleaseSelectDevice)
    }

    onVisibleChanged: if (visible && viewModel) reset()

    VantoraTable {
        id: table
        objectName: "autoDiscoveryTable"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: warningLine.top; margins: 12 }
        tableModel: page.viewModel
        columns: [
            { title: "IsHttps", width: 0, sortState: 0, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.model, width: 170, sortState: 0 },
            { title: VantoraLinguist.ipHeader, width: 150, sortState: 0 },
            { title: VantoraLinguist.macAddressHeader, width: 170, sortState: 0 },
            { title: VantoraLinguist.port, width: 90, sortState: 0 },
            { title: VantoraLinguist.status, width: 260, sortState: 0 }
        ]
        onAllChecked: page.viewModel.setAllCheckState(checked)
        cellDelegate: Component {
            DiscoveryTableCell {
                viewModel: page.viewModel
                cellRow: row
                cellColumn: column
                value: display
                highlighted: highlightRole
                hoveredRow: hoveredRole
                checkColumn: 1
                statusColumn: 6
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    Text {
        id: warningLine
        objectName: "warningLine"
        anchors { right: parent.right; rightMargin: 12; bottom: credentials.top; bottomMargin: 8 }
        height: 20
        color: "#FF0000"
        font.pixelSize: 13
        text: page.viewModel ? DeviceRegister.warningLine(page.viewModel.needPasswordCount, page.viewModel.conflictIpCount,
                                                          VantoraLinguist.initialPasswordNeedCount(page.viewModel.needPasswordCount),
                                                          VantoraLinguist.ipConflictCount(page.viewModel.conflictIpCount))
                             : ""
    }

    Row {
        id: credentials
        anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 12 }
        spacing: 12

        Text {
            text: VantoraLinguist.id_
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        VantoraTextBox { id: idBox; objectName: "autoRegisterId"; width: 160; height: 32 }
        Text {
            text: VantoraLinguist.password
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        VantoraPasswordBox {
            id: passwordBox
            objectName: "autoRegisterPassword"
            width: 160
            height: 32
            showPasswordButtonVisible: false
            onAccepted: if (idBox.text !== "" && passwordBox.text !== "") page.register()
        }
        VantoraCheckBox {
            id: saveBox
            objectName: "saveIdPassword"
            text: VantoraLinguist.saveIdPassword
            anchors.verticalCenter: parent.verticalCenter
        }
        VantoraSaveCheckQuestionButton { anchors.verticalCenter: parent.verticalCenter }
    }

    Row {
        anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 12 }
        spacing: 8
        VantoraGrayButton {
            objectName: "initialPasswordButton"
            text: VantoraLinguist.initialPassword
            onClicked: page.openInitialPassword()
        }
        VantoraGrayButton {
            objectName: "ipConfigurationButton"
            text: VantoraLinguist.ipConfiguration
            onClicked: page.openIpConfiguration()
        }
    }

    InitialPassword { id: initialPasswordDialog; viewModel: page.viewModel; visible: false }
    IpConfiguration { id: ipConfigurationDialog; viewModel: page.viewModel; visible: false }
    VantoraMessageDialog {
        id: messageDialog
        objectName: "autoDiscoveryMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
