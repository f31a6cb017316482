import QtQuick 2.15
import VantoraMediaFramework 1.0

// A viewing grid filling a window, as a layout tab holds it.
Item {
    property alias grid: viewingGrid
    ViewingGrid {
        id: viewingGrid
        anchors.fill: parent
    }
}
