import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A column's filter popup, opened at its header cell; a tree in it is expanded whole each
// time it opens.
Popup {
    id: popup
    property var tree: null
    modal: true
    // Wide enough for the tree's all switch in every language.
    width: Math.max(280, tree && tree.allSwitchVisible ? tree.allSwitch.implicitWidth + leftPadding + rightPadding : 0)
    height: 360
    padding: 8
    background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
    onOpened: if (tree) tree.expandAll()

    function openAt(px, py) {
        x = px
        y = py
        open()
    }
}
