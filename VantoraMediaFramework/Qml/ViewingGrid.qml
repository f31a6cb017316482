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
    // The grid's window has the focus: it holds an active focus item only then (a dialog of
    // its own keeps Window.active set); a window that embeds the grid elsewhere sets its own.
    property bool isFocusedWindow: Window.activeFocusItem !== null
    property real screenPixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // The key the full-screen hint and the layout menu name: the platform's, F11 where it has
    // none, unless the window that handles the key sets its own.
    property string fullScreenShortcutText: fullScreenKey.nativeText !== "" ? fullScreenKey.nativeText : "F11"

    // The view: where cell (0, 0) lies and the zoom.
    property real gridX: 0
    property real gridY: 0
    property real gridScale: 1
    readonly property real cellWidth: layoutModel.cellRatioW * gridScale
    readonly property real cellHeight: layoutModel.cellRatioH * gridScale
    property bool autoFit: true
    property bool oneTileZoom: false
    readonly property bool viewAnimating: ptzAnimation.running
    // A size change waits to settle before the view refits to it.
    readonly property bool refitPending: refitTimer.running
    // How long a right press waits before a move pans, and a left press before a move is real.
    property int pointerSensitivity: 200
    property int pointerCursor: Qt.ArrowCursor
    // The easings of the grid's script, which sees no QML types.
    readonly property var easings: ({ outQuad: Easing.OutQuad, inBack: Easing.InBack })
    readonly property real guideOpacity: gridLineVisible ? 1 : 0

    // The component of each item type; a kind whose component fails to load is logged and skipped.
    property var tileComponentSources: ({
        1: Qt.resolvedUrl("VideoItem.qml"),
        2: Qt.resolvedUrl("ZoomTargetItem.qml"),
        3: Qt.resolvedUrl("VideoItem.qml"),
        4: Qt.resolvedUrl("WebItem.qml"),
        5: Qt.resolvedUrl("ImageItem.qml")
    })

    // The notices' texts, by name; the limit texts name the limits in force. A notice shown by
    // name follows a language switch while it stays.
    readonly property QtObject texts: QtObject {
        readonly property string lockedWarning: VantoraLinguist.warning_layoutLocked
        readonly property string sharedWarning: VantoraLinguist.warning_sharedLayout
        readonly property string videoLimitWarning: GridGeometry.limitText(VantoraLinguist.warning_maxVideoitemOnLayout,
                                                                           layoutModel.maxVideoItems)
        readonly property string webLimitWarning: GridGeometry.limitText(VantoraLinguist.warning_maxWebitemOnLayout,
                                                                         layoutModel.maxWebItems)
        readonly property string videoFileSaved: VantoraLinguist.videoFileSaved
        readonly property string imageFileSaved: VantoraLinguist.imageFileSaved
        readonly property string imageFileSaveFailed: VantoraLinguist.imageFileSaveFailed
        readonly property string localRecordingEmpty: VantoraLinguist.localRecordingEmpty
        readonly property string localRecordingFailed: VantoraLinguist.localRecordingFailed
    }

    readonly property alias tileArea: tileArea
    readonly property alias nullItem: nullTile
    readonly property alias warningNotice: warningNotice
    readonly property alias savedNotice: savedNotice
    readonly property alias presetDialog: presetDialog
    readonly property alias passwordWindow: passwordWindow
    readonly property alias saveDialog: saveDialog
    readonly property alias fullScreenHint: fullScreenHint
    readonly property alias fullScreenHintText: hintText.text
    readonly property alias panTimer: panTimer
    readonly property alias moveTimer: moveTimer
    readonly property alias guideTimer: guideTimer
    readonly property alias rubberBand: rubberBand
    readonly property alias autoFitButton: autoFitButton
    readonly property alias pointerArea: pointerArea
    readonly property QtObject menus: QtObject {
        readonly property var layout: layoutMenu
        readonly property var video: videoMenu
        readonly property var image: imageMenu
        readonly property var webpage: webpageMenu
        readonly property var multipleItems: multipleItemsMenu
    }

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
    // A context menu opened at the pointer.
    signal contextMenuShown(var menu)

    // ---- functions of the grid --------------------------------------------------------------

    function setLayout(layout) { GridManager.loadLayout(layout) }
    function saveLayout() {
        if (layoutModel.isNewLayout())
            saveDialog.openFor(false, VantoraLinguist.saveLayout, VantoraLinguist.layout)
        else
            layoutModel.saveToCoreService()
    }
    function saveAsDialog() { saveDialog.openFor(true, VantoraLinguist.saveLayoutAs, layoutModel.name + "#") }
    function openMediaDialog() {
        mediaDialogLoader.active = true
        var dialog = mediaDialogLoader.item
        dialog.open()
        // Qt's widget dialog takes its folder only once it exists, which is at its first open.
        dialog.folder = dialog.shortcuts.home
    }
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

    function onLocalRecordingStopped(filePath) { savedNotice.show(textOf("videoFileSaved"), filePath) }
    function onLocalRecordingNotSaved(empty) { warn(empty ? "localRecordingEmpty" : "localRecordingFailed") }
    // The snapshot notice tells what the player reported: saved, or a warning that it was not.
    function onVideoCaptured(success, filePath) {
        if (success)
            savedNotice.show(textOf("imageFileSaved"), filePath)
        else
            warn("imageFileSaveFailed")
    }

    function mediaSeek(tile, pos, trackId) { GridManager.mediaSeek(tile, pos, trackId) }
    function mediaChangeStream(tile, isPlayback, startTime, overlappedId) {
        GridManager.mediaChangeStream(tile, isPlayback, startTime, overlappedId)
    }
    function mediaSetSpeed(tile, speed) { GridManager.mediaSetSpeed(tile, speed) }
    function mediaPause(tile) { GridManager.mediaPause(tile) }
    function mediaPlay(tile) { GridManager.mediaPlay(tile) }
    function mediaStep(tile, isForward) { GridManager.mediaStep(tile, isForward) }

    // A text, or a function that gives it (read again on a language switch).
    function showWarning(message) { warningNotice.show(message) }
    // The warning of a text of `texts`, by its name.
    function warn(textName) { warningNotice.show(textOf(textName)) }
    function textOf(textName) { return function() { return texts[textName] } }

    // Every password answer opens the window with an empty field, beside the tile's own input
    // when the tile shows one; a refused password opens it with the refusal.
    function onTileOpenResult(tile, error) {
        mediaOpenResult(tile, error)
        if (error === VantoraMediaPlayer.PasswordRequired)
            passwordWindow.openEmpty(tile.passwordRefused)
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
    function cancelPointer() { GridManager.mouseCanceled() }
    function refreshGuide() { GridManager.refreshGuide() }
    function showGuide(show) { GridManager.showGuide(show) }
    function zoom(x, y, factor, animated) { GridManager.zoom(x, y, factor, animated) }
    function toggleItemFullScreen(tile) { GridManager.toggleItemFullScreen(tile) }
    function checkMouseOverItem(x, y) { GridManager.checkMouseOverItem(x, y) }
    function mouseCanceled() { GridManager.mouseCanceled() }
    // A wheel turn: a trackpad with Shift pans, any other vertical turn zooms at the pointer.
    function wheelTurned(x, y, angleDelta, pixelDelta, modifiers) {
        GridManager.wheelTurned(x, y, angleDelta, pixelDelta, modifiers)
    }
    // Opens the menu for what lies under the pointer.
    function showContextMenu(x, y) { GridManager.showContextMenu(x, y) }
    function getNewLayoutItemList(tiles) { return GridManager.getNewLayoutItemList(tiles) }
    function setBackgroundImageItem(tile, setOn) { GridManager.setBackgroundImageItem(tile, setOn) }
    function checkProfileOfChannelItem(tile) { GridManager.checkProfileOfChannelItem(tile) }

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
        // Told, not only logged: the tab stays marked unsaved and the user knows why.
        onSaveRefused: {
            var why = reason
            grid.showWarning(function() { return VantoraLinguist.layoutSaveFailed + "\n" + qsTranslate("VantoraLinguist", why) })
        }
    }

    Rectangle {
        anchors.fill: parent
        color: grid.color
    }

    // The guide: grid lines and the logo of every cell, one fragment shader over the grid.
    ShaderEffect {
        id: guideLines
        anchors.fill: parent
        visible: opacity >= 0.01
        opacity: grid.guideOpacity
        Behavior on opacity { NumberAnimation { duration: 400 } }
        property real originX: grid.gridX
        property real originY: grid.gridY
        property real cellW: Math.max(1, grid.cellWidth)
        property real cellH: Math.max(1, grid.cellHeight)
        property real areaW: Math.max(1, width)
        property real areaH: Math.max(1, height)
        property color lineColor: "#313131"
        property variant logo: ShaderEffectSource {
            sourceItem: cellLogo
            hideSource: true
        }
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform lowp float qt_Opacity;
            uniform highp float originX;
            uniform highp float originY;
            uniform highp float cellW;
            uniform highp float cellH;
            uniform highp float areaW;
            uniform highp float areaH;
            uniform lowp vec4 lineColor;
            uniform sampler2D logo;
            void main() {
                highp vec2 cell = vec2(cellW, cellH);
                highp vec2 offset = mod(qt_TexCoord0 * vec2(areaW, areaH) - vec2(originX, originY), cell);
                lowp vec4 c = (offset.x < 1.0 || offset.y < 1.0) ? lineColor : texture2D(logo, offset / cell);
                gl_FragColor = c * qt_Opacity;
            }"
    }
    // The picture drawn in every cell, shaped like the cells.
    Item {
        id: cellLogo
        width: 160
        height: layoutModel.cellRatioH === 90 ? 90 : 120
        Image {
            anchors.centerIn: parent
            width: 48
            height: 16
            fillMode: Image.PreserveAspectFit
            source: VantoraImage.logo
            sourceSize: Qt.size(96, 32)
            opacity: 0.08
        }
    }

    // Every pointer gesture of the grid; the tiles' own controls take theirs first. The tiles
    // lie inside it, so the pointer on a tile's control is still over the grid, and its exit
    // means the pointer left the grid: the hovered tile lets go then.
    MouseArea {
        id: pointerArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        cursorShape: grid.pointerCursor
        onPressed: {
            grid.forceActiveFocus()
            if (mouse.button === Qt.RightButton)
                GridManager.rightPressed(mouse.x, mouse.y)
            else
                GridManager.leftPressed(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (pressedButtons === Qt.NoButton)
                GridManager.checkMouseOverItem(mouse.x, mouse.y)
            else
                GridManager.mouseMoved(mouse.x, mouse.y)
            if (GridManager.inTileArea(mouse.x, mouse.y))
                GridManager.refreshGuide()
        }
        onEntered: GridManager.checkMouseOverItem(mouseX, mouseY)
        onExited: {
            if (!pressed)
                GridManager.pointerLeft()
        }
        onPressAndHold: {
            if (mouse.button === Qt.RightButton)
                GridManager.confirmPan()
        }
        onReleased: {
            grid.forceActiveFocus()
            if (GridManager.mouseReleased(mouse.x, mouse.y, mouse.button === Qt.RightButton))
                grid.showContextMenu(mouse.x, mouse.y)
            else if (!containsMouse)
                GridManager.pointerLeft()
        }
        onCanceled: GridManager.mouseCanceled()
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton && GridManager.inTileArea(mouse.x, mouse.y))
                GridManager.toggleItemFullScreen(GridManager.getMouseOverItem(mouse.x, mouse.y))
        }
        onWheel: {
            wheel.accepted = true
            grid.wheelTurned(wheel.x, wheel.y, wheel.angleDelta, wheel.pixelDelta, wheel.modifiers)
        }

        Item {
            id: tileArea
            anchors.fill: parent
            clip: true
        }
    }

    Timer { id: panTimer; interval: grid.pointerSensitivity }
    Timer { id: moveTimer; interval: grid.pointerSensitivity }

    Keys.onShortcutOverride: {
        if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace)
            event.accepted = true
    }
    Keys.onPressed: {
        if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
            event.accepted = true
            if (!GridManager.checkLocked())
                GridManager.removeSelectedItems()
        } else if (event.key === Qt.Key_Escape && grid.isFullScreen) {
            event.accepted = true
            grid.showFullscreen(false)
        }
    }

    GridItemBase {
        id: nullTile
        visible: false
    }

    Rectangle {
        id: rubberBand
        visible: false
        z: 5
        color: VantoraGui.color_primary
        opacity: 0.25
        border.width: 1
        border.color: VantoraGui.color_primary
    }

    Rectangle {
        id: autoFitButton
        x: grid.viewX + grid.viewWidth - width - 15
        y: grid.viewY + 15
        z: 6
        width: autoFitText.implicitWidth + 24
        height: 28
        radius: 4
        color: autoFitMouse.containsMouse ? VantoraGui.color_primary : VantoraGui.contrast_09_dark
        opacity: !grid.autoFit && grid.gridLineVisible ? 0.9 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            id: autoFitText
            anchors.centerIn: parent
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
            text: VantoraLinguist.autoFit
        }
        MouseArea {
            id: autoFitMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: grid.setAutoFit(true)
        }
    }

    Timer {
        id: guideTimer
        interval: 5000
        onTriggered: GridManager.showGuide(grid.itemCount === 0)
    }

    // Sleep: a grid hidden for sleepModeDuration stops decoding; showing it wakes every tile.
    Timer {
        id: sleepTimer
        interval: Math.max(1, grid.sleepModeDuration)
        onTriggered: GridManager.sleepMode(true)
    }
    onVisibleChanged: {
        if (!visible)
            presetDialog.close()
        if (sleepModeDuration === 0)
            return
        if (!visible) {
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

        // A tree's payload comes under its key; files from the desktop come without a source.
        function takes(drag) {
            return (!!drag.source && drag.keys.indexOf(DragKeys.treeItems) >= 0)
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
        onPositionChanged: {
            cell = grid.cellAt(drag.x + x, drag.y + y)
            grid.refreshGuide()
        }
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

    // Below the Auto Fit button while it shows, the warning below the file-saved notice.
    Column {
        id: notices
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: grid.viewY + 15 + (autoFitButton.visible ? autoFitButton.height + 8 : 0)
        anchors.rightMargin: grid.width - grid.viewX - grid.viewWidth + 15
        spacing: 8
        GridSavedNotice {
            id: savedNotice
            anchors.right: parent.right
            openFolder: function(path) { layoutModel.openLocalDirPath(path) }
        }
        GridWarningNotice { id: warningNotice; anchors.right: parent.right }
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
            text: VantoraLinguist.fullscreenOnMessage + grid.fullScreenShortcutText
        }
        // Only read for the platform's full-screen key; the window handles the key itself.
        Shortcut {
            id: fullScreenKey
            sequence: StandardKey.FullScreen
            enabled: false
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

    ContextMenu_Layout {
        id: layoutMenu
        grid: grid
        layoutLocked: grid.isLocked
        layoutShared: grid.isShared
        isFullScreen: grid.isFullScreen
        isStandAlone: grid.standalone
    }
    ContextMenu_Video {
        id: videoMenu
        grid: grid
        layoutLocked: !grid.isEditable
        isFullScreen: grid.isFullScreen
        isStandAlone: grid.standalone
    }
    ContextMenu_Image {
        id: imageMenu
        grid: grid
        layoutLocked: !grid.isEditable
        isFullScreen: grid.isFullScreen
        isStandAlone: grid.standalone
    }
    ContextMenu_Webpage {
        id: webpageMenu
        grid: grid
        layoutLocked: !grid.isEditable
        isFullScreen: grid.isFullScreen
        isStandAlone: grid.standalone
    }
    ContextMenu_MultipleItems {
        id: multipleItemsMenu
        grid: grid
        layoutLocked: !grid.isEditable
        isFullScreen: grid.isFullScreen
        isStandAlone: grid.standalone
    }
    // The page inside a web tile asked for its menu: it opens there, the focus unchanged.
    onWebpageMenuRequested: {
        var at = item.mapToItem(grid, x, y)
        webpageMenu.pointerX = at.x
        webpageMenu.pointerY = at.y
        webpageMenu.show(item)
        contextMenuShown(webpageMenu)
    }

    Loader {
        id: mediaDialogLoader
        active: false
        sourceComponent: FileDialog {
            title: VantoraLinguist.openMediaFile
            selectMultiple: true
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
