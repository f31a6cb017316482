import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import Vantora.DeviceSelectionTreeSourceModel 1.0
import Vantora.EventFilterTreeSourceModel 1.0
import Vantora.ResourceTreeProxyModel 1.0

// The event search window's filter panel: channels, a From and To to the second, event types,
// "Search" and "reset". It sends nothing itself: `search` carries the values to the table.
Rectangle {
    id: panel
    objectName: "eventSearchFilterView"
    color: VantoraGui.contrast_09_dark
    clip: true

    readonly property alias deviceTree: deviceTree
    readonly property alias eventTree: eventTree
    readonly property alias deviceSource: deviceSource
    readonly property alias eventSource: eventSource
    readonly property alias devicePopup: devicePopup
    readonly property alias eventPopup: eventPopup
    readonly property alias calendarPopup: calendarPopup
    readonly property alias fromDateEditor: fromDate
    readonly property alias toDateEditor: toDate
    readonly property alias fromTimeEditor: fromTime
    readonly property alias toTimeEditor: toTime
    readonly property alias deviceSummary: deviceSummary
    readonly property alias selectedEvents: selectedEvents
    readonly property alias searchButton: searchButton
    readonly property alias resetButton: resetButton
    readonly property alias rules: rules

    signal search(var from, var to, bool allChannel, var channels, bool allEvent, var events)

    function uuidsOf(tree) {
        var values = tree.selectedValue
        var ids = []
        if (!values)
            return ids
        for (var i = 0; i < values.length; ++i)
            if (values[i])
                ids.push(String(values[i].uuid))
        return ids
    }

    // Every event type and channel, today from 00:00:00 to 23:59:59.
    function reset() {
        eventTree.reset()
        deviceTree.reset()
        calendar.resetMultiSelection()
        fromTime.setTimeText(0, 0, 0)
        toTime.setTimeText(23, 59, 59)
    }
    function setChannelFilter(channels) {
        deviceTree.selectChannels(channels)
    }
    function setDateFilter(from, to) {
        updateLimits()
        fromDate.setDate(from)
        toDate.setDate(to)
        fromTime.setTimeText(from.getHours(), from.getMinutes(), from.getSeconds())
        toTime.setTimeText(to.getHours(), to.getMinutes(), to.getSeconds())
        showRange()
    }
    function fromDateTime() {
        return rules.secondOf(fromDate.getDate(), fromTime.hour, fromTime.minute, fromTime.second)
    }
    function toDateTime() {
        return rules.secondOf(toDate.getDate(), toTime.hour, toTime.minute, toTime.second)
    }
    function searchByFilter() {
        search(fromDateTime(), toDateTime(), deviceTree.allDevice, uuidsOf(deviceTree), eventTree.allEvent,
               uuidsOf(eventTree))
    }
    function initializeTree() {
        deviceSource.initializeTree()
    }

    function updateLimits() {
        calendar.minimumDate = rules.earliestDate()
        calendar.maximumDate = rules.latestDate()
        var first = calendar.minimumDate.getFullYear()
        var last = calendar.maximumDate.getFullYear()
        fromDate.minimumYear = first
        toDate.minimumYear = first
        fromDate.maximumYear = last
        toDate.maximumYear = last
    }
    function showRange() {
        calendarModel.selectionStartDate = fromDate.getDate()
        calendarModel.selectionEndDate = toDate.getDate()
        calendar.updateVisibleYearMonth()
    }
    // The range calendar over the dates the editors hold.
    function openCalendar() {
        updateLimits()
        showRange()
        calendarPopup.open()
    }
    // `edited`: "fromDate", "toDate", "fromTime" or "toTime".
    function correct(edited) {
        updateLimits()
        var corrected = rules.correctDateTimes(fromDateTime(), toDateTime(), edited)
        fromDate.setDate(corrected.from)
        toDate.setDate(corrected.to)
        fromTime.setTimeText(corrected.from.getHours(), corrected.from.getMinutes(), corrected.from.getSeconds())
        toTime.setTimeText(corrected.to.getHours(), corrected.to.getMinutes(), corrected.to.getSeconds())
        if (edited === "fromDate" || edited === "toDate")
            showRange()
    }

    // All, none, the one selected item's name, or the count of selected items.
    function deviceSummaryText() {
        if (deviceTree.allDevice)
            return VantoraLinguist.all
        var values = deviceTree.selectedDeviceValue
        if (!values || values.length === 0)
            return VantoraLinguist.none
        if (values.length === 1)
            return deviceTree.rowText(values[0])
        return VantoraLinguist.channelCount(values.length).arg(values.length)
    }
    function rebuildSelectedEvents() {
        selectedEvents.clear()
        if (eventTree.allEvent || !eventTree.selectedEventValue)
            return
        var values = eventTree.selectedEventValue
        for (var i = 0; i < values.length; ++i)
            selectedEvents.append({ eventId: String(values[i].uuid), eventName: String(values[i].displayName) })
    }

    LogSearchRules { id: rules }

    QtObject {
        id: calendarModel
        property bool refreshFlag: false
        property date selectionStartDate: new Date()
        property date selectionEndDate: new Date()
        function hasRecordForDate(date) { return false }
    }

    DeviceSelectionTreeSourceModel {
        id: deviceSource
        onInvalidate: deviceProxy.invalidate()
    }
    ResourceTreeProxyModel {
        id: deviceProxy
        sourceModel: deviceSource
        Component.onCompleted: doSort(Qt.AscendingOrder)
    }
    EventFilterTreeSourceModel {
        id: eventSource
        Component.onCompleted: setAllEventData()
    }
    ResourceTreeProxyModel { id: eventProxy; sourceModel: eventSource }
    ListModel { id: selectedEvents }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 16

        // Channels.
        Column {
            width: parent.width
            spacing: 6
            Text { text: VantoraLinguist.device; color: VantoraGui.contrast_05_grey; font.pixelSize: 12 }
            Rectangle {
                width: parent.width
                height: 32
                color: VantoraGui.contrast_10_dark
                border.color: VantoraGui.contrast_08_dark_grey
                Text {
                    id: deviceSummary
                    objectName: "deviceSummary"
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: panel.deviceSummaryText()
                    color: VantoraGui.contrast_02_light_grey
                    font.pixelSize: 13
                }
                MouseArea {
                    objectName: "deviceSection"
                    anchors.fill: parent
                    onClicked: devicePopup.open()
                }
            }
        }

        // Date and time: a click on the section, outside its editors, opens the calendar as
        // its button does.
        Item {
            width: parent.width
            height: dateSection.height
            MouseArea {
                objectName: "dateSection"
                anchors.fill: parent
                onClicked: panel.openCalendar()
            }
            Column {
                id: dateSection
                width: parent.width
                spacing: 6
                Item {
                    width: parent.width
                    height: 20
                    Text { text: VantoraLinguist.dateAndTime; color: VantoraGui.contrast_05_grey; font.pixelSize: 12 }
                    VantoraImageButton {
                        objectName: "calendarButton"
                        anchors.right: parent.right
                        imageWidth: 18
                        imageHeight: 18
                        normalImage: VantoraImage.calendar_icon
                        onClicked: panel.openCalendar()
                    }
                }
                Text { text: VantoraLinguist.from; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13 }
                Row {
                    spacing: 6
                    VantoraDateEditor {
                        id: fromDate
                        objectName: "fromDateEditor"
                        onControlFocusChanged: if (!controlFocus) panel.correct("fromDate")
                    }
                    VantoraTimeEditor {
                        id: fromTime
                        objectName: "fromTimeEditor"
                        buttonVisible: false
                        onControlFocusChanged: if (!controlFocus) panel.correct("fromTime")
                    }
                }
                Text { text: VantoraLinguist.to; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13 }
                Row {
                    spacing: 6
                    VantoraDateEditor {
                        id: toDate
                        objectName: "toDateEditor"
                        onControlFocusChanged: if (!controlFocus) panel.correct("toDate")
                    }
                    VantoraTimeEditor {
                        id: toTime
                        objectName: "toTimeEditor"
                        buttonVisible: false
                        onControlFocusChanged: if (!controlFocus) panel.correct("toTime")
                    }
                }
            }
        }

        // Event types.
        Column {
            width: parent.width
            spacing: 6
            Text { text: VantoraLinguist.eventType; color: VantoraGui.contrast_05_grey; font.pixelSize: 12 }
            Rectangle {
                width: parent.width
                height: Math.max(32, eventList.visible ? Math.min(eventList.contentHeight, 160) + 8 : 32)
                color: VantoraGui.contrast_10_dark
                border.color: VantoraGui.contrast_08_dark_grey
                MouseArea {
                    objectName: "eventSection"
                    anchors.fill: parent
                    onClicked: {
                        eventSource.updateAllEventData()
                        eventPopup.open()
                    }
                }
                Text {
                    objectName: "eventSummary"
                    visible: !eventList.visible
                    anchors { fill: parent; leftMargin: 8 }
                    verticalAlignment: Text.AlignVCenter
                    text: VantoraLinguist.all
                    color: VantoraGui.contrast_02_light_grey
                    font.pixelSize: 13
                }
                ListView {
                    id: eventList
                    objectName: "selectedEventList"
                    visible: !eventTree.allEvent && count > 0
                    anchors { fill: parent; margins: 4 }
                    clip: true
                    model: selectedEvents
                    delegate: Item {
                        width: eventList.width
                        height: 28
                        Image {
                            id: typeIcon
                            objectName: "selectedEventIcon"
                            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                            sourceSize: Qt.size(18, 18)
                            source: eventTree.getResourceIcon(eventId)
                        }
                        Text {
                            anchors { left: typeIcon.right; leftMargin: 6; right: removeButton.left
                                      verticalCenter: parent.verticalCenter }
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: eventTree.rowText({ displayName: eventName })
                            color: VantoraGui.contrast_02_light_grey
                            font.pixelSize: 13
                        }
                        VantoraImageButton {
                            id: removeButton
                            objectName: "removeEventButton"
                            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                            imageWidth: 16
                            imageHeight: 16
                            normalImage: VantoraImage.setup_delete_normal
                            hoverImage: VantoraImage.setup_delete_hover
                            onClicked: eventTree.unCheckItem(eventId)
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8
            VantoraButton2 { id: searchButton; objectName: "filterSearchButton"; text: VantoraLinguist.search
                             onClicked: panel.searchByFilter() }
            VantoraButton2 { id: resetButton; objectName: "filterResetButton"; text: VantoraLinguist.reset
                             onClicked: panel.reset() }
        }
    }

    Popup {
        id: devicePopup
        objectName: "channelFilterPopup"
        parent: Overlay.overlay
        modal: true
        x: 12
        y: 80
        width: Math.max(300, deviceTree.allSwitch.implicitWidth + leftPadding + rightPadding)
        height: 420
        padding: 8
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
        onOpened: deviceTree.expandAll()
        contentItem: VantoraDeviceSelectionTree {
            id: deviceTree
            objectName: "channelFilterTree"
            treeModel: deviceProxy
            allText: VantoraLinguist.allDevices
        }
    }

    Popup {
        id: eventPopup
        objectName: "eventTypeFilterPopup"
        parent: Overlay.overlay
        modal: true
        x: 12
        y: 200
        width: Math.max(300, eventTree.allSwitch.implicitWidth + leftPadding + rightPadding)
        height: 420
        padding: 8
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
        onOpened: eventTree.expandAll()
        contentItem: VantoraEventFilterTree {
            id: eventTree
            objectName: "eventTypeFilterTree"
            treeModel: eventProxy
            onSelectedEventChanged: panel.rebuildSelectedEvents()
        }
    }

    Popup {
        id: calendarPopup
        objectName: "filterCalendarPopup"
        parent: Overlay.overlay
        modal: true
        x: 12
        y: 140
        padding: 8
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
        contentItem: VantoraCalendar {
            id: calendar
            implicitWidth: 280
            implicitHeight: 300
            useMultiSelection: true
            calendarModel: calendarModel
            onMultiSelectionCompleted: {
                fromDate.setDate(calendarModel.selectionStartDate)
                toDate.setDate(calendarModel.selectionEndDate)
                if (calendarPopup.opened)
                    calendarPopup.close()
            }
        }
    }

    Component.onCompleted: {
        // A window made after the main window's tree notice would otherwise list no channel.
        initializeTree()
        updateLimits()
        reset()
    }
}
