import QtQuick 2.15
import QtQuick.Controls 2.15

// A push button outlined in the primary colour.
Button {
    id: control
    implicitHeight: 32
    implicitWidth: Math.max(80, contentItem.implicitWidth + 24)
    hoverEnabled: true
    font.pixelSize: 13
    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? VantoraGui.contrast_06_grey
             : control.hovered || control.pressed ? VantoraGui.contrast_00_white : VantoraGui.color_primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: control.pressed ? VantoraGui.color_primary_press : control.hovered ? VantoraGui.color_primary_dark
                               : "transparent"
        border.width: 1
        border.color: control.enabled ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
    }
}
