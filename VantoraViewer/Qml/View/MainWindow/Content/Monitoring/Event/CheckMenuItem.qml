import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A menu entry of an exclusive choice: the chosen one is drawn in the primary colour.
MenuItem {
    id: control
    implicitHeight: 30
    font.pixelSize: 13
    property bool chosen: false
    contentItem: Text {
        leftPadding: 12
        text: control.text
        font: control.font
        color: control.chosen ? VantoraGui.color_primary
             : control.highlighted ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 180
        color: control.highlighted ? VantoraGui.menuItemHoveredColor : VantoraGui.menuItemColor
    }
}
