import QtQuick 2.15
import QtQuick.Controls 2.15

// The line between groups of menu entries.
MenuSeparator {
    padding: 0
    topPadding: 4
    bottomPadding: 4
    contentItem: Rectangle {
        implicitWidth: 180
        implicitHeight: 1
        color: VantoraGui.menuSeparatorColor
    }
    background: Rectangle {
        color: VantoraGui.menuItemColor
    }
}
