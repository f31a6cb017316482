import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Registers one device by its product P2P id with the window's manual discovery model; the
// dialog closes without waiting, and a failure comes back through connectFailDevice.
VantoraPopupWindowBase {
    id: dialog
    objectName: "p2pRegisterView"

    property var viewModel: null
    readonly property alias productBox: productBox
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias saveBox: saveBox
    readonly property alias messageDialog: messageDialog

    title: VantoraLinguist.ddnsP2pRegisterTitle
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 480
    height: 320
    minimumWidth: 480
    minimumHeight: 320
    applyButtonText: VantoraLinguist.register
    cancelButtonText: VantoraLinguist.close

    function apply() {
        var refusal = viewModel.p2pRegisterRefusal(productBox.text, idBox.text, passwordBox.text)
        if (refusal !== "") {
            messageDialog.message = viewModel.translate(refusal)
            messageDialog.show()
            return
        }
        localSettingViewModel.savDeviceCredential(saveBox.checked, idBox.text, passwordBox.text)
        viewModel.startP2pRegister(productBox.text, idBox.text, passwordBox.text)
        close()
    }

    onVisibleChanged: {
        if (!visible)
            return
        saveBox.checked = localSettingViewModel.autoRegister
        idBox.text = saveBox.checked ? localSettingViewModel.autoRegisterId : ""
        passwordBox.text = saveBox.checked ? localSettingViewModel.autoRegisterPassword : ""
    }
    onApplyButtonClicked: apply()

    Grid {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        columns: 2
        rowSpacing: 8
        columnSpacing: 16
        verticalItemAlignment: Grid.AlignVCenter

        component Label: Text {
            width: 110
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
        }

        Label { text: VantoraLinguist.productIdTitle }
        VantoraTextBox { id: productBox; objectName: "p2pProductId"; width: 300; height: 32 }
        Label { text: VantoraLinguist.id_ }
        VantoraTextBox { id: idBox; objectName: "p2pId"; width: 300; height: 32 }
        Label { text: VantoraLinguist.password }
        VantoraPasswordBox { id: passwordBox; objectName: "p2pPassword"; width: 300; height: 32 }
        Item { width: 110; height: 32 }
        Row {
            spacing: 8
            VantoraCheckBox { id: saveBox; objectName: "p2pSave"; text: VantoraLinguist.saveIdPassword }
            VantoraSaveCheckQuestionButton {}
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "p2pRegisterMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
