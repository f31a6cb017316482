import QtQuick 2.15
import VantoraStyle 1.0

// The date strip: one segment per row of the date model, its widths adding up to the strip.
Item {
    id: dateArea
    objectName: "dateAreaView"

    property var timeline: null
    property var model: null
    // A local file with a fixed duration shows clock times only.
    property bool timeOnly: false
    readonly property alias segments: segmentRepeater

    clip: true

    Rectangle {
        anchors.fill: parent
        color: VantoraGui.contrast_10_dark
    }

    Row {
        anchors.fill: parent
        Repeater {
            id: segmentRepeater
            model: dateArea.model
            delegate: Item {
                width: model.width
                height: dateArea.height
                readonly property real startTime: model.startTime
                readonly property real endTime: model.endTime
                readonly property string label: dateArea.timeOnly ? model.timeText
                                                                  : (model.dateText + " " + model.timeText).trim()
                Rectangle {
                    visible: parent.x > 0
                    width: 1
                    height: parent.height / 2
                    anchors.bottom: parent.bottom
                    color: VantoraGui.contrast_07_grey
                }
                Text {
                    anchors.fill: parent
                    leftPadding: 4
                    rightPadding: 2
                    text: parent.label
                    color: VantoraGui.contrast_03_light_grey
                    font.pixelSize: 11
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }

    // The segment under x, as [startTime, endTime]; null outside every segment.
    function segmentAt(x) {
        for (var i = 0; i < segmentRepeater.count; ++i) {
            var item = segmentRepeater.itemAt(i)
            if (item && x >= item.x && x < item.x + item.width)
                return [item.startTime, item.endTime]
        }
        return null
    }

    function zoomToSegmentAt(x) {
        var span = segmentAt(x)
        if (span && timeline)
            timeline.zoomToSpan(span[0], span[1])
    }
}
