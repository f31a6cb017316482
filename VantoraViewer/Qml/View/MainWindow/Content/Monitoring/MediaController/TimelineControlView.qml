import QtQuick 2.15
import VantoraStyle 1.0
import "TimelineRules.js" as Rules

// The media controller's interactive timeline: date strip, record bar, ruler and scroll
// bar, overlaid by the selection, the seek bar and a range bubble. It turns wheel, drag,
// click and menu actions into calls on the panel's timeline model and redraws the strips
// from the panel's models; it keeps the time selection itself.
Item {
    id: timeline
    objectName: "timelineControlView"

    // The media controller panel that holds the models and the tile.
    property var panel: null
    readonly property var mediaControlModel: panel ? panel.mediaControlModel : null
    readonly property var timeAreaModel: panel ? panel.timeAreaModel : null
    readonly property var dateAreaModel: panel ? panel.dateAreaModel : null
    readonly property var graphAreaModel: panel ? panel.graphAreaModel : null
    readonly property var bookmarkModel: panel && panel.bookmarkModel ? panel.bookmarkModel : null
    readonly property var focusedPlayer: panel && panel.focusedViewingGridItem && panel.focusedViewingGridItem.player
                                         ? panel.focusedViewingGridItem.player : null
    // A tile that plays back (not live) can seek.
    readonly property bool playsBack: focusedPlayer !== null && focusedPlayer.seekable === true
    readonly property real playPosition: panel && panel.focusedMediaPlayPosition ? panel.focusedMediaPlayPosition : 0
    readonly property bool showDate: panel !== null && panel.supportDateDisplay === true

    property int animationDuration: 500
    property bool customAnimation: false
    // The range actually drawn; it glides to the model's visible range.
    property real timelineStartTime: 0
    property real timelineEndTime: 0
    // The model's ranges as last read (its start and end announce no change themselves).
    property real visibleStartTime: 0
    property real visibleEndTime: 0
    property real visibleRange: 0
    property real recordingStartTime: 0
    property real recordingEndTime: 0

    // The time selection; 0 is unset, and clearing the start clears the end.
    property real selectionStartTime: 0
    property real selectionEndTime: 0

    // Pointer state.
    property real pressedX: -1
    property real pressedStartTime: 0
    property real lastX: 0
    property real velocity: 0
    property bool dragging: false
    property int pressedButton: Qt.NoButton
    property int resizeEdge: 0 // 1 the selection's left edge, 2 its right edge
    property real resizePivot: 0
    property real edgeX: 0
    property real clickedTime: 0
    property bool doubleClicked: false
    // Only the movement of this last span flicks on release.
    property int flickWindow: 100
    property int clickInterval: 300

    readonly property real dateHeight: 20
    readonly property real rulerHeight: 24
    readonly property real scrollHeight: 12
    readonly property real menuY: dateHeight
    readonly property alias dateArea: dateArea
    readonly property alias graphArea: graphArea
    readonly property alias timeArea: timeArea
    readonly property alias rangeArea: rangeArea
    readonly property alias rangeBubble: rangeBubble
    readonly property alias seekBar: seekBar
    readonly property alias scrollArea: scrollArea
    readonly property alias contextMenu: contextMenu
    readonly property alias bookmarkMenu: bookmarkMenu
    readonly property alias bookmarkTip: bookmarkTip
    // Where the bookmark tip is drawn: an item that spans the timeline's width and lets the
    // tip reach above it (the panel); the timeline itself by default.
    property Item tooltipLayer: null
    readonly property alias pointerArea: pointerArea
    readonly property alias clickTimer: clickTimer

    implicitHeight: dateHeight + 40 + rulerHeight + scrollHeight
    clip: true

    onSelectionStartTimeChanged: if (!selectionStartTime) selectionEndTime = 0
    // After the strips have taken the new width.
    onWidthChanged: Qt.callLater(redrawVisible)
    onTimelineStartTimeChanged: if (customAnimation) Qt.callLater(redrawDrawn)
    onTimelineEndTimeChanged: if (customAnimation) Qt.callLater(redrawDrawn)
    onMediaControlModelChanged: if (mediaControlModel) followModel(false)

    Behavior on timelineStartTime {
        enabled: timeline.customAnimation
        NumberAnimation { duration: timeline.animationDuration; easing.type: Easing.OutExpo }
    }
    Behavior on timelineEndTime {
        enabled: timeline.customAnimation
        NumberAnimation { duration: timeline.animationDuration; easing.type: Easing.OutExpo }
    }

    Connections {
        target: timeline.mediaControlModel
        function onVisibleTimeRangeChanged() { timeline.followModel(true) }
    }

    function timeAt(x) { return Rules.timeAt(x, timelineStartTime, timelineEndTime, width) }
    function xOf(t) { return Rules.xOf(t, timelineStartTime, timelineEndTime, width) }

    function syncFromModel() {
        visibleStartTime = mediaControlModel.visibleStartTime
        visibleEndTime = mediaControlModel.visibleEndTime
        visibleRange = mediaControlModel.visibleTimeRange
        recordingStartTime = mediaControlModel.recordingStartTime
        recordingEndTime = mediaControlModel.recordingEndTime
    }

    // The model's visible range changed: the drawn range glides there.
    function followModel(animate) {
        syncFromModel()
        customAnimation = animate && timelineEndTime > 0
        timelineStartTime = visibleStartTime
        timelineEndTime = visibleEndTime
        if (!customAnimation)
            redraw(timelineStartTime, timelineEndTime)
        scrollArea.update(animate)
        animationDuration = 500
        if (animate)
            emitVisibleTimeChanged()
    }

    function emitVisibleTimeChanged() {
        if (panel && panel.timelineVisibleTimeChanged)
            panel.timelineVisibleTimeChanged(visibleStartTime, visibleEndTime)
    }

    function redrawDrawn() { redraw(timelineStartTime, timelineEndTime) }
    function redrawVisible() {
        if (!mediaControlModel)
            return
        customAnimation = false
        timelineStartTime = visibleStartTime
        timelineEndTime = visibleEndTime
        redraw(visibleStartTime, visibleEndTime)
    }

    function redraw(start, end) {
        if (!mediaControlModel || width <= 0 || end <= start)
            return
        start = Math.round(start)
        end = Math.round(end)
        if (dateAreaModel)
            dateAreaModel.refreshDateDataList(start, end, width)
        if (timeAreaModel)
            timeAreaModel.updateTimeDataList(start, end, width)
        graphArea.redraw(start, end)
        rangeArea.drawnStart = start
        rangeArea.drawnEnd = end
        seekBar.drawnStart = start
        seekBar.drawnEnd = end
    }

    function setRange(startDelta, rangeDelta) {
        if (mediaControlModel)
            mediaControlModel.setVisibleTimeRange(Math.round(startDelta), Math.round(rangeDelta))
    }

    function zoomWheel(delta, x) {
        var d = Rules.wheelZoom(visibleRange, delta, x, width)
        if (d)
            setRange(d.startDelta, d.rangeDelta)
    }
    function actionZoomIn() {
        var d = Rules.keyZoom(visibleRange, true)
        if (d)
            setRange(d.startDelta, d.rangeDelta)
    }
    function actionZoomOut() {
        var d = Rules.keyZoom(visibleRange, false)
        if (d)
            setRange(d.startDelta, d.rangeDelta)
    }
    function zoomToSpan(start, end) {
        animationDuration = 500
        setRange(start - visibleStartTime, (end - start) - visibleRange)
    }
    function pageBy(direction) {
        animationDuration = 500
        setRange(direction * visibleRange, 0)
    }
    function centrePlayPosition() {
        setRange(playPosition - visibleRange / 2 - visibleStartTime, 0)
    }

    // Playback keeps its position in view: when the position runs out of the visible range it
    // was inside, the range pages on to show it again. A range the operator moved away from the
    // position is left where it is.
    property bool playPositionWasInView: false
    function playPositionInView() { return playPosition >= visibleStartTime && playPosition <= visibleEndTime }
    function followPlayPosition() {
        var inView = playPositionInView()
        if (!inView && playPositionWasInView && playsBack && playPosition !== 0 && visibleRange > 0
                && !seekBar.dragging && !dragging) {
            animationDuration = 500
            scrollUpdate(playPosition > visibleEndTime ? playPosition : playPosition - visibleRange, true)
            inView = playPositionInView()
        }
        playPositionWasInView = inView
    }
    onPlayPositionChanged: followPlayPosition()
    onVisibleStartTimeChanged: playPositionWasInView = playPositionInView()
    onVisibleEndTimeChanged: playPositionWasInView = playPositionInView()

    // Shows the range that starts at `start`, kept inside the recording period.
    function scrollUpdate(start, animate) {
        if (!mediaControlModel)
            return
        var r = Rules.scrollRange(Math.round(start), visibleRange, recordingStartTime, recordingEndTime)
        showRange(r.start, r.end, animate)
    }
    function showRange(start, end, animate) {
        mediaControlModel.visibleStartTime = start
        mediaControlModel.visibleEndTime = end
        syncFromModel()
        customAnimation = animate
        timelineStartTime = visibleStartTime
        timelineEndTime = visibleEndTime
        if (!animate)
            redraw(timelineStartTime, timelineEndTime)
        scrollArea.update(animate)
    }
    // Scrolls towards a pointer beyond an edge; the edge time reached, 0 inside the view.
    function scrollToPosition(x) {
        if (!mediaControlModel)
            return 0
        var r = Rules.edgeScroll(x, width, timeAt(x), visibleRange, recordingStartTime, recordingEndTime)
        if (!r)
            return 0
        showRange(Math.round(r.start), Math.round(r.end), false)
        return r.time
    }
    function scrollFromThumb(x, thumbWidth, rawWidth, barWidth) {
        var start = Rules.thumbStart(x, thumbWidth, rawWidth, barWidth, recordingStartTime, recordingEndTime)
        mediaControlModel.visibleStartTime = start
        mediaControlModel.visibleEndTime = start + visibleRange
        syncFromModel()
        customAnimation = false
        timelineStartTime = visibleStartTime
        timelineEndTime = visibleEndTime
        redraw(timelineStartTime, timelineEndTime)
    }

    // Selection edits.
    function clearSelection() { selectionStartTime = 0 }
    function setSelection(start, end) {
        selectionStartTime = Math.round(start)
        selectionEndTime = Math.round(end)
    }
    function ctrlClickAt(t) {
        var s = Rules.ctrlClick(selectionStartTime, selectionEndTime, Math.round(t))
        setSelection(s.start, s.end)
    }
    function markSelectionStart(t) { setSelection(t, 0) }
    function markSelectionEnd(t) {
        var s = Rules.markEnd(selectionStartTime, Math.round(t))
        setSelection(s.start, s.end)
    }
    function zoomToSelection() {
        var d = Rules.zoomToSelection(selectionStartTime, selectionEndTime, visibleStartTime, visibleRange)
        animationDuration = 500
        setRange(d.startDelta, d.rangeDelta)
    }
    function ensureSelection(t) {
        var s = Rules.ensureSelection(selectionStartTime, selectionEndTime, Math.round(t), visibleRange, recordingEndTime)
        setSelection(s.start, s.end)
    }
    function addBookmark(t) {
        ensureSelection(t)
        panel.openNewBookmark(mediaControlModel.selectedDeviceID, mediaControlModel.selectedChannelID,
                              mediaControlModel.selectedOverlappedID, selectionStartTime, selectionEndTime)
    }
    function exportVideo(t) {
        ensureSelection(t)
        var r = Rules.exportRange(selectionStartTime, selectionEndTime)
        panel.openExportPopup(r.start, r.end, focusedPlayer ? focusedPlayer.mediaName : "")
    }

    // The click's seek: to the time, or to the nearest block in the play direction; the
    // selection centres on what was sought and stays as it was when nothing was.
    function seekClicked(t) {
        if (!panel)
            return
        var sought = panel.requestSeektoRecordExist(Math.round(t))
        if (!sought)
            return
        var s = Rules.clickSelection(sought, visibleRange, recordingStartTime, recordingEndTime)
        setSelection(s.start, s.end)
    }
    // A click on a bookmark's mark selects that bookmark.
    function selectBookmark(bookmarkId) {
        if (bookmarkModel && ("id" in bookmarkModel) && bookmarkModel.id !== bookmarkId)
            bookmarkModel.id = bookmarkId
        if (panel && panel.selectedBookmarkIdChanged)
            panel.selectedBookmarkIdChanged(bookmarkId)
    }
    function bookmarkAt(x, y) { return graphArea.bookmarkAt(x, y - dateHeight) }
    // The hover tip of the mark under (x, y), or none.
    function hoverBookmark(x, y) {
        var mark = bookmarkAt(x, y)
        if (!mark) {
            bookmarkTip.hide()
            return
        }
        var over = mapToItem(bookmarkTip.parent, mark.x + mark.width / 2, dateHeight + graphArea.markY - 2)
        bookmarkTip.showAt(over.x, over.y, mark.name, mark.description)
    }
    // A right click on a mark selects its bookmark and opens the bookmark's own menu.
    function openBookmarkMenu(mark, x, y) {
        bookmarkTip.hide()
        selectBookmark(mark.bookmarkId)
        if (bookmarkMenu.visible)
            bookmarkMenu.close()
        bookmarkMenu.openAt(x, y)
    }

    function seekTo(t) {
        if (panel)
            panel.requestSeektoRecordExist(Math.round(t))
    }

    // Which selection edge lies within 6 pixels of x: 1 the left, 2 the right, 0 none.
    function selectionEdgeAt(x) {
        if (!selectionStartTime)
            return 0
        var left = xOf(selectionStartTime)
        var right = selectionEndTime ? xOf(selectionEndTime) : left + 2
        if (Math.abs(x - left) <= 6)
            return 1
        if (Math.abs(x - right) <= 6)
            return 2
        return 0
    }
    function resizeTo(t) {
        var a = Math.min(t, resizePivot)
        var b = Math.max(t, resizePivot)
        setSelection(a, b)
    }
    // The pointer stays where it is: a flick counts only the movement from here on.
    function resetFlick() { velocity = 0 }

    Component.onCompleted: {
        if (mediaControlModel) {
            followModel(false)
            if (timeAreaModel && width > 0)
                timeAreaModel.refreshTimeDataList(Math.round(timelineStartTime), Math.round(timelineEndTime), width)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: VantoraGui.contrast_11_bg
    }
    // The wheel zooms over the whole view, the scroll bar included.
    MouseArea {
        id: wheelArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: timeline.zoomWheel(wheel.angleDelta.y, wheel.x)
    }

    DateAreaView {
        id: dateArea
        anchors.top: parent.top
        width: parent.width
        height: timeline.dateHeight
        timeline: timeline
        model: timeline.dateAreaModel
        timeOnly: timeline.panel !== null && timeline.panel.supportDuration === true
    }
    GraphAreaView {
        id: graphArea
        anchors.top: dateArea.bottom
        anchors.bottom: timeArea.top
        width: parent.width
        barHeight: 14
        model: timeline.graphAreaModel
        mediaControlModel: timeline.mediaControlModel
        bookmarkModel: timeline.bookmarkModel
    }
    TimeAreaView {
        id: timeArea
        anchors.bottom: scrollArea.top
        width: parent.width
        height: timeline.rulerHeight
        model: timeline.timeAreaModel
        animationDuration: timeline.animationDuration
    }
    RangeAreaView {
        id: rangeArea
        anchors.top: dateArea.bottom
        anchors.bottom: scrollArea.top
        width: parent.width
        timeline: timeline
        selectionStartTime: timeline.selectionStartTime
        selectionEndTime: timeline.selectionEndTime
        barY: graphArea.height - graphArea.barHeight
        barHeight: graphArea.barHeight
    }

    MouseArea {
        id: pointerArea
        objectName: "timelinePointerArea"
        anchors.top: parent.top
        anchors.bottom: scrollArea.top
        width: parent.width
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        cursorShape: timeline.resizeEdge !== 0 || (!pressed && hoveredEdge !== 0) ? Qt.SizeHorCursor : Qt.ArrowCursor
        property int hoveredEdge: 0

        onWheel: timeline.zoomWheel(wheel.angleDelta.y, wheel.x)
        onPressed: {
            bookmarkTip.hide()
            timeline.pressedButton = mouse.button
            timeline.pressedX = mouse.x
            timeline.lastX = mouse.x
            timeline.pressedStartTime = timeline.visibleStartTime
            timeline.velocity = 0
            timeline.resizeEdge = mouse.button === Qt.LeftButton ? timeline.selectionEdgeAt(mouse.x) : 0
            if (timeline.resizeEdge === 1)
                timeline.resizePivot = timeline.selectionEndTime ? timeline.selectionEndTime : timeline.selectionStartTime
            else if (timeline.resizeEdge === 2)
                timeline.resizePivot = timeline.selectionStartTime
        }
        onPositionChanged: {
            if (!pressed) {
                timeline.hoverBookmark(mouse.x, mouse.y)
                hoveredEdge = timeline.selectionEdgeAt(mouse.x)
                if (hoveredEdge !== 0) {
                    rangeBubble.time = hoveredEdge === 1 ? timeline.selectionStartTime
                                                         : (timeline.selectionEndTime || timeline.selectionStartTime)
                    rangeBubble.visible = true
                } else {
                    rangeBubble.visible = false
                }
                return
            }
            if (timeline.resizeEdge !== 0) {
                if (mouse.x >= 0 && mouse.x <= width) {
                    edgeTimer.stop()
                    var t = timeline.timeAt(mouse.x)
                    timeline.resizeTo(t)
                    rangeBubble.time = t
                    rangeBubble.visible = true
                } else {
                    timeline.edgeX = mouse.x
                    if (!edgeTimer.running)
                        edgeTimer.start()
                }
                return
            }
            if (!timeline.dragging && Math.abs(mouse.x - timeline.pressedX) >= 2) {
                timeline.dragging = true
                clickTimer.stop()
                flickTimer.start()
            }
            if (timeline.dragging && mouse.x >= 0 && mouse.x <= width) {
                timeline.velocity += timeline.lastX - mouse.x
                timeline.lastX = mouse.x
                timeline.scrollUpdate(timeline.pressedStartTime
                                      + (timeline.pressedX - mouse.x) / width * timeline.visibleRange, false)
            }
        }
        onReleased: {
            var wasDoubleClick = timeline.doubleClicked
            timeline.doubleClicked = false
            if (timeline.dragging) {
                if (timeline.velocity !== 0)
                    timeline.scrollUpdate(timeline.visibleStartTime
                                          + timeline.velocity / width * timeline.visibleRange * 2, true)
                timeline.emitVisibleTimeChanged()
            } else if (timeline.resizeEdge !== 0) {
                // The selection already follows the pointer.
            } else if (mouse.button === Qt.RightButton) {
                var marked = timeline.bookmarkAt(mouse.x, mouse.y)
                if (marked)
                    timeline.openBookmarkMenu(marked, mouse.x, mouse.y)
                else
                    contextMenu.openAt(mouse.x)
            } else if (!wasDoubleClick) {
                var mark = timeline.bookmarkAt(mouse.x, mouse.y)
                if (mark) {
                    timeline.selectBookmark(mark.bookmarkId)
                } else if (mouse.modifiers & Qt.ControlModifier) {
                    timeline.ctrlClickAt(timeline.timeAt(mouse.x))
                } else {
                    timeline.clickedTime = timeline.timeAt(mouse.x)
                    clickTimer.restart()
                }
            }
            flickTimer.stop()
            edgeTimer.stop()
            timeline.dragging = false
            timeline.resizeEdge = 0
            timeline.pressedX = -1
            timeline.velocity = 0
            rangeBubble.visible = false
        }
        onDoubleClicked: {
            clickTimer.stop()
            timeline.doubleClicked = true
            var mark = timeline.bookmarkAt(mouse.x, mouse.y)
            if (mark)
                timeline.seekTo(mark.startTime)
            else if (mouse.y < timeline.dateHeight)
                dateArea.zoomToSegmentAt(mouse.x)
        }
        // A pointer that lands on a mark without moving on shows its tip too.
        onEntered: timeline.hoverBookmark(mouseX, mouseY)
        onExited: {
            bookmarkTip.hide()
            if (!pressed)
                rangeBubble.visible = false
        }
    }

    SeekBarView {
        id: seekBar
        anchors.top: parent.top
        anchors.bottom: scrollArea.top
        width: parent.width
        timeline: timeline
        handleY: timeline.dateHeight
        bubbleLayer: timeline.tooltipLayer
        playPosition: timeline.playPosition
        playsBack: timeline.playsBack
        showDate: timeline.showDate
    }
    RangeBarView {
        id: rangeBubble
        objectName: "rangeBubble"
        timeline: timeline
        visible: false
        showDate: timeline.showDate
        lineHeight: Math.max(0, timeline.dateHeight - 16)
    }
    ScrollAreaView {
        id: scrollArea
        anchors.bottom: parent.bottom
        width: parent.width
        height: timeline.scrollHeight
        timeline: timeline
        onWidthChanged: update(false)
    }
    ContextMenuView {
        id: contextMenu
        timeline: timeline
    }
    // The selected bookmark's menu; its requests act on the bookmark's span.
    BookmarkContextMenu {
        id: bookmarkMenu
        bookmarkModel: timeline.bookmarkModel
        exportAllowed: timeline.panel !== null && timeline.panel.userCanExport === true
        isAdministrator: timeline.panel !== null && timeline.panel.userIsAdmin === true
        onZoomRequested: {
            timeline.setSelection(bookmarkModel.startTime, bookmarkModel.endTime)
            timeline.zoomToSpan(startMsec, endMsec)
        }
        onEditRequested: {
            timeline.setSelection(startMsec, endMsec)
            timeline.panel.openBookmarkPopup(bookmarkId)
        }
        onExportRequested: timeline.panel.openExportPopup(startMsec, endMsec,
                                                          timeline.focusedPlayer ? timeline.focusedPlayer.mediaName : "")
        onEventSearchRequested: {
            timeline.setSelection(startMsec, endMsec)
            timeline.panel.openEventSearch()
        }
        onEventLogRequested: timeline.panel.openEventLog()
    }
    BookmarkTooltipView {
        id: bookmarkTip
        parent: timeline.tooltipLayer ? timeline.tooltipLayer : timeline
    }

    Timer {
        id: clickTimer
        interval: timeline.clickInterval
        onTriggered: timeline.seekClicked(timeline.clickedTime)
    }
    Timer {
        id: flickTimer
        interval: timeline.flickWindow
        repeat: true
        onTriggered: timeline.resetFlick()
    }
    Timer {
        id: edgeTimer
        interval: 10
        repeat: true
        onTriggered: {
            var t = timeline.scrollToPosition(timeline.edgeX)
            if (t)
                timeline.resizeTo(t)
        }
    }
}
