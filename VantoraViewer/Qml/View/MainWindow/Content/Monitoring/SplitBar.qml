import QtQuick 2.15
import VantoraStyle 1.0

// The 1-pixel bar at a side panel's inner edge, dragged through a 10-pixel area around it.
Rectangle {
    id: splitBar
    readonly property alias dragArea: dragArea
    signal dragStarted()
    signal dragged(real dx)
    signal dragEnded()

    width: 1
    color: VantoraGui.contrast_08_dark_grey

    MouseArea {
        id: dragArea
        objectName: "splitBarDragArea"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
        width: 10
        cursorShape: Qt.SizeHorCursor
        // The area moves with the bar, so each move is measured from the press point.
        property real pressX: 0
        onPressed: { pressX = mouse.x; splitBar.dragStarted() }
        onPositionChanged: {
            if (pressed)
                splitBar.dragged(mouse.x - pressX)
        }
        onReleased: splitBar.dragEnded()
        onCanceled: splitBar.dragEnded()
    }
}
