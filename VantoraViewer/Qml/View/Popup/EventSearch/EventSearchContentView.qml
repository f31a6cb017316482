import QtQuick 2.15
import VantoraStyle 1.0
import Vantora.Setup 1.0

// The event search window's three panels: the filter panel, the event table and the playback
// panel, with the splitter between the last two. Widths follow the rules' limits.
Item {
    id: content
    objectName: "eventSearchContentView"

    property bool playbackPermission: false
    property alias gridComponent: playbackView.gridComponent
    // "OPEN" or "CLOSE".
    property string filterState: "OPEN"
    property real filterWidth: rules.filterPanelWidth
    property real playbackWidth: 0
    readonly property real splitterWidth: playbackWidth > 0 ? 6 : 0
    readonly property real tableWidth: width - filterWidth - playbackWidth - splitterWidth
    readonly property alias filterView: filterView
    readonly property alias resultView: resultView
    readonly property alias playbackView: playbackView
    readonly property alias splitter: splitter
    readonly property alias collapseButton: collapseButton
    readonly property alias rules: rules

    // A double-click on a row: the row plays in the grid from the rule's start.
    function playRow(row) {
        var playback = rules.rowPlayback(resultView.viewModel, row, playbackPermission)
        if (playback.deviceId === undefined || !playbackView.grid)
            return
        playbackView.grid.checkNewVideoChannel(playback.deviceId, playback.channelId, true, playback.start)
    }

    function animatePlayback(width) {
        playbackAnimation.stop()
        playbackAnimation.to = width
        playbackAnimation.start()
    }
    function toggleFilter() {
        filterAnimation.stop()
        if (filterState === "OPEN") {
            filterState = "CLOSE"
            filterAnimation.to = 0
        } else {
            var narrowed = rules.playbackWidthBeforeFilterOpens(playbackWidth, tableWidth)
            if (narrowed !== playbackWidth)
                playbackWidth = narrowed
            filterState = "OPEN"
            filterView.visible = true
            filterAnimation.to = rules.filterPanelWidth
        }
        filterAnimation.start()
    }

    onWidthChanged: {
        if (playbackWidth > 0 && !playbackAnimation.running)
            playbackWidth = rules.playbackWidthForTable(playbackWidth, tableWidth)
    }

    LogSearchRules { id: rules }

    NumberAnimation {
        id: playbackAnimation
        target: content
        property: "playbackWidth"
        duration: 300
        easing.type: Easing.OutQuad
        onStopped: playbackView.visible = content.playbackWidth > 0
    }
    NumberAnimation {
        id: filterAnimation
        target: content
        property: "filterWidth"
        duration: 300
        easing.type: Easing.OutQuad
        onStopped: filterView.visible = content.filterWidth > 0
    }

    EventSearchFilterView {
        id: filterView
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: content.filterWidth
        onSearch: resultView.search(from, to, allChannel, channels, allEvent, events)
    }

    Rectangle {
        id: collapseButton
        objectName: "filterCollapseButton"
        anchors { left: filterView.right; verticalCenter: parent.verticalCenter }
        width: 12
        height: 48
        z: 2
        color: VantoraGui.contrast_08_dark_grey
        Text {
            anchors.centerIn: parent
            text: content.filterState === "OPEN" ? "‹" : "›"
            color: VantoraGui.contrast_03_light_grey
            font.pixelSize: 14
        }
        MouseArea {
            anchors.fill: parent
            onClicked: content.toggleFilter()
        }
    }

    EventSearchResultView {
        id: resultView
        anchors { left: filterView.right; top: parent.top; bottom: parent.bottom }
        width: Math.max(0, content.tableWidth)
        supportPlayback: true
        onPlaybackRequested: content.playRow(row)
    }

    // Dragged left the playback panel grows, within both minimums.
    Rectangle {
        id: splitter
        objectName: "playbackSplitter"
        visible: content.playbackWidth > 0
        anchors { left: resultView.right; top: parent.top; bottom: parent.bottom }
        width: content.splitterWidth
        color: VantoraGui.contrast_08_dark_grey
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.SplitHCursor
            property real pressX: 0
            onPressed: pressX = mouse.x
            onPositionChanged: {
                if (!pressed)
                    return
                var leftward = Math.round(pressX - mouse.x)
                content.playbackWidth = content.rules.playbackWidthAfterDrag(content.playbackWidth, content.tableWidth,
                                                                             leftward)
            }
        }
    }

    EventSearchPlaybackView {
        id: playbackView
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: content.playbackWidth
        visible: false
        onItemCountChanged: {
            visible = itemCount > 0
            // A panel still growing counts at the width it grows to.
            var current = playbackAnimation.running ? playbackAnimation.to : content.playbackWidth
            content.animatePlayback(content.rules.playbackWidthForItems(current, itemCount))
        }
    }
}
