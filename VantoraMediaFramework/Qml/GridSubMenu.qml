import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// A submenu of the grid menus; its entry in the parent menu follows `shown` and `enabled`.
Menu {
    id: subMenu
    width: MenuWidth.widest(subMenu)
    property bool shown: true
    padding: 1
    delegate: GridMenuEntry {}
    background: Rectangle {
        implicitWidth: 200
        color: VantoraGui.menuItemColor
        border.color: VantoraGui.contrast_07_grey
    }
}
