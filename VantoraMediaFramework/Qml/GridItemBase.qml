import QtQuick 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0

// The base of every grid tile: its item model, its place on the grid's cells, focus and
// selection marks, the title bar, and fading in and out.
Item {
    id: tile

    property var grid: null
    property MediaLayoutItemViewModel itemModel: MediaLayoutItemViewModel {}

    readonly property int column: itemModel.column
    readonly property int row: itemModel.row
    readonly property int columnCount: itemModel.columnCount
    readonly property int rowCount: itemModel.rowCount
    readonly property int itemType: itemModel.itemType
    readonly property string itemId: itemModel.itemId
    readonly property bool isNull: itemType === MediaLayoutItemViewModel.NullItem
    readonly property bool isCamera: itemType === MediaLayoutItemViewModel.Camera
    readonly property bool isWebpage: itemType === MediaLayoutItemViewModel.Webpage
    readonly property bool isLocalResource: itemType === MediaLayoutItemViewModel.LocalResource
    readonly property bool isZoomTarget: itemType === MediaLayoutItemViewModel.ZoomTarget
    readonly property bool isImage: itemType === MediaLayoutItemViewModel.Image
    readonly property bool isBackground: itemModel.imageBackground

    property bool isVideoItem: false
    property bool hasPlayer: false
    property bool mediaSeekable: false
    property real mediaPlayPosition: 0
    property bool itemNameAlwaysVisible: false
    property bool isFocusedWindow: true
    property bool focusedTarget: false
    property bool selected: false
    property bool mouseOver: false

    // The grid's view, bound by the grid when it makes the tile.
    property real gridX: 0
    property real gridY: 0
    property real cellWidth: 160
    property real cellHeight: 90

    // Moving and resizing: the tile follows a temporary rectangle towards target cells.
    property bool positionChanging: false
    property bool fakeUpdaing: false
    property real tempX: 0
    property real tempY: 0
    property real tempW: 0
    property real tempH: 0
    property int targetColumn: 0
    property int targetRow: 0
    property int targetColumnCount: 1
    property int targetRowCount: 1
    // Set while the grid's pointer moves or resizes the tile: its target cells are shown.
    property bool targetShown: false

    // The name in the title bar; the kinds fill it.
    property string titleText: ""
    property bool titleVisible: itemNameAlwaysVisible || (mouseOver && !selected)
    readonly property real titleHeight: Math.min(24, Math.min(width, height) * 0.15)
    property color frameColor: VantoraGui.color_primary
    default property alias content: contentArea.data
    property alias titleBar: titleBar

    signal itemClose(var tile)

    x: positionChanging ? tempX : column * cellWidth + gridX
    y: positionChanging ? tempY : row * cellHeight + gridY
    width: positionChanging ? tempW : columnCount * cellWidth
    height: positionChanging ? tempH : rowCount * cellHeight
    z: positionChanging ? 3 : isBackground ? 0 : 1
    opacity: 0

    function setItemFromModel(model) {
        itemModel.itemId = model.itemId
        itemModel.itemType = model.itemType
        movePosition(model.column, model.row, model.columnCount, model.rowCount)
        itemModel.itemFillMode = model.itemFillMode
        itemModel.itemProfile = model.itemProfile
        itemModel.brightness = model.brightness
        itemModel.contrast = model.contrast
        itemModel.rotation = model.rotation
        itemModel.locked = model.locked
        itemModel.imageBackground = model.imageBackground
    }
    function setItem(type, column, row, columnCount, rowCount) {
        itemModel.itemType = type
        movePosition(column, row, columnCount, rowCount)
    }
    function setFillMode(mode) { itemModel.itemFillMode = mode }
    function setProfile(profile) { itemModel.itemProfile = profile }
    function setVideoStatus(on) { itemModel.videoStatus = on }
    function setCamearaParam(deviceId, channelId) {
        itemModel.deviceId = deviceId
        itemModel.channelId = channelId
    }
    function setLocalResourceParam(url) { itemModel.localResource = url }
    function setWebpageParam(webPageId) { itemModel.webPageId = webPageId }
    function setPositionChanging(on) { positionChanging = on }
    function movePosition(column, row, columnCount, rowCount) {
        itemModel.column = column
        itemModel.row = row
        itemModel.columnCount = columnCount
        itemModel.rowCount = rowCount
    }
    function highlightFocus() { focusFlash.restart() }

    // The new cells are taken at once; the tile slides there from its temporary rectangle and
    // stays changing position until it arrives.
    function slideTo(column, row, columnCount, rowCount) {
        slide.stop()
        movePosition(column, row, columnCount, rowCount)
        slideX.to = column * cellWidth + gridX
        slideY.to = row * cellHeight + gridY
        slideW.to = columnCount * cellWidth
        slideH.to = rowCount * cellHeight
        slide.start()
    }
    function stopSlide() { slide.stop() }
    onPositionChangingChanged: showChanging()
    onFakeUpdaingChanged: showChanging()
    function showChanging() {
        if (!openAnimation.running && !closeAnimation.running)
            opacity = positionChanging && !fakeUpdaing ? 0.5 : 1
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { id: slideX; target: tile; property: "tempX"; duration: 150 }
        NumberAnimation { id: slideY; target: tile; property: "tempY"; duration: 150 }
        NumberAnimation { id: slideW; target: tile; property: "tempW"; duration: 150 }
        NumberAnimation { id: slideH; target: tile; property: "tempH"; duration: 150 }
        onFinished: {
            tile.fakeUpdaing = false
            tile.targetShown = false
            tile.positionChanging = false
        }
    }

    // The cells a changing tile will take.
    Rectangle {
        parent: tile.parent
        x: tile.targetColumn * tile.cellWidth + tile.gridX
        y: tile.targetRow * tile.cellHeight + tile.gridY
        width: tile.targetColumnCount * tile.cellWidth
        height: tile.targetRowCount * tile.cellHeight
        z: 2
        color: VantoraGui.color_primary
        opacity: 0.3
        visible: tile.targetShown && tile.positionChanging && !tile.fakeUpdaing && !slide.running && tile.visible
    }

    function open() {
        closeAnimation.stop()
        openAnimation.start()
    }
    // Fades out and is destroyed; the kinds first let go of what they show.
    function close() {
        releaseContent()
        openAnimation.stop()
        closeAnimation.start()
    }
    function releaseContent() {}

    NumberAnimation { id: openAnimation; target: tile; property: "opacity"; to: 1; duration: 150 }
    SequentialAnimation {
        id: closeAnimation
        NumberAnimation { target: tile; property: "opacity"; to: 0; duration: 150 }
        ScriptAction { script: tile.destroy() }
    }

    Item {
        id: contentArea
        anchors.fill: parent
    }

    Rectangle {
        id: selectionTint
        anchors.fill: parent
        color: VantoraGui.color_primary
        opacity: 0.2
        visible: tile.selected && !tile.focusedTarget
    }

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: tile.titleHeight
        visible: tile.titleVisible && height >= 4
        color: "#B0000000"
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: tile.titleText
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: Math.max(1, parent.height * 0.55)
            elide: Text.ElideRight
        }
        Text {
            id: closeButton
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.mouseOver
            text: "\u2715"
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: Math.max(1, parent.height * 0.55)
            MouseArea {
                anchors.fill: parent
                onClicked: tile.itemClose(tile)
            }
        }
    }

    Rectangle {
        id: focusFrame
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: tile.grid && tile.grid.gridLineVisible ? tile.frameColor : VantoraGui.contrast_06_grey
        visible: tile.focusedTarget
        SequentialAnimation on opacity {
            id: focusFlash
            running: false
            NumberAnimation { to: 0.2; duration: 120 }
            NumberAnimation { to: 1; duration: 120 }
        }
    }
}
