import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The setup page "User List": the users, Add and Delete, and the result indicator.
Rectangle {
    id: page
    objectName: "userListView"
    color: VantoraGui.contrast_10_dark

    // Lives as long as the page; never stored.
    property bool dontAskAgain: false
    readonly property alias viewModel: userListViewModel
    readonly property alias table: table
    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias askDialog: askDialog
    readonly property alias resultIndicator: resultIndicator
    readonly property alias addUserView: addUserView

    function reset() {
        userListViewModel.reset()
    }

    function openAdd() {
        addUserView.userGuid = ""
        table.allCheckedStatus = false
        addUserView.show()
    }

    function openEdit(row) {
        addUserView.userGuid = userListViewModel.getUserId(row)
        addUserView.show()
    }

    function deleteNow() {
        userListViewModel.deleteUser()
        table.allCheckedStatus = false
    }

    function requestDelete() {
        if (dontAskAgain) {
            deleteNow()
            return
        }
        askDialog.dontAskAgain = false
        askDialog.show()
    }

    onVisibleChanged: if (visible) reset()
    Component.onCompleted: reset()

    UserListViewModel {
        id: userListViewModel
        onResultMessage: resultIndicator.showMessage(success ? VantoraLinguist.success : VantoraLinguist.failed)
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top; margins: 12 }
        spacing: 8
        VantoraSetupAddButton { id: addButton; objectName: "addButton"; onButtonClicked: page.openAdd() }
        VantoraSetupDeleteButton {
            id: deleteButton
            objectName: "deleteButton"
            enabled: userListViewModel.selectedRowCount > 0
            onButtonClicked: page.requestDelete()
        }
    }

    VantoraSetupApplyResultMessage {
        id: resultIndicator
        objectName: "resultIndicator"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        z: 2
    }

    VantoraTable {
        id: table
        objectName: "userTable"
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; bottom: parent.bottom; margins: 12 }
        tableModel: userListViewModel
        columns: [
            { title: "UserGuid", width: 0, sortState: 3, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.id_, width: 180, sortState: 1 },
            { title: VantoraLinguist.name, width: 180, sortState: 1 },
            { title: VantoraLinguist.type, width: 0, sortState: 3, splitter: false },
            { title: "Group Id", width: 0, sortState: 0, splitter: false },
            { title: VantoraLinguist.groupName, width: 200, sortState: 0 },
            { title: VantoraLinguist.description, width: 300, sortState: 0 }
        ]
        onAllChecked: userListViewModel.setAllCheckState(checked)
        cellDelegate: Component {
            UserSetupTableCell {
                viewModel: userListViewModel
                cellRow: row
                cellColumn: column
                value: display
                highlighted: highlightRole
                hoveredRow: hoveredRole
                onEditRequested: page.openEdit(row)
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    VantoraSetupAskDialog {
        id: askDialog
        objectName: "deleteUserAskDialog"
        msg: VantoraLinguist.deleteUserConfirmMessage
        applyButtonText: VantoraLinguist.ok
        applyClose: true
        visible: false
        property bool accepted: false
        onApplyButtonClicked: {
            accepted = true
            page.dontAskAgain = dontAskAgain
            page.deleteNow()
        }
        // Cancel and the close button both reject: the choice is forgotten.
        onVisibleChanged: {
            if (visible)
                accepted = false
            else if (!accepted)
                page.dontAskAgain = false
        }
    }

    AddUserView {
        id: addUserView
        visible: false
        onSaveFinished: resultIndicator.showMessage(success ? VantoraLinguist.success : VantoraLinguist.failed)
    }
}
