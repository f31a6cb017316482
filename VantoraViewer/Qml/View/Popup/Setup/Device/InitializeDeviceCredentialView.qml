import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Asks for the credentials of the automatic registration when none are saved, then starts
// it for the recorders on the network.
VantoraPopupWindowBase {
    id: dialog
    objectName: "initializeDeviceCredentialView"

    property var viewModel: null
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias saveBox: saveBox
    readonly property alias messageDialog: messageDialog

    title: VantoraLinguist.autoRegister
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 440
    height: 280
    minimumWidth: 440
    minimumHeight: 280
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.close

    function apply() {
        if (idBox.text === "" || passwordBox.text === "") {
            messageDialog.message = VantoraLinguist.checkIdAndPasswordMessage
            messageDialog.show()
            return
        }
        localSettingViewModel.savDeviceCredential(saveBox.checked, idBox.text, passwordBox.text)
        viewModel.startDiscoveryAndRegister("Nvr", idBox.text, passwordBox.text)
        close()
    }

    onVisibleChanged: {
        if (!visible)
            return
        idBox.text = ""
        passwordBox.text = ""
        saveBox.checked = false
    }
    onApplyButtonClicked: apply()

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 10
        VantoraTextBox {
            id: idBox
            objectName: "credentialId"
            width: parent.width
            height: 32
            placeholderText: VantoraLinguist.id_
        }
        VantoraPasswordBox {
            id: passwordBox
            objectName: "credentialPassword"
            width: parent.width
            height: 32
            placeholderText: VantoraLinguist.password
        }
        Row {
            spacing: 8
            VantoraCheckBox { id: saveBox; objectName: "credentialSave"; text: VantoraLinguist.saveIdPassword }
            VantoraSaveCheckQuestionButton {}
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "credentialMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
