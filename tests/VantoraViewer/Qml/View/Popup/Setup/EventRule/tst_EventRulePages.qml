import QtQuick 2.15
import QtTest 1.15
import "qrc:/Qml/View/Popup/Setup/EventRule/EventRule.js" as EventRule

// The event-rule pages' script and editor: both duration maps, the icon of every name, the
// checks before a save, and the selections kept while entries come and go.
TestCase {
    name: "EventRulePages"
    when: windowShown

    function test_theWaitingTimeMapsBothWays_data() {
        return [
            { tag: "0", index: 0, seconds: 3, back: 0 }, { tag: "1", index: 1, seconds: 4, back: 1 },
            { tag: "2", index: 2, seconds: 5, back: 2 }, { tag: "-1", index: -1, seconds: 5, back: 2 },
            { tag: "7", index: 7, seconds: 5, back: 2 },
        ]
    }
    function test_theWaitingTimeMapsBothWays(data) {
        compare(EventRule.durationOfIndex(data.index), data.seconds)
        compare(EventRule.indexOfDuration(data.seconds), data.back)
    }
    function test_unknownWaitingTimesTakeTheLastChoice() {
        compare(EventRule.indexOfDuration(9), 2)
        compare(EventRule.indexOfDuration(0), 2)
    }

    function test_theAlarmIntervalMapsBothWays_data() {
        return [
            { tag: "off", index: 0, seconds: 0 }, { tag: "5", index: 1, seconds: 5 },
            { tag: "10", index: 2, seconds: 10 }, { tag: "20", index: 3, seconds: 20 },
            { tag: "30", index: 4, seconds: 30 }, { tag: "endless", index: 5, seconds: -1 },
        ]
    }
    function test_theAlarmIntervalMapsBothWays(data) {
        compare(EventRule.alarmDurationOfIndex(data.index), data.seconds)
        compare(EventRule.indexOfAlarmDuration(data.seconds), data.index)
    }
    function test_intervalsOutsideTheTableMapToOffOrEndless() {
        compare(EventRule.alarmDurationOfIndex(6), -1)
        compare(EventRule.alarmDurationOfIndex(-2), -1)
        compare(EventRule.indexOfAlarmDuration(15), 0)
        compare(EventRule.indexOfAlarmDuration(-5), 0)
    }

    readonly property string iconBase: "qrc:/VantoraStyle/Icon/"
    function test_everyNameHasItsIconAndTheIconLoads_data() {
        var table = [
            ["MotionDetection", "Event/motiondetection-normal.svg"],
            ["VideoAnalytics", "Event/videoaudioanalytics-normal.svg"],
            ["AudioAnalytics", "Event/videoaudioanalytics-normal.svg"],
            ["Tampering", "Event/tamperingdetection-normal.svg"],
            ["Tracking", "Event/tracking.svg"], ["DigitalAutoTracking", "Event/tracking.svg"],
            ["DefocusDetection", "Event/defocusdetection-normal.svg"], ["FogDetection", "Event/fogdetection-normal.svg"],
            ["AudioDetection", "Event/audiodetection-normal.svg"], ["AlarmInput", "Event/alarmIn.svg"],
            ["NetworkAlarmInput", "Event/alarmIn.svg"], ["Videoloss", "Event/videoLoss.svg"],
            ["FaceDetection", "Event/facedetection-normal.svg"], ["DevicePowerStatus", "Event/powerStatus-normal.svg"],
            ["DeviceFanStatus", "Event/fanStatus-normal.svg"], ["DeviceStorageStatus", "Event/storageStatus-normal.svg"],
            ["DeviceRecordingStatus", "Event/recordingStatus-normal.svg"], ["DeviceSystemStatus", "Event/systemError.svg"],
            ["Alarm out", "Event/alarmout.svg"], ["Alarm output", "Event/alarmout.svg"],
            ["AlertAlarm", "Event/alertalarm.svg"], ["TemperatureDetection", "Event/temperatureDetection.svg"],
            ["BodyTemperatureDetection", "Event/bodyTemperatureDetection.svg"], ["MaskDetection", "Event/maskDetection.svg"],
            ["ShockDetection", "Event/shockDetection.svg"], ["ObjectDetection", "Event/objectDetection.svg"],
            ["FaceRecognition", "Event/faceRecognition-normal.svg"], ["PTZMotion", "Event/ptzMotion-normal.svg"],
            ["Queue", "Event/queue-normal.svg"],
            // Unknown names, and near misses of known ones, show the camera.
            ["SomeDynamicEvent", "Tree/tree_camera_normal.svg"], ["", "Tree/tree_camera_normal.svg"],
            ["motiondetection", "Tree/tree_camera_normal.svg"], ["Alarm Output", "Tree/tree_camera_normal.svg"],
            ["toString", "Tree/tree_camera_normal.svg"],
        ]
        return table.map(function (row) { return { tag: row[0] || "(empty)", name: row[0], file: row[1] } })
    }
    function test_everyNameHasItsIconAndTheIconLoads(data) {
        var source = EventRule.getResourceIcon(data.name)
        compare(source, iconBase + data.file)
        var image = createTemporaryQmlObject("import QtQuick 2.15; Image { asynchronous: false }", this)
        image.source = source
        compare(image.status, Image.Ready)
    }

    Component {
        id: editorComponent
        Loader { source: "qrc:/Qml/View/Popup/Setup/EventRule/AddEventRuleView.qml" }
    }

    function openEditor() {
        var loader = createTemporaryObject(editorComponent, this)
        verify(loader.item !== null)
        var editor = loader.item
        editor.open("")
        tryVerify(function () { return editor.visible })
        return editor
    }

    SignalSpy { id: saved; signalName: "saved" }

    // The duration's label is as wide as its word, whatever the language makes of it: never
    // cut, the slider beside it.
    function test_theDurationLabelTakesTheWidthOfItsWord() {
        var editor = openEditor()
        var control = editor.durationControl
        var label = findChild(control, "durationLabel")
        var slider = findChild(control, "durationSlider")
        verify(label && slider)
        // The window lays its content out once it is shown.
        tryVerify(function () { return control.width > 0 })
        for (var text of ["Duration", "Durée maximale d'attente", "Διάρκεια αναμονής"]) {
            control.label = text
            verify(!label.truncated, text + " cut")
            verify(label.x + label.implicitWidth + 12 <= slider.x, text + ": " + label.implicitWidth + " / " + slider.x)
            verify(slider.width > 0, text)
        }
    }

    function test_okRefusesAMissingNameThenAMissingTrigger() {
        var editor = openEditor()
        compare(editor.title, "Add event rule")
        compare(editor.nameField.text, "")
        verify(!editor.durationControl.enabled)
        compare(editor.durationControl.value, 3)
        saved.target = editor
        saved.clear()
        verify(!editor.apply())
        compare(editor.messageDialog.message, "Enter the rule name.")
        verify(editor.messageDialog.visible)
        waitForRendering(editor.messageDialog.contentItem)
        editor.messageDialog.close()
        editor.nameField.text = "Gate"
        verify(!editor.apply())
        compare(editor.messageDialog.message, "Add an event trigger.")
        waitForRendering(editor.messageDialog.contentItem)
        editor.messageDialog.close()
        compare(saved.count, 0)
        verify(editor.visible)
        compare(editor.viewModel.ruleName, "")
        editor.triggerPanel.addEntry("MotionDetection")
        editor.actionPanel.addEntry("Alarm output")
        verify(editor.apply())
        compare(saved.count, 1)
        verify(!editor.visible)
        compare(editor.viewModel.ruleName, "Gate")
    }

    function test_addAndRemoveButtonsFollowTheFlags() {
        var editor = openEditor()
        var panel = editor.triggerPanel
        var addButton = findChild(panel, "addEntryButton")
        verify(addButton.visible)
        panel.addListOpen = true
        verify(!addButton.visible)
        panel.addEntry("MotionDetection")
        verify(!panel.addListOpen)
        verify(addButton.visible)
        panel.addEntry("Tampering")
        verify(editor.durationControl.enabled)
        panel.addEntry("Videoloss")
        verify(!addButton.visible)
        editor.actionPanel.addEntry("AlertAlarm")
        editor.actionPanel.addEntry("Alarm output")
        verify(!findChild(editor.actionPanel, "addEntryButton").visible)
    }

    // The empty cache offers no selectable node (the window test selects real channels): here
    // the alarm-output interval and the all-items marks ride through the snapshots.
    function test_snapshotsKeepTheIntervalAndTheMarksWhenEntriesComeAndGo() {
        var editor = openEditor()
        var triggers = editor.triggerPanel
        triggers.addEntry("MotionDetection")
        triggers.addEntry("Tampering")
        compare(triggers.prevItemGuidList, { "MotionDetection": [] })
        compare(triggers.prevItemAll, { "MotionDetection": true })
        triggers.removeEntry("MotionDetection")
        compare(triggers.prevItemAll, { "MotionDetection": true, "Tampering": true })
        compare(triggers.collect().map(function (e) { return e.name + ":" + e.keys.length + ":" + e.isAll }),
                ["Tampering:0:true"])

        var actions = editor.actionPanel
        actions.addEntry("Alarm output")
        var out = actions.entryRepeater.itemAt(0)
        verify(out.intervalControl.visible)
        tryVerify(function () { return !out.restoring })
        out.intervalControl.value = 5
        actions.addEntry("AlertAlarm")
        compare(actions.prevAlarmoutDuration, 5)
        compare(actions.alarmSeconds(), -1)
        actions.removeEntry("AlertAlarm")
        compare(actions.alarmSeconds(), -1)
        out = actions.entryRepeater.itemAt(0)
        tryVerify(function () { return !out.restoring })
        compare(out.intervalControl.value, 5)
        out.intervalControl.value = 2
        actions.addEntry("AlertAlarm")
        compare(actions.alarmSeconds(), 10)

        // Closing forgets the snapshots.
        editor.close()
        compare(triggers.prevItemGuidList, null)
        compare(triggers.prevItemAll, null)
        compare(actions.prevAlarmoutDuration, 0)
    }
}
