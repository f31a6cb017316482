import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0
import "MediaControllerRules.js" as Rules

// The media controller panel under the viewing grid: it follows the grid's focused tile,
// points the timeline models at it and sends the playback commands through the grid.
Item {
    id: panel
    objectName: "mediaControllerView"

    // Set by the monitoring view.
    property var selectedViewingGrid: null
    property var focusedViewingGridItem: null
    property bool simpleTimeline: false
    // The login user's group rights (playback, exportVideo, isAdmin).
    property var userGroup: null
    readonly property bool userCanPlayback: userGroup ? !!userGroup.playback : false
    readonly property bool userCanExport: userGroup ? !!userGroup.exportVideo : false
    readonly property bool userIsAdmin: userGroup ? !!userGroup.isAdmin : false
    // The selected channel's bookmarks, drawn on the record bar and edited in the popup.
    property var bookmarkModel: bookmarks

    readonly property alias mediaControlModel: mediaControlModel
    readonly property alias timeAreaModel: timeAreaModel
    readonly property alias dateAreaModel: dateAreaModel
    readonly property alias graphAreaModel: graphAreaModel
    readonly property alias timeline: timeline
    readonly property alias buttonArea: buttonArea
    readonly property alias calendarPopup: calendarPopup
    readonly property alias recordTypeFilterPopup: recordTypeFilterPopup
    readonly property alias timelineTab: timelineTab
    readonly property alias zoomGlide: zoomGlide
    readonly property var exportPopup: exportLoader.item

    readonly property bool focusedItemIsCamera: Rules.isCamera(focusedViewingGridItem)
    readonly property bool supportDuration: Rules.supportDuration(focusedViewingGridItem)
    readonly property bool supportTimeline: Rules.supportTimeline(focusedViewingGridItem)
    readonly property bool supportDateDisplay: Rules.supportDateDisplay(focusedViewingGridItem)
    readonly property real focusedMediaPlayPosition: Rules.playPosition(focusedViewingGridItem, recordingStartTime)
    // The model's recording start announces no change of its own: it is read again whenever
    // the model reports a new range or new blocks.
    property real recordingStartTime: mediaControlModel.recordingStartTime
    readonly property bool calendarOpen: calendarPopup.visible

    // Automatic skip of gaps and filtered kinds.
    property bool autoskip: false
    property real currentBlockEndTime: 0
    property int fullHeight: 136

    signal timelineVisibleTimeChanged(real startTime, real endTime)
    signal selectedBookmarkIdChanged(string bookmarkId)
    // The owner opens the event search window with this filter, or the event log page.
    signal eventSearchRequested(string channelFilter, real fromMsec, real toMsec)
    signal eventLogRequested()

    enabled: Rules.panelEnabled(userCanPlayback, focusedViewingGridItem)
    visible: width >= timelineTab.width
    height: state === "hide" ? 0 : fullHeight
    state: "show"
    states: [ State { name: "show" }, State { name: "hide" } ]
    Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    MediaControlModel { id: mediaControlModel }
    TimeAreaModel { id: timeAreaModel }
    DateAreaModel { id: dateAreaModel }
    GraphAreaModel { id: graphAreaModel }

    // The record bar (the timeline's GraphAreaView) connects graphAreaModel to the selection.
    Component.onCompleted: followFocus()

    // ---- following the focus --------------------------------------------------------------

    onFocusedViewingGridItemChanged: followFocus()
    onSupportDurationChanged: if (supportDuration) followLocalFile()
    onSupportTimelineChanged: if (supportTimeline) followLocalFile()

    function followFocus() {
        var target = Rules.focusTarget(focusedViewingGridItem)
        if (target.kind === "camera")
            mediaControlModel.setSelectedChannel(target.deviceId, target.channelId, target.trackId, target.position)
        else if (target.kind === "local")
            mediaControlModel.getLocalResourceTimeline(focusedViewingGridItem.player)
        else
            mediaControlModel.setSelectedChannel("", "", -1, 0)
    }
    function followLocalFile() {
        if (Rules.focusTarget(focusedViewingGridItem).kind === "local")
            mediaControlModel.getLocalResourceTimeline(focusedViewingGridItem.player)
    }

    // A playback tile that plays another overlapped recording than the one now selected is
    // reopened on the selected one, and the timeline zooms to it.
    Connections {
        target: graphAreaModel
        function onTimelineUpdated() {
            panel.recordingStartTime = mediaControlModel.recordingStartTime
            panel.followOverlappedRecording()
        }
    }
    Connections {
        target: mediaControlModel
        function onVisibleTimeRangeChanged() { panel.recordingStartTime = mediaControlModel.recordingStartTime }
    }
    function followOverlappedRecording() {
        var tile = focusedViewingGridItem
        var track = Rules.trackOf(tile)
        var selected = mediaControlModel.selectedOverlappedID
        if (!Rules.hasPlayer(tile) || tile.isLocalResource || !tile.mediaSeekable || track === -1
                || selected === -1 || selected === track)
            return
        var first = graphAreaModel.firstRecordTime
        var last = graphAreaModel.lastRecordTime
        var start = first
        var range = last - first
        if (range <= 10000) {
            start = (first + last) / 2 - 5000
            range = 10000
        }
        zoomGlide.glideTo(start, range)
        requestSeek(first)
    }
    // The 500 ms glide of the visible range towards a target start and range.
    NumberAnimation {
        id: zoomGlide
        property real fromStart: 0
        property real fromRange: 0
        property real toStart: 0
        property real toRange: 0
        target: zoomGlide
        property: "progress"
        property real progress: 0
        from: 0
        to: 1
        duration: 500
        function glideTo(start, range) {
            stop()
            fromStart = mediaControlModel.visibleStartTime
            fromRange = mediaControlModel.visibleTimeRange
            toStart = start
            toRange = range
            progress = 0
            restart()
        }
        onProgressChanged: {
            var s = fromStart + (toStart - fromStart) * progress
            var r = fromRange + (toRange - fromRange) * progress
            mediaControlModel.setVisibleTimeRange(Math.round(s - mediaControlModel.visibleStartTime),
                                                  Math.round(r - mediaControlModel.visibleTimeRange))
        }
    }

    // ---- commands ---------------------------------------------------------------------------

    // Seeks to `time` or, in a gap, to the next recorded data in the play direction; returns
    // the time sought, or 0 when there is none.
    function requestSeektoRecordExist(time) {
        var t = Rules.recordedTimeFor(graphAreaModel, time, Rules.speedOf(focusedViewingGridItem), autoskip)
        if (t === 0)
            return 0
        requestSeek(t)
        return t
    }
    function requestSeek(position) {
        var tile = focusedViewingGridItem
        if (!Rules.isVideo(tile) || !selectedViewingGrid)
            return
        refreshBlockEnd(position, Rules.speedOf(tile))
        var pos = supportDuration ? position - recordingStartTime : position
        selectedViewingGrid.mediaSeek(tile, pos, mediaControlModel.selectedOverlappedID)
    }
    function requestSpeed(speed) {
        var tile = focusedViewingGridItem
        if (!Rules.canSeek(tile) || !selectedViewingGrid)
            return
        if ((speed < 0) !== (Rules.speedOf(tile) < 0))
            refreshBlockEnd(focusedMediaPlayPosition, speed)
        selectedViewingGrid.mediaSetSpeed(tile, speed)
    }
    function requestPause() {
        if (Rules.canSeek(focusedViewingGridItem) && selectedViewingGrid)
            selectedViewingGrid.mediaPause(focusedViewingGridItem)
    }
    function requestPlay() {
        if (Rules.canSeek(focusedViewingGridItem) && selectedViewingGrid)
            selectedViewingGrid.mediaPlay(focusedViewingGridItem)
    }
    function requestStep(forward) {
        var tile = focusedViewingGridItem
        if (!Rules.canSeek(tile) || !(tile.isCamera || tile.isLocalResource) || !selectedViewingGrid)
            return
        selectedViewingGrid.mediaStep(tile, forward)
    }

    // Every camera tile of the grid to live or to playback, each through its own player.
    function changeAllCameraStream(toLive) {
        if (!selectedViewingGrid)
            return
        var plan = Rules.allCameraPlan(selectedViewingGrid.gridItems || [], focusedViewingGridItem, toLive,
                                       mediaControlModel, focusedMediaPlayPosition)
        for (var i = 0; i < plan.length; ++i)
            selectedViewingGrid.mediaChangeStream(plan[i].tile, plan[i].playback, plan[i].startTime,
                                                  plan[i].overlappedId)
    }
    function switchLiveOrPlayback() {
        if (Rules.canSeek(focusedViewingGridItem)) {
            changeAllCameraStream(true)
            timeline.clearSelection()
        } else {
            changeAllCameraStream(false)
        }
    }

    // ---- automatic skip ---------------------------------------------------------------------

    function refreshBlockEnd(position, speed) {
        if (autoskip)
            currentBlockEndTime = graphAreaModel.getCurrentRecordBlockEndTime(position, speed >= 0, false)
    }
    function changeAutoskipMode(on) {
        autoskip = on
        if (on)
            refreshBlockEnd(focusedMediaPlayPosition, Rules.speedOf(focusedViewingGridItem))
        else
            currentBlockEndTime = 0
    }
    onFocusedMediaPlayPositionChanged: {
        if (!autoskip || !Rules.canSeek(focusedViewingGridItem))
            return
        var step = Rules.autoskipStep(graphAreaModel, currentBlockEndTime, focusedMediaPlayPosition,
                                      Rules.speedOf(focusedViewingGridItem))
        currentBlockEndTime = step.blockEnd
        if (step.seekTo !== 0)
            requestSeek(step.seekTo)
    }

    // ---- popups and menus -------------------------------------------------------------------

    function toggleCalendar() {
        if (calendarPopup.visible)
            calendarPopup.close()
        else
            calendarPopup.open()
    }
    function openRecordTypeFilter() {
        calendarPopup.close()
        recordTypeFilterPopup.open()
    }
    function openEventSearch() {
        var tile = focusedViewingGridItem
        var filter = Rules.isCamera(tile) ? tile.itemModel.deviceId + "_" + tile.itemModel.channelId : ""
        var from = timeline.selectionStartTime
        var to = timeline.selectionEndTime
        if (!from || !to) {
            var today = new Date()
            from = new Date(today.getFullYear(), today.getMonth(), today.getDate(), 0, 0, 0).getTime()
            to = new Date(today.getFullYear(), today.getMonth(), today.getDate(), 23, 59, 59).getTime()
        }
        eventSearchRequested(filter, from, to)
    }
    function openEventLog() {
        eventLogRequested()
    }
    // The monitoring view's full screen hides the panel and brings it back.
    function showAndHide(show) { state = show ? "show" : "hide" }
    function openExportPopup(fromMsec, toMsec, fileName) {
        exportLoader.active = true
        var players = []
        var tiles = selectedViewingGrid ? selectedViewingGrid.gridItems || [] : []
        for (var i = 0; i < tiles.length; ++i)
            if (Rules.isVideo(tiles[i]))
                players.push(tiles[i].player)
        var player = Rules.hasPlayer(focusedViewingGridItem) ? focusedViewingGridItem.player : null
        exportLoader.item.openFor(player, players, new Date(fromMsec), new Date(toMsec), fileName)
    }
    // The bookmark popups' places, kept until the bookmark model is given.
    function openNewBookmark(deviceId, channelId, overlappedId, startMsec, endMsec) {
        giveRecordTimes()
        bookmarkPopup.openNewBookmark(deviceId, channelId, overlappedId, startMsec, endMsec)
    }
    function openBookmarkPopup(bookmarkId) {
        giveRecordTimes()
        bookmarkPopup.openBookmarkPopup(bookmarkId)
    }
    // The selected channel's first and last recording, for the dialog's years; the record
    // blocks' when it has any, else the recorder's recording period.
    function giveRecordTimes() {
        var first = graphAreaModel.firstRecordTime
        var last = graphAreaModel.lastRecordTime
        bookmarkPopup.firstRecordTime = first > 0 ? first : mediaControlModel.recordingStartTime
        bookmarkPopup.lastRecordTime = last > 0 ? last : mediaControlModel.recordingEndTime
    }
    function setSelectedBookmarkId(bookmarkId) {
        if (bookmarks.id !== bookmarkId)
            bookmarks.id = bookmarkId
    }

    // The date text of a moment in the locale's form.
    function dateTextOf(msec) {
        if (typeof localeManager !== "undefined" && localeManager)
            return localeManager.getDateFromMsec(msec)
        return Qt.formatDate(new Date(msec), Qt.locale().dateFormat(Locale.ShortFormat))
    }

    // ---- keyboard actions of the monitoring view -------------------------------------------

    function actionPlayPause() { if (buttonArea.playPauseButton.enabled) buttonArea.togglePlay() }
    function actionBackward() { if (buttonArea.backwardButton.enabled) buttonArea.fastOrStep(false) }
    function actionForward() { if (buttonArea.forwardButton.enabled) buttonArea.fastOrStep(true) }
    function actionPreviousEvent() { if (buttonArea.previousEventButton.enabled) buttonArea.jumpToBlock(false) }
    function actionNextEvent() { if (buttonArea.nextEventButton.enabled) buttonArea.jumpToBlock(true) }
    function actionZoomIn() { timeline.actionZoomIn() }
    function actionZoomOut() { timeline.actionZoomOut() }

    // ---- the view ---------------------------------------------------------------------------

    // The tab above the panel that shows and hides it.
    Rectangle {
        id: timelineTab
        objectName: "timelineTab"
        width: 48
        height: 14
        anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter }
        radius: 3
        color: VantoraGui.contrast_09_dark
        readonly property string tip: panel.state === "hide" ? VantoraLinguist.showTimeline : VantoraLinguist.hideTimeline
        Image {
            anchors.centerIn: parent
            sourceSize: Qt.size(16, 12)
            source: panel.state === "hide" ? VantoraImage.mediaController_showTimeline_normal
                                           : VantoraImage.mediaController_hideTimeline_normal
        }
        MouseArea {
            id: tabArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: panel.state = panel.state === "hide" ? "show" : "hide"
        }
        ToolTip.visible: tabArea.containsMouse
        ToolTip.text: tip
    }

    Rectangle {
        anchors.fill: parent
        clip: true
        color: VantoraGui.contrast_11_bg

        // Nothing reaches the viewing grid beneath the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        TimelineControlView {
            id: timeline
            objectName: "timelineControlView"
            panel: panel
            // The bookmark tip rises above the panel's clipped content.
            tooltipLayer: panel
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttonArea.top }
        }
        ControlButtonAreaView {
            id: buttonArea
            panel: panel
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 40
        }
    }

    CalendarControlView {
        id: calendarPopup
        panel: panel
        x: 8
        y: -height - timelineTab.height
    }
    RecordTypeFilterView {
        id: recordTypeFilterPopup
        panel: panel
        x: 48
        y: -height - timelineTab.height
    }
    Loader {
        id: exportLoader
        active: false
        // The dialog's edited range becomes the timeline's selection; playback goes to the edited end.
        sourceComponent: ExportVideoPopupView {
            onRangeEdited: timeline.setSelection(fromDateTime.getTime(), toDateTime.getTime())
            onSeekRequested: panel.requestSeektoRecordExist(playbackTime.getTime())
        }
    }
    BookmarkModel {
        id: bookmarks
        Component.onCompleted: connectMediaControlModelSignals(mediaControlModel)
    }
    BookmarkPopupView {
        id: bookmarkPopup
        bookmarkModel: bookmarks
        // The picture of the focused camera tile, for the bookmark's thumbnail.
        thumbnailSource: panel.focusedItemIsCamera && panel.focusedViewingGridItem ? panel.focusedViewingGridItem : null
        onSeekRequested: panel.requestSeektoRecordExist(msec)
        onRangeEdited: timeline.setSelection(startMsec, endMsec)
    }
}
