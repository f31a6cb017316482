import QtQuick 2.15

// The monitoring screen's holder for now: the tile area, in which each layout tab places its
// grid, is the whole view. The resource panel and the media controller join it later.
Item {
    id: monitoringView
    objectName: "monitoringView"

    // Where each tab creates its grid.
    property alias viewingGridView: viewingGridView
    // The grid of the current tab, and its focused tile.
    property Item selectedViewingGrid: null
    readonly property var focusedViewingGridItem: selectedViewingGrid && selectedViewingGrid.focusedItem !== undefined
                                                 ? selectedViewingGrid.focusedItem : null

    Item {
        id: viewingGridView
        objectName: "viewingGridView"
        anchors.fill: parent
    }
}
