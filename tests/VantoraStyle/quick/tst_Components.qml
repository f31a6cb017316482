import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

Item {
    id: page
    width: 800
    height: 600

    Column {
        spacing: 4
        VantoraCheckBox { id: checkBox; text: "Use" }
        VantoraToggleButton { id: toggle; row: 4 }
        VantoraAllDeviceCheckBox { id: allBox }
        VantoraImageAndTextButton { id: exportButton }
        VantoraColorLabel { id: colorLabel; text: "Tag" }
        VantoraDialogButtonBox { id: buttonBox }
        VantoraPasswordRuleButton { id: ruleButton }
        VantoraSaveCheckQuestionButton { id: questionButton }
        VantoraSetupTableCheckRectangle { id: checkCell; row: 2 }
        VantoraSetupTableDefaultRect { id: textCell; row: 3; text: "Camera" }
        VantoraSetupApplyResultMessage { id: resultMessage }
        VantoraSetupAddButton { id: addButton }
        VantoraSetupDeleteButton { id: deleteButton }
    }

    SignalSpy { id: acceptSpy; target: buttonBox; signalName: "accepted" }
    SignalSpy { id: rejectSpy; target: buttonBox; signalName: "rejected" }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    Component {
        id: allBoxComponent
        VantoraAllDeviceCheckBox { y: 400 }
    }

    TestCase {
        id: testCase
        name: "Components"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function test_checkBoxClickedCarriesState() {
            var spy = spyOn(checkBox, "clicked")
            mouseClick(checkBox)
            compare(checkBox.checked, true)
            compare(spy.signalArguments[0][0], true)
            mouseClick(checkBox)
            compare(spy.signalArguments[1][0], false)
        }

        function test_toggleShowsOnOff() {
            var spy = spyOn(toggle, "clicked")
            var spy2 = spyOn(toggle, "containsMouseChanged")
            // Its words are text ids, read in the chosen language.
            compare(findChild(toggle, "toggleText").text, VantoraLinguist.off)
            compare(VantoraLinguist.off, "Off")
            mouseMove(toggle, 5, 5)
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(spy.count, 1)
            compare(findChild(toggle, "toggleText").text, VantoraLinguist.on)
            verify(spy2.count >= 1)
            compare(spy2.signalArguments[0][0], 4)
            compare(spy2.signalArguments[0][1], true)
            mouseMove(page, 790, 590)
        }

        function test_allSwitchTextAndSignal() {
            compare(findChild(allBox, "allText").text, "All Devices")
            allBox.changeCheckBoxText("All users")
            compare(findChild(allBox, "allText").text, "All users")
            var spy = spyOn(allBox, "checkStateChanged")
            mouseClick(allBox)
            compare(spy.signalArguments[0][0], true)
        }

        // The all switch is as wide as its words need; where a tree makes it narrower, the
        // words end cut at its edge and a tool tip holds them whole.
        function test_allSwitchGrowsWithItsWordsAndCutsThemOnlyWhenNarrowed() {
            var box = createTemporaryObject(allBoxComponent, page)
            var label = findChild(box, "allText")
            box.changeCheckBoxText("Alle Geräte aller Rekorder und aller ihrer Kanäle")
            verify(box.implicitWidth > 200)
            tryVerify(function() { return !label.truncated })
            verify(label.mapToItem(box, label.width, 0).x <= box.width)
            box.width = 150
            tryVerify(function() { return label.truncated })
            verify(label.mapToItem(box, label.width, 0).x <= box.width)
            mouseMove(box, 40, box.height / 2)
            tryVerify(function() { return box.ToolTip.visible }, 2000)
            compare(box.ToolTip.text, "Alle Geräte aller Rekorder und aller ihrer Kanäle")
            mouseMove(page, 790, 590)
        }

        function test_imageAndTextButtonEmitsOnPress() {
            compare(exportButton.text, "Export")
            var spy = spyOn(exportButton, "buttonClicked")
            mousePress(exportButton)
            compare(spy.count, 1)
            mouseRelease(exportButton)
            compare(spy.count, 1)
        }

        function test_colorLabelClicked() {
            var spy = spyOn(colorLabel, "clicked")
            mouseClick(colorLabel)
            compare(spy.count, 1)
        }

        function test_dialogButtonBox_data() {
            return [ { tag: "enabled", enabled: true, accepted: 1 },
                     { tag: "disabled", enabled: false, accepted: 0 } ]
        }
        function test_dialogButtonBox(data) {
            compare(findChild(buttonBox, "okButton").text, "Apply")
            compare(findChild(buttonBox, "cancelButton").text, "Cancel")
            buttonBox.okEnabled = data.enabled
            acceptSpy.clear()
            rejectSpy.clear()
            mouseClick(findChild(buttonBox, "okButton"))
            mouseClick(findChild(buttonBox, "cancelButton"))
            compare(acceptSpy.count, data.accepted)
            compare(rejectSpy.count, 1)
            buttonBox.okEnabled = true
        }

        function test_setupButtonsTexts() {
            compare(addButton.text, "Add")
            compare(deleteButton.text, "Delete")
        }

        function test_passwordRulesTooltip() {
            compare(ruleButton.rules.length, 6)
            var tip = findChild(ruleButton, "ruleToolTip")
            verify(!tip.visible)
            mouseMove(ruleButton, 10, 10)
            tryCompare(tip, "visible", true)
            for (var i = 0; i < 6; ++i)
                verify(ruleButton.toolTipText.indexOf(ruleButton.rules[i]) >= 0)
            mouseMove(page, 790, 590)
            tryCompare(tip, "visible", false)
        }

        function test_questionTooltip() {
            var tip = findChild(questionButton, "questionToolTip")
            mouseMove(questionButton, 10, 10)
            tryCompare(tip, "visible", true)
            compare(questionButton.toolTipText, "Saved authentication message")
            mouseMove(page, 790, 590)
            tryCompare(tip, "visible", false)
        }

        function test_setupTableCells() {
            compare(checkCell.height, 36)
            compare(textCell.height, 36)
            var spy = spyOn(checkCell, "clicked")
            mouseClick(checkCell, 10, 10, Qt.LeftButton, Qt.ControlModifier)
            compare(spy.signalArguments[0][0], 2)
            compare(spy.signalArguments[0][1], Qt.ControlModifier)
            var spy2 = spyOn(textCell, "doubleClicked")
            mouseDoubleClickSequence(textCell)
            compare(spy2.signalArguments[0][0], 3)
        }

        // The banner's two phases are driven by their own timer and animation.
        function test_resultMessageTiming() {
            compare(resultMessage.holdTimer.interval, 1500)
            compare(resultMessage.fadeAnimation.duration, 1500)
            resultMessage.showMessage("Applied.")
            verify(resultMessage.visible)
            compare(resultMessage.opacity, 1.0)
            compare(resultMessage.text, "Applied.")
            verify(resultMessage.holdTimer.running)
            verify(!resultMessage.fadeAnimation.running)
            resultMessage.holdTimer.stop()
            resultMessage.holdTimer.triggered()
            verify(resultMessage.fadeAnimation.running)
            // A new message cancels the fade and shows at once.
            resultMessage.showMessage("Failed.")
            verify(!resultMessage.fadeAnimation.running)
            compare(resultMessage.opacity, 1.0)
            compare(resultMessage.text, "Failed.")
            resultMessage.holdTimer.stop()
            resultMessage.holdTimer.triggered()
            resultMessage.fadeAnimation.complete()
            compare(resultMessage.visible, false)
        }
    }
}
