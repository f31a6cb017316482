import QtQuick 2.15
import QtQuick.Controls 2.15

// A tab of a tab bar, underlined in the primary colour while current.
TabButton {
    id: control
    implicitHeight: 36
    hoverEnabled: true
    font.pixelSize: 13
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.checked ? VantoraGui.contrast_00_white
             : control.hovered ? VantoraGui.contrast_03_light_grey : VantoraGui.contrast_06_grey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: control.checked ? VantoraGui.contrast_09_dark : VantoraGui.contrast_10_dark
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            visible: control.checked
            color: VantoraGui.color_primary
        }
    }
}
