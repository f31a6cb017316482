import QtQuick 2.15
import VantoraStyle 1.0

// The record bar: the record model's segments for the drawn range, normal recording in the
// secondary colour, event recording in the accent colour, faded where the filter hides them;
// above it the marks of the channel's bookmarks, when the panel has a bookmark model.
Item {
    id: graphArea
    objectName: "graphAreaView"

    property var model: null
    property var mediaControlModel: null
    property var bookmarkModel: null
    readonly property real markHeight: 6
    readonly property real markY: height - barHeight - markHeight - 2
    readonly property alias bookmarkMarks: markRepeater
    property real barHeight: 10
    // [{x, width, type}] of the last redraw.
    property var segments: []
    property real drawnStart: 0
    property real drawnEnd: 0

    signal updated()

    Rectangle {
        id: stripe
        objectName: "recordStripe"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: graphArea.barHeight
        color: VantoraGui.contrast_09_dark
    }

    Repeater {
        id: segmentRepeater
        model: graphArea.segments
        delegate: Rectangle {
            x: modelData.x
            width: modelData.width
            height: graphArea.barHeight
            anchors.bottom: parent.bottom
            color: modelData.type === 1 || modelData.type === 3 ? VantoraGui.color_secondary : VantoraGui.color_accent
            opacity: modelData.type === 3 || modelData.type === 4 ? 0.3 : 1
        }
    }

    Repeater {
        id: markRepeater
        model: graphArea.bookmarkModel
        delegate: Rectangle {
            readonly property string bookmarkId: model.id
            readonly property real startTime: model.startTime
            // What the hover tip shows.
            readonly property string name: model.name || ""
            readonly property string description: model.description || ""
            readonly property real endX: graphArea.xOf(model.endTime)
            x: graphArea.xOf(startTime)
            y: graphArea.markY
            width: Math.max(2, endX - x)
            height: graphArea.markHeight
            visible: endX >= 0 && x <= graphArea.width
            color: VantoraGui.color_sky
            opacity: model.selected ? 1 : 0.6
            border.color: model.selected ? VantoraGui.contrast_00_white : "transparent"
        }
    }

    function xOf(t) {
        return drawnEnd > drawnStart ? (t - drawnStart) / (drawnEnd - drawnStart) * width : 0
    }
    // The bookmark mark at (x, y) of this strip, or null.
    function bookmarkAt(x, y) {
        if (y < markY - 2 || y > markY + markHeight + 2)
            return null
        for (var i = markRepeater.count - 1; i >= 0; --i) {
            var mark = markRepeater.itemAt(i)
            if (mark && mark.visible && x >= mark.x - 2 && x <= mark.x + mark.width + 2)
                return mark
        }
        return null
    }

    Connections {
        target: graphArea.model
        function onTimelineUpdated() {
            if (graphArea.drawnEnd > graphArea.drawnStart)
                graphArea.redraw(graphArea.drawnStart, graphArea.drawnEnd)
        }
    }

    // The record model follows the selection of the panel's timeline model, connected once
    // for each pair.
    property var connectedPair: []
    onModelChanged: connectModels()
    onMediaControlModelChanged: connectModels()
    Component.onCompleted: connectModels()
    function connectModels() {
        if (!model || !mediaControlModel || (connectedPair[0] === model && connectedPair[1] === mediaControlModel))
            return
        model.connectMediaControlModelSignals(mediaControlModel)
        connectedPair = [model, mediaControlModel]
    }

    function redraw(start, end) {
        drawnStart = start
        drawnEnd = end
        if (!model || width <= 0) {
            segments = []
            return
        }
        model.refreshGraphDataList(start, end, width)
        var list = []
        for (var i = 0; i < model.dataCount; ++i)
            list.push({ x: model.startPosition(i), width: model.width(i), type: model.recordType(i) })
        segments = list
        if (bookmarkModel && typeof bookmarkModel.refreshBookmarkDataList === "function")
            bookmarkModel.refreshBookmarkDataList(start, end, width)
        updated()
    }
}
