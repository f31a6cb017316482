import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The setup page "User group": the user groups, Add and Delete, and the result indicator.
Rectangle {
    id: page
    objectName: "userGroupView"
    color: VantoraGui.contrast_10_dark

    // Lives as long as the page; never stored.
    property bool dontAskAgain: false
    readonly property alias viewModel: userGroupViewModel
    readonly property alias table: table
    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias askDialog: askDialog
    readonly property alias resultIndicator: resultIndicator
    readonly property alias addUserGroupView: addUserGroupView

    function reset() {
        table.tableView.contentY = table.tableView.originY
        userGroupViewModel.reset()
    }

    function openAdd() {
        addUserGroupView.groupGuid = ""
        table.allCheckedStatus = false
        addUserGroupView.show()
    }

    function openEdit(row) {
        addUserGroupView.groupGuid = userGroupViewModel.getUserGroupId(row)
        addUserGroupView.show()
    }

    function deleteNow() {
        userGroupViewModel.deleteUserGroup()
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

    UserGroupViewModel {
        id: userGroupViewModel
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
            enabled: userGroupViewModel.selectedRowCount > 0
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
        objectName: "userGroupTable"
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; bottom: parent.bottom; margins: 12 }
        tableModel: userGroupViewModel
        columns: [
            { title: "ID", width: 0, sortState: 3, splitter: false },
            { title: "Check", width: 48, sortState: 3, splitter: false },
            { title: VantoraLinguist.userGroup, width: 200, sortState: 1 },
            { title: "Is Admin", width: 0, sortState: 0, splitter: false },
            { title: VantoraLinguist.permission, width: 200, sortState: 3 },
            { title: VantoraLinguist.resources, width: 260, sortState: 3 },
            { title: VantoraLinguist.layout, width: 200, sortState: 3 }
        ]
        onAllChecked: userGroupViewModel.setAllCheckState(checked)
        cellDelegate: Component {
            UserSetupTableCell {
                viewModel: userGroupViewModel
                cellRow: row
                cellColumn: column
                value: display
                highlighted: highlightRole
                hoveredRow: hoveredRole
                permissionColumn: 4
                onEditRequested: page.openEdit(row)
                onCheckToggled: if (!checkedNow) table.allCheckedStatus = false
            }
        }
    }

    VantoraSetupAskDialog {
        id: askDialog
        objectName: "deleteUserGroupAskDialog"
        msg: VantoraLinguist.deleteUserGroupConfirmMessage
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

    AddUserGroupView {
        id: addUserGroupView
        visible: false
        onSaveFinished: resultIndicator.showMessage(success ? VantoraLinguist.success : VantoraLinguist.failed)
    }
}
