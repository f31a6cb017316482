import QtQuick 2.15
import QtQuick.Controls 2.15

// The primary action of a form or dialog, drawn in the primary colour.
Button {
    id: control
    implicitWidth: Math.max(VantoraGui.footerButtonWidth, contentItem.implicitWidth + 24)
    implicitHeight: 32
    font.pixelSize: 13
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? VantoraGui.contrast_00_white : VantoraGui.contrast_05_grey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 2
        color: !control.enabled ? VantoraGui.contrast_07_grey
             : control.pressed ? VantoraGui.color_primary_press
             : control.hovered ? VantoraGui.color_primary_dark
             : VantoraGui.color_primary
    }
}
