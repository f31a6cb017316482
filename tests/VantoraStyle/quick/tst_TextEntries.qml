import QtQuick 2.15
import QtTest 1.15
import VantoraStyle 1.0

Item {
    id: page
    width: 600
    height: 400

    Column {
        VantoraPasswordBox { id: password }
        VantoraPasswordBox { id: confirm; showPassword: password.showPassword }
        VantoraTextBox { id: textBox }
        VantoraSearchBox { id: searchBox }
        VantoraSearchFilter { id: searchFilter }
        VantoraIpTextInput { id: ipInput }
        VantoraEditBox { id: editBox }
    }

    SignalSpy { id: searchSpy; target: searchBox; signalName: "searchTextChanged" }
    SignalSpy { id: filterSpy; target: searchFilter; signalName: "searchFilterTextChanged" }

    function typeText(item, text) {
        item.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            testCase.keyClick(text[i])
    }

    TestCase {
        id: testCase
        name: "TextEntries"
        when: windowShown

        function init() {
            password.text = ""
            password.showPassword = false
            textBox.text = ""
            searchBox.reset()
            searchFilter.reset()
            searchSpy.clear()
            filterSpy.clear()
        }

        function test_passwordTyping_data() {
            return [
                { tag: "letters and digits", typed: "abc123", expected: "abc123" },
                { tag: "blanks dropped while typing", typed: "a b c", expected: "abc" },
                { tag: "specials accepted", typed: "!@#$%^&*()-_=+{}[]\\|:;'\"<>,./?~", expected: "!@#$%^&*()-_=+{}[]\\|:;'\"<>,./?~" },
                { tag: "backquote refused", typed: "a`b", expected: "ab" },
            ]
        }
        function test_passwordTyping(data) {
            typeText(password.textField, data.typed)
            compare(password.text, data.expected)
        }

        function test_passwordPasteDropsBlanks_data() {
            return [ { tag: "one blank", pasted: "a b", expected: "ab" },
                     { tag: "tab and newline", pasted: "x\ty\nz", expected: "xyz" },
                     { tag: "with backquote", pasted: "a `b", expected: "" },
                     { tag: "with non-ASCII", pasted: "a\u00e9b", expected: "" } ]
        }
        function test_passwordPasteDropsBlanks(data) {
            password.textField.insert(0, data.pasted)
            compare(password.text, data.expected)
        }

        function test_passwordMaskAndSharedEye() {
            password.text = "secret"
            compare(password.textField.displayText, "******")
            mouseClick(findChild(password, "showPasswordButton"))
            compare(password.showPassword, true)
            compare(password.textField.displayText, "secret")
            // The second box follows the first one's eye.
            confirm.text = "abc"
            compare(confirm.textField.displayText, "abc")
            mouseClick(findChild(password, "showPasswordButton"))
            compare(confirm.textField.displayText, "***")
        }

        function test_passwordEyeHidden() {
            password.showPasswordButtonVisible = false
            verify(!findChild(password, "showPasswordButton").visible)
            password.showPasswordButtonVisible = true
        }

        function test_backquoteRefused_data() {
            return [ { tag: "text box", item: textBox.textField },
                     { tag: "search box", item: searchBox.textField },
                     { tag: "search filter", item: searchFilter.textField },
                     { tag: "edit box accepts it", item: editBox, accepts: true } ]
        }
        function test_backquoteRefused(data) {
            data.item.text = ""
            typeText(data.item, "a`b")
            compare(data.item.text, data.accepts ? "a`b" : "ab")
        }

        function test_editBoxLimit() {
            editBox.text = "x".repeat(200)
            compare(editBox.text.length, 128)
        }

        function test_searchBoxDefaults() {
            compare(searchBox.placeholderText, "Search")
            compare(searchBox.searchTimer.interval, 200)
        }

        // Each change restarts the wait; only the timer's firing emits.
        function test_searchBoxEmitsAfterWaitOnly() {
            typeText(searchBox.textField, "ab")
            verify(searchBox.searchTimer.running)
            compare(searchSpy.count, 0)
            searchBox.searchTimer.stop()
            searchBox.searchTimer.triggered()
            compare(searchSpy.count, 1)
            compare(searchSpy.signalArguments[0][0], "ab")
            compare(searchBox.lastDisplayText, "ab")
        }

        function test_searchBoxEmitsOnlyWhenDifferent_data() {
            return [
                { tag: "back to the same", edits: ["c", "\b"], emits: 1 },
                { tag: "a new text", edits: ["c"], emits: 2 },
                { tag: "cleared", edits: ["\b", "\b"], emits: 2 }
            ]
        }
        function test_searchBoxEmitsOnlyWhenDifferent(data) {
            typeText(searchBox.textField, "ab")
            searchBox.searchTimer.triggered()
            for (var i = 0; i < data.edits.length; ++i) {
                if (data.edits[i] === "\b")
                    keyClick(Qt.Key_Backspace)
                else
                    keyClick(data.edits[i])
            }
            searchBox.searchTimer.stop()
            searchBox.searchTimer.triggered()
            compare(searchSpy.count, data.emits)
        }

        function test_searchBoxResetIsSilent() {
            typeText(searchBox.textField, "ab")
            searchBox.searchTimer.triggered()
            searchBox.reset()
            compare(searchBox.textField.text, "")
            compare(searchBox.lastDisplayText, "")
            verify(!searchBox.searchTimer.running)
            compare(searchSpy.count, 1)
        }

        // The real timer: typing without a pause emits once, with the final text.
        function test_searchBoxRealTimerEmitsOnce() {
            typeText(searchBox.textField, "cam")
            tryCompare(searchSpy, "count", 1, 2000)
            compare(searchSpy.signalArguments[0][0], "cam")
            verify(!searchBox.searchTimer.running)
        }

        function test_searchFilterEmitsOnRequest_data() {
            return [ { tag: "Return", key: Qt.Key_Return },
                     { tag: "Enter", key: Qt.Key_Enter },
                     { tag: "button", key: -1 } ]
        }
        function test_searchFilterEmitsOnRequest(data) {
            typeText(searchFilter.textField, "door")
            compare(filterSpy.count, 0)
            if (data.key === -1)
                mouseClick(findChild(searchFilter, "searchButton"))
            else
                keyClick(data.key)
            compare(filterSpy.count, 1)
            compare(filterSpy.signalArguments[0][0], "door")
        }

        function ipKeys(keys) {
            for (var i = 0; i < keys.length; ++i) {
                var k = keys[i]
                if (k === "\b") keyClick(Qt.Key_Backspace)
                else if (k === "<") keyClick(Qt.Key_Left)
                else if (k === ">") keyClick(Qt.Key_Right)
                else if (k === "\n") keyClick(Qt.Key_Return)
                else if (k === " ") keyClick(Qt.Key_Space)
                else keyClick(k)
            }
        }

        function test_ipInputMoves_data() {
            return [
                { tag: "three digits move on", keys: "192168", ip: "192.168.0.0" },
                { tag: "zeros dropped as typed", keys: "192168001010", ip: "192.168.101.0" },
                { tag: "dot moves on", keys: "10.0.0.1", ip: "10.0.0.1" },
                { tag: "second digit over 25 moves on", keys: "3040", ip: "30.40.0.0" },
                { tag: "25 waits for a third digit", keys: "255255", ip: "255.255.0.0" },
                { tag: "leading zero dropped", keys: "05.", ip: "5.0.0.0" },
                { tag: "space and return move on", keys: "1 2\n3", ip: "1.2.3.0" },
                { tag: "above 255 refused", keys: "256", ip: "25.0.0.0" },
                { tag: "backspace at start goes back", keys: "12.\b\b3", ip: "13.0.0.0" },
                { tag: "left at start, right at end", keys: "1.<2>7", ip: "12.7.0.0" }
            ]
        }
        function test_ipInputMoves(data) {
            ipInput.ip = "0.0.0.0"
            for (var i = 0; i < 4; ++i)
                ipInput.fields[i].text = i === 0 ? "" : "0"
            ipInput.fields[0].forceActiveFocus()
            // The later fields start at "0"; typing replaces it.
            for (i = 1; i < 4; ++i)
                ipInput.fields[i].text = ""
            ipKeys(data.keys)
            for (i = 0; i < 4; ++i)
                if (ipInput.fields[i].text === "")
                    ipInput.fields[i].text = "0"
            compare(ipInput.ip, data.ip)
        }

        function test_ipSetFillsFields() {
            compare(ipInput.ip.split(".").length, 4)
            ipInput.ip = "172.16.5.4"
            compare(ipInput.fields[0].text, "172")
            compare(ipInput.fields[3].text, "4")
            ipInput.fields[2].text = "9"
            compare(ipInput.ip, "172.16.9.4")
        }
    }
}
