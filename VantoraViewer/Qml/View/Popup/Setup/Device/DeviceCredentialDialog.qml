import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The credential dialog of the device pane. The password always starts empty: the stored
// one never reaches the page.
VantoraPopupWindowBase {
    id: dialog
    objectName: "deviceCredentialDialog"

    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias messageDialog: messageDialog

    signal accepted(string id, string password)

    width: 460
    height: 260
    minimumWidth: 460
    minimumHeight: 260
    minmaxButtonVisible: false
    resizeEnabled: false
    applyButtonText: VantoraLinguist.ok

    function openFor(userId) {
        idBox.text = userId
        passwordBox.text = ""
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
            passwordBox.text = ""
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
