import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The dialog that adds or edits one user group.
VantoraPopupWindowBase {
    id: dialog
    objectName: "addUserGroupView"

    property string groupGuid: ""
    readonly property alias addUserGroupAlais: groupComponent.userGroupView
    readonly property alias groupComponent: groupComponent
    readonly property alias messageDialog: messageDialog

    signal saveFinished(bool success)

    width: 960
    height: 680
    minimumWidth: 800
    minimumHeight: 560
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.cancel

    function showMessage(text) {
        messageDialog.message = text
        messageDialog.show()
    }

    onApplyButtonClicked: groupComponent.acceptAddGroup()
    onVisibleChanged: {
        if (visible) {
            groupComponent.groupGuid = groupGuid
            groupComponent.isGroupView = true
            setTitle(groupGuid !== "" ? VantoraLinguist.editUserGroup : VantoraLinguist.addUserGroup)
            groupComponent.visible = true
        } else {
            groupComponent.visible = false
            groupGuid = ""
        }
    }

    Connections {
        target: groupComponent.userGroupView
        function onResultMessage(msg, groupId) {
            if (msg === "Success") {
                dialog.saveFinished(true)
                dialog.close()
            } else {
                dialog.saveFinished(false)
                dialog.showMessage(msg)
            }
        }
    }

    AddUserGroupComponentView {
        id: groupComponent
        isGroupView: true
        visible: false
        anchors { fill: parent; margins: 24 }
        onResultMessage: dialog.showMessage(result)
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "groupMessageDialog"
                visible: false
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
