import QtQuick 2.15
import VantoraMediaFramework 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"

// A viewing grid with the media controller panel under it, as the monitoring view holds them.
Rectangle {
    color: "#121212"
    property alias grid: viewingGrid
    property alias panel: panel

    ViewingGrid {
        id: viewingGrid
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: panel.top; bottomMargin: 16 }
    }
    MediaControllerView {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        selectedViewingGrid: viewingGrid
        focusedViewingGridItem: viewingGrid.focusedItem
        userGroup: ({ playback: true, exportVideo: true, isAdmin: true })
    }
}
