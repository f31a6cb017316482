import QtQuick 2.15
import VantoraStyle 1.0

// The time selection: a band over the timeline from its start (2 pixels wide while no end
// is set), a shaded band behind the record bar, and markers at the ends inside the view.
Item {
    id: rangeArea
    objectName: "rangeAreaView"

    property var timeline: null
    property real selectionStartTime: 0
    property real selectionEndTime: 0
    // The record bar's band, in this item's coordinates.
    property real barY: 0
    property real barHeight: 0
    // Redrawn with the drawn range.
    property real drawnStart: 0
    property real drawnEnd: 0

    readonly property bool shown: selectionStartTime > 0
    readonly property real startX: shown ? xOf(selectionStartTime) : 0
    readonly property real endX: selectionEndTime > 0 ? xOf(selectionEndTime) : startX + 2
    readonly property real leftX: Math.max(0, Math.min(startX, width))
    readonly property real rightX: Math.max(0, Math.min(endX, width))
    readonly property alias band: band

    function xOf(t) {
        return drawnEnd > drawnStart ? (t - drawnStart) / (drawnEnd - drawnStart) * width : 0
    }
    function inView(t) { return t > 0 && xOf(t) >= -1 && xOf(t) <= width + 1 }

    Rectangle {
        id: band
        objectName: "selectionBand"
        visible: rangeArea.shown && rangeArea.rightX > rangeArea.leftX
        x: rangeArea.leftX
        width: rangeArea.rightX - rangeArea.leftX
        height: rangeArea.height
        color: VantoraGui.color_primary_opacity50
        opacity: 0.45
    }
    Rectangle {
        objectName: "selectionBarShade"
        visible: band.visible
        x: band.x
        width: band.width
        y: rangeArea.barY
        height: rangeArea.barHeight
        color: VantoraGui.color_primary
        opacity: 0.25
    }
    Rectangle {
        objectName: "selectionStartMarker"
        visible: rangeArea.shown && rangeArea.inView(rangeArea.selectionStartTime)
        x: rangeArea.startX - 1
        width: 2
        height: rangeArea.height
        color: VantoraGui.color_primary
    }
    Rectangle {
        objectName: "selectionEndMarker"
        visible: rangeArea.shown && rangeArea.inView(rangeArea.selectionEndTime)
        x: rangeArea.endX - 1
        width: 2
        height: rangeArea.height
        color: VantoraGui.color_primary
    }
}
