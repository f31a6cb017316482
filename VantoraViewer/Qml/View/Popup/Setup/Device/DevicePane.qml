import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The device pane: every field of a single device, or the shared ones of several; Apply
// saves through the view model, Cancel reads the properties again.
Item {
    id: pane

    property var viewModel: null
    readonly property bool single: viewModel ? viewModel.deviceCount === 1 : false
    readonly property bool several: viewModel ? viewModel.deviceCount > 1 : false
    readonly property var ipKinds: ["IP", "IP+SSL", "URL", "URL+SSL", "DDNS/P2P"]
    readonly property var streamingKinds: ["TCP", "UDP", "HTTP"]
    readonly property alias nameBox: nameBox
    readonly property alias ipKindList: ipKindList
    readonly property alias portBox: portBox
    readonly property alias credentialDialog: credentialDialog
    // Made at the first "Open": a web engine only for those who use it.
    readonly property var webWindow: webWindowLoader.item

    // The text of the address field of the chosen kind.
    function addressText() {
        if (ipKindList.currentIndex <= 1)
            return ipInput.joined()
        return ipKindList.currentIndex <= 3 ? urlBox.text : ddnsBox.text
    }

    function read() {
        if (!viewModel)
            return
        nameBox.text = viewModel.deviceName
        ipKindList.currentIndex = viewModel.ipType
        ipInput.ip = viewModel.ipType <= 1 && viewModel.host !== "" ? viewModel.host : "0.0.0.0"
        urlBox.text = viewModel.ipType === 2 || viewModel.ipType === 3 ? viewModel.host : ""
        ddnsBox.text = viewModel.ipType === 4 ? viewModel.host : ""
        portBox.text = String(viewModel.port)
        streamingList.currentIndex = viewModel.streamingProtocol
        enableBox.checked = viewModel.connection
    }

    function apply() {
        var port = parseInt(portBox.text)
        if (isNaN(port) || port < 1 || port > 65535)
            port = 80
        viewModel.changeConnectInfo(enableBox.checked, ipKindList.currentIndex, streamingList.currentIndex, port,
                                    addressText(), nameBox.text)
    }

    // The device's credentials reach the window's web view from C++, by the device's id.
    function openWebPage() {
        webWindowLoader.active = true
        webWindow.show()
        webWindow.raise()
        webWindow.loadPage(viewModel.deviceGuid, viewModel.url, viewModel.supportWebSocket)
    }

    onVisibleChanged: {
        if (visible)
            read()
        else if (viewModel)
            viewModel.reset()
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; margins: 16 }
        contentHeight: form.height
        clip: true
        enabled: pane.single || pane.several

        Column {
            id: form
            width: parent.width
            spacing: 2

            DeviceFormRow {
                label: VantoraLinguist.deviceName
                VantoraTextBox {
                    id: nameBox
                    objectName: "deviceNameBox"
                    width: 300; height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    readOnly: !pane.single
                }
            }
            DeviceFormRow { label: VantoraLinguist.guid; visible: pane.single
                DeviceFormValue { objectName: "deviceGuidText"; text: pane.viewModel ? pane.viewModel.deviceGuid : "" } }
            DeviceFormRow { label: VantoraLinguist.model; visible: pane.single
                DeviceFormValue { objectName: "deviceModelText"; text: pane.viewModel ? pane.viewModel.model : "" } }
            DeviceFormRow { label: VantoraLinguist.version; visible: pane.single
                DeviceFormValue { objectName: "deviceVersionText"; text: pane.viewModel ? pane.viewModel.version : "" } }
            DeviceFormRow { label: VantoraLinguist.macAddressHeader; visible: pane.single
                DeviceFormValue { text: pane.viewModel ? pane.viewModel.macAddress : "" } }
            DeviceFormRow { label: VantoraLinguist.deviceCertificate; visible: pane.single
                DeviceFormValue { text: pane.viewModel ? pane.viewModel.translate(pane.viewModel.deviceCertResult) : "" } }
            DeviceFormRow { label: VantoraLinguist.connectedType; visible: pane.single
                DeviceFormValue { objectName: "connectedTypeText"; text: pane.viewModel ? pane.viewModel.connectedType : "" } }
            DeviceFormRow {
                label: VantoraLinguist.network
                visible: pane.single
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    VantoraComboBox {
                        id: ipKindList
                        objectName: "ipKindList"
                        width: 120
                        model: pane.ipKinds
                    }
                    VantoraIpTextInput {
                        id: ipInput
                        objectName: "ipInput"
                        width: 200; height: 32
                        visible: ipKindList.currentIndex <= 1
                    }
                    VantoraTextBox {
                        id: urlBox
                        objectName: "urlBox"
                        width: 240; height: 32
                        visible: ipKindList.currentIndex === 2 || ipKindList.currentIndex === 3
                    }
                    VantoraTextBox {
                        id: ddnsBox
                        objectName: "ddnsBox"
                        width: 240; height: 32
                        visible: ipKindList.currentIndex === 4
                    }
                }
            }
            DeviceFormRow {
                label: VantoraLinguist.port
                visible: pane.single && ipKindList.currentIndex !== 4
                VantoraTextBox {
                    id: portBox
                    objectName: "portBox"
                    width: 120; height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    textField.validator: IntValidator { bottom: 1; top: 65535 }
                }
            }
            DeviceFormRow {
                label: VantoraLinguist.streamingProtocol
                VantoraComboBox {
                    id: streamingList
                    objectName: "streamingList"
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    model: pane.streamingKinds
                }
            }
            DeviceFormRow {
                label: VantoraLinguist.connection
                VantoraCheckBox {
                    id: enableBox
                    objectName: "enableBox"
                    anchors.verticalCenter: parent.verticalCenter
                    text: VantoraLinguist.enable
                }
            }
            DeviceFormRow {
                label: VantoraLinguist.authorization
                visible: pane.single
                VantoraSetupTextButton {
                    objectName: "credentialButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: VantoraLinguist.change
                    onClicked: credentialDialog.openFor(pane.viewModel.id, pane.viewModel.password)
                }
            }
            DeviceFormRow {
                label: VantoraLinguist.webViewer
                visible: pane.single
                VantoraSetupTextButton {
                    objectName: "webViewerButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: VantoraLinguist.open
                    onClicked: pane.openWebPage()
                }
            }
        }
    }

    Row {
        id: footer
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 8
        enabled: pane.single || pane.several
        VantoraOrangeButton { objectName: "applyButton"; text: VantoraLinguist.apply; onClicked: pane.apply() }
        VantoraGrayButton { objectName: "cancelButton"; text: VantoraLinguist.cancel; onClicked: pane.read() }
    }

    Loader {
        id: webWindowLoader
        objectName: "webWindowLoader"
        active: false
        sourceComponent: DeviceWebWindow {
            visible: false
            onNotFound: loadPage(guard.deviceId, pane.viewModel.url2, false)
        }
    }

    DeviceCredentialDialog {
        id: credentialDialog
        visible: false
        onAccepted: pane.viewModel.changeCredential(id, password)
    }
}
