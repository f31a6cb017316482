import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.EventFilterTreeSourceModel 1.0
import "RightPanel.js" as RightPanel
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The "Event" tab: the process's event list, newest first under the unplayed priority
// alarms, filtered by text, camera and event type; a double click plays the row's channel
// back at the event's time on the selected grid.
Rectangle {
    id: eventListView
    objectName: "eventListView"
    color: VantoraGui.contrast_10_dark

    property var selectedViewingGrid: null
    readonly property var listModel: eventListViewModel.eventListModel
    readonly property var proxyModel: eventListViewModel.eventListFilterProxyModel
    readonly property alias list: list
    readonly property alias cameraFilterMenu: cameraFilterMenu
    readonly property alias eventTypeFilterPopup: eventTypeFilterPopup
    readonly property alias contextMenu: contextMenu

    // "Event Search" on a row or on the empty list (an empty source id).
    signal eventSearchRequested(string sourceId)

    // Event-type name: [text, icon]; any other name shows itself with the dynamic icon.
    readonly property var eventTypes: ({
        "MotionDetection": [VantoraLinguist.motionDetection, VantoraImage.motionDetection],
        "FaceDetection": [VantoraLinguist.faceDetection, VantoraImage.faceDetection],
        "Tampering": [VantoraLinguist.tamperingDetection, VantoraImage.tamperingDetection],
        "AudioDetection": [VantoraLinguist.audioDetection, VantoraImage.audioDetection],
        "VideoAnalytics": [VantoraLinguist.iva, VantoraImage.iva],
        "Tracking": [VantoraLinguist.autoTracking, VantoraImage.autoTracking],
        "Tracking.Start": [VantoraLinguist.autoTrackingStart, VantoraImage.autoTracking],
        "Tracking.End": [VantoraLinguist.autoTrackingEnd, VantoraImage.autoTracking],
        "DefocusDetection": [VantoraLinguist.defocusDetection, VantoraImage.defocusDetection],
        "FogDetection": [VantoraLinguist.fogDetection, VantoraImage.fogDetection],
        "AudioAnalytics": [VantoraLinguist.soundClassification, VantoraImage.soundClassification],
        "AlarmInput": [VantoraLinguist.alarmInput, VantoraImage.alarmInput],
        "Videoloss": [VantoraLinguist.videoloss, VantoraImage.videoloss],
        "Videoloss.Start": [VantoraLinguist.videolossStart, VantoraImage.videoloss],
        "Videoloss.End": [VantoraLinguist.videolossEnd, VantoraImage.videoloss],
        "VideoAnalytics.Passing": [VantoraLinguist.videoAnalyticsPassing, VantoraImage.videoAnalyticsPassing],
        "VideoAnalytics.Intrusion": [VantoraLinguist.videoAnalyticsIntrusion, VantoraImage.videoAnalyticsIntrusion],
        "VideoAnalytics.Entering": [VantoraLinguist.videoAnalyticsEntering, VantoraImage.videoAnalyticsEntering],
        "VideoAnalytics.Exiting": [VantoraLinguist.videoAnalyticsExiting, VantoraImage.videoAnalyticsExiting],
        "VideoAnalytics.Appearing": [VantoraLinguist.videoAnalyticsAppearing, VantoraImage.videoAnalyticsAppearing],
        "VideoAnalytics.Disappearing": [VantoraLinguist.videoAnalyticsDisappearing, VantoraImage.videoAnalyticsDisappearing],
        "VideoAnalytics.Loitering": [VantoraLinguist.videoAnalyticsLoitering, VantoraImage.videoAnalyticsLoitering],
        "AudioAnalytics.Scream": [VantoraLinguist.audioAnalyticsScream, VantoraImage.audioAnalyticsScream],
        "AudioAnalytics.Gunshot": [VantoraLinguist.audioAnalyticsGunshot, VantoraImage.audioAnalyticsGunshot],
        "AudioAnalytics.Explosion": [VantoraLinguist.audioAnalyticsExplosion, VantoraImage.audioAnalyticsExplosion],
        "AudioAnalytics.GlassBreak": [VantoraLinguist.audioAnalyticsGlassBreak, VantoraImage.audioAnalyticsGlassBreak],
        "NetworkAlarmInput": [VantoraLinguist.networkAlarmInput, VantoraImage.networkAlarmInput]
    })
    function alarmTypeText(alarmType) {
        var known = eventTypes[alarmType]
        return known ? known[0] : alarmType
    }
    function alarmTypeIcon(alarmType) {
        var known = eventTypes[alarmType]
        return known ? known[1] : VantoraImage.dynamicEvent
    }

    function closeFilterPopups() {
        cameraFilterMenu.close()
        eventTypeFilterPopup.close()
    }

    function applyCameraFilter() {
        switch (cameraFilterMenu.mode) {
        case 1:
            proxyModel.cameraFilterEnabled = true
            proxyModel.setChannelList(RightPanel.layoutChannels(selectedViewingGrid))
            break
        case 2:
            proxyModel.cameraFilterEnabled = true
            proxyModel.setChannelList(RightPanel.focusedChannels(selectedViewingGrid))
            break
        default:
            proxyModel.cameraFilterEnabled = false
            proxyModel.updateFilter()
        }
    }

    function applyEventTypeFilter() {
        if (eventTypeTree.allEvent) {
            proxyModel.eventTypeFilterEnabled = false
            proxyModel.setEventTypeFilter([])
            return
        }
        var names = []
        var chosen = eventTypeTree.selectedEventValue
        for (var i = 0; chosen && i < chosen.length; ++i) {
            if (chosen[i])
                names.push(chosen[i].uuid)
        }
        // Nothing chosen hides every row.
        proxyModel.eventTypeFilterEnabled = true
        proxyModel.setEventTypeFilter(names)
    }

    // Plays the row's channel back at its time; plays a waiting alarm, which leaves the top.
    function playRow(row) {
        if (!userGroupModel.playback || !selectedViewingGrid)
            return
        var index = proxyModel.index(row, 0)
        var channel = RightPanel.channelOfSource(proxyModel.data(index, 257))
        var utcTime = proxyModel.data(index, 261)
        var waiting = proxyModel.data(index, 262) && !proxyModel.data(index, 263)
        if (channel.valid)
            selectedViewingGrid.checkNewVideoChannel(channel.deviceId, channel.channelId, true, utcTime)
        if (waiting) {
            list.currentIndex = 0
            proxyModel.setData(index, true, 263)
        }
    }

    Connections {
        target: eventListView.selectedViewingGrid
        ignoreUnknownSignals: true
        function onItemsAdded() { if (cameraFilterMenu.mode === 1) eventListView.applyCameraFilter() }
        function onItemsRemoved() { if (cameraFilterMenu.mode === 1) eventListView.applyCameraFilter() }
        function onFocusedItemChanged() { if (cameraFilterMenu.mode === 2) eventListView.applyCameraFilter() }
    }
    onSelectedViewingGridChanged: if (cameraFilterMenu.mode !== 0) applyCameraFilter()

    VantoraSearchBox {
        id: searchBox
        objectName: "eventSearchBox"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        placeholderText: VantoraLinguist.search
        onSearchTextChanged: eventListView.proxyModel.setFilterText(text)
    }

    Row {
        id: filterRow
        anchors { left: parent.left; top: searchBox.bottom; margins: 8 }
        spacing: 6
        FilterButton {
            id: cameraButton
            objectName: "eventCameraFilterButton"
            text: VantoraLinguist.channels
            active: cameraFilterMenu.mode !== 0
            onClicked: {
                eventTypeFilterPopup.close()
                cameraFilterMenu.popup(cameraButton, 0, cameraButton.height)
            }
        }
        FilterButton {
            id: eventTypeButton
            objectName: "eventTypeFilterButton"
            text: VantoraLinguist.event
            active: eventListView.proxyModel.eventTypeFilterEnabled
            onClicked: {
                cameraFilterMenu.close()
                eventTypeFilterPopup.open()
            }
        }
    }
    Text {
        objectName: "eventRowCounter"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: filterRow.verticalCenter }
        visible: eventListViewModel.eventTestVisible
        text: eventListView.listModel.count
        color: VantoraGui.contrast_05_grey
        font.pixelSize: 12
    }

    CameraFilterMenu {
        id: cameraFilterMenu
        objectName: "eventCameraFilterMenu"
        onModeChosen: eventListView.applyCameraFilter()
    }

    Popup {
        id: eventTypeFilterPopup
        objectName: "eventTypeFilterPopup"
        parent: eventListView
        // As wide as the longest type names need, growing over the grid from the panel's edge.
        width: Math.max(eventListView.width - 16, 360)
        x: eventListView.width - 8 - width
        y: filterRow.y + filterRow.height + 4
        height: Math.min(420, eventListView.height - y - 8)
        padding: 1
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_07_grey }
        onOpened: {
            eventTypeSource.updateAllEventData()
            eventTypeTree.expandAll()
        }
        contentItem: VantoraEventFilterTree {
            id: eventTypeTree
            objectName: "eventTypeTree"
            treeModel: eventTypeProxy
            onSelectedEventChanged: eventListView.applyEventTypeFilter()
        }
    }
    EventFilterTreeSourceModel {
        id: eventTypeSource
        Component.onCompleted: {
            setAlertAlarm()
            setAllEventData()
        }
    }
    ResourceTreeProxyModel {
        id: eventTypeProxy
        sourceModel: eventTypeSource
    }

    ListView {
        id: list
        objectName: "eventList"
        anchors { left: parent.left; right: parent.right; top: filterRow.bottom; bottom: parent.bottom; topMargin: 8 }
        clip: true
        model: eventListView.proxyModel
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantoraScrollBar {}

        delegate: Rectangle {
            id: row
            objectName: "eventRow"
            width: list.width
            height: rowTexts.height + 16
            color: rowMouse.containsMouse ? VantoraGui.contrast_08_dark_grey
                 : ListView.isCurrentItem ? VantoraGui.contrast_09_dark : "transparent"
            readonly property bool waiting: isPriorityAlarm && !played

            Rectangle {
                objectName: "eventPriorityMark"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: 3
                visible: row.waiting
                color: VantoraGui.color_accent
            }
            Image {
                id: typeIcon
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                source: eventListView.alarmTypeIcon(alarmType)
                sourceSize: Qt.size(24, 24)
            }
            // The small mark of a priority alarm not yet played.
            Image {
                id: priorityIcon
                objectName: "eventPriorityIcon"
                anchors { right: parent.right; rightMargin: 10; top: rowTexts.top; topMargin: 1 }
                visible: row.waiting
                width: visible ? 16 : 0
                height: 16
                source: VantoraImage.alertAlarm
                sourceSize: Qt.size(16, 16)
            }
            Column {
                id: rowTexts
                anchors { left: typeIcon.right; leftMargin: 10; right: priorityIcon.left
                          rightMargin: priorityIcon.visible ? 6 : 0; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    objectName: "eventSourceName"
                    width: parent.width
                    text: sourceName
                    color: row.waiting ? VantoraGui.color_accent : VantoraGui.contrast_02_light_grey
                    font.pixelSize: 13
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "eventAlarmType"
                    width: parent.width
                    text: eventListView.alarmTypeText(alarmType)
                    color: VantoraGui.contrast_04_light_grey
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "eventOccurrenceTime"
                    text: occurrenceTime
                    color: VantoraGui.contrast_06_grey
                    font.pixelSize: 11
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: VantoraGui.contrast_09_dark
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (mouse.button === Qt.RightButton)
                        contextMenu.openFor(index, isPriorityAlarm, sourceId)
                    else
                        list.currentIndex = index
                }
                onDoubleClicked: if (mouse.button === Qt.LeftButton) eventListView.playRow(index)
            }
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
            onClicked: contextMenu.openFor(-1, false, "")
        }
    }

    Menu {
        id: contextMenu
        width: MenuWidth.widest(contextMenu)
        objectName: "eventContextMenu"
        property string sourceId: ""
        property bool priority: false
        function openFor(row, isPriority, rowSourceId) {
            sourceId = rowSourceId
            priority = isPriority
            popup()
        }
        background: Rectangle {
            implicitWidth: 140
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_08_dark_grey
        }
        VantoraMenuItem {
            objectName: "eventSearchItem"
            text: VantoraLinguist.eventSearch
            visible: !contextMenu.priority
            height: visible ? implicitHeight : 0
            onTriggered: eventListView.eventSearchRequested(contextMenu.sourceId)
        }
        VantoraMenuItem {
            objectName: "eventClearItem"
            text: VantoraLinguist.clear
            onTriggered: eventListView.listModel.removeAll()
        }
    }
}
