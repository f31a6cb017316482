import QtQuick 2.15
import QtQuick.Controls 2.15

// A turning ring in the primary colour.
BusyIndicator {
    id: control
    implicitWidth: 32
    implicitHeight: 32
    contentItem: Item {
        Rectangle {
            id: ring
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: VantoraGui.contrast_07_grey
            visible: control.running
        }
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: VantoraGui.color_primary
            visible: control.running
            x: parent.width / 2 - 4 + (parent.width / 2 - 4) * Math.cos(angle)
            y: parent.height / 2 - 4 + (parent.height / 2 - 4) * Math.sin(angle)
            property real angle: 0
            NumberAnimation on angle { from: 0; to: 2 * Math.PI; duration: 1000; loops: Animation.Infinite; running: control.running }
        }
    }
}
