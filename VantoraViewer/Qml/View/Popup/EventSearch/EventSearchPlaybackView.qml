import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraMediaFramework 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"

// The event search window's playback: a stand-alone viewing grid that never sleeps, and
// below it the media controller with the simple timeline, bound to the grid's focused tile.
Rectangle {
    id: view
    objectName: "eventSearchPlaybackView"
    color: VantoraGui.contrast_11_bg

    // The grid to show; tests hand in their own.
    property Component gridComponent: viewingGridComponent
    readonly property Item grid: gridLoader.item
    readonly property int itemCount: grid ? grid.itemCount : 0
    readonly property alias mediaController: mediaController
    // The login user's group rights, which the media controller's playback buttons follow.
    property var userGroup: typeof userGroupModel !== "undefined" ? userGroupModel : null

    function cleanUp() {
        if (grid)
            grid.cleanUp()
    }

    Component {
        id: viewingGridComponent
        ViewingGrid {
            standalone: true
            sleepModeDuration: 0
            isFocusedWindow: view.Window.activeFocusItem !== null
        }
    }

    Loader {
        id: gridLoader
        objectName: "playbackGridLoader"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: mediaController.top }
        sourceComponent: view.gridComponent
    }

    MediaControllerView {
        id: mediaController
        objectName: "eventSearchMediaController"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 120
        simpleTimeline: true
        userGroup: view.userGroup
        selectedViewingGrid: view.grid
        focusedViewingGridItem: view.grid && view.grid.focusedItem !== undefined ? view.grid.focusedItem : null
    }
}
