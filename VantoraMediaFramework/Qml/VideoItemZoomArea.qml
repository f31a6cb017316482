import QtQuick 2.15
import "GridGeometry.js" as GridGeometry

// The region of a video tile's picture that one zoom-target tile shows, drawn for the tile's
// rotation on the shown picture. Dragging its border resizes it, dragging inside moves it,
// the wheel scales it about its centre; each change that keeps it on the picture becomes
// the zoom-target tile's view port.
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

    // Takes a new drawn rectangle when it stays on the picture; answers whether it did.
    function applyRect(r) {
        if (!GridGeometry.zoomAreaFits(r, pictureWidth, pictureHeight))
            return false
        region = GridGeometry.pixelsToZoomArea(r, pictureRotation, pictureWidth, pictureHeight)
        if (zoomTile)
            zoomTile.setViewPort(region)
        return true
    }
    // One wheel turn of `angle` units: forward shrinks by 0.1 per 120.
    function scaleByWheel(angle) {
        return applyRect(GridGeometry.scaleAboutCentre(Qt.rect(x, y, width, height), 1 - 0.1 * angle / 120))
    }

    // A view port changed elsewhere (a merge of the stored layout, another view) moves the
    // rectangle with the zoom tile's picture.
    Connections {
        target: area.zoomTile && area.zoomTile.itemModel ? area.zoomTile.itemModel : null
        function onViewPortChanged() { area.region = area.zoomTile.itemModel.viewPort }
    }

    Rectangle {
        anchors.fill: parent
        color: area.areaColor
        opacity: 0.2
        visible: editArea.containsMouse
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: area.areaColor
    }

    MouseArea {
        id: editArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        property var edges: null
        property point last

        function cursorFor(e) {
            if (!e) return Qt.SizeAllCursor
            return e.cursor === "diagonal" ? Qt.SizeFDiagCursor : e.cursor === "backDiagonal" ? Qt.SizeBDiagCursor
                 : e.cursor === "vertical" ? Qt.SizeVerCursor : Qt.SizeHorCursor
        }
        onPositionChanged: {
            if (!pressed) {
                cursorShape = cursorFor(GridGeometry.borderEdges(area.width, area.height, mouse.x, mouse.y))
                return
            }
            var p = mapToItem(area.parent, mouse.x, mouse.y)
            area.applyRect(GridGeometry.moveEdges(Qt.rect(area.x, area.y, area.width, area.height), edges,
                                                  p.x - last.x, p.y - last.y))
            last = p
        }
        onPressed: {
            edges = GridGeometry.borderEdges(area.width, area.height, mouse.x, mouse.y)
            last = mapToItem(area.parent, mouse.x, mouse.y)
        }
        onWheel: area.scaleByWheel(wheel.angleDelta.y)
    }
}
