import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import "EventRule.js" as EventRule

// The add/edit event-rule window: the rule name, the trigger panel over the waiting-time
// control, the action panel beside them. OK checks the name and the triggers, hands every
// selection to the view model and saves.
VantoraPopupWindowBase {
    id: window

    property string eventGuid: ""
    readonly property alias viewModel: viewModel
    readonly property alias triggerPanel: triggerPanel
    readonly property alias actionPanel: actionPanel
    readonly property alias nameField: nameField
    readonly property alias durationControl: durationControl
    readonly property alias messageDialog: messageDialog

    signal saved()

    width: VantoraGui.addEventRuleWindowDefaultWidth
    height: VantoraGui.addEventRuleWindowDefaultHeight
    minimumWidth: VantoraGui.addEventRuleWindowDefaultWidth
    minimumHeight: VantoraGui.addEventRuleWindowDefaultHeight
    applyButtonText: VantoraLinguist.ok
    title: eventGuid !== "" ? VantoraLinguist.editEventRule : VantoraLinguist.addEventRule

    AddEventRuleViewModel { id: viewModel }

    // Hiding forgets the rule: an editor already shown hides first, then takes the id.
    function open(guid) {
        if (visible)
            visible = false
        eventGuid = guid
        visible = true
    }

    function takeOpeningSnapshots() {
        viewModel.readRule(eventGuid)
        if (eventGuid !== "") {
            var keys = viewModel.getEventGuidList()
            var triggerKeys = {}
            var actionKeys = {}
            for (var name in keys) {
                if (name === "Alarm output" || name === "AlertAlarm")
                    actionKeys[name] = keys[name]
                else
                    triggerKeys[name] = keys[name]
            }
            triggerPanel.prevItemAll = viewModel.getEventTriggerAll()
            triggerPanel.prevItemGuidList = triggerKeys
            actionPanel.prevItemGuidList = actionKeys
            actionPanel.prevAlarmoutDuration = EventRule.indexOfAlarmDuration(viewModel.getAlarmoutDuration())
        } else {
            triggerPanel.clearSnapshots()
            actionPanel.clearSnapshots()
        }
        triggerPanel.addListOpen = false
        actionPanel.addListOpen = false
        nameField.text = viewModel.ruleName
        durationControl.value = viewModel.duration
        triggerPanel.restoreEntries()
        actionPanel.restoreEntries()
    }

    // False, with the message shown, while the rule cannot be saved.
    function validate() {
        if (nameField.text.length === 0) {
            messageDialog.message = VantoraLinguist.enterTheRuleName
            messageDialog.show()
            return false
        }
        if (viewModel.addedEventList.length === 0) {
            messageDialog.message = VantoraLinguist.addAnEventTrigger
            messageDialog.show()
            return false
        }
        return true
    }

    function apply() {
        if (!validate())
            return false
        viewModel.clearEventTree()
        viewModel.ruleName = nameField.text
        viewModel.duration = durationControl.value
        var actions = actionPanel.collect()
        var triggers = triggerPanel.collect()
        var interval = actionPanel.alarmSeconds()
        for (var a = 0; a < actions.length; ++a)
            viewModel.appendEventTree(false, actions[a].name, false, actions[a].keys)
        for (var t = 0; t < triggers.length; ++t)
            viewModel.appendEventTree(true, triggers[t].name, triggers[t].isAll, triggers[t].keys)
        viewModel.saveRule(interval)
        saved()
        close()
        return true
    }

    onVisibleChanged: {
        if (visible) {
            takeOpeningSnapshots()
        } else {
            eventGuid = ""
            triggerPanel.clearSnapshots()
            actionPanel.clearSnapshots()
            triggerPanel.clearTrees()
            actionPanel.clearTrees()
        }
    }
    onApplyButtonClicked: apply()
    onCancelButtonClicked: close()

    Item {
        anchors.fill: parent

        VantoraTextField {
            id: nameField
            objectName: "ruleNameField"
            placeholderText: VantoraLinguist.ruleName
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        }

        AddEventView {
            id: triggerPanel
            objectName: "triggerPanel"
            viewModel: viewModel
            isTrigger: true
            anchors { left: parent.left; top: nameField.bottom; bottom: durationControl.top; margins: 16 }
            width: (parent.width - 48) / 2
        }

        AddEventRuleDurationView {
            id: durationControl
            objectName: "durationControl"
            enabled: viewModel.isAvailableDuration
            anchors { left: parent.left; bottom: parent.bottom; margins: 16 }
            width: triggerPanel.width
        }

        AddEventView {
            id: actionPanel
            objectName: "actionPanel"
            viewModel: viewModel
            isTrigger: false
            anchors { right: parent.right; top: nameField.bottom; bottom: parent.bottom; margins: 16 }
            width: triggerPanel.width
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "validationDialog"
        // One answer: the message is only read.
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
