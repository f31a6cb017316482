import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A menu entry of the tab menus with its shortcut shown at the right.
MenuItem {
    id: control
    property string shortcutText: ""
    implicitHeight: 30
    font.pixelSize: 13
    contentItem: Item {
        // The name and the shortcut side by side with a clear gap, so the menu can take the
        // entry's width.
        implicitWidth: 12 + label.implicitWidth + 24 + shortcutLabel.implicitWidth + 12
        readonly property color textColor: !control.enabled ? VantoraGui.contrast_07_grey
                                         : control.highlighted ? VantoraGui.contrast_00_white
                                                               : VantoraGui.contrast_03_light_grey
        Text {
            id: label
            anchors { left: parent.left; leftMargin: 12; right: shortcutLabel.left; rightMargin: 24
                      verticalCenter: parent.verticalCenter }
            text: control.text
            font: control.font
            color: parent.textColor
            elide: Text.ElideRight
        }
        Text {
            id: shortcutLabel
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: control.shortcutText
            font.pixelSize: 12
            color: parent.textColor
        }
    }
    background: Rectangle {
        implicitWidth: 220
        color: control.highlighted ? VantoraGui.menuItemHoveredColor : VantoraGui.menuItemColor
    }
}
