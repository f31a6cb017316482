import QtQuick 2.15
import QtTest 1.15
import VantoraStyle 1.0

Item {
    id: page
    width: 600
    height: 300

    Component {
        id: dateComponent
        VantoraDateEditor { maximumYear: 2024; dateFormat: "yyyy-MM-dd" }
    }
    Component {
        id: timeComponent
        VantoraTimeEditor { buttonVisible: true }
    }
    Component {
        id: finishedSpy
        SignalSpy { signalName: "editingFinished" }
    }

    TestCase {
        id: testCase
        name: "Editors"
        when: windowShown

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.text = ""
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_dateOrderFromFormat_data() {
            return [
                { tag: "year first", format: "yyyy-MM-dd", order: ["y", "m", "d"], sep: "-" },
                { tag: "month first", format: "M/d/yy", order: ["m", "d", "y"], sep: "/" },
                { tag: "day first", format: "dd.MM.yyyy", order: ["d", "m", "y"], sep: "." },
                { tag: "upper case and blank", format: "YYYY. MM. DD", order: ["y", "m", "d"], sep: ". " },
                { tag: "leading blank ignored", format: " d/M/yyyy", order: ["d", "m", "y"], sep: "/" }
            ]
        }
        function test_dateOrderFromFormat(data) {
            var editor = createTemporaryObject(dateComponent, page, { dateFormat: data.format })
            compare(editor.order, data.order)
            compare(editor.separator, data.sep)
            // The fields are laid out in that order.
            var first = findChild(editor, { "y": "yearField", "m": "monthField", "d": "dayField" }[data.order[0]])
            var last = findChild(editor, { "y": "yearField", "m": "monthField", "d": "dayField" }[data.order[2]])
            verify(first.x < last.x)
        }

        function test_dateTypingClamps_data() {
            return [
                { tag: "year above maximum", field: "yearField", typed: "2031", y: 2031, m: 1, d: 1, expected: "2024" },
                { tag: "month above 12", field: "monthField", typed: "13", y: 2023, m: 1, d: 1, expected: "12" },
                { tag: "day 31 in February", field: "dayField", typed: "31", y: 2023, m: 2, d: 1, expected: "28" },
                { tag: "day 31 in leap February", field: "dayField", typed: "31", y: 2020, m: 2, d: 1, expected: "29" },
                { tag: "day 31 in April", field: "dayField", typed: "31", y: 2023, m: 4, d: 1, expected: "30" },
                { tag: "letters refused", field: "monthField", typed: "a1", y: 2023, m: 1, d: 1, expected: "1" }
            ]
        }
        function test_dateTypingClamps(data) {
            var editor = createTemporaryObject(dateComponent, page)
            editor.setDateText(data.y, data.m, data.d)
            var field = findChild(editor, data.field)
            typeInto(field, data.typed)
            compare(field.text, data.expected)
        }

        function test_dateLeavingPadsAndRaises_data() {
            return [
                { tag: "month padded", field: "monthField", typed: "3", expected: "03" },
                { tag: "day zero raised", field: "dayField", typed: "0", expected: "01" },
                { tag: "empty month", field: "monthField", typed: "", expected: "01" },
                { tag: "year raised to minimum", field: "yearField", typed: "19", expected: "1970" }
            ]
        }
        function test_dateLeavingPadsAndRaises(data) {
            var editor = createTemporaryObject(dateComponent, page)
            editor.setDateText(2023, 5, 5)
            var field = findChild(editor, data.field)
            typeInto(field, data.typed)
            keyClick(Qt.Key_Return)
            verify(!editor.controlFocus)
            compare(field.text, data.expected)
        }

        function test_dateStepping_data() {
            return [
                { tag: "year down at minimum", field: "yearField", y: 1970, m: 6, d: 6, key: Qt.Key_Down, expected: "1970" },
                { tag: "year up", field: "yearField", y: 2000, m: 6, d: 6, key: Qt.Key_Up, expected: "2001" },
                { tag: "month down at 1", field: "monthField", y: 2000, m: 1, d: 6, key: Qt.Key_Down, expected: "01" },
                { tag: "day down at 1", field: "dayField", y: 2000, m: 6, d: 1, key: Qt.Key_Down, expected: "01" },
                { tag: "day up", field: "dayField", y: 2000, m: 6, d: 9, key: Qt.Key_Up, expected: "10" }
            ]
        }
        function test_dateStepping(data) {
            var editor = createTemporaryObject(dateComponent, page)
            editor.setDateText(data.y, data.m, data.d)
            var field = findChild(editor, data.field)
            field.forceActiveFocus()
            keyClick(data.key)
            compare(field.text, data.expected)
        }

        function test_dateTabCyclesYearMonthDay() {
            var editor = createTemporaryObject(dateComponent, page, { dateFormat: "dd/MM/yyyy" })
            findChild(editor, "yearField").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "monthField").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "dayField").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "yearField").activeFocus)
            keyClick(Qt.Key_Escape)
            verify(!editor.controlFocus)
        }

        function test_getDateText_data() {
            return [
                { tag: "plain", y: 2023, m: 7, d: 4, expected: "2023-07-04" },
                { tag: "day past month end", y: 2023, m: 2, d: 30, expected: "2023-02-28" },
                { tag: "year below minimum", y: 1800, m: 1, d: 1, expected: "1970-01-01" },
                { tag: "year above maximum", y: 2099, m: 12, d: 31, expected: "2024-12-31" }
            ]
        }
        function test_getDateText(data) {
            var editor = createTemporaryObject(dateComponent, page)
            editor.setDateText(data.y, data.m, data.d)
            compare(editor.getDateText(), data.expected)
        }

        function test_getDateTextRepairsTypedFields() {
            var editor = createTemporaryObject(dateComponent, page)
            editor.setDateText(2023, 3, 31)
            // The month changes under a day that no longer fits.
            findChild(editor, "monthField").text = "4"
            compare(editor.getDateText(), "2023-04-30")
            compare(editor.getDate().getDate(), 30)
            editor.setDate(new Date(2022, 10, 5))
            compare(editor.getDateText(), "2022-11-05")
        }

        function test_timeTypingClamps_data() {
            return [
                { tag: "hour above 23", field: "hourField", typed: "25", expected: "23" },
                { tag: "minute above 59", field: "minuteField", typed: "75", expected: "59" },
                { tag: "second above 59", field: "secondField", typed: "60", expected: "59" },
                { tag: "hour in range", field: "hourField", typed: "07", expected: "07" }
            ]
        }
        function test_timeTypingClamps(data) {
            var editor = createTemporaryObject(timeComponent, page)
            var field = findChild(editor, data.field)
            typeInto(field, data.typed)
            compare(field.text, data.expected)
        }

        // Two digits fill a field and hand the focus on: six digits typed into the hours fill
        // the editor; the seconds, full, take a seventh digit afresh.
        function test_timeTypingFillsFieldAfterField_data() {
            return [
                { tag: "six digits into the hours", field: "hourField", typed: "233555", expected: "23:35:55", focus: "secondField" },
                { tag: "a clamped hour hands on too", field: "hourField", typed: "9561", expected: "23:59:30", focus: "secondField" },
                { tag: "one digit stays", field: "hourField", typed: "7", expected: "07:20:30", focus: "hourField" },
                { tag: "four digits into the minutes", field: "minuteField", typed: "1234", expected: "10:12:34", focus: "secondField" },
                { tag: "a seventh digit starts the seconds afresh", field: "hourField", typed: "2335558", expected: "23:35:08", focus: "secondField" }
            ]
        }
        function test_timeTypingFillsFieldAfterField(data) {
            var c = editorCase("time")
            var field = findChild(c.editor, data.field)
            field.forceActiveFocus()
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            verify(findChild(c.editor, data.focus).activeFocus)
            compare(c.text(), data.expected)
        }

        function test_timeLeavingPads() {
            var editor = createTemporaryObject(timeComponent, page)
            var field = findChild(editor, "minuteField")
            typeInto(field, "5")
            keyClick(Qt.Key_Enter)
            compare(field.text, "05")
        }

        function test_timeButtonsStepWithoutWrap_data() {
            return [
                { tag: "seconds by default, down at 00", focus: "", start: [0, 0, 0], button: "downButton", expected: "00:00:00" },
                { tag: "seconds up", focus: "", start: [0, 0, 58], button: "upButton", expected: "00:00:59" },
                { tag: "seconds up at 59", focus: "", start: [0, 0, 59], button: "upButton", expected: "00:00:59" },
                { tag: "hour up at 23", focus: "hourField", start: [23, 0, 0], button: "upButton", expected: "23:00:00" },
                { tag: "hour down", focus: "hourField", start: [10, 0, 0], button: "downButton", expected: "09:00:00" },
                { tag: "minute down at 00", focus: "minuteField", start: [1, 0, 1], button: "downButton", expected: "01:00:01" }
            ]
        }
        function test_timeButtonsStepWithoutWrap(data) {
            var editor = createTemporaryObject(timeComponent, page)
            editor.setTimeText(data.start[0], data.start[1], data.start[2])
            if (data.focus !== "")
                findChild(editor, data.focus).forceActiveFocus()
            mouseClick(findChild(editor, data.button))
            compare(editor.getTimeText(), data.expected)
        }

        function test_timeKeysStepFocusedField() {
            var editor = createTemporaryObject(timeComponent, page)
            editor.setTimeText(5, 5, 5)
            findChild(editor, "minuteField").forceActiveFocus()
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "secondField").activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "hourField").activeFocus)
            compare(editor.getTimeText(), "05:06:04")
        }

        // Both editors, as a view sets them and as a person edits them.
        function editorCase(kind) {
            if (kind === "date") {
                var date = createTemporaryObject(dateComponent, page, { x: 10, y: 100 })
                date.setDateText(2023, 5, 15)
                return { editor: date, text: function() { return date.getDateText() } }
            }
            var time = createTemporaryObject(timeComponent, page, { x: 10, y: 100 })
            time.setTimeText(10, 20, 30)
            return { editor: time, text: function() { return time.getTimeText() } }
        }

        // A full field takes typed digits afresh, whether the focus came by a click (which
        // leaves the cursor in the text) or by Tab (which selects it).
        function test_typedDigitsReplaceAFullField_data() {
            return [
                { tag: "time minute clicked", kind: "time", field: "minuteField", by: "click", typed: "45", expected: "10:45:30" },
                { tag: "time hour clicked", kind: "time", field: "hourField", by: "click", typed: "7", expected: "07:20:30" },
                { tag: "time second by tab", kind: "time", field: "minuteField", by: "tab", typed: "09", expected: "10:20:09" },
                { tag: "time clamps afresh", kind: "time", field: "secondField", by: "click", typed: "75", expected: "10:20:59" },
                { tag: "date year clicked", kind: "date", field: "yearField", by: "click", typed: "2021", expected: "2021-05-15" },
                { tag: "date day clicked", kind: "date", field: "dayField", by: "click", typed: "3", expected: "2023-05-03" },
                { tag: "date month by tab", kind: "date", field: "yearField", by: "tab", typed: "11", expected: "2023-11-15" }
            ]
        }
        function test_typedDigitsReplaceAFullField(data) {
            var c = editorCase(data.kind)
            var field = findChild(c.editor, data.field)
            if (data.by === "click") {
                mouseClick(field, field.width - 2, field.height / 2)
            } else {
                field.forceActiveFocus()
                keyClick(Qt.Key_Tab)
            }
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            keyClick(Qt.Key_Return)
            compare(c.text(), data.expected)
        }

        // Each step finishes an edit at once; typed digits finish when the focus leaves the
        // editor (or at Return), once; a visit without an edit finishes nothing.
        function test_editsFinishWithoutReturn_data() {
            return [
                { tag: "time up", kind: "time", field: "minuteField", keys: [Qt.Key_Up], leave: false, finished: 1, expected: "10:21:30" },
                { tag: "time down twice", kind: "time", field: "hourField", keys: [Qt.Key_Down, Qt.Key_Down], leave: false, finished: 2, expected: "08:20:30" },
                { tag: "time typed then left", kind: "time", field: "secondField", keys: [Qt.Key_4, Qt.Key_2], leave: true, finished: 1, expected: "10:20:42" },
                { tag: "time typed, not left", kind: "time", field: "secondField", keys: [Qt.Key_4], leave: false, finished: 0, expected: "10:20:04" },
                { tag: "time visited", kind: "time", field: "hourField", keys: [], leave: true, finished: 0, expected: "10:20:30" },
                { tag: "time typed then Return", kind: "time", field: "hourField", keys: [Qt.Key_1, Qt.Key_Return], leave: true, finished: 1, expected: "01:20:30" },
                { tag: "date up", kind: "date", field: "dayField", keys: [Qt.Key_Up], leave: false, finished: 1, expected: "2023-05-16" },
                { tag: "date typed then left", kind: "date", field: "monthField", keys: [Qt.Key_0, Qt.Key_9], leave: true, finished: 1, expected: "2023-09-15" },
                { tag: "date visited", kind: "date", field: "monthField", keys: [], leave: true, finished: 0, expected: "2023-05-15" }
            ]
        }
        function test_editsFinishWithoutReturn(data) {
            var c = editorCase(data.kind)
            var other = createTemporaryObject(timeComponent, page, { x: 300, y: 100 })
            var spy = createTemporaryObject(finishedSpy, page, { target: c.editor })
            var field = findChild(c.editor, data.field)
            mouseClick(field, field.width - 2, field.height / 2)
            verify(field.activeFocus)
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            if (data.leave)
                mouseClick(findChild(other, "minuteField"))
            compare(spy.count, data.finished)
            compare(c.text(), data.expected)
        }

        function test_timeTakesFocusWhenShown() {
            var editor = createTemporaryObject(timeComponent, page, { visible: false })
            verify(!editor.controlFocus)
            editor.visible = true
            verify(findChild(editor, "secondField").activeFocus)
        }
    }
}
