import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The base of the grid's menus: the states every menu binds to, opening at the pointer.
Menu {
    id: menu
    width: MenuWidth.widest(menu)

    property var grid: null
    property bool layoutLocked: false
    property bool isFullScreen: false
    property bool isStandAlone: false
    property bool editable: !layoutLocked
    property real pointerX: 0
    property real pointerY: 0

    opacity: 0.9
    padding: 1
    delegate: GridMenuEntry {
        shown: !subMenu || subMenu.shown
        enabled: !subMenu || subMenu.enabled
    }
    background: Rectangle {
        implicitWidth: 220
        color: VantoraGui.menuItemColor
        border.color: VantoraGui.contrast_07_grey
    }

    // Closing hands the focus back to the grid, unless an entry gave it elsewhere (a dialog, a
    // rename field): the window's content would hold it, and the grid's keys (Escape in full
    // screen, Delete) would wait for a click.
    onClosed: {
        var window = grid ? grid.Window.window : null
        if (window && (window.activeFocusItem === null || window.activeFocusItem === window.contentItem))
            grid.forceActiveFocus()
    }

    function openAtPointer() {
        if (visible)
            close()
        popup(grid, pointerX, pointerY)
    }
    // The shortcut label of an entry; none in standalone mode.
    function label(text) { return isStandAlone ? "" : text }
}
