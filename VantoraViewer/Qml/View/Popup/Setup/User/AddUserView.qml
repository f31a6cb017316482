import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The dialog that adds or edits one user with its group; a new group is saved first and
// the user only after the group's success.
VantoraPopupWindowBase {
    id: dialog
    objectName: "addUserView"

    property string userGuid: ""
    readonly property bool usingAddUser: rules.usingAddUser
    readonly property alias addUserViewModelAlais: addUserViewModel
    readonly property alias userComponent: userComponent
    readonly property alias groupComponent: groupComponent
    readonly property alias messageDialog: messageDialog

    // The outcome of a save, for the page's indicator.
    signal saveFinished(bool success)

    width: 960
    height: 760
    minimumWidth: 800
    minimumHeight: 640
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.cancel

    function showMessage(text) {
        messageDialog.message = text
        messageDialog.show()
    }

    function open() {
        addUserViewModel.readUser(userGuid)
        groupComponent.isOwner = addUserViewModel.isOwner
        groupComponent.groupGuid = addUserViewModel.groupId
        groupComponent.isGroupView = false
        setTitle(userGuid !== "" ? VantoraLinguist.editUser : VantoraLinguist.addUser)
        userComponent.fill()
        userComponent.visible = true
        groupComponent.visible = true
    }

    function accept() {
        addUserViewModel.loginId = userComponent.userId
        addUserViewModel.password = userComponent.password
        addUserViewModel.name = userComponent.userName
        addUserViewModel.description = userComponent.description
        if (groupComponent.groupGuid === "")
            groupComponent.prepareGroup()
        rules.acceptUser(userComponent.passwordConfirm, groupComponent.groupNameBox.text, groupComponent.groupGuid,
                         groupComponent.selectionType, groupComponent.channelKeeper.tickedIds,
                         groupComponent.layoutKeeper.tickedIds)
    }

    onApplyButtonClicked: accept()
    onVisibleChanged: {
        if (visible) {
            open()
        } else {
            userComponent.visible = false
            groupComponent.visible = false
            groupComponent.clearCombo()
        }
    }

    AddUserViewModel { id: addUserViewModel }
    UserSetupRules {
        id: rules
        userViewModel: addUserViewModel
        groupViewModel: groupComponent.userGroupView
        onGroupSaved: groupComponent.holdSavedGroup(groupId)
        onUserResult: {
            if (message === "Success") {
                dialog.saveFinished(true)
                dialog.close()
                return
            }
            // A check's key names its text; a service answer is shown as it came.
            var text = VantoraLinguist[message]
            dialog.showMessage(text !== undefined ? text : message)
            if (text === undefined)
                dialog.saveFinished(false)
        }
    }

    Item {
        anchors { fill: parent; margins: 24 }
        AddUserComponentView {
            id: userComponent
            viewModel: addUserViewModel
            visible: false
            anchors { left: parent.left; right: parent.right; top: parent.top }
        }
        AddUserGroupComponentView {
            id: groupComponent
            isGroupView: false
            visible: false
            anchors { left: parent.left; right: parent.right; top: userComponent.bottom; bottom: parent.bottom; topMargin: 16 }
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "userMessageDialog"
        visible: false
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
