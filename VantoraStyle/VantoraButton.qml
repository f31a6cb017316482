import QtQuick 2.15
import QtQuick.Controls 2.15

// A plain grey push button.
Button {
    id: control
    implicitHeight: 32
    implicitWidth: Math.max(80, contentItem.implicitWidth + 24)
    hoverEnabled: true
    font.pixelSize: 13
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.contrast_06_grey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: control.pressed ? VantoraGui.contrast_07_grey : control.hovered ? VantoraGui.contrast_08_dark_grey
                               : VantoraGui.contrast_09_dark
        border.width: 1
        border.color: VantoraGui.contrast_07_grey
    }
}
