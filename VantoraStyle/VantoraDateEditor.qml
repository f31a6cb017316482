import QtQuick 2.15

// Date entry of three fields in the order of the locale's date format. Typing clamps a
// field at once; leaving it pads and raises it, so the fields always form a real date. A
// full field takes typed digits afresh. An edit is finished (editingFinished) at each step,
// at Return, Enter or Escape, and when the focus leaves the editor after typing.
Item {
    id: root

    readonly property int year: parseInt(yearField.text, 10) || 0
    readonly property int month: parseInt(monthField.text, 10) || 0
    readonly property int day: parseInt(dayField.text, 10) || 0
    property int minimumYear: 1970
    property int maximumYear: new Date().getFullYear()
    property bool readOnly: false
    readonly property bool controlFocus: yearField.activeFocus || monthField.activeFocus || dayField.activeFocus
    // The interface language's date format; the system locale's when no locale manager is set.
    property string dateFormat: typeof localeManager !== "undefined" && localeManager
                                ? localeManager.getDateFormat() : Qt.locale().dateFormat(Locale.ShortFormat)

    readonly property var order: fieldOrder(dateFormat)
    readonly property string separator: formatSeparator(dateFormat)
    readonly property var fields: ({ "y": yearField, "m": monthField, "d": dayField })
    // Typed since the last finished edit.
    property bool typed: false

    signal editingFinished()

    implicitWidth: slotX(3) + 8
    implicitHeight: 32

    function fieldOrder(format) {
        var f = format.toLowerCase()
        for (var i = 0; i < f.length; ++i) {
            if (f[i] === "y")
                return ["y", "m", "d"]
            if (f[i] === "m")
                return ["m", "d", "y"]
            if (f[i] === "d")
                break
        }
        return ["d", "m", "y"]
    }

    function formatSeparator(format) {
        var f = format.toLowerCase()
        for (var i = 0; i < f.length; ++i) {
            var c = f[i]
            if (c !== "y" && c !== "m" && c !== "d" && c !== " ")
                return i + 1 < f.length && f[i + 1] === " " ? c + " " : c
        }
        return "-"
    }

    function daysInMonth(y, m) {
        return new Date(y, m, 0).getDate()
    }

    function pad2(v) {
        return v < 10 ? "0" + v : String(v)
    }

    // The typing rule: no field above its limit.
    function clampField(kind) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        if (isNaN(value))
            return
        var limit = kind === "y" ? maximumYear
                  : kind === "m" ? 12
                  : daysInMonth(year > 0 ? year : 2000, month >= 1 && month <= 12 ? month : 1)
        if (value > limit)
            input.text = kind === "y" ? String(limit) : pad2(limit)
    }

    // The leaving rule: month and day padded to two digits and at least 01, the year at
    // least minimumYear; the day then fits its month.
    function repairField(kind) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        if (kind === "y") {
            if (isNaN(value) || value < minimumYear)
                value = minimumYear
            input.text = String(Math.min(value, maximumYear))
        } else {
            if (isNaN(value) || value < 1)
                value = 1
            input.text = pad2(value)
            clampField(kind)
        }
    }

    function repairAll() {
        repairField("y")
        repairField("m")
        repairField("d")
    }

    function step(kind, delta) {
        var input = fields[kind]
        var value = parseInt(input.text, 10)
        if (isNaN(value))
            value = kind === "y" ? minimumYear : 1
        value += delta
        var lowest = kind === "y" ? minimumYear : 1
        if (value < lowest)
            value = lowest
        input.text = kind === "y" ? String(value) : pad2(value)
        clampField(kind)
        finishEdit()
    }

    function finishEdit() {
        typed = false
        editingFinished()
    }

    // A digit typed into a full field without a selection starts it afresh.
    function typeDigit(input, digit) {
        if (input.selectedText.length > 0 || input.text.length < input.maximumLength)
            return false
        input.text = digit
        input.cursorPosition = input.text.length
        return true
    }

    function setDateText(y, m, d) {
        yearField.text = String(y)
        monthField.text = pad2(parseInt(m, 10))
        dayField.text = pad2(parseInt(d, 10))
        repairAll()
    }

    function setDate(date) {
        setDateText(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    function getDate() {
        repairAll()
        return new Date(year, month - 1, day)
    }

    function getDateText() {
        repairAll()
        return String(year) + "-" + pad2(month) + "-" + pad2(day)
    }

    function leave() {
        typed = false
        for (var k in fields)
            fields[k].focus = false
        root.focus = false
        editingFinished()
    }
    onControlFocusChanged: if (!controlFocus && typed) finishEdit()

    function slotWidth(kind) {
        return kind === "y" ? 40 : 22
    }
    function slotX(index) {
        var x = 4
        for (var i = 0; i < index; ++i)
            x += slotWidth(order[i]) + separatorMetrics.width
        return x
    }

    TextMetrics { id: separatorMetrics; text: root.separator; font.pixelSize: 13 }

    Rectangle {
        anchors.fill: parent
        color: VantoraGui.textBoxBackgroundColor
        border.width: 1
        border.color: !root.enabled ? VantoraGui.disabledLineColor
                      : root.controlFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
    }

    component DateField: TextInput {
        id: input
        property string kind
        property var owner
        property string nextKind
        x: owner.slotX(owner.order.indexOf(kind))
        width: owner.slotWidth(kind)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: 13
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        selectionColor: VantoraGui.textBoxSelectColor
        readOnly: owner.readOnly
        maximumLength: kind === "y" ? 4 : 2
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        activeFocusOnTab: false
        onTextChanged: if (activeFocus) owner.clampField(kind)
        onTextEdited: owner.typed = true
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
            else
                owner.repairField(kind)
        }
        Keys.onPressed: {
            if (!readOnly && event.text.length === 1 && event.text >= "0" && event.text <= "9"
                    && owner.typeDigit(input, event.text)) {
                owner.typed = true
                event.accepted = true
                return
            }
            switch (event.key) {
            case Qt.Key_Up:
                if (!readOnly) owner.step(kind, 1)
                event.accepted = true
                break
            case Qt.Key_Down:
                if (!readOnly) owner.step(kind, -1)
                event.accepted = true
                break
            case Qt.Key_Tab:
                owner.fields[nextKind].forceActiveFocus()
                owner.fields[nextKind].selectAll()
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

    DateField { id: yearField; objectName: "yearField"; kind: "y"; nextKind: "m"; owner: root }
    DateField { id: monthField; objectName: "monthField"; kind: "m"; nextKind: "d"; owner: root }
    DateField { id: dayField; objectName: "dayField"; kind: "d"; nextKind: "y"; owner: root }

    Repeater {
        model: 2
        Text {
            x: root.slotX(index + 1) - separatorMetrics.width
            anchors.verticalCenter: parent.verticalCenter
            text: root.separator
            font.pixelSize: 13
            color: root.enabled ? VantoraGui.contrast_05_grey : VantoraGui.disabledTextColor
        }
    }

    Component.onCompleted: setDate(new Date())
}
