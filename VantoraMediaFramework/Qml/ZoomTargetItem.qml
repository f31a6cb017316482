import QtQuick 2.15
import QtMultimedia 5.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0

// A part of another video tile's picture: its player shows the source tile's media source
// through its view port and decodes nothing of its own.
GridItemBase {
    id: tile

    hasPlayer: true
    property alias player: player
    property var sourceTile: null
    property var zoomArea: null
    readonly property var mediaParam: player.mediaParam
    readonly property var mediaSource: player.mediaSource
    readonly property int mediaStatus: player.status
    readonly property real mediaPlaySpeed: player.speed
    readonly property string mediaName: player.mediaName
    titleText: mediaName + ":Zoom"
    frameColor: zoomArea ? zoomArea.areaColor : VantoraGui.color_primary

    signal imageCaptured(bool success, string path)
    signal tilePropertyChanged(var tile)
    signal openAnimationFinished()

    function setTargetItem(source, normalRect) {
        sourceTile = source
        itemModel.viewPort = normalRect
    }
    function rotate(value) { itemModel.rotation = value }

    // Shows the source tile's media source; again whenever the source opens another.
    function attachToSource() {
        player.setRefSourceType(sourceTile && sourceTile.mediaSource ? sourceTile.mediaSource : null)
    }

    // A new zoom area changes this tile's view port at once.
    function setViewPort(region) {
        itemModel.viewPort = region
        if (zoomArea) zoomArea.region = region
        tilePropertyChanged(tile)
    }

    // Grows from the zoom area on the source tile to its own cells, or just fades in.
    function open(source, area, useAnim) {
        zoomArea = area
        if (!useAnim || !area) {
            fadeIn.start()
            return
        }
        var from = area.mapToItem(tile.parent, 0, 0)
        growX.from = from.x
        growY.from = from.y
        growW.from = area.width
        growH.from = area.height
        growX.to = column * cellWidth + gridX
        growY.to = row * cellHeight + gridY
        growW.to = columnCount * cellWidth
        growH.to = rowCount * cellHeight
        tempX = from.x; tempY = from.y; tempW = area.width; tempH = area.height
        positionChanging = true
        opacity = 0.5
        grow.start()
    }

    function releaseContent() {
        if (sourceTile)
            sourceTile.removeZoomArea(tile)
        sourceTile = null
        player.setRefSourceType(null)
    }

    NumberAnimation { id: fadeIn; target: tile; property: "opacity"; to: 1; duration: 150 }
    SequentialAnimation {
        id: grow
        ParallelAnimation {
            NumberAnimation { id: growX; target: tile; property: "tempX"; duration: 300 }
            NumberAnimation { id: growY; target: tile; property: "tempY"; duration: 300 }
            NumberAnimation { id: growW; target: tile; property: "tempW"; duration: 300 }
            NumberAnimation { id: growH; target: tile; property: "tempH"; duration: 300 }
            NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300 }
        }
        ScriptAction {
            script: {
                tile.positionChanging = false
                tile.openAnimationFinished()
            }
        }
    }

    Connections {
        target: tile.sourceTile ? tile.sourceTile.player : null
        function onMediaSourceChanged() { tile.attachToSource() }
    }

    VantoraMediaPlayer {
        id: player
        viewPort: tile.itemModel.viewPort
        onImageSaved: tile.imageCaptured(result, path)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        source: player
        orientation: tile.itemModel.rotation
        fillMode: tile.itemModel.itemFillMode === MediaLayoutItemViewModel.Stretch ? VideoOutput.Stretch
                                                                                   : VideoOutput.PreserveAspectFit
    }
    Connections {
        target: player
        function onRequestVideoOutputUpdate() { videoOutput.update() }
    }
}
