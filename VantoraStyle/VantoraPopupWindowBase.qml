import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0
import "WindowPlacement.js" as Placement

// A frameless, application-modal dialog window: title bar with its own move, maximise and
// close buttons, a content area and a footer with apply and cancel.
Window {
    id: root

    property bool minmaxButtonVisible: true
    property bool resizeEnabled: true
    property bool applyButtonVisible: true
    property string applyButtonText: VantoraLinguist.apply
    property string cancelButtonText: VantoraLinguist.cancel
    // The message dialog shows no title and lets only its header move it.
    property bool titleVisible: true
    // Each showing opens the window centred over the window it belongs to (its transient
    // parent) on that window's screen, or centred on its own screen without one, below the
    // title bars of the windows it belongs to; a window that is placed otherwise turns this off.
    property bool centredOverOwner: true
    property int headerHeight: 40
    property int footerHeight: 60
    // The area a move keeps the window within; the screen's by default, a test may set it.
    property int availableDesktopWidth: Screen.desktopAvailableWidth
    property int availableDesktopHeight: Screen.desktopAvailableHeight
    readonly property bool maximized: visibility === Window.Maximized
    default property alias content: contentArea.data

    signal applyButtonClicked()
    signal cancelButtonClicked()

    // How far a band along each edge reaches into the window for resizing.
    readonly property int resizeBandWidth: 5
    // How close to the right and bottom desktop edges a move may bring the window.
    readonly property int edgeMargin: 10

    property bool _wasMaximized: false

    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: VantoraGui.contrast_10_dark

    function setTitle(titleText) {
        title = titleText
    }

    function doMaximize() {
        if (maximized)
            showNormal()
        else
            showMaximized()
    }

    // The position a move to (nx, ny) ends at: never closer than edgeMargin pixels to the
    // right and bottom edges of the available desktop, so the title bar stays reachable.
    function clampedPosition(nx, ny) {
        return Qt.point(Math.min(nx, availableDesktopWidth - edgeMargin),
                        Math.min(ny, availableDesktopHeight - edgeMargin))
    }

    function moveTo(nx, ny) {
        var p = clampedPosition(nx, ny)
        x = p.x
        y = p.y
    }

    // Moves the given edges (Qt.LeftEdge, ...) by dx, dy within the minimum and maximum size.
    function resizeEdges(edges, dx, dy) {
        if (!resizeEnabled || maximized)
            return
        var maxW = maximumWidth > 0 ? maximumWidth : 16777215
        var maxH = maximumHeight > 0 ? maximumHeight : 16777215
        var w
        var h
        if (edges & Qt.RightEdge)
            width = Math.max(minimumWidth, Math.min(maxW, width + dx))
        if (edges & Qt.BottomEdge)
            height = Math.max(minimumHeight, Math.min(maxH, height + dy))
        if (edges & Qt.LeftEdge) {
            w = Math.max(minimumWidth, Math.min(maxW, width - dx))
            x += width - w
            width = w
        }
        if (edges & Qt.TopEdge) {
            h = Math.max(minimumHeight, Math.min(maxH, height - dy))
            y += height - h
            height = h
        }
    }

    onVisibilityChanged: {
        if (visibility === Window.Maximized)
            _wasMaximized = true
        else if (visibility === Window.Windowed)
            _wasMaximized = false
    }
    onVisibleChanged: {
        if (!visible) {
            // The keyboard goes back to the window it belongs to, as a window manager would
            // do; without one (a plain X display) no window would have it until a click. A
            // click that closes the window comes before the window's own activation arrives,
            // so the application's, not the window's, is what tells.
            if (transientParent && transientParent.visible && Qt.application.state === Qt.ApplicationActive)
                transientParent.requestActivate()
            return
        }
        // A window closed while maximised comes back maximised.
        if (_wasMaximized && visibility !== Window.Maximized)
            showMaximized()
        else if (centredOverOwner)
            Placement.placeOverOwner(root, Qt.application.screens)
    }

    // Listed explicitly: the default property sends a user's children to the content area.
    data: [
    Rectangle {
        id: frame
        anchors.fill: parent
        color: root.color
        border.color: VantoraGui.contrast_08_dark_grey
        border.width: 1

        Rectangle {
            id: titleBar
            objectName: "titleBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: root.headerHeight
            color: VantoraGui.contrast_09_dark

            MouseArea {
                id: dragArea
                objectName: "titleDragArea"
                anchors.fill: parent
                property point pressPoint
                onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    if (root.maximized)
                        return
                    root.moveTo(root.x + mouse.x - pressPoint.x, root.y + mouse.y - pressPoint.y)
                }
                onDoubleClicked: {
                    if (root.minmaxButtonVisible)
                        root.doMaximize()
                }
            }

            Text {
                id: titleLabel
                objectName: "titleLabel"
                visible: root.titleVisible
                anchors { left: parent.left; leftMargin: 16; right: buttonRow.left; rightMargin: 12
                          verticalCenter: parent.verticalCenter }
                text: root.title
                color: VantoraGui.contrast_02_light_grey
                font.pixelSize: 15
                elide: Text.ElideRight
            }

            Row {
                id: buttonRow
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                spacing: 8

                VantoraImageButton {
                    objectName: "minimizeButton"
                    visible: root.minmaxButtonVisible
                    normalImage: VantoraImage.popup_minimize_default
                    hoverImage: VantoraImage.popup_minimize_hover
                    pressImage: VantoraImage.popup_minimize_press
                    onClicked: root.showMinimized()
                }
                VantoraImageButton {
                    objectName: "maximizeButton"
                    visible: root.minmaxButtonVisible
                    normalImage: root.maximized ? VantoraImage.popup_normal_default : VantoraImage.popup_maximize_default
                    hoverImage: root.maximized ? VantoraImage.popup_normal_hover : VantoraImage.popup_maximize_hover
                    pressImage: root.maximized ? VantoraImage.popup_normal_press : VantoraImage.popup_maximize_press
                    onClicked: root.doMaximize()
                }
                VantoraImageButton {
                    objectName: "closeButton"
                    normalImage: VantoraImage.popup_close_default
                    hoverImage: VantoraImage.popup_close_hover
                    pressImage: VantoraImage.popup_close_press
                    onClicked: root.close()
                }
            }
        }

        Item {
            id: contentArea
            objectName: "contentArea"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: footer.top
                      margins: 1 }
            clip: true
        }

        Rectangle {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
            height: root.footerHeight
            color: VantoraGui.contrast_10_dark

            Row {
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 8

                VantoraOrangeButton {
                    objectName: "applyButton"
                    visible: root.applyButtonVisible
                    text: root.applyButtonText
                    onClicked: root.applyButtonClicked()
                }
                VantoraGrayButton {
                    objectName: "cancelButton"
                    text: root.cancelButtonText
                    onClicked: {
                        root.close()
                        root.cancelButtonClicked()
                    }
                }
            }
        }
    }

    ,
    // Resize bands along the edges and corners; absent while maximised.
    Repeater {
        model: root.resizeEnabled && !root.maximized ? bands : []
        delegate: MouseArea {
            readonly property int edges: modelData.edges
            x: modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            cursorShape: modelData.cursor
            property point pressPoint
            onPressed: pressPoint = mapToGlobal(mouse.x, mouse.y)
            onPositionChanged: {
                var g = mapToGlobal(mouse.x, mouse.y)
                root.resizeEdges(edges, g.x - pressPoint.x, g.y - pressPoint.y)
                pressPoint = g
            }
        }
    }
    ]

    readonly property var bands: {
        var b = resizeBandWidth
        return [
            { edges: Qt.LeftEdge, x: 0, y: b, w: b, h: height - 2 * b, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, x: width - b, y: b, w: b, h: height - 2 * b, cursor: Qt.SizeHorCursor },
            { edges: Qt.TopEdge, x: b, y: 0, w: width - 2 * b, h: b, cursor: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, x: b, y: height - b, w: width - 2 * b, h: b, cursor: Qt.SizeVerCursor },
            { edges: Qt.LeftEdge | Qt.TopEdge, x: 0, y: 0, w: b, h: b, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.BottomEdge, x: width - b, y: height - b, w: b, h: b, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.TopEdge, x: width - b, y: 0, w: b, h: b, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.LeftEdge | Qt.BottomEdge, x: 0, y: height - b, w: b, h: b, cursor: Qt.SizeBDiagCursor }
        ]
    }
}
