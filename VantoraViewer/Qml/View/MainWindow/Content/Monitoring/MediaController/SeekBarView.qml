import QtQuick 2.15
import VantoraStyle 1.0
import "TimelineRules.js" as Rules

// The play position over the timeline: a line with a handle and its time bubble. Dragging
// the handle picks a time (edge-scrolling beyond the ends); releasing it seeks there.
Item {
    id: seekBar
    objectName: "seekBarView"

    property var timeline: null
    property real playPosition: 0
    property bool playsBack: false
    property bool showDate: false
    property real time: 0
    property bool dragging: false
    // The pointer's x in the timeline while the handle is dragged outside it.
    property real edgeX: 0
    // Redrawn with the drawn range.
    property real drawnStart: 0
    property real drawnEnd: 0
    // Where the handle sits: the top of the record bar's strip.
    property real handleY: 0
    // Where the time bubble is drawn; the seek bar itself when null.
    property Item bubbleLayer: null
    readonly property real lineX: Rules.seekBarX(time, drawnStart, drawnEnd, width, dragging)
    readonly property alias handle: handle
    readonly property alias handleArea: handleArea
    readonly property alias bubble: bubble

    visible: time > 0 && playsBack && lineX >= 0
    onPlayPositionChanged: if (!dragging) time = playPosition
    Component.onCompleted: time = playPosition

    Rectangle {
        objectName: "seekLine"
        x: seekBar.lineX
        y: seekBar.handleY
        width: 1
        height: seekBar.height - seekBar.handleY
        color: VantoraGui.color_primary
    }
    Rectangle {
        id: handle
        objectName: "seekHandle"
        x: seekBar.lineX - width / 2
        y: seekBar.handleY - height / 2
        width: 9
        height: 9
        radius: 4.5
        color: VantoraGui.color_primary
        MouseArea {
            id: handleArea
            anchors.fill: parent
            anchors.margins: -3
            // The bubble shows while the pointer rests on the handle.
            hoverEnabled: true
            preventStealing: true
            property real pressX: 0
            onPressed: pressX = mouse.x
            onPositionChanged: {
                // Hovering reports moves too; only a held button drags the handle.
                if (!pressed)
                    return
                var x = mapToItem(seekBar, mouse.x, 0).x
                if (!seekBar.dragging && Math.abs(mouse.x - pressX) < 1)
                    return
                seekBar.dragging = true
                if (x >= 0 && x <= seekBar.width) {
                    edgeTimer.stop()
                    seekBar.time = seekBar.timeline.timeAt(x)
                } else {
                    seekBar.edgeX = x
                    if (!edgeTimer.running)
                        edgeTimer.start()
                }
            }
            onReleased: {
                edgeTimer.stop()
                if (seekBar.dragging) {
                    seekBar.dragging = false
                    seekBar.timeline.seekTo(seekBar.time)
                }
            }
        }
    }
    Timer {
        id: edgeTimer
        interval: 10
        repeat: true
        onTriggered: {
            var t = seekBar.timeline.scrollToPosition(seekBar.edgeX)
            if (t)
                seekBar.time = t
        }
    }
    // The bubble stands above the timeline, in the layer given (the panel, which lets it rise
    // over what lies above), so that it never hides the handle; its line runs down through the
    // date strip to the handle, where the seek line goes on.
    RangeBarView {
        id: bubble
        objectName: "seekBubble"
        parent: seekBar.bubbleLayer ? seekBar.bubbleLayer : seekBar
        timeline: seekBar.timeline
        time: seekBar.time
        showDate: seekBar.showDate
        lineColor: VantoraGui.color_primary
        lineHeight: seekBar.handleY
        visible: handleArea.containsMouse || seekBar.dragging
        onVisibleChanged: if (visible) place()
        onHeightChanged: if (visible) place()
        function place() {
            var origin = seekBar.mapToItem(parent, 0, 0)
            x = origin.x
            y = origin.y + seekBar.handleY - height
        }
    }
}
