import QtQuick 2.15
import QtQuick.Controls 2.15
import "MenuWidth.js" as MenuWidth

// The context menu of the trees; its entries are VantoraMenuItem and VantoraMenuSeparator.
Menu {
    id: control
    width: MenuWidth.widest(control)
    padding: 1
    background: Rectangle {
        implicitWidth: 180
        color: VantoraGui.menuItemColor
        border.color: VantoraGui.contrast_07_grey
    }
}
