import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The password change tab of the device maintenance page: the ticked devices get the new
// password, then are reconnected with it.
Item {
    id: tab

    property var viewModel: null
    readonly property alias table: table
    readonly property alias currentBox: currentBox
    readonly property alias newBox: newBox
    readonly property alias confirmBox: confirmBox
    readonly property alias messageDialog: messageDialog

    function reset() {
        if (viewModel)
            viewModel.reset(DeviceConfigViewModel.PasswordChangeViewType)
        table.allCheckedStatus = false
        currentBox.text = ""
        newBox.text = ""
        confirmBox.text = ""
    }

    function accept() {
        if (newBox.text === "" || newBox.text !== confirmBox.text) {
            messageDialog.message = VantoraLinguist.pleaseCheckPassword
            messageDialog.show()
            return
        }
        viewModel.startChangePasswordSetting(currentBox.text, newBox.text)
    }

    Column {
        id: fields
        anchors { left: parent.left; top: parent.top; margins: 12 }
        width: 520
        spacing: 2
        DeviceFormRow {
            width: parent.width
            label: VantoraLinguist.currentPassword
            VantoraPasswordBox { id: currentBox; objectName: "currentPasswordBox"; width: 300; height: 32
                                 anchors.verticalCenter: parent.verticalCenter }
        }
        DeviceFormRow {
            width: parent.width
            label: VantoraLinguist.password
            VantoraPasswordBox { id: newBox; objectName: "newPasswordBox"; width: 300; height: 32
                                 anchors.verticalCenter: parent.verticalCenter }
        }
        DeviceFormRow {
            width: parent.width
            label: VantoraLinguist.confirmPassword
            VantoraPasswordBox { id: confirmBox; objectName: "confirmPasswordBox"; width: 300; height: 32
                                 anchors.verticalCenter: parent.verticalCenter; showPassword: newBox.showPassword
                                 showPasswordButtonVisible: false }
        }
    }

    VantoraTable {
        id: table
        objectName: "passwordTable"
        anchors { left: parent.left; right: parent.right; top: fields.bottom; bottom: footer.top; margins: 12 }
        tableModel: tab.viewModel
        columns: [
            { title: "Device Id", width: 0, sortState: 3, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.model, width: 180, sortState: 2 },
            { title: VantoraLinguist.device, width: 220, sortState: 0 },
            { title: VantoraLinguist.ipHeader, width: 180, sortState: 0 },
            { title: VantoraLinguist.status, width: 240, sortState: 0 }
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
                statusColumn: 5
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    Row {
        id: footer
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 8
        VantoraOrangeButton { objectName: "acceptButton"; text: VantoraLinguist.change; onClicked: tab.accept() }
        VantoraGrayButton { objectName: "rejectButton"; text: VantoraLinguist.cancel; onClicked: tab.reset() }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "passwordMessageDialog"
        visible: false
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
