import QtQuick 2.15

// IPv4 address entry of four fields of 0 to 255. Typing moves on by itself once a field
// cannot take another digit; Backspace, Return, Enter, Space, "." and the arrows move
// between fields as in one text.
Rectangle {
    id: root

    property string ip: "0.0.0.0"
    readonly property var fields: [f0, f1, f2, f3]

    property bool _filling: false

    implicitWidth: 180
    implicitHeight: 32
    color: VantoraGui.textBoxBackgroundColor
    border.width: 1
    border.color: !enabled ? VantoraGui.disabledLineColor
                  : (f0.activeFocus || f1.activeFocus || f2.activeFocus || f3.activeFocus)
                  ? VantoraGui.color_primary : VantoraGui.contrast_07_grey

    function fill() {
        var parts = ip.split(".")
        _filling = true
        for (var i = 0; i < 4; ++i)
            fields[i].text = i < parts.length ? parts[i] : ""
        _filling = false
    }
    function joined() {
        return [f0.text, f1.text, f2.text, f3.text].join(".")
    }
    function focusField(index, atStart) {
        if (index < 0 || index > 3)
            return
        fields[index].forceActiveFocus()
        fields[index].cursorPosition = atStart ? 0 : fields[index].text.length
    }

    onIpChanged: {
        if (ip !== joined())
            fill()
    }
    Component.onCompleted: fill()

    component IpField: TextInput {
        id: input
        property int index
        property var owner
        width: 32
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: TextInput.AlignHCenter
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        selectionColor: VantoraGui.textBoxSelectColor
        font.pixelSize: 13
        maximumLength: 3
        selectByMouse: true
        // 0 to 255; a leading 0 may stand for a moment before it is dropped.
        validator: RegularExpressionValidator { regularExpression: /(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])?/ }
        onTextChanged: {
            if (owner._filling)
                return
            if (text.length === 2 && text[0] === "0") {
                text = text.substring(1)
                return
            }
            if (owner.ip !== owner.joined())
                owner.ip = owner.joined()
            if (activeFocus && (text.length === 3 || (text.length === 2 && parseInt(text) * 10 > 255)))
                owner.focusField(index + 1, true)
        }
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Backspace:
                if (cursorPosition === 0 && selectedText.length === 0) {
                    owner.focusField(index - 1, false)
                    event.accepted = true
                }
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
            case Qt.Key_Period:
                owner.focusField(index + 1, true)
                event.accepted = true
                break
            case Qt.Key_Left:
                if (cursorPosition === 0) {
                    owner.focusField(index - 1, false)
                    event.accepted = true
                }
                break
            case Qt.Key_Right:
                if (cursorPosition === text.length) {
                    owner.focusField(index + 1, true)
                    event.accepted = true
                }
                break
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 0
        IpField { id: f0; objectName: "ipField0"; index: 0; owner: root }
        Text { text: "."; color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor; anchors.verticalCenter: parent.verticalCenter }
        IpField { id: f1; objectName: "ipField1"; index: 1; owner: root }
        Text { text: "."; color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor; anchors.verticalCenter: parent.verticalCenter }
        IpField { id: f2; objectName: "ipField2"; index: 2; owner: root }
        Text { text: "."; color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor; anchors.verticalCenter: parent.verticalCenter }
        IpField { id: f3; objectName: "ipField3"; index: 3; owner: root }
    }
}
