import QtQuick 2.15
import VantoraLanguage 1.0

// The focus panel of a live camera tile: near and far while pressed, simple and automatic
// focus, and a bottom bar with reset and close.
Item {
    id: control

    property bool supportContinuousFocus: false
    property bool supportSimpleFocus: false
    property bool supportAutoFocus: false
    property bool supportResetFocus: false
    readonly property real barHeight: Math.min(32, Math.min(width, height) * 0.12)
    readonly property alias nearButton: nearButton
    readonly property alias farButton: farButton
    readonly property alias simpleFocusButton: simpleFocusButton
    readonly property alias autoFocusButton: autoFocusButton
    readonly property alias resetButton: resetButton
    readonly property alias closeButton: closeButton

    signal controlClosed()
    signal deviceFocusContinuous(int contValue)
    signal deviceFocusModeControl(int modeValue)

    Rectangle {
        anchors.centerIn: panel
        width: panel.width + 8
        height: panel.height + 8
        radius: 4
        color: "#A0000000"
        visible: panel.width > 0
    }
    Row {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -control.barHeight / 2
        height: Math.max(1, Math.min(40, control.height * 0.15))
        spacing: 4
        TileIconButton {
            id: nearButton
            height: parent.height
            visible: control.supportContinuousFocus
            glyph: "\u2212"
            toolTipText: VantoraLinguist.near
            onPressedDown: control.deviceFocusContinuous(1)
            onReleasedUp: control.deviceFocusContinuous(0)
        }
        TileIconButton {
            id: farButton
            height: parent.height
            visible: control.supportContinuousFocus
            glyph: "+"
            toolTipText: VantoraLinguist.far
            onPressedDown: control.deviceFocusContinuous(2)
            onReleasedUp: control.deviceFocusContinuous(0)
        }
        TileIconButton {
            id: simpleFocusButton
            height: parent.height
            visible: control.supportSimpleFocus
            glyph: "S"
            toolTipText: VantoraLinguist.simpleFocus
            onClicked: control.deviceFocusModeControl(0)
        }
        TileIconButton {
            id: autoFocusButton
            height: parent.height
            visible: control.supportAutoFocus
            glyph: "AF"
            toolTipText: VantoraLinguist.autoFocus
            onClicked: control.deviceFocusModeControl(2)
        }
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: control.barHeight
        visible: height >= 10
        Rectangle {
            anchors.fill: parent
            color: "#A0000000"
        }
        Row {
            anchors.centerIn: parent
            height: parent.height
            spacing: 2
            TileIconButton {
                id: resetButton
                height: parent.height
                visible: control.supportResetFocus
                glyph: "\u21BA"
                toolTipText: VantoraLinguist.reset
                onClicked: control.deviceFocusModeControl(1)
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
