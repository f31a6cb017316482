import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The manual tab: devices by address, address range, URL, DDNS name or product P2P id, and
// the table of the last run's outcomes.
Rectangle {
    id: page
    objectName: "manualDiscoveryPage"
    color: VantoraGui.contrast_10_dark

    readonly property alias viewModel: manualViewModel
    readonly property alias typeBox: typeBox
    readonly property alias startIp: startIp
    readonly property alias endIp: endIp
    readonly property alias urlBox: urlBox
    readonly property alias productBox: productBox
    readonly property alias portBox: portBox
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias saveBox: saveBox
    readonly property alias table: table
    readonly property alias messageDialog: messageDialog
    readonly property bool ipType: typeBox.currentIndex <= 1
    readonly property bool urlType: typeBox.currentIndex === 2 || typeBox.currentIndex === 3
    readonly property bool productType: typeBox.currentIndex === 4
    property bool endEdited: false

    function reset() {
        idBox.text = localSettingViewModel.autoRegisterId
        passwordBox.text = localSettingViewModel.autoRegisterPassword
        saveBox.checked = localSettingViewModel.autoRegister
        startIp.text = ""
        urlBox.text = ""
        productBox.text = ""
        endEdited = false
        manualViewModel.reset()
    }

    function register() {
        var host = ipType ? startIp.text : urlType ? urlBox.text : productBox.text
        var refusal = manualViewModel.registerRefusal(typeBox.currentText, idBox.text, passwordBox.text, host,
                                                      endIp.text, portBox.text)
        if (refusal !== "") {
            messageDialog.message = manualViewModel.translate(refusal)
            messageDialog.show()
            return
        }
        localSettingViewModel.savDeviceCredential(saveBox.checked, idBox.text, passwordBox.text)
        manualViewModel.startRegister(typeBox.currentText, idBox.text, passwordBox.text, host, endIp.text, portBox.text)
    }

    onVisibleChanged: if (visible) reset()

    ManualDiscoveryViewModel { id: manualViewModel }

    Grid {
        id: form
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        columns: 2
        rowSpacing: 8
        columnSpacing: 16
        verticalItemAlignment: Grid.AlignVCenter

        component Label: Text {
            width: 110
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
        }

        Label { text: VantoraLinguist.type }
        VantoraComboBox {
            id: typeBox
            objectName: "addressType"
            width: 200
            model: ["IP", "IP+SSL", "URL", "URL+SSL", "DDNS/P2P"]
        }
        Label { text: VantoraLinguist.ipHeader; visible: page.ipType }
        Row {
            visible: page.ipType
            spacing: 8
            IpControl {
                id: startIp
                objectName: "manualStartIp"
                onTextChanged: if (!page.endEdited) endIp.text = text
            }
            Text { text: "~"; color: VantoraGui.contrast_04_light_grey; anchors.verticalCenter: parent.verticalCenter }
            IpControl { id: endIp; objectName: "manualEndIp"; onTextEdited: page.endEdited = true }
        }
        Label { text: "URL"; visible: page.urlType }
        VantoraTextBox { id: urlBox; objectName: "manualUrl"; width: 320; height: 32; visible: page.urlType }
        Label { text: VantoraLinguist.productIdTitle; visible: page.productType }
        VantoraTextBox { id: productBox; objectName: "manualProductId"; width: 320; height: 32; visible: page.productType }
        Label { text: VantoraLinguist.port; visible: !page.productType }
        PortControl { id: portBox; objectName: "manualPort"; visible: !page.productType }
        Label { text: VantoraLinguist.id_ }
        VantoraTextBox { id: idBox; objectName: "manualId"; width: 200; height: 32 }
        Label { text: VantoraLinguist.password }
        VantoraPasswordBox { id: passwordBox; objectName: "manualPassword"; width: 200; height: 32; showPasswordButtonVisible: false }
        Item { width: 110; height: 32 }
        Row {
            spacing: 8
            VantoraCheckBox {
                id: saveBox
                objectName: "manualSave"
                text: VantoraLinguist.saveIdPassword
                anchors.verticalCenter: parent.verticalCenter
            }
            VantoraSaveCheckQuestionButton { anchors.verticalCenter: parent.verticalCenter }
        }
    }

    VantoraOrangeButton {
        id: registerButton
        objectName: "manualRegisterButton"
        anchors { right: parent.right; rightMargin: 16; bottom: form.bottom }
        text: VantoraLinguist.register
        onClicked: page.register()
    }

    VantoraTable {
        id: table
        objectName: "manualDiscoveryTable"
        anchors { left: parent.left; right: parent.right; top: form.bottom; bottom: parent.bottom; margins: 16 }
        tableModel: manualViewModel
        columns: [
            { title: VantoraLinguist.ipHeader, width: 300, sortState: 0 },
            { title: VantoraLinguist.port, width: 120, sortState: 0 },
            { title: VantoraLinguist.status, width: 300, sortState: 0 }
        ]
        cellDelegate: Component {
            DiscoveryTableCell {
                viewModel: manualViewModel
                cellRow: row
                cellColumn: column
                value: display
                highlighted: highlightRole
                hoveredRow: false
                statusColumn: 2
            }
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "manualDiscoveryMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
