import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Dialogs 1.3
import VantoraMediaFramework 1.0
import VantoraLanguage 1.0
import VantoraStyle 1.0
import "GridManager.js" as GridManager
import "GridGeometry.js" as GridGeometry

// One layout shown as an unbounded grid of cells with one tile per layout item.
Item {
    id: grid

    property bool standalone: false
    property bool itemNameAlwaysVisible: false
    property bool isFullScreen: false
    readonly property bool isLocked: layoutModel.locked
    property alias videoStatus: layoutModel.videoStatus
    readonly property bool isShared: layoutModel.ownerId !== "" && layoutModel.ownerId !== layoutModel.loginId
    readonly property bool isEditable: !isLocked && !isShared
    property color color: VantoraGui.contrast_11_bg
    property real viewX: 0
    property real viewY: 0
    property real viewWidth: width
    property real viewHeight: height
    property int itemCount: 0
    readonly property MediaLayoutViewModel layout: layoutModel
    property bool gridLineVisible: true
    property var focusedItem: nullItem
    property var selectedItems: []
    property var gridItems: []
    property int gridPtzDuration: 400
    property int sleepModeDuration: 5000
    property bool isFocusedWindow: true
    property real screenPixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    // The view: where cell (0, 0) lies and the zoom.
    property real gridX: 0
    property real gridY: 0
    property real gridScale: 1
    readonly property real cellWidth: layoutModel.cellRatioW * gridScale
    readonly property real cellHeight: layoutModel.cellRatioH * gridScale
    property bool autoFit: true
    property bool oneTileZoom: false

    // The component of each item type; a kind whose component fails to load is logged and skipped.
    property var tileComponentSources: ({
        1: Qt.resolvedUrl("VideoItem.qml"),
        2: Qt.resolvedUrl("ZoomTargetItem.qml"),
        3: Qt.resolvedUrl("VideoItem.qml"),
        4: Qt.resolvedUrl("WebItem.qml"),
        5: Qt.resolvedUrl("ImageItem.qml")
    })

    // The notices' texts; the limit texts name the limits in force.
    readonly property QtObject texts: QtObject {
        readonly property string lockedWarning: VantoraLinguist.warning_layoutLocked
        readonly property string sharedWarning: VantoraLinguist.warning_sharedLayout
        readonly property string videoLimitWarning: GridGeometry.limitText(VantoraLinguist.warning_maxVideoitemOnLayout,
                                                                           layoutModel.maxVideoItems)
        readonly property string webLimitWarning: GridGeometry.limitText(VantoraLinguist.warning_maxWebitemOnLayout,
                                                                         layoutModel.maxWebItems)
    }

    readonly property alias tileArea: tileArea
    readonly property alias nullItem: nullTile
    readonly property alias warningNotice: warningNotice
    readonly property alias savedNotice: savedNotice
    readonly property alias presetDialog: presetDialog
    readonly property alias passwordWindow: passwordWindow
    readonly property alias saveDialog: saveDialog

    signal itemsAdded(var items)
    signal itemsRemoved(var itemIds)
    signal itemsUpdated(var items)
    signal layoutPropertyUpdated(var layoutModel)
    signal openInNewTabTriggered(var items)
    signal openInNewWindowTriggered(var items)
    signal showFullscreen(var onOff)
    signal cameraSetupOpenTriggered(var items)
    signal eventRulesSetupOpenTriggered(var items)
    signal webpageSettingTriggered(var webpageId)
    signal layoutDropped(var layoutItems)
    signal editNameTriggered(Item item)
    signal mediaOpenResult(Item item, int error)
    signal mediaStatusChanged(Item item, int status)
    // A web tile asked for its menu; the menus are built on this signal.
    signal webpageMenuRequested(Item item, real x, real y)

    // ---- functions of the grid --------------------------------------------------------------

    function setLayout(layout) { GridManager.loadLayout(layout) }
    function saveLayout() {
        if (layoutModel.isNewLayout())
            saveDialog.openFor(false, VantoraLinguist.saveLayout, VantoraLinguist.layout)
        else
            layoutModel.saveToCoreService()
    }
    function saveAsDialog() { saveDialog.openFor(true, VantoraLinguist.saveLayoutAs, layoutModel.name + "#") }
    function openMediaDialog() { mediaDialogLoader.active = true; mediaDialogLoader.item.open() }
    function addNewVideoChannel(deviceId, channelId, isPlayback, startTime, overlappedId) {
        GridManager.addNewVideoChannel(deviceId, channelId, isPlayback === true, startTime || 0,
                                       overlappedId === undefined ? -1 : overlappedId)
    }
    function checkNewVideoChannel(deviceId, channelId, isPlayback, startTime, overlappedId) {
        GridManager.checkNewVideoChannel(deviceId, channelId, isPlayback === true, startTime || 0,
                                         overlappedId === undefined ? -1 : overlappedId)
    }
    function addNewDragItems(dragItemListModel) { GridManager.addNewDragItems(dragItemListModel) }
    function addNewGroup(groupId) { GridManager.addNewGroup(groupId) }
    function addNewLocalFile(fileUrl) { GridManager.addNewLocalFile(fileUrl) }
    function addNewLocalFiles(urls, hasBasePos, startX, startY) {
        GridManager.addNewLocalFiles(urls, hasBasePos === true, startX === undefined ? -1 : startX,
                                     startY === undefined ? -1 : startY)
    }
    function addOpenItems(openItems, hasBasePos, startX, startY) {
        GridManager.addOpenItems(openItems, hasBasePos === true, startX === undefined ? -1 : startX,
                                 startY === undefined ? -1 : startY)
    }
    function addNewWebpage(webPageId) { GridManager.addNewWebpage(webPageId) }
    function addNewGridItems(viewItems) { GridManager.addNewGridItems(viewItems) }
    function setAutoFit(isAutofit) { GridManager.setAutoFit(isAutofit) }
    function cleanUp() {
        if (!GridManager.checkLocked())
            GridManager.cleanUpTiles()
    }
    function removeSelectedItems() { GridManager.removeSelectedItems() }
    function removeOneItem(tile) { GridManager.removeOneItem(tile) }
    function fitAndMediaCheck(checkMedia, anim, delayedTime) { GridManager.fitAndMediaCheck(checkMedia, anim, delayedTime) }
    function checkMediaStatus(scale, onlyUpdateOutputParam) { GridManager.checkMediaStatus(scale, onlyUpdateOutputParam) }
    function setSingleFocusedItem(tile) { GridManager.setSingleFocusedItem(tile) }
    function clearSelectedItems() { GridManager.clearSelectedItems() }
    function getMouseOverItem(x, y) { return GridManager.getMouseOverItem(x, y) }
    function cellAt(x, y) { return GridGeometry.cellAt(x, y, gridX, gridY, cellWidth, cellHeight) }
    function dropDragItems(dragItemListModel, column, row) { return GridManager.dropDragItems(dragItemListModel, column, row) }
    function dropUrls(urls, column, row) { return GridManager.dropUrls(urls, column, row) }

    function onLocalRecordingStopped(filePath) { savedNotice.show(VantoraLinguist.videoFileSaved, filePath) }
    // The snapshot notice tells what the player reported: saved, or a warning that it was not.
    function onVideoCaptured(success, filePath) {
        if (success)
            savedNotice.show(VantoraLinguist.imageFileSaved, filePath)
        else
            showWarning(VantoraLinguist.imageFileSaveFailed)
    }

    function mediaSeek(tile, pos, trackId) { GridManager.mediaSeek(tile, pos, trackId) }
    function mediaSetSpeed(tile, speed) { GridManager.mediaSetSpeed(tile, speed) }
    function mediaPause(tile) { GridManager.mediaPause(tile) }
    function mediaPlay(tile) { GridManager.mediaPlay(tile) }
    function mediaStep(tile, isForward) { GridManager.mediaStep(tile, isForward) }

    function showWarning(message) { warningNotice.show(message) }

    function onTileOpenResult(tile, error) {
        mediaOpenResult(tile, error)
        if (error === VantoraMediaPlayer.PasswordRequired)
            passwordWindow.openEmpty()
    }

    function openPresetDialog(tile) { presetDialog.openFor(tile) }
    function onPresetListChanged(tile) { presetDialog.presetsChanged(tile) }

    // The view animation to an origin and scale.
    function startPtz(x, y, scale, delay, easing, duration) {
        ptzAnimation.stop()
        gridPtzDuration = duration === undefined ? 400 : duration
        ptzPause.duration = delay || 0
        ptzX.to = x
        ptzY.to = y
        ptzScale.to = scale
        var type = easing === undefined ? Easing.OutQuad : easing
        ptzX.easing.type = type
        ptzY.easing.type = type
        ptzScale.easing.type = type
        if (type === Easing.InBack || type === Easing.OutBack) {
            var overshoot = (scale > gridScale && gridScale < 1.5) ? gridScale : 1.5
            ptzX.easing.overshoot = overshoot
            ptzY.easing.overshoot = overshoot
            ptzScale.easing.overshoot = overshoot
        }
        ptzAnimation.start()
    }
    function stopPtz() { ptzAnimation.stop() }
    // Pointer operations join with the pointer handling; nothing is under way before.
    function cancelPointer() {}
    function refreshGuide() { guideTimer.restart() }

    SequentialAnimation {
        id: ptzAnimation
        PauseAnimation { id: ptzPause; duration: 0 }
        ParallelAnimation {
            NumberAnimation { id: ptzX; target: grid; property: "gridX"; duration: grid.gridPtzDuration }
            NumberAnimation { id: ptzY; target: grid; property: "gridY"; duration: grid.gridPtzDuration }
            NumberAnimation { id: ptzScale; target: grid; property: "gridScale"; duration: grid.gridPtzDuration }
        }
    }

    MediaLayoutViewModel {
        id: layoutModel
        cellRatioW: 160
        cellRatioH: 90
        locked: false
        viewingGridViewModel: true
        onLayoutModelUpdated: GridManager.updateLayout(newModel)
        onDeviceRemoved: GridManager.checkRemovedDevice(deviceIDs)
        onWebpageSaved: GridManager.checkWebpageSaved(webpageId)
    }

    Rectangle {
        anchors.fill: parent
        color: grid.color
    }

    // Grid lines: the fragment shader of the pointer handling replaces these.
    Item {
        id: tileArea
        anchors.fill: parent
        clip: true
    }

    GridItemBase {
        id: nullTile
        visible: false
    }

    Timer {
        id: guideTimer
        interval: 5000
        onTriggered: grid.gridLineVisible = grid.itemCount === 0
    }

    // Sleep: a grid hidden for sleepModeDuration stops decoding; showing it wakes every tile.
    Timer {
        id: sleepTimer
        interval: Math.max(1, grid.sleepModeDuration)
        onTriggered: GridManager.sleepMode(true)
    }
    onVisibleChanged: {
        if (sleepModeDuration === 0)
            return
        if (!visible) {
            presetDialog.close()
            sleepTimer.restart()
        } else {
            sleepTimer.stop()
            GridManager.sleepMode(false)
        }
    }

    // A new tile area size refits once it has settled.
    Timer {
        id: refitTimer
        interval: 150
        onTriggered: GridManager.fitAndMediaCheck()
    }
    onViewWidthChanged: refitTimer.restart()
    onViewHeightChanged: refitTimer.restart()

    DropArea {
        id: dropArea
        x: grid.viewX
        y: grid.viewY
        width: grid.viewWidth
        height: grid.viewHeight
        property point cell: Qt.point(0, 0)

        function takes(drag) {
            return (drag.source && drag.source.toString().indexOf("DragItemListModel") === 0)
                || (!drag.source && drag.hasUrls)
        }
        onEntered: {
            drag.accepted = takes(drag)
            if (drag.accepted) {
                cell = grid.cellAt(drag.x + x, drag.y + y)
                dropHighlight.visible = true
                grid.refreshGuide()
            }
        }
        onPositionChanged: cell = grid.cellAt(drag.x + x, drag.y + y)
        onExited: dropHighlight.visible = false
        onDropped: {
            dropHighlight.visible = false
            var c = grid.cellAt(drop.x + x, drop.y + y)
            var accepted = drop.source ? grid.dropDragItems(drop.source, c.x, c.y)
                                       : grid.dropUrls(drop.urls, c.x, c.y)
            if (accepted)
                drop.accept()
        }
    }

    Rectangle {
        id: dropHighlight
        visible: false
        x: dropArea.cell.x * grid.cellWidth + grid.gridX
        y: dropArea.cell.y * grid.cellHeight + grid.gridY
        width: grid.cellWidth
        height: grid.cellHeight
        color: VantoraGui.color_primary_opacity50
    }

    Column {
        id: notices
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: grid.viewY + 15
        anchors.rightMargin: grid.width - grid.viewX - grid.viewWidth + 15
        spacing: 8
        GridSavedNotice { id: savedNotice; openFolder: function(path) { layoutModel.openLocalDirPath(path) } }
        GridWarningNotice { id: warningNotice }
    }

    // Full-screen hint.
    Rectangle {
        id: fullScreenHint
        anchors.horizontalCenter: parent.horizontalCenter
        y: grid.viewY + 20
        width: hintText.implicitWidth + 32
        height: hintText.implicitHeight + 20
        radius: 4
        color: VantoraGui.contrast_09_dark
        opacity: 0
        visible: opacity > 0
        Text {
            id: hintText
            anchors.centerIn: parent
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 14
            text: VantoraLinguist.fullscreenOnMessage + "Esc"
        }
        SequentialAnimation {
            id: hintAnimation
            PropertyAction { target: fullScreenHint; property: "opacity"; value: 0.8 }
            PauseAnimation { duration: 3000 }
            NumberAnimation { target: fullScreenHint; property: "opacity"; to: 0; duration: 1000 }
        }
    }
    onIsFullScreenChanged: {
        hintAnimation.stop()
        if (isFullScreen)
            hintAnimation.start()
        else
            fullScreenHint.opacity = 0
    }

    GridSaveDialog {
        id: saveDialog
        onAccepted: {
            if (name.length === 0)
                return
            if (saveAs) {
                layoutModel.saveAsToCoreService(name)
            } else {
                layoutModel.name = name
                layoutModel.saveToCoreService()
            }
        }
    }

    GridPasswordWindow {
        id: passwordWindow
        onAccepted: GridManager.applyPassword(password)
    }

    PtzPresetDialog {
        id: presetDialog
    }

    Loader {
        id: mediaDialogLoader
        active: false
        sourceComponent: FileDialog {
            title: VantoraLinguist.openMediaFiles
            selectMultiple: true
            folder: shortcuts.home
            nameFilters: ["Video files(*.mkv *.mp4 *.avi *.vzm)", "Image files(*.png *.jpg)"]
            onAccepted: {
                var urls = []
                for (var i = 0; i < fileUrls.length; ++i)
                    if (layoutModel.isAcceptableUrl(fileUrls[i])) urls.push(fileUrls[i])
                if (urls.length > 0)
                    grid.addNewLocalFiles(urls)
            }
        }
    }

    Component.onCompleted: {
        GridManager.init(grid)
        GridManager.fitAndMediaCheck(false, false)
    }
}
