import QtQuick 2.15
import QtMultimedia 5.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import "GridGeometry.js" as GridGeometry

// A camera channel or a local video file: the tile's own player shown by a VideoOutput, with
// the zoom areas of its zoom-target tiles drawn over the picture.
GridItemBase {
    id: tile

    isVideoItem: true
    hasPlayer: true
    property alias player: player
    readonly property var mediaParam: player.mediaParam
    readonly property var mediaSource: player.mediaSource
    readonly property int mediaStatus: player.status
    readonly property real mediaPlaySpeed: player.speed
    readonly property string mediaName: player.mediaName
    mediaSeekable: player.seekable
    mediaPlayPosition: player.position
    titleText: mediaName

    // One per zoom-target tile showing part of this picture.
    property var zoomAreas: []
    readonly property var zoomAreaColors: ["#F37321", "#00D1FF", "#8DC63F", "#FFE91F"]
    property int nextZoomColor: 0
    // The shown picture inside the tile (rotation applied).
    readonly property rect pictureRect: videoOutput.contentRect

    signal zoomTargetRequested(var tile, rect region, color rectColor)
    signal playerOpenResult(var tile, int error)
    signal playerStatusChanged(var tile, int status)
    signal localRecordingStopped(string path)
    signal imageCaptured(bool success, string path)
    signal presetDialogRequested(var tile)
    signal presetListChanged(var tile)
    signal tilePropertyChanged(var tile)

    function setLocalResourceParam(url) {
        itemModel.localResource = url
        player.setLocalResourceType(url)
    }
    function rotate(value) { itemModel.rotation = value }
    function sleep(isOn) { player.sleep(isOn) }

    // Asks the grid for a zoom target on the centred third of the picture.
    function requestZoomTarget() {
        var region = GridGeometry.newZoomRegion(itemModel.rotation, pictureRect.width, pictureRect.height)
        zoomTargetRequested(tile, region, takeZoomColor())
    }
    function takeZoomColor() {
        var c = zoomAreaColors[nextZoomColor % zoomAreaColors.length]
        nextZoomColor = (nextZoomColor + 1) % zoomAreaColors.length
        return c
    }

    // Draws the zoom area of a zoom-target tile; a zoom target loaded without colour takes the next one.
    function setZoomTargetArea(zoomTile, region, rectColor) {
        var c = rectColor ? rectColor : takeZoomColor()
        var area = zoomAreaComponent.createObject(pictureArea, { zoomTile: zoomTile, region: region, areaColor: c })
        var list = zoomAreas.slice()
        list.push(area)
        zoomAreas = list
        player.keepOriginalSize = true
        return area
    }
    function removeZoomArea(zoomTile) {
        var list = []
        for (var i = 0; i < zoomAreas.length; ++i) {
            if (zoomAreas[i].zoomTile === zoomTile)
                zoomAreas[i].destroy()
            else
                list.push(zoomAreas[i])
        }
        zoomAreas = list
        player.keepOriginalSize = list.length > 0
    }
    // The zoom targets go with this tile; their closing no longer reaches it.
    function disconnectZoomTargetAreas() {
        for (var i = 0; i < zoomAreas.length; ++i)
            zoomAreas[i].zoomTile.sourceTile = null
    }
    function clearZoomTargetAreas() {
        for (var i = 0; i < zoomAreas.length; ++i)
            zoomAreas[i].destroy()
        zoomAreas = []
        player.keepOriginalSize = false
    }

    // A snapshot of the shown picture, stored by the player.
    function captureImage() {
        videoOutput.grabToImage(function(result) { player.imageToLocalFile(result.image) })
    }

    function releaseContent() {
        clearZoomTargetAreas()
        player.close()
    }

    VantoraMediaPlayer {
        id: player
        itemProfile: tile.itemModel.itemProfile
        onOpenResult: tile.playerOpenResult(tile, error)
        onStatusChanged: tile.playerStatusChanged(tile, status)
        onImageSaved: tile.imageCaptured(result, path)
        onPtzPresetsChanged: tile.presetListChanged(tile)
        onLocalRecordingStatusChanged: {
            if (!localRecordingStatus)
                tile.localRecordingStopped(localRecordingPath)
        }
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
    Item {
        id: pictureArea
        x: tile.pictureRect.x
        y: tile.pictureRect.y
        width: tile.pictureRect.width
        height: tile.pictureRect.height
    }

    Component {
        id: zoomAreaComponent
        VideoItemZoomArea {
            pictureRotation: tile.itemModel.rotation
            pictureWidth: pictureArea.width
            pictureHeight: pictureArea.height
        }
    }
}
