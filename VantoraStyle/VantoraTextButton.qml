import QtQuick 2.15
import QtQuick.Controls 2.15

// A text that acts as a button: grey, white under the pointer, primary when pressed.
AbstractButton {
    id: control
    hoverEnabled: true
    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(24, label.implicitHeight)
    font.pixelSize: 13
    contentItem: Text {
        id: label
        text: control.text
        font: control.font
        color: !control.enabled ? VantoraGui.contrast_07_grey
             : control.pressed ? VantoraGui.color_primary
             : control.hovered ? VantoraGui.contrast_00_white : VantoraGui.contrast_05_grey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
