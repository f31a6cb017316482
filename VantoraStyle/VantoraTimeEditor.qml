import QtQuick 2.15

// Time entry hh:mm:ss. Typing clamps a field to its limit, leaving pads it; stepping
// (keys or the optional buttons) acts on the field that last had the focus and never
// wraps around. A field filled by typing hands the focus on to the next, so that "233555"
// typed into the hours reads 23:35:55; a full field left with the focus takes typed digits
// afresh. An edit is finished (editingFinished) at each step, at Return, Enter or Escape,
// and when the focus leaves the editor after typing.
Item {
    id: root

    readonly property int hour: parseInt(hourField.text, 10) || 0
    readonly property int minute: parseInt(minuteField.text, 10) || 0
    readonly property int second: parseInt(secondField.text, 10) || 0
    property bool buttonVisible: false
    readonly property bool controlFocus: hourField.activeFocus || minuteField.activeFocus || secondField.activeFocus
    readonly property var fields: ({ "h": hourField, "m": minuteField, "s": secondField })
    // The field the up and down buttons step; the seconds until another one had the focus.
    property string lastFocused: "s"
    // Typed since the last finished edit.
    property bool typed: false

    signal editingFinished()

    implicitWidth: buttons.visible ? buttons.x + buttons.width + 4 : 110
    implicitHeight: 32

    function limitOf(kind) {
        return kind === "h" ? 23 : 59
    }
    function pad2(v) {
        return v < 10 ? "0" + v : String(v)
    }
    function clampField(kind) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        if (!isNaN(value) && value > limitOf(kind))
            input.text = String(limitOf(kind))
    }
    function repairField(kind) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        input.text = pad2(isNaN(value) ? 0 : Math.min(value, limitOf(kind)))
    }
    function step(kind, delta) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        if (isNaN(value))
            value = 0
        // Down stops at 0; up past the limit is clamped like typing.
        input.text = pad2(Math.max(0, value + delta))
        clampField(kind)
        finishEdit()
    }
    function finishEdit() {
        typed = false
        editingFinished()
    }
    // The next field takes the focus, its text selected, as Tab gives it.
    function focusField(kind) {
        fields[kind].forceActiveFocus()
        fields[kind].selectAll()
    }
    // A digit typed into a full field without a selection starts it afresh.
    function typeDigit(input, digit) {
        if (input.selectedText.length > 0 || input.text.length < input.maximumLength)
            return false
        input.text = digit
        input.cursorPosition = input.text.length
        return true
    }
    function setTimeText(h, m, s) {
        hourField.text = String(h)
        minuteField.text = String(m)
        secondField.text = String(s)
        for (var k in fields) {
            clampField(k)
            repairField(k)
        }
    }
    function getTimeText() {
        for (var k in fields)
            repairField(k)
        return hourField.text + ":" + minuteField.text + ":" + secondField.text
    }
    function leave() {
        typed = false
        for (var k in fields)
            fields[k].focus = false
        root.focus = false
        editingFinished()
    }
    onControlFocusChanged: if (!controlFocus && typed) finishEdit()

    onVisibleChanged: if (visible) fields[lastFocused].forceActiveFocus()

    Rectangle {
        width: 110
        height: parent.height
        color: VantoraGui.textBoxBackgroundColor
        border.width: 1
        border.color: !root.enabled ? VantoraGui.disabledLineColor
                      : root.controlFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
    }

    component TimeField: TextInput {
        id: input
        property string kind
        property string nextKind
        property var owner
        width: 22
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: 13
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        selectionColor: VantoraGui.textBoxSelectColor
        maximumLength: 2
        text: "00"
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        activeFocusOnTab: false
        onTextChanged: if (activeFocus) owner.clampField(kind)
        onTextEdited: {
            owner.typed = true
            if (kind !== "s" && text.length === maximumLength && cursorPosition === text.length)
                owner.focusField(nextKind)
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                owner.lastFocused = kind
                selectAll()
            } else {
                owner.repairField(kind)
            }
        }
        Keys.onPressed: {
            if (event.text.length === 1 && event.text >= "0" && event.text <= "9" && owner.typeDigit(input, event.text)) {
                owner.typed = true
                event.accepted = true
                return
            }
            switch (event.key) {
            case Qt.Key_Up:
                owner.step(kind, 1)
                event.accepted = true
                break
            case Qt.Key_Down:
                owner.step(kind, -1)
                event.accepted = true
                break
            case Qt.Key_Tab:
                owner.focusField(nextKind)
                event.accepted = true
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Escape:
                owner.leave()
                event.accepted = true
                break
            }
        }
    }

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        TimeField { id: hourField; objectName: "hourField"; kind: "h"; nextKind: "m"; owner: root }
        Text { text: ":"; color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
        TimeField { id: minuteField; objectName: "minuteField"; kind: "m"; nextKind: "s"; owner: root }
        Text { text: ":"; color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
        TimeField { id: secondField; objectName: "secondField"; kind: "s"; nextKind: "h"; owner: root }
    }

    Column {
        id: buttons
        visible: root.buttonVisible
        x: 114
        anchors.verticalCenter: parent.verticalCenter
        VantoraImageButton {
            objectName: "upButton"
            imageWidth: 14
            imageHeight: 14
            normalImage: VantoraImage.calendar_up_normal
            onClicked: root.step(root.lastFocused, 1)
        }
        VantoraImageButton {
            objectName: "downButton"
            imageWidth: 14
            imageHeight: 14
            normalImage: VantoraImage.calendar_down_normal
            onClicked: root.step(root.lastFocused, -1)
        }
    }
}
