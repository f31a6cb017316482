import QtQuick 2.15
import VantoraMediaFramework 1.0

// A web page tile: the web view with its own bar, over the tile's item model.
GridItemBase {
    id: tile

    titleVisible: false

    signal contextMenuRequested(var tile, real x, real y)
    readonly property alias webView: webView

    WebTileView {
        id: webView
        anchors.fill: parent
        itemModel: tile.itemModel
        onCloseRequested: tile.itemClose(tile)
        onContextMenuRequested: tile.contextMenuRequested(tile, x, y)
    }
}
