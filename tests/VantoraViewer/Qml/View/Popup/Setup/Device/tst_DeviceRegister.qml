import QtQuick 2.15
import QtTest 1.15
import "qrc:/Qml/View/Popup/Setup/Device"
import "qrc:/Qml/View/Popup/Setup/Device/DeviceRegister.js" as DeviceRegister

// The Add-Device pages' rules: the address and port inputs, the suggested gateway, the
// warning line, the status colours and the first-password dialog's gate.
TestCase {
    name: "DeviceRegister"
    when: windowShown

    IpControl { id: ip }
    PortControl { id: port }

    // Records what the dialog asks of its view model.
    QtObject {
        id: fakeModel
        property var started: []
        function initialPasswordRefusal(password, confirmation) {
            return password === "" || password !== confirmation ? "Please check password." : ""
        }
        function startInitPasswordSetting(password) { started.push(password) }
        function translate(text) { return "T:" + text }
    }
    InitialPassword { id: initialPassword; viewModel: fakeModel; visible: false }

    Component {
        id: cellComponent
        DiscoveryTableCell {
            width: 200
            statusColumn: 6
            cellColumn: 6
            viewModel: QtObject { function translate(text) { return "T:" + text } }
        }
    }

    function test_ipControlTakesFourNumbersOf0To255() {
        var cases = [
            ["192.168.0.1", true], ["0.0.0.0", true], ["255.255.255.255", true], ["10.01.2.3", true],
            ["256.1.1.1", false], ["1.2.3.300", false], ["001.2.3.4", false], ["099.2.3.4", false],
            ["1.2.3", false], ["1.2.3.4.5", false], ["a.b.c.d", false], ["1..2.3", false], ["", false]
        ]
        for (var i = 0; i < cases.length; ++i) {
            ip.text = cases[i][0]
            compare(ip.acceptableInput, cases[i][1], cases[i][0])
        }
    }

    function test_portControlTakes1To65535AndStartsAt80() {
        compare(port.text, "80")
        compare(port.acceptableInput, true)
        var cases = [["1", true], ["65535", true], ["443", true], ["0", false], ["65536", false], ["-1", false],
                     ["8o", false], ["", false]]
        for (var i = 0; i < cases.length; ++i) {
            port.text = cases[i][0]
            compare(port.acceptableInput, cases[i][1], cases[i][0])
        }
    }

    function test_calculateGateway() {
        var cases = [["192.168.255.50", "192.168.255.1"], ["10.0.0.9", "10.0.0.1"], ["10.0..9", "10.0."],
                     ["", ""], ["172.16", "172.16."]]
        for (var i = 0; i < cases.length; ++i)
            compare(DeviceRegister.calculateGateway(cases[i][0]), cases[i][1], cases[i][0])
    }

    function test_warningLine() {
        var need = "There are %1 devices that require initial password setting."
        var conflict = "There are %1 devices with conflict IPs"
        compare(DeviceRegister.warningLine(0, 0, need, conflict), "")
        compare(DeviceRegister.warningLine(2, 0, need, conflict), "There are 2 devices that require initial password setting.")
        compare(DeviceRegister.warningLine(0, 3, need, conflict), "There are 3 devices with conflict IPs")
        compare(DeviceRegister.warningLine(1, 4, need, conflict),
                "There are 1 devices that require initial password setting. There are 4 devices with conflict IPs")
    }

    function test_statusColoursFollowTheUntranslatedText() {
        var cases = [["IpConflict", "#ff0000"], ["InitDevicePassword", "#f59100"], ["Success", "#c4c4c4"],
                     ["", "#c4c4c4"], ["Authentication failed", "#c4c4c4"]]
        for (var i = 0; i < cases.length; ++i) {
            var cell = createTemporaryObject(cellComponent, this, { value: cases[i][0] })
            var text = findChild(cell, "cellText")
            compare(String(text.color), cases[i][1], cases[i][0])
            compare(text.text, cases[i][0] === "" ? "T:" : "T:" + cases[i][0])
        }
    }

    function test_initialPasswordStartsEmptyAndRefusesEmptyOrDifferentPasswords() {
        initialPassword.passwordBox.text = "left over"
        initialPassword.show()
        compare(initialPassword.passwordBox.text, "")
        compare(initialPassword.confirmBox.text, "")
        initialPassword.apply()
        verify(initialPassword.visible)
        verify(initialPassword.messageDialog.visible)
        compare(initialPassword.messageDialog.message, "T:Please check password.")
        initialPassword.messageDialog.close()
        initialPassword.passwordBox.text = "First#1"
        initialPassword.confirmBox.text = "First#2"
        initialPassword.apply()
        verify(initialPassword.visible)
        compare(fakeModel.started.length, 0)
        initialPassword.messageDialog.close()
        initialPassword.confirmBox.text = "First#1"
        initialPassword.apply()
        verify(!initialPassword.visible)
        compare(fakeModel.started, ["First#1"])
    }
}
