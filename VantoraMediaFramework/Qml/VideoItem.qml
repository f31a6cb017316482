import QtQuick 2.15
import QtMultimedia 5.15
import QtGraphicalEffects 1.15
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
    // TopControl draws this tile's title bar.
    titleVisible: false

    // One per zoom-target tile showing a region of this picture.
    property var zoomAreas: []
    readonly property var zoomAreaColors: ["#F37321", "#00D1FF", "#8DC63F", "#FFE91F"]
    property int nextZoomColor: 0
    // The shown picture inside the tile (rotation applied).
    readonly property rect pictureRect: videoOutput.contentRect

    signal zoomTargetRequested(var tile, rect region, color rectColor)
    signal playerOpenResult(var tile, int error)
    signal playerStatusChanged(var tile, int status)
    signal localRecordingStopped(string path)
    // A recording that ended without its file: `empty` when it stopped before its first key
    // frame, else its file could not be written.
    signal localRecordingNotSaved(bool empty)
    signal imageCaptured(bool success, string path)
    signal presetDialogRequested(var tile)
    signal presetListChanged(var tile)
    signal tilePropertyChanged(var tile)

    // Controls over the picture: the bottom bar or one of its panels, shown while the
    // pointer is over the unselected tile.
    property bool controlVisible: false
    property string activePanel: "bar"
    property bool bncOpened: false
    readonly property bool ptzControlOpen: activePanel === "ptz"
    readonly property real barHeight: Math.min(32, Math.min(width, height) * 0.12)
    readonly property bool supportPreset: player.supportPreset && player.permissionPtzControl
    readonly property bool supportFocusSetup: player.permissionPtzControl
        && (player.supportFocus || player.supportResetFocus || player.supportAutoFocus || player.supportSimpleFocus)
    readonly property bool supportPtzSetup: player.permissionPtzControl && (player.supportPanTilt || player.supportZoom)
    readonly property alias bottomBar: bottomBar
    readonly property alias topControl: topControl
    readonly property alias focusControl: focusControl
    readonly property alias bncControl: bncControl
    readonly property alias errorStatus: errorStatus
    readonly property alias videoStatusBox: videoStatusBox
    readonly property alias timeDisplay: timeDisplay
    readonly property alias controlLayer: controlLayer
    readonly property alias ptzControl: ptzControl
    // The PTZ control's last sent speeds; a repeat of them is not sent again.
    property int lastPan: 0
    property int lastTilt: 0
    property int lastZoom: 0
    // The picture fades in at the player's first frame.
    property real pictureOpacity: 0

    function setLocalResourceParam(url) {
        itemModel.localResource = url
        player.setLocalResourceType(url)
    }
    function rotate(value) {
        if (itemModel.rotation !== value) itemModel.rotation = value
    }
    onMouseOverChanged: controlVisible = mouseOver && !selected

    function openBncControl() {
        bncControl.brightness = itemModel.brightness
        bncControl.contrast = itemModel.contrast
        bncOpened = true
        activePanel = "bnc"
    }
    // Closing stores the sliders; the tile reports a change only when a value moved.
    function closeBncControl() {
        var changed = bncControl.brightness !== itemModel.brightness || bncControl.contrast !== itemModel.contrast
        itemModel.brightness = bncControl.brightness
        itemModel.contrast = bncControl.contrast
        bncOpened = false
        activePanel = "bar"
        if (changed) tilePropertyChanged(tile)
    }
    // Discards the sliders: the picture returns to the stored values.
    function openFocusControl() {
        bncOpened = false
        activePanel = "focus"
    }
    function openPtzControl() { activePanel = "ptz" }
    function closePanel() { activePanel = "bar" }
    // Pan and tilt of an arrow, each -1, 0 or 1.
    function directionSpeeds(direction) {
        switch (direction) {
        case PtzControl.Up: return [0, 1]
        case PtzControl.Right: return [1, 0]
        case PtzControl.Down: return [0, -1]
        case PtzControl.Left: return [-1, 0]
        case PtzControl.UpRight: return [1, 1]
        case PtzControl.DownRight: return [1, -1]
        case PtzControl.UpLeft: return [-1, 1]
        case PtzControl.DownLeft: return [-1, -1]
        }
        return [0, 0]
    }

    function changeProfile(profile) {
        if (profile === itemModel.itemProfile) return
        itemModel.itemProfile = profile
        var c = videoOutput.contentRect
        player.updateOutputParam(-1.0, c.width, c.height)
        player.checkDualStream()
        tilePropertyChanged(tile)
    }
    // The button's stop is under way: the player tells its end before setLocalRecording returns.
    property bool recordingStopAsked: false
    function toggleLocalRecording() {
        var wasOn = player.localRecordingStatus
        recordingStopAsked = wasOn
        player.setLocalRecording(!wasOn, mediaName)
        recordingStopAsked = false
    }
    // Only a stop asked for by the button tells of the saved file (the time limit just turns the
    // button off); a recording that saved nothing is told whatever ended it.
    function onLocalRecordingEnded(result, folder) {
        if (result === VantoraMediaPlayer.LocalRecordingSaved) {
            if (recordingStopAsked)
                localRecordingStopped(folder)
        } else {
            localRecordingNotSaved(result === VantoraMediaPlayer.LocalRecordingEmpty)
        }
    }
    function getThumbnailImage(callback, imageWidth) {
        videoOutput.grabToImage(callback, Qt.size(imageWidth, Math.round(imageWidth * videoOutput.height / Math.max(1, videoOutput.width))))
    }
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

    // A snapshot of the picture alone at the video's full resolution, without the bars beside a
    // picture that keeps its proportions in a differently shaped tile; stored by the player.
    function captureImage() {
        snapshot.capture(videoOutput, itemModel.rotation, function(image) { player.imageToLocalFile(image) },
                         player.videoSize)
    }

    // A file password typed into the tile or the grid's password window; a refusal comes back
    // as another PasswordRequired answer.
    property bool passwordTried: false
    property bool passwordRefused: false
    function tryPassword(password) {
        passwordTried = true
        player.checkPassword(password)
    }
    // The tile asks for the password itself when it is large enough to show its input (the
    // status overlay's rule); a smaller one leaves it to the grid's password window.
    function asksPasswordItself() { return height > 120 }

    function releaseContent() {
        clearZoomTargetAreas()
        player.close()
    }

    VantoraMediaPlayer {
        id: player
        itemProfile: tile.itemModel.itemProfile
        // The sound follows the focus: only the focused tile of the focused window plays it,
        // and none while its tab is hidden.
        enableAudioOut: tile.focusedTarget && tile.isFocusedWindow && tile.visible
        onOpenResult: {
            tile.passwordRefused = error === VantoraMediaPlayer.PasswordRequired && tile.passwordTried
            if (error !== VantoraMediaPlayer.PasswordRequired)
                tile.passwordTried = false
            tile.playerOpenResult(tile, error)
        }
        onStatusChanged: tile.playerStatusChanged(tile, status)
        onImageSaved: tile.imageCaptured(result, path)
        onPtzPresetsChanged: tile.presetListChanged(tile)
        onLocalRecordingStatusChanged: bottomBar.setLocalRecordingButtonStatus(localRecordingStatus)
        onLocalRecordingEnded: tile.onLocalRecordingEnded(result, folder)
        onFirstVideoFrame: pictureFadeIn.start()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        anchors.margins: 1
        visible: !bncEffect.visible
        opacity: tile.pictureOpacity
        source: player
        orientation: tile.itemModel.rotation
        fillMode: tile.itemModel.itemFillMode === MediaLayoutItemViewModel.Stretch ? VideoOutput.Stretch
                                                                                   : VideoOutput.PreserveAspectFit
    }
    BrightnessContrast {
        id: bncEffect
        anchors.fill: videoOutput
        source: videoOutput
        cached: false
        opacity: tile.pictureOpacity
        visible: tile.bncOpened || tile.itemModel.brightness !== 0 || tile.itemModel.contrast !== 0
        brightness: tile.bncOpened ? bncControl.brightness : tile.itemModel.brightness
        contrast: tile.bncOpened ? bncControl.contrast : tile.itemModel.contrast
    }
    VideoItemSnapshot { id: snapshot }
    NumberAnimation { id: pictureFadeIn; target: tile; property: "pictureOpacity"; to: 1; duration: 300 }
    Item {
        id: pictureArea
        x: videoOutput.x + tile.pictureRect.x
        y: videoOutput.y + tile.pictureRect.y
        width: tile.pictureRect.width
        height: tile.pictureRect.height
        // Zoom areas would catch the PTZ control's pointer.
        visible: !tile.ptzControlOpen
    }

    Component {
        id: zoomAreaComponent
        VideoItemZoomArea {
            pictureRotation: tile.itemModel.rotation
            pictureWidth: pictureArea.width
            pictureHeight: pictureArea.height
        }
    }

    VideoItemErrorStatus {
        id: errorStatus
        anchors.fill: parent
        videoPlayStatus: player.status
        isPlayback: player.seekable
        passwordRefused: tile.passwordRefused
        isLocalFile: tile.isLocalResource
        onFilePasswordEntered: tile.tryPassword(password)
    }
    VideoItemStatus {
        id: videoStatusBox
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tile.barHeight + 5
        visible: tile.itemModel.videoStatus && !tile.positionChanging
        tileWidth: tile.width
        tileHeight: tile.height
        resolution: player.videoSize
        fps: player.videoFps
        kbps: player.videoKbps
        vcodec: player.videoCodec
        acodec: player.audioCodec
        profile: player.videoProfile
        buffering: player.videoBufferingCount
        visibleProfileInfo: tile.isCamera
        visibleBufferingInfo: tile.isCamera && !player.seekable
    }
    VideoItemTimeDisplay {
        id: timeDisplay
        anchors.fill: parent
        player: player
        pointerOverlayShown: controlLayer.shown
    }

    // The pointer overlay: fades with controlVisible; while hidden it drops its size bindings.
    // It takes the pointer as soon as it is wanted, while it still fades in: a press right
    // after the pointer arrives belongs to its controls (a quick drag of the PTZ cross), not to
    // the grid, which would move the tile.
    Item {
        id: controlLayer
        readonly property bool shown: tile.controlVisible || opacity >= 0.01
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
            visible: tile.activePanel === "bar" && videoPlayStatus === VantoraMediaPlayer.Loaded && height >= 10
            isPlayback: player.seekable
            videoPlayStatus: player.status
            supportPtzSetup: tile.supportPtzSetup
            supportFocusSetup: tile.supportFocusSetup
            supportBnc: !tile.itemModel.locked
            supportZoomTarget: !tile.itemModel.locked
            supportDualStream: player.seekable ? player.supportDualStreamPlayback : player.supportDualStreamLive
            supportLocalRecording: tile.isCamera && player.permissionLocalRecording
            profileMode: tile.itemModel.itemProfile
            onPtzButtonClicked: tile.openPtzControl()
            onFocusButtonClicked: tile.openFocusControl()
            onBncButtonClicked: tile.openBncControl()
            onZoomButtonClicked: tile.requestZoomTarget()
            onSnapshotButtonClicked: tile.captureImage()
            onLocalRecordingButtonClicked: tile.toggleLocalRecording()
            onProfileChangeClicked: tile.changeProfile(changeProfile)
        }
        FocusControl {
            id: focusControl
            anchors.fill: parent
            visible: tile.activePanel === "focus"
            supportContinuousFocus: player.supportFocus
            supportSimpleFocus: player.supportSimpleFocus
            supportAutoFocus: player.supportAutoFocus
            supportResetFocus: player.supportResetFocus
            onDeviceFocusContinuous: player.deviceFocusContinuous(contValue)
            onDeviceFocusModeControl: player.deviceFocusModeControl(modeValue)
            onControlClosed: tile.closePanel()
        }
        PtzControl {
            id: ptzControl
            anchors.fill: parent
            visible: tile.ptzControlOpen
            supportPreset: player.supportPreset
            onDirectionPtzTriggered: {
                var v = tile.directionSpeeds(direction)
                player.devicePtzContinuous(v[0] * 20, v[1] * 20, 0)
            }
            onArrowPtzTriggered: {
                var pan = Math.trunc((dx + 0.6 * tile.width) * 200 / (1.2 * tile.width) - 100)
                var tilt = Math.trunc((-dy + 0.6 * tile.height) * 200 / (1.2 * tile.height) - 100)
                if (pan === tile.lastPan && tilt === tile.lastTilt) return
                tile.lastPan = pan
                tile.lastTilt = tilt
                player.devicePtzContinuous(pan, tilt, 0)
            }
            onZoomTriggered: {
                var zoom = Math.trunc(dz)
                if (zoom === tile.lastZoom) return
                tile.lastZoom = zoom
                player.devicePtzContinuous(0, 0, zoom)
            }
            onStopPtzTriggered: {
                player.devicePtzStop()
                tile.lastPan = 0
                tile.lastTilt = 0
                tile.lastZoom = 0
            }
            onControlClosed: tile.closePanel()
            onPresetTriggered: tile.presetDialogRequested(tile)
        }
        BncControl {
            id: bncControl
            anchors.fill: parent
            visible: tile.activePanel === "bnc"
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
        isPlayback: player.seekable
        displayName: tile.mediaName
        controlVisible: tile.controlVisible && controlLayer.shown && !tile.ptzControlOpen
        onItemClosed: tile.itemClose(tile)
    }
}
