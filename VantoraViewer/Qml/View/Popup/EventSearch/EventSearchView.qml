import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/VantoraStyle/WindowPlacement.js" as Placement

// The event search window: frameless, with its own title bar, borders that resize it within
// its minimum size, and the three panels. Closing hides it and stops its playback; its filters
// and rows stay for the next showing.
Window {
    id: window
    objectName: "eventSearchWindow"
    flags: Qt.Window | Qt.FramelessWindowHint
    title: VantoraLinguist.eventSearch
    width: VantoraGui.eventSearchWindowDefaultWidth
    height: VantoraGui.eventSearchWindowDefaultHeight
    minimumWidth: VantoraGui.eventSearchWindowMinimumWidht
    minimumHeight: VantoraGui.eventSearchWindowMinimumHeight
    color: VantoraGui.contrast_10_dark
    visible: false

    // "normal" or "maximized"; minimising leaves it as it was.
    property string windowState: "normal"
    property bool playbackPermission: typeof userGroupModel !== "undefined" && userGroupModel
                                      ? userGroupModel.playback : false
    property alias gridComponent: content.gridComponent
    readonly property alias content: content
    readonly property alias titleBar: titleBar
    readonly property bool maximized: windowState === "maximized"
    readonly property int borderWidth: 5

    function resetFilter() { content.filterView.reset() }
    function setChannelFilter(channels) { content.filterView.setChannelFilter(channels) }
    function setDateFilter(from, to) { content.filterView.setDateFilter(from, to) }
    function searchByFilter() { content.filterView.searchByFilter() }
    function initializeTree() { content.filterView.initializeTree() }

    function toggleMaximized() {
        if (maximized) {
            windowState = "normal"
            showNormal()
        } else {
            windowState = "maximized"
            showMaximized()
        }
    }

    // One resize step from the press geometry `start` by (dx, dy) along `edges`; a step that
    // would go below the minimum size is refused.
    function resizeStep(start, edges, dx, dy) {
        if (maximized)
            return
        var x = start.x, y = start.y, w = start.width, h = start.height
        if (edges & Qt.LeftEdge) { x += dx; w -= dx }
        if (edges & Qt.RightEdge) w += dx
        if (edges & Qt.TopEdge) { y += dy; h -= dy }
        if (edges & Qt.BottomEdge) h += dy
        if (w < minimumWidth || h < minimumHeight)
            return
        window.x = x
        window.y = y
        window.width = w
        window.height = h
    }

    onClosing: content.playbackView.cleanUp()
    // Each showing opens over the window it belongs to, clear of the other windows' title bars.
    onVisibleChanged: {
        if (visible && !maximized)
            Placement.placeOverOwner(window, Qt.application.screens,
                                     typeof windowHandler !== "undefined" ? windowHandler.windowFrames(window) : undefined)
    }

    Rectangle {
        id: titleBar
        objectName: "eventSearchTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        color: VantoraGui.contrast_09_dark

        MouseArea {
            objectName: "titleDragArea"
            anchors.fill: parent
            property point pressPoint
            onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                if (!pressed || window.maximized)
                    return
                window.x += mouse.x - pressPoint.x
                window.y += mouse.y - pressPoint.y
            }
            onDoubleClicked: window.toggleMaximized()
        }
        Text {
            objectName: "eventSearchTitle"
            anchors { left: parent.left; leftMargin: 16; right: buttons.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: window.title
            elide: Text.ElideRight
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 15
        }
        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 6
            VantoraImageButton {
                objectName: "minimizeButton"
                normalImage: VantoraImage.popup_minimize_default
                hoverImage: VantoraImage.popup_minimize_hover
                pressImage: VantoraImage.popup_minimize_press
                onClicked: window.showMinimized()
            }
            VantoraImageButton {
                objectName: "maximizeButton"
                normalImage: window.maximized ? VantoraImage.popup_normal_default : VantoraImage.popup_maximize_default
                hoverImage: window.maximized ? VantoraImage.popup_normal_hover : VantoraImage.popup_maximize_hover
                pressImage: window.maximized ? VantoraImage.popup_normal_press : VantoraImage.popup_maximize_press
                onClicked: window.toggleMaximized()
            }
            VantoraImageButton {
                objectName: "eventSearchCloseButton"
                normalImage: VantoraImage.popup_close_default
                hoverImage: VantoraImage.popup_close_hover
                pressImage: VantoraImage.popup_close_press
                onClicked: window.close()
            }
        }
    }

    EventSearchContentView {
        id: content
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        playbackPermission: window.playbackPermission
    }

    // The borders and corners that resize the window.
    Repeater {
        model: [
            { edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.TopEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.LeftEdge | Qt.TopEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.BottomEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.TopEdge, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.LeftEdge | Qt.BottomEdge, cursor: Qt.SizeBDiagCursor }
        ]
        delegate: MouseArea {
            readonly property int edges: modelData.edges
            readonly property bool horizontal: edges & (Qt.LeftEdge | Qt.RightEdge)
            readonly property bool vertical: edges & (Qt.TopEdge | Qt.BottomEdge)
            enabled: !window.maximized
            cursorShape: modelData.cursor
            x: edges & Qt.RightEdge ? window.width - window.borderWidth : 0
            y: edges & Qt.BottomEdge ? window.height - window.borderWidth : 0
            width: horizontal ? window.borderWidth : window.width
            height: vertical ? window.borderWidth : window.height
            z: horizontal && vertical ? 11 : 10
            property point pressScreen
            property rect pressGeometry
            onPressed: {
                var p = mapToGlobal(mouse.x, mouse.y)
                pressScreen = Qt.point(p.x, p.y)
                pressGeometry = Qt.rect(window.x, window.y, window.width, window.height)
            }
            onPositionChanged: {
                if (!pressed)
                    return
                var p = mapToGlobal(mouse.x, mouse.y)
                window.resizeStep(pressGeometry, edges, p.x - pressScreen.x, p.y - pressScreen.y)
            }
        }
    }
}
