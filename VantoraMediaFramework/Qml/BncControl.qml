import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Brightness and contrast sliders over the picture; the tile reads and writes the values and
// stores them when the panel closes.
Item {
    id: control

    readonly property real minimum: -0.8
    readonly property real maximum: 0.8
    readonly property real step: 0.1
    property alias brightness: brightnessSlider.value
    property alias contrast: contrastSlider.value
    readonly property real barHeight: Math.min(32, Math.min(width, height) * 0.12)
    readonly property alias resetButton: resetButton
    readonly property alias closeButton: closeButton

    signal controlClosed()
    signal brightnessValueChanged(real value)
    signal contrastValueChanged(real value)

    // One step of a button, held inside the range (and clear of float noise).
    function stepped(value, direction) {
        var next = Math.round((value + direction * step) * 1000) / 1000
        return Math.max(minimum, Math.min(maximum, next))
    }
    function stepBrightness(direction) { brightness = stepped(brightness, direction) }
    function stepContrast(direction) { contrast = stepped(contrast, direction) }
    function reset() {
        brightness = 0
        contrast = 0
    }

    Rectangle {
        anchors.fill: rows
        anchors.margins: -6
        radius: 4
        color: "#A0000000"
    }
    Column {
        id: rows
        readonly property real rowHeight: Math.max(1, Math.min(28, control.height * 0.1))
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -control.barHeight / 2
        width: Math.min(control.width * 0.8, 320)
        spacing: 4
        Row {
            height: rows.rowHeight
            spacing: 4
            Text {
                width: rows.width * 0.3
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.brightness
                color: "white"
                font.pixelSize: Math.max(1, rows.rowHeight * 0.5)
                elide: Text.ElideRight
            }
            TileIconButton {
                height: parent.height
                glyph: "\u2212"
                onClicked: control.stepBrightness(-1)
            }
            Slider {
                id: brightnessSlider
                width: Math.max(1, rows.width * 0.7 - 2 * parent.height - 12)
                height: parent.height
                from: control.minimum
                to: control.maximum
                value: 0
                onValueChanged: control.brightnessValueChanged(value)
            }
            TileIconButton {
                height: parent.height
                glyph: "+"
                onClicked: control.stepBrightness(1)
            }
        }
        Row {
            height: rows.rowHeight
            spacing: 4
            Text {
                width: rows.width * 0.3
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.contrast
                color: "white"
                font.pixelSize: Math.max(1, rows.rowHeight * 0.5)
                elide: Text.ElideRight
            }
            TileIconButton {
                height: parent.height
                glyph: "\u2212"
                onClicked: control.stepContrast(-1)
            }
            Slider {
                id: contrastSlider
                width: Math.max(1, rows.width * 0.7 - 2 * parent.height - 12)
                height: parent.height
                from: control.minimum
                to: control.maximum
                value: 0
                onValueChanged: control.contrastValueChanged(value)
            }
            TileIconButton {
                height: parent.height
                glyph: "+"
                onClicked: control.stepContrast(1)
            }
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
                glyph: "\u21BA"
                toolTipText: VantoraLinguist.reset
                onClicked: control.reset()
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
