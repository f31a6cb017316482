import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The credential dialog of the device pane, opened with the stored ID and password. The stored
// password stays masked: the eye that shows a password in the clear appears only once the
// field has been emptied, for a password the operator types.
VantoraPopupWindowBase {
    id: dialog
    objectName: "deviceCredentialDialog"

    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias messageDialog: messageDialog

    // False while the field may still hold the stored password.
    property bool revealAllowed: false

    signal accepted(string id, string password)

    width: 460
    height: 260
    minimumWidth: 460
    minimumHeight: 260
    minmaxButtonVisible: false
    resizeEnabled: false
    applyButtonText: VantoraLinguist.ok

    function openFor(userId, password) {
        idBox.text = userId
        passwordBox.showPassword = false
        passwordBox.text = password
        revealAllowed = password === ""
        setTitle(VantoraLinguist.authorization)
        show()
        raise()
    }

    function accept() {
        if (idBox.text === "" || passwordBox.text === "") {
            messageDialog.message = VantoraLinguist.checkIdAndPasswordMessage
            messageDialog.show()
            return
        }
        accepted(idBox.text, passwordBox.text)
        close()
    }

    onApplyButtonClicked: accept()
    onVisibleChanged: {
        if (!visible) {
            idBox.text = ""
            passwordBox.showPassword = false
            passwordBox.text = ""
            revealAllowed = false
        }
    }

    Column {
        anchors { fill: parent; margins: 24 }
        spacing: 8
        DeviceFormRow {
            width: parent.width
            label: VantoraLinguist.id_
            VantoraTextBox {
                id: idBox
                objectName: "credentialIdBox"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 32
                onAccepted: dialog.accept()
            }
        }
        DeviceFormRow {
            width: parent.width
            label: VantoraLinguist.password
            VantoraPasswordBox {
                id: passwordBox
                objectName: "credentialPasswordBox"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 32
                showPasswordButtonVisible: dialog.revealAllowed
                onTextChanged: {
                    if (text !== "" || dialog.revealAllowed)
                        return
                    dialog.revealAllowed = true
                    // Set in code, the text forgets its edits: an undo would bring the
                    // stored password back where the eye can show it.
                    text = "x"
                    text = ""
                }
                onAccepted: dialog.accept()
            }
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "credentialMessageDialog"
        visible: false
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
