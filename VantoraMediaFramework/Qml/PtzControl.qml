import QtQuick 2.15
import VantoraLanguage 1.0

// Steers a live camera with the pointer: eight arrows, a centre cross dragged like a joystick
// and the wheel. Commands are paced by one timer; the tile turns them into player calls.
Item {
    id: control

    enum PtzMode { Ready, ArrowButtonMode, ArrowLineMode }
    // Item's own Left and Right (its transform origins, 3 and 5) win a lookup by name, so these
    // two keep those values and the others fill in around them.
    enum PtzDirection { Up = 0, Down = 1, UpRight = 2, Left = 3, DownRight = 4, Right = 5, UpLeft = 6, DownLeft = 7 }

    property bool supportPreset: false
    property int ptzMode: PtzControl.Ready

    readonly property real barHeight: Math.min(32, Math.min(width, height) * 0.12)
    readonly property bool usable: barHeight >= 12
    readonly property real crossSize: height * 0.1
    readonly property real arrowWidth: width * 0.05
    readonly property real arrowHeight: arrowWidth * 1.917
    readonly property real arrowDistance: width * 0.1
    readonly property real deadBorder: crossSize / 2

    // The command timer's pending work.
    property real pendingDx: 0
    property real pendingDy: 0
    property bool pendingDrag: false
    property real zoomValue: 0
    property bool pendingZoom: false
    property bool pendingStop: false
    readonly property alias commandTimer: commandTimer
    readonly property alias cross: cross
    readonly property alias movingCross: movingCross
    readonly property alias arrows: arrowRepeater
    readonly property alias closeButton: closeButton
    readonly property alias presetButton: presetButton

    signal arrowPtzTriggered(real dx, real dy)
    signal directionPtzTriggered(int direction)
    signal stopPtzTriggered()
    signal zoomTriggered(real dz)
    signal controlClosed()
    signal presetTriggered()

    function startTimer(interval) {
        commandTimer.interval = interval
        commandTimer.restart()
    }
    // A drag offset goes out at once when idle, else waits; the latest one wins.
    function dragTo(dx, dy) {
        if (!commandTimer.running) {
            arrowPtzTriggered(dx, dy)
            startTimer(150)
        } else {
            pendingDx = dx
            pendingDy = dy
            pendingDrag = true
        }
    }
    // Wheel turns add up until the next stop.
    function turnWheel(angleY) {
        if (angleY === 0) return
        zoomValue = Math.max(-100, Math.min(100, zoomValue + angleY / 120 * 10))
        pendingZoom = true
        pendingStop = false
        if (!commandTimer.running) startTimer(150)
    }
    function timerFired() {
        if (pendingDrag) {
            pendingDrag = false
            arrowPtzTriggered(pendingDx, pendingDy)
            startTimer(150)
        } else if (pendingZoom) {
            pendingZoom = false
            zoomTriggered(zoomValue)
            pendingStop = true
            startTimer(500)
        } else if (pendingStop) {
            stop()
        }
    }
    function clearCommands() {
        commandTimer.stop()
        pendingDrag = false
        zoomValue = 0
        pendingZoom = false
        pendingStop = false
    }
    function stop() {
        clearCommands()
        stopPtzTriggered()
    }
    function pressArrow(direction) {
        clearCommands()
        directionPtzTriggered(direction)
    }

    Timer {
        id: commandTimer
        repeat: false
        onTriggered: control.timerFired()
    }

    Item {
        id: content
        anchors.fill: parent
        visible: control.usable

        MouseArea {
            id: wheelArea
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onWheel: control.turnWheel(wheel.angleDelta.y)
        }

        // The arrows show from the cross onwards and stay while the pointer is in this square.
        MouseArea {
            id: arrowsSquare
            readonly property real side: 2 * (control.arrowDistance + control.arrowWidth / 2)
            width: side
            height: side
            anchors.centerIn: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onExited: {
                if (control.ptzMode === PtzControl.ArrowButtonMode)
                    control.ptzMode = PtzControl.Ready
            }

            Repeater {
                id: arrowRepeater
                // Direction and its angle, clockwise from up.
                model: [[PtzControl.Up, 0], [PtzControl.UpRight, 45], [PtzControl.Right, 90],
                        [PtzControl.DownRight, 135], [PtzControl.Down, 180], [PtzControl.DownLeft, 225],
                        [PtzControl.Left, 270], [PtzControl.UpLeft, 315]]
                MouseArea {
                    readonly property int direction: modelData[0]
                    readonly property real angle: modelData[1] * Math.PI / 180
                    width: control.arrowWidth
                    height: control.arrowHeight
                    x: arrowsSquare.side / 2 + control.arrowDistance * Math.sin(angle) - width / 2
                    y: arrowsSquare.side / 2 - control.arrowDistance * Math.cos(angle) - height / 2
                    rotation: modelData[1]
                    visible: control.ptzMode === PtzControl.ArrowButtonMode
                    hoverEnabled: true
                    onPressed: control.pressArrow(direction)
                    onReleased: control.stop()
                    // A press taken away (another window, a grab, the tile hidden) stops too.
                    onCanceled: control.stop()
                    Text {
                        anchors.centerIn: parent
                        text: "\u25B2"
                        color: parent.pressed || parent.containsMouse ? "#F37321" : "#E0FFFFFF"
                        font.pixelSize: Math.max(1, parent.width * 1.4)
                    }
                }
            }

            MouseArea {
                id: cross
                property real tint: 0
                width: control.crossSize
                height: control.crossSize
                anchors.centerIn: parent
                hoverEnabled: true
                visible: control.ptzMode !== PtzControl.ArrowLineMode || pressed
                onEntered: {
                    if (!pressed) {
                        control.ptzMode = PtzControl.ArrowButtonMode
                        tint = 0.3
                    }
                }
                onExited: if (!pressed) tint = 0
                onPressed: {
                    tint = 0.6
                    control.ptzMode = PtzControl.ArrowLineMode
                }
                onPositionChanged: {
                    if (!pressed) return
                    var p = mapToItem(control, mouse.x, mouse.y)
                    var d = control.deadBorder
                    if (p.x < d || p.y < d || p.x > control.width - d || p.y > control.height - d)
                        return
                    returnAnimation.stop()
                    // The moving cross shows at the centre first, then follows the pointer.
                    var at = movingCross.visible ? p : Qt.point(control.width / 2, control.height / 2)
                    movingCross.x = at.x - movingCross.width / 2
                    movingCross.y = at.y - movingCross.height / 2
                    movingCross.visible = true
                    directionLine.pointer = p
                    directionLine.requestPaint()
                    control.dragTo(p.x - control.width / 2, p.y - control.height / 2)
                }
                // Released over the tile the cross stays tinted as under the pointer; the pointer
                // gone from the tile leaves it plain.
                onReleased: {
                    var p = mapToItem(control, mouse.x, mouse.y)
                    endDrag(p.x >= 0 && p.y >= 0 && p.x < control.width && p.y < control.height ? 0.3 : 0)
                }
                onCanceled: endDrag(0)
                function endDrag(endTint) {
                    tint = endTint
                    control.ptzMode = PtzControl.Ready
                    directionLine.pointer = Qt.point(control.width / 2, control.height / 2)
                    directionLine.requestPaint()
                    if (movingCross.visible) returnAnimation.restart()
                    control.stop()
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "white"
                    opacity: cross.tint
                }
                CrossMark { anchors.fill: parent }
            }
        }

        Canvas {
            id: directionLine
            anchors.fill: parent
            property point pointer: Qt.point(width / 2, height / 2)
            visible: control.ptzMode === PtzControl.ArrowLineMode
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var cx = width / 2, cy = height / 2
                var dx = pointer.x - cx, dy = pointer.y - cy
                var len = Math.sqrt(dx * dx + dy * dy)
                if (len < 12) return
                var a = Math.atan2(dy, dx)
                ctx.strokeStyle = "#F37321"
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.moveTo(cx + 12 * Math.cos(a), cy + 12 * Math.sin(a))
                ctx.lineTo(pointer.x, pointer.y)
                ctx.lineTo(pointer.x - 10 * Math.cos(a - Math.PI / 6), pointer.y - 10 * Math.sin(a - Math.PI / 6))
                ctx.moveTo(pointer.x, pointer.y)
                ctx.lineTo(pointer.x - 10 * Math.cos(a + Math.PI / 6), pointer.y - 10 * Math.sin(a + Math.PI / 6))
                ctx.stroke()
            }
        }
        Item {
            id: movingCross
            width: control.crossSize
            height: control.crossSize
            visible: false
            CrossMark { anchors.fill: parent; opacity: 0.6 }
            ParallelAnimation {
                id: returnAnimation
                NumberAnimation { target: movingCross; property: "x"; to: (control.width - movingCross.width) / 2; duration: 150 }
                NumberAnimation { target: movingCross; property: "y"; to: (control.height - movingCross.height) / 2; duration: 150 }
                onFinished: movingCross.visible = false
            }
        }

        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: control.barHeight
            visible: control.ptzMode !== PtzControl.ArrowLineMode
            Rectangle {
                anchors.fill: parent
                color: "#A0000000"
            }
            Row {
                anchors.centerIn: parent
                height: parent.height
                spacing: 2
                TileIconButton {
                    id: presetButton
                    height: parent.height
                    visible: control.supportPreset
                    glyph: "\u2605"
                    toolTipText: VantoraLinguist.preset
                    onClicked: control.presetTriggered()
                }
                TileIconButton {
                    id: closeButton
                    height: parent.height
                    glyph: "\u2715"
                    toolTipText: VantoraLinguist.close
                    onClicked: control.controlClosed()
                }
            }
        }
    }
}
