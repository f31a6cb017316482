import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu entry: grey on dark, white on the primary colour under the pointer.
MenuItem {
    id: control
    implicitHeight: 30
    font.pixelSize: 13
    contentItem: Text {
        leftPadding: 12
        text: control.text
        font: control.font
        color: !control.enabled ? VantoraGui.contrast_07_grey
             : control.highlighted ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 180
        color: control.highlighted ? VantoraGui.menuItemHoveredColor : VantoraGui.menuItemColor
    }
}
