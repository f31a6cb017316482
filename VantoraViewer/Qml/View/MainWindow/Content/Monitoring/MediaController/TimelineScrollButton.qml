import QtQuick 2.15
import VantoraStyle 1.0

// A paging button at one end of the scroll bar: an arrow, highlighted while the play
// position lies beyond that side of the visible range.
Item {
    id: button

    property bool pointsLeft: true
    property bool highlighted: false
    signal clicked()

    implicitWidth: 16
    implicitHeight: 12
    opacity: enabled ? 1 : 0.35

    Rectangle {
        anchors.fill: parent
        color: mouseArea.pressed ? VantoraGui.contrast_07_grey
             : mouseArea.containsMouse ? VantoraGui.contrast_08_dark_grey : VantoraGui.contrast_10_dark
    }
    Canvas {
        id: arrow
        anchors.centerIn: parent
        width: 6
        height: 8
        readonly property color fill: button.highlighted ? VantoraGui.color_primary : VantoraGui.contrast_04_light_grey
        onFillChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = fill
            ctx.beginPath()
            if (button.pointsLeft) {
                ctx.moveTo(width, 0); ctx.lineTo(0, height / 2); ctx.lineTo(width, height)
            } else {
                ctx.moveTo(0, 0); ctx.lineTo(width, height / 2); ctx.lineTo(0, height)
            }
            ctx.closePath()
            ctx.fill()
        }
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
