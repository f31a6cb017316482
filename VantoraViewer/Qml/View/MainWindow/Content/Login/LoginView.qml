import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0

// The login screen: ID, password, the two saved-login boxes and the error dialog.
Rectangle {
    id: loginView
    objectName: "loginView"
    color: VantoraGui.contrast_10_dark

    function submit() {
        if (errorDialog.visible)
            errorDialog.close()
        else
            loginViewModel.loginExecute()
    }

    Component.onCompleted: idField.forceActiveFocus()

    Connections {
        target: loginViewModel
        function onOpenErrorMessageDialog(errorCode, lockedSeconds) {
            if (errorCode === LoginErrorCode.AccountBlocked)
                errorDialog.message = VantoraLinguist.loginLockedSeconds(lockedSeconds).arg(lockedSeconds)
            else if (errorCode === LoginErrorCode.ManagementDatabaseError)
                errorDialog.message = VantoraLinguist.managementDatabaseError
            else
                errorDialog.message = VantoraLinguist.invalidIdorPassword
            errorDialog.show()
        }
    }

    Column {
        anchors.centerIn: parent
        width: 320
        spacing: 14

        Image {
            objectName: "loginLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize: Qt.size(width, height)
            source: VantoraImage.logo
        }
        Text {
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "v" + Qt.application.version
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 12
        }
        VantoraEditBox {
            id: idField
            objectName: "idField"
            width: parent.width
            placeholderText: "ID"
            text: loginViewModel.id
            onTextEdited: loginViewModel.id = text
            onAccepted: loginView.submit()
        }
        VantoraPasswordBox {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            height: idField.height
            placeholderText: VantoraLinguist.password
            showPasswordButtonVisible: false
            text: loginViewModel.password
            onTextChanged: if (loginViewModel.password !== text) loginViewModel.password = text
            onAccepted: loginView.submit()
        }
        VantoraCheckBox {
            objectName: "savePasswordCheck"
            text: VantoraLinguist.saveIdPassword
            checked: loginViewModel.savePasswordChecked
            onClicked: {
                loginViewModel.savePasswordChecked = checked
                if (!checked)
                    loginViewModel.autologinChecked = false
            }
        }
        VantoraCheckBox {
            objectName: "autoLoginCheck"
            text: VantoraLinguist.autoLogin
            enabled: loginViewModel.savePasswordChecked
            checked: loginViewModel.autologinChecked
            onClicked: loginViewModel.autologinChecked = checked
        }
        VantoraOrangeButton {
            objectName: "loginButton"
            width: parent.width
            text: VantoraLinguist.login
            onClicked: loginViewModel.loginExecute()
        }
    }

    VantoraMessageDialog {
        id: errorDialog
        objectName: "loginErrorDialog"
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close

        // Open, the dialog has the keyboard: the Return that would have gone to the fields
        // closes it here.
        Shortcut {
            objectName: "loginErrorReturn"
            sequences: ["Return", "Enter"]
            onActivated: errorDialog.close()
        }
    }
}
