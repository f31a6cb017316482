import QtQuick 2.15
import QtMultimedia 5.15
import QtGraphicalEffects 1.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0

// A region of another video tile's picture: its player shows the source tile's media source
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
    // TopControl draws this tile's title bar.
    titleVisible: false
    property bool controlVisible: false
    property bool bncOpened: false
    readonly property real barHeight: Math.min(32, Math.min(width, height) * 0.12)
    readonly property alias bottomBar: bottomBar
    readonly property alias bncControl: bncControl
    readonly property alias topControl: topControl
    frameColor: zoomArea ? zoomArea.areaColor : VantoraGui.color_primary

    signal videoCaptured(bool success, string filePath)
    signal modelPropertyChanged(Item item)
    signal openAnimationFinished()

    function setTargetItem(source, normalRect) {
        sourceTile = source
        itemModel.viewPort = normalRect
    }
    function rotate(value) {
        if (itemModel.rotation !== value) itemModel.rotation = value
    }
    onMouseOverChanged: controlVisible = mouseOver && !selected

    function openBncControl() {
        bncControl.brightness = itemModel.brightness
        bncControl.contrast = itemModel.contrast
        bncOpened = true
    }
    function closeBncControl() {
        var changed = bncControl.brightness !== itemModel.brightness || bncControl.contrast !== itemModel.contrast
        itemModel.brightness = bncControl.brightness
        itemModel.contrast = bncControl.contrast
        bncOpened = false
        if (changed) modelPropertyChanged(tile)
    }
    // The zoomed region alone at its size in source pixels.
    function captureImage() {
        snapshot.capture(videoOutput, itemModel.rotation, null, function(image) { player.imageToLocalFile(image) },
                         function() { videoCaptured(false, "") })
    }

    // Shows the source tile's media source; again whenever the source opens another.
    function attachToSource() {
        player.setRefSourceType(sourceTile && sourceTile.mediaSource ? sourceTile.mediaSource : null)
    }

    // A new zoom area changes this tile's view port, and the picture shows it at once.
    function setViewPort(region) {
        itemModel.viewPort = region
        player.updateSurfaceViewPort(region)
        if (zoomArea) zoomArea.region = region
        modelPropertyChanged(tile)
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
        onImageSaved: tile.videoCaptured(result, path)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        anchors.margins: 2
        visible: !bncEffect.visible
        source: player
        orientation: tile.itemModel.rotation
        readonly property int pictureFillMode: tile.itemModel.itemFillMode === MediaLayoutItemViewModel.Stretch
                                               ? VideoOutput.Stretch : VideoOutput.PreserveAspectFit
        fillMode: tile.refreshingViewPort ? (pictureFillMode === VideoOutput.Stretch ? VideoOutput.PreserveAspectFit
                                                                                     : VideoOutput.Stretch)
                                          : pictureFillMode
    }
    // The picture item reads the surface's view port again only when it works its geometry out
    // anew (a new picture size, fill mode or orientation): a region moved at the same size
    // would keep showing the old one. Passing through the other fill mode and back has it
    // worked out at the next frame drawn, with nothing moving on screen.
    property bool refreshingViewPort: false
    Connections {
        target: player
        function onRequestVideoOutputUpdate() {
            tile.refreshingViewPort = true
            tile.refreshingViewPort = false
            videoOutput.update()
        }
    }
    BrightnessContrast {
        id: bncEffect
        anchors.fill: videoOutput
        source: videoOutput
        cached: false
        visible: tile.bncOpened || tile.itemModel.brightness !== 0 || tile.itemModel.contrast !== 0
        brightness: tile.bncOpened ? bncControl.brightness : tile.itemModel.brightness
        contrast: tile.bncOpened ? bncControl.contrast : tile.itemModel.contrast
    }
    VideoItemSnapshot { id: snapshot }

    Item {
        id: controlLayer
        readonly property bool shown: opacity >= 0.01
        width: shown ? tile.width : 1
        height: shown ? tile.height : 1
        opacity: tile.controlVisible ? 1 : 0
        visible: shown
        Behavior on opacity { NumberAnimation { duration: 300 } }

        VideoItemControl {
            id: bottomBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: tile.barHeight
            visible: !tile.bncOpened && videoPlayStatus === VantoraMediaPlayer.Loaded && height >= 10
            videoPlayStatus: player.status
            supportBnc: !tile.itemModel.locked
            onBncButtonClicked: tile.openBncControl()
            onSnapshotButtonClicked: tile.captureImage()
        }
        BncControl {
            id: bncControl
            anchors.fill: parent
            visible: tile.bncOpened
            onControlClosed: tile.closeBncControl()
        }
    }
    TopControl {
        id: topControl
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(24, Math.min(tile.width, tile.height) * 0.15)
        visible: (tile.controlVisible || tile.itemNameAlwaysVisible) && height >= 4
        isVideo: true
        isPlayback: player.streamType === VantoraMediaParam.PlaybackHigh || player.streamType === VantoraMediaParam.PlaybackLow
                    || player.streamType === VantoraMediaParam.PlaybackAuto
        displayName: tile.titleText
        controlVisible: tile.controlVisible && controlLayer.shown
        onItemClosed: tile.itemClose(tile)
    }
}
