import QtQuick 2.15
import QtQuick.Controls 2.15

// A button with no face of its own until the pointer is over it.
Button {
    id: control
    implicitHeight: 32
    hoverEnabled: true
    flat: true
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
                               : "transparent"
    }
}
