import QtQuick 2.15
import QtQml.Models 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.Tree 1.0
import "EventRule.js" as EventRule

// One trigger or action of the editor: icon, name, fold and remove buttons, and the
// selection tree that its name asks for (with the alarm-output interval below the tree of
// the alarm output). It restores its selection from the panel's snapshot once built.
Column {
    id: entry

    property string name
    property var owner: null
    property bool open: true

    readonly property bool isAlertAlarm: name === "AlertAlarm"
    readonly property bool isAlarmOut: name === "Alarm output"
    readonly property bool isAlarmIn: name === "AlarmInput" || name === "NetworkAlarmInput"
    readonly property bool isDeviceStatus: owner !== null && owner.strSystemEvent.indexOf(name) >= 0
    readonly property var tree: treeLoader.item ? treeLoader.item.tree : null
    readonly property alias intervalControl: interval
    readonly property bool restoring: restoreTimer.running

    spacing: 4

    // Until the tree has restored, the entry's selection is what the snapshot says.
    function snapshotKeys() {
        var keys = owner.prevItemGuidList ? owner.prevItemGuidList[name] : undefined
        var all = owner.isTrigger && owner.prevItemAll ? owner.prevItemAll[name] === true : false
        return keys === undefined || all ? null : keys
    }
    function selectedKeys() {
        var keys = []
        if (restoreTimer.running) {
            var pending = snapshotKeys()
            return pending ? pending.slice() : keys
        }
        // The keeper's ids: also the ticks a search hides.
        return tree ? treeLoader.item.keeper.tickedIds.slice() : keys
    }
    function allItems() {
        if (restoreTimer.running) {
            var pending = snapshotKeys()
            return !pending || pending.length === 0
        }
        return tree ? tree.allChecked : true
    }
    function alarmIndex() {
        return restoreTimer.running ? owner.prevAlarmoutDuration : interval.value
    }
    // Restores the tree from the panel's snapshot once the tree has settled.
    function restore() {
        restoreTimer.restart()
    }
    function clearTree() {
        if (tree)
            tree.reset()
    }
    function selectDevice() {
        if (!tree)
            return
        var keys = snapshotKeys()
        if (!keys) {
            tree.reset()
        } else {
            var proxy = treeLoader.item.proxy
            var source = proxy.sourceModel
            tree.clearTicks()
            for (var i = 0; i < keys.length; ++i) {
                var index = proxy.mapFromSource(source.getModelIndex(keys[i]))
                if (!index.valid)
                    continue
                // The single tick of AlertAlarm is also the tree's current row.
                if (isAlertAlarm)
                    tree.selection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
                else
                    tree.selection.select(index, ItemSelectionModel.Select)
            }
            tree.expandAll()
        }
        if (isAlarmOut)
            interval.value = owner.prevAlarmoutDuration
    }

    Rectangle {
        width: entry.width
        height: 32
        color: VantoraGui.contrast_09_dark
        Image {
            id: icon
            objectName: "entryIcon"
            source: EventRule.getResourceIcon(entry.name)
            sourceSize: Qt.size(16, 16)
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        }
        Text {
            objectName: "entryName"
            text: entry.owner && entry.owner.viewModel ? entry.owner.viewModel.translate(entry.name) : entry.name
            color: VantoraGui.contrast_00_white
            font.pixelSize: 13
            elide: Text.ElideRight
            anchors { left: icon.right; leftMargin: 8; right: foldButton.left; verticalCenter: parent.verticalCenter }
        }
        VantoraTextButton {
            id: foldButton
            objectName: "foldButton"
            text: entry.open ? "v" : "^"
            width: 28
            height: 28
            anchors { right: removeButton.left; verticalCenter: parent.verticalCenter }
            onClicked: entry.open = !entry.open
        }
        VantoraTextButton {
            id: removeButton
            objectName: "removeButton"
            text: "X"
            width: 28
            height: 28
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            onClicked: entry.owner.removeEntry(entry.name)
        }
    }

    Loader {
        id: treeLoader
        width: entry.width
        height: entry.open ? 250 : 0
        visible: entry.open
        sourceComponent: entry.isAlertAlarm || (!entry.isAlarmOut && !entry.isAlarmIn && !entry.isDeviceStatus)
                         ? physicalTree : entry.isAlarmOut ? alarmOutTree : entry.isAlarmIn ? alarmInTree : deviceTree
        onLoaded: restoreTimer.start()
    }

    // The restore waits until the new tree has read and sorted its rows, which reset it.
    Timer {
        id: restoreTimer
        interval: 0
        onTriggered: entry.selectDevice()
    }

    AddEventRuleDurationView {
        id: interval
        objectName: "alarmIntervalControl"
        visible: entry.isAlarmOut
        alarmMode: true
        width: entry.width
        height: visible ? 40 : 0
    }

    Component {
        id: physicalTree
        EntryTree {
            keepsTicks: true
            source: DevicePhysicalTreeSourceModel { Component.onCompleted: readDevices(false) }
            treeState: entry.isAlertAlarm ? "AlarmAlert" : "UserDevice"
        }
    }
    Component {
        id: alarmOutTree
        EntryTree {
            keepsTicks: true
            source: DeviceAlarmOutTreeSourceModel { Component.onCompleted: readAlarmOut() }
            treeState: "AlarmOut"
        }
    }
    Component {
        id: alarmInTree
        EntryTree {
            keepsTicks: true
            source: DeviceAlarmInTreeSourceModel { Component.onCompleted: readAlarmIn(entry.name === "NetworkAlarmInput") }
            treeState: "UserDevice"
        }
    }
    Component {
        id: deviceTree
        EntryTree {
            keepsTicks: true
            source: DeviceEventTreeSourceModel { Component.onCompleted: readDevice() }
            treeState: "UserDevice"
        }
    }
}
