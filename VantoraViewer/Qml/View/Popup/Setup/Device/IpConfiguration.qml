import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "DeviceRegister.js" as DeviceRegister

// New network settings for the checked devices: DHCP, or addresses handed out in turn from
// the start address. The view model refuses addresses that do not fit the mask.
VantoraPopupWindowBase {
    id: dialog
    objectName: "ipConfigurationDialog"

    property var viewModel: null
    property string refusal: ""
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias dhcpBox: dhcpBox
    readonly property alias startIp: startIp
    readonly property alias endIp: endIp
    readonly property alias subnetMask: subnetMask
    readonly property alias portBox: portBox
    readonly property alias gateway: gateway
    readonly property alias messageDialog: messageDialog

    title: VantoraLinguist.ipConfiguration
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 520
    height: 420
    minimumWidth: 520
    minimumHeight: 420
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.close

    function apply() {
        if (idBox.text === "" || passwordBox.text === "" || portBox.text === "")
            return
        refusal = ""
        viewModel.startIpSetting(dhcpBox.checked, idBox.text, passwordBox.text, portBox.text, startIp.text,
                                 subnetMask.text, gateway.text)
        if (refusal !== "") {
            messageDialog.message = viewModel.translate(refusal)
            messageDialog.show()
            return
        }
        close()
    }

    onVisibleChanged: {
        if (!visible)
            return
        idBox.text = localSettingViewModel.autoRegisterId
        passwordBox.text = localSettingViewModel.autoRegisterPassword
        var first = viewModel ? viewModel.getFirstItemIp() : ""
        if (first !== "")
            startIp.text = first
    }
    onApplyButtonClicked: apply()

    Connections {
        target: dialog.viewModel
        function onIpSettingRefused(message) { dialog.refusal = message }
    }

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

        Label { text: VantoraLinguist.id_ }
        VantoraTextBox { id: idBox; objectName: "ipConfigId"; width: 330; height: 32; placeholderText: VantoraLinguist.inputId }
        Label { text: VantoraLinguist.password }
        VantoraPasswordBox {
            id: passwordBox
            objectName: "ipConfigPassword"
            width: 330
            height: 32
            showPasswordButtonVisible: false
        }
        Label { text: VantoraLinguist.dhcp }
        VantoraCheckBox { id: dhcpBox; objectName: "dhcpBox"; text: VantoraLinguist.enable; height: 32 }
        Label { text: VantoraLinguist.ipHeader; visible: !dhcpBox.checked }
        Row {
            visible: !dhcpBox.checked
            spacing: 8
            IpControl {
                id: startIp
                objectName: "startIp"
                text: "192.168.255.50"
                onTextChanged: gateway.text = DeviceRegister.calculateGateway(text)
            }
            Text { text: "~"; color: VantoraGui.contrast_04_light_grey; anchors.verticalCenter: parent.verticalCenter }
            IpControl { id: endIp; objectName: "endIp"; text: startIp.text; readOnly: true }
        }
        Label { text: VantoraLinguist.subnetMask; visible: !dhcpBox.checked }
        IpControl { id: subnetMask; objectName: "subnetMask"; text: "255.255.255.0"; visible: !dhcpBox.checked }
        Label { text: VantoraLinguist.port }
        PortControl { id: portBox; objectName: "ipConfigPort" }
        Label { text: VantoraLinguist.gateway; visible: !dhcpBox.checked }
        IpControl {
            id: gateway
            objectName: "gateway"
            visible: !dhcpBox.checked
            Component.onCompleted: text = DeviceRegister.calculateGateway(startIp.text)
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "ipConfigurationMessage"
        visible: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
