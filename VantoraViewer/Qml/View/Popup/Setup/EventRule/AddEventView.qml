import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.Tree 1.0
import "EventRule.js" as EventRule

// One panel of the rule editor: the triggers (isTrigger) or the actions of the rule, each
// entry with its own selection tree, and the list of names that can still be added. The
// snapshots keep the selections while the entries are rebuilt on every list change.
Rectangle {
    id: panel

    property var viewModel: null
    property bool isTrigger: true
    property var prevItemGuidList: null
    property var prevItemAll: null
    property int prevAlarmoutDuration: 0
    property alias title: heading.text
    property bool addListOpen: false

    readonly property string strAlarmIn: "AlarmInput"
    readonly property string strNetworkAlarmIn: "NetworkAlarmInput"
    readonly property var strSystemEvent: ["DevicePowerStatus", "DeviceFanStatus", "DeviceStorageStatus",
                                           "DeviceRecordingStatus", "DeviceSystemStatus"]
    readonly property string strAlertAlarm: "AlertAlarm"
    readonly property string strAlarmOut: "Alarm output"

    readonly property var entries: viewModel ? (isTrigger ? viewModel.addedEventList : viewModel.addedActionList) : []
    readonly property var offered: viewModel ? (isTrigger ? viewModel.exceptEventList : viewModel.exceptActionList) : []
    readonly property bool full: viewModel ? (isTrigger ? viewModel.isFullTrigger : viewModel.isFullAction) : false
    readonly property alias entryRepeater: entryRepeater

    color: VantoraGui.contrast_10_dark

    // The current selections by name, taken before the entries are rebuilt.
    function getPreviousCheck() {
        var keys = {}
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry)
                keys[entry.name] = entry.selectedKeys()
        }
        return keys
    }
    function getPreviousAllCheck() {
        var all = {}
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry)
                all[entry.name] = entry.allItems()
        }
        return all
    }
    function alarmOutEntry() {
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry && entry.name === strAlarmOut)
                return entry
        }
        return null
    }
    function takeSnapshot() {
        prevItemGuidList = getPreviousCheck()
        if (isTrigger) {
            prevItemAll = getPreviousAllCheck()
        } else {
            var out = alarmOutEntry()
            prevAlarmoutDuration = out ? out.alarmIndex() : 0
        }
    }
    function addEntry(name) {
        takeSnapshot()
        if (isTrigger)
            viewModel.appendEventList(name)
        else
            viewModel.appendActionList(name)
        addListOpen = false
    }
    function removeEntry(name) {
        takeSnapshot()
        if (isTrigger)
            viewModel.removeEventList(name)
        else
            viewModel.removeActionList(name)
    }
    function clearSnapshots() {
        prevItemGuidList = null
        prevItemAll = null
        prevAlarmoutDuration = 0
    }
    // Every entry restores from the snapshot: also the ones a reopened rule did not rebuild,
    // because its lists came back unchanged.
    function restoreEntries() {
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry)
                entry.restore()
        }
    }
    function clearTrees() {
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry)
                entry.clearTree()
        }
    }
    // Each entry in list order: its name, its selected keys and (triggers) its all mark.
    function collect() {
        var result = []
        for (var i = 0; i < entryRepeater.count; ++i) {
            var entry = entryRepeater.itemAt(i)
            if (entry)
                result.push({ name: entry.name, keys: entry.selectedKeys(), isAll: entry.allItems() })
        }
        return result
    }
    function alarmSeconds() {
        var out = alarmOutEntry()
        return out ? EventRule.alarmDurationOfIndex(out.alarmIndex()) : 0
    }

    Text {
        id: heading
        objectName: "panelHeading"
        text: panel.isTrigger ? VantoraLinguist.eventTrigger : VantoraLinguist.eventAction
        color: VantoraGui.contrast_00_white
        font.pixelSize: 15
        font.bold: true
        anchors { left: parent.left; top: parent.top; margins: 12 }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; margins: 12 }
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: flick.width
            spacing: 6

            Repeater {
                id: entryRepeater
                model: panel.entries
                delegate: EventEntry {
                    width: column.width
                    name: modelData
                    owner: panel
                }
            }

            VantoraButton {
                id: addButton
                objectName: "addEntryButton"
                visible: !panel.full && !panel.addListOpen
                text: "+ " + (panel.isTrigger ? VantoraLinguist.addTrigger : VantoraLinguist.addAction)
                width: column.width
                height: 32
                onClicked: panel.addListOpen = true
            }

            Rectangle {
                id: addList
                objectName: "addList"
                visible: panel.addListOpen
                width: column.width
                height: visible ? offeredColumn.height + 12 : 0
                color: VantoraGui.contrast_09_dark
                Column {
                    id: offeredColumn
                    x: 6
                    y: 6
                    width: parent.width - 12
                    Text {
                        text: panel.isTrigger ? VantoraLinguist.selectEventType : VantoraLinguist.selectAction
                        color: VantoraGui.contrast_03_light_grey
                        font.pixelSize: 13
                        height: 28
                        verticalAlignment: Text.AlignVCenter
                    }
                    Repeater {
                        model: panel.offered
                        delegate: Rectangle {
                            objectName: "offered_" + modelData
                            width: offeredColumn.width
                            height: 28
                            color: offeredMouse.containsMouse ? VantoraGui.contrast_08_dark_grey : "transparent"
                            Image {
                                id: offeredIcon
                                source: EventRule.getResourceIcon(modelData)
                                sourceSize: Qt.size(16, 16)
                                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                            }
                            Text {
                                text: panel.viewModel ? panel.viewModel.translate(modelData) : modelData
                                color: VantoraGui.contrast_02_light_grey
                                font.pixelSize: 13
                                anchors { left: offeredIcon.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                            }
                            MouseArea {
                                id: offeredMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: panel.addEntry(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
