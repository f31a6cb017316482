import QtQuick 2.15
import QtQuick.Window 2.15

// The borders and corners a frameless window is resized by: bands of `bandWidth` pixels along
// its edges, over everything beneath them. A drag moves the pressed edges with the display's
// pointer (`pointerSource.pointerPosition()`), so they stay under it however late the moves
// are handled, and never makes the window smaller than its minimum size.
Item {
    id: borders
    objectName: "windowResizeBorders"
    anchors.fill: parent

    property Window window: null
    property QtObject pointerSource: null
    property int bandWidth: 3

    // The window's geometry when the pressed edges (Qt.LeftEdge, ...) of `start` have moved by
    // (dx, dy), each kept from going past the minimum size; the opposite edges stay.
    function resized(start, edges, dx, dy, minimumWidth, minimumHeight) {
        var x = start.x
        var y = start.y
        var width = start.width
        var height = start.height
        if (edges & Qt.RightEdge)
            width = Math.max(minimumWidth, start.width + dx)
        if (edges & Qt.BottomEdge)
            height = Math.max(minimumHeight, start.height + dy)
        if (edges & Qt.LeftEdge) {
            width = Math.max(minimumWidth, start.width - dx)
            x = start.x + start.width - width
        }
        if (edges & Qt.TopEdge) {
            height = Math.max(minimumHeight, start.height - dy)
            y = start.y + start.height - height
        }
        return Qt.rect(x, y, width, height)
    }

    // The bands by their edges; each one's place follows the window's size, so that the band
    // being dragged stays the same item, and keeps its press, while the window grows.
    readonly property var bands: [
        { name: "left", edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
        { name: "right", edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
        { name: "top", edges: Qt.TopEdge, cursor: Qt.SizeVerCursor },
        { name: "bottom", edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
        { name: "topLeft", edges: Qt.LeftEdge | Qt.TopEdge, cursor: Qt.SizeFDiagCursor },
        { name: "bottomRight", edges: Qt.RightEdge | Qt.BottomEdge, cursor: Qt.SizeFDiagCursor },
        { name: "topRight", edges: Qt.RightEdge | Qt.TopEdge, cursor: Qt.SizeBDiagCursor },
        { name: "bottomLeft", edges: Qt.LeftEdge | Qt.BottomEdge, cursor: Qt.SizeBDiagCursor }
    ]

    Repeater {
        model: borders.bands
        delegate: MouseArea {
            objectName: modelData.name + "ResizeBand"
            readonly property int edges: modelData.edges
            readonly property bool horizontal: edges & (Qt.LeftEdge | Qt.RightEdge)
            readonly property bool vertical: edges & (Qt.TopEdge | Qt.BottomEdge)
            x: edges & Qt.RightEdge ? borders.width - borders.bandWidth : (edges & Qt.LeftEdge ? 0 : borders.bandWidth)
            y: edges & Qt.BottomEdge ? borders.height - borders.bandWidth : (edges & Qt.TopEdge ? 0 : borders.bandWidth)
            width: horizontal ? borders.bandWidth : borders.width - 2 * borders.bandWidth
            height: vertical ? borders.bandWidth : borders.height - 2 * borders.bandWidth
            cursorShape: modelData.cursor
            property point pressPointer
            property rect pressGeometry
            onPressed: {
                // Where the press was, not where the pointer has got to since.
                pressPointer = mapToGlobal(mouse.x, mouse.y)
                var w = borders.window
                pressGeometry = Qt.rect(w.x, w.y, w.width, w.height)
            }
            onPositionChanged: {
                var at = borders.pointerSource.pointerPosition()
                var w = borders.window
                var r = borders.resized(pressGeometry, edges, at.x - pressPointer.x, at.y - pressPointer.y,
                                        w.minimumWidth, w.minimumHeight)
                w.width = r.width
                w.height = r.height
                w.x = r.x
                w.y = r.y
            }
        }
    }
}
