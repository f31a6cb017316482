import QtQuick 2.15
import VantoraStyle 1.0

// The record bar: the record model's segments for the drawn range, normal recording in the
// secondary colour, event recording in the accent colour, faded where the filter hides them.
Item {
    id: graphArea
    objectName: "graphAreaView"

    property var model: null
    property var mediaControlModel: null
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
        updated()
    }
}
