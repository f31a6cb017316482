import QtQuick 2.15
import "GridGeometry.js" as GridGeometry

// The part of a video tile's picture that one zoom-target tile shows, drawn for the tile's
// rotation on the shown picture.
Item {
    id: area

    property var zoomTile: null
    property rect region: Qt.rect(0, 0, 1, 1)
    property color areaColor: "white"
    // The picture's rotation, in degrees.
    property int pictureRotation: 0
    property real pictureWidth: 0
    property real pictureHeight: 0
    readonly property rect drawn: GridGeometry.zoomAreaToPixels(region, pictureRotation, pictureWidth, pictureHeight)

    x: drawn.x
    y: drawn.y
    width: drawn.width
    height: drawn.height

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: area.areaColor
    }
}
