import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The first administrator password for the checked devices. It starts empty: the saved
// registration password is no device's first password.
VantoraPopupWindowBase {
    id: dialog
    objectName: "initialPasswordDialog"

    property var viewModel: null
    readonly property alias passwordBox: passwordBox
    readonly property alias confirmBox: confirmBox
    readonly property alias messageDialog: messageDialog

    title: VantoraLinguist.initialPassword
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 440
    height: 270
    minimumWidth: 440
    minimumHeight: 270
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.close

    function apply() {
        var refusal = viewModel.initialPasswordRefusal(passwordBox.text, confirmBox.text)
        if (refusal !== "") {
            messageDialog.message = viewModel.translate(refusal)
            messageDialog.show()
            return
        }
        viewModel.startInitPasswordSetting(passwordBox.text)
        close()
    }

    onVisibleChanged: {
        if (visible) {
            passwordBox.text = ""
            confirmBox.text = ""
        }
    }
    onApplyButtonClicked: apply()

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 8
        Text { text: VantoraLinguist.password; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13 }
        VantoraPasswordBox {
            id: passwordBox
            objectName: "initialPasswordBox"
            width: parent.width
            height: 32
            showPasswordButtonVisible: false
        }
        Text { text: VantoraLinguist.confirmPassword; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13 }
        VantoraPasswordBox {
            id: confirmBox
            objectName: "confirmPasswordBox"
            width: parent.width
            height: 32
            showPasswordButtonVisible: false
            onAccepted: dialog.apply()
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "initialPasswordMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
