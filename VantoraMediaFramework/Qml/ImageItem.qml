import QtQuick 2.15
import VantoraMediaFramework 1.0

// A picture file, keeping its aspect; a background image lies beneath the other tiles.
GridItemBase {
    id: tile

    titleText: isBackground ? "" : String(itemModel.localResource).substring(String(itemModel.localResource).lastIndexOf("/") + 1)
    titleVisible: !isBackground && mouseOver && !selected

    Image {
        id: picture
        anchors.fill: parent
        source: tile.itemModel.localResource
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        opacity: tile.itemModel.imageOpacity
        // An SVG is drawn from a 1024 px wide rendering, so it stays sharp when scaled.
        sourceSize.width: tile.itemModel.isSVG(tile.itemModel.localResource) ? 1024 : 0
    }
}
