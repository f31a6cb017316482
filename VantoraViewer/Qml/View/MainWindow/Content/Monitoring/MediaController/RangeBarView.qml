import QtQuick 2.15
import VantoraStyle 1.0

// A time bubble: the date (when the tile shows dates) over the clock time, centred on the
// time's x but kept inside the timeline, with a line down through the date strip.
Item {
    id: bubble
    objectName: "rangeBarView"

    property var timeline: null
    property real time: 0
    property bool showDate: false
    property real lineHeight: 0
    property color lineColor: VantoraGui.contrast_00_white
    readonly property real timeX: timeline ? timeline.xOf(time) : 0
    readonly property string dateText: showDate && typeof localeManager !== "undefined" && localeManager
                                       ? localeManager.getDateFromMsec(time) : ""
    readonly property string clockText: Qt.formatTime(new Date(time), "hh:mm:ss")
    readonly property alias boxHeight: box.height

    width: timeline ? timeline.width : 0
    height: box.height + lineHeight
    z: 20

    Rectangle {
        id: box
        objectName: "bubbleBox"
        height: texts.implicitHeight + 4
        width: texts.implicitWidth + 10
        x: Math.max(1, Math.min(bubble.timeX - width / 2, bubble.width - 1 - width))
        radius: 2
        color: VantoraGui.contrast_08_dark_grey
        border.color: bubble.lineColor
        Column {
            id: texts
            anchors.centerIn: parent
            Text {
                visible: text.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                text: bubble.dateText
                color: VantoraGui.contrast_02_light_grey
                font.pixelSize: 10
            }
            Text {
                objectName: "bubbleClock"
                anchors.horizontalCenter: parent.horizontalCenter
                text: bubble.clockText
                color: VantoraGui.contrast_00_white
                font.pixelSize: 11
            }
        }
    }
    Rectangle {
        objectName: "bubbleLine"
        x: Math.max(1, Math.min(bubble.timeX, bubble.width - 1))
        y: box.height
        width: 1
        height: bubble.lineHeight
        color: bubble.lineColor
    }
}
