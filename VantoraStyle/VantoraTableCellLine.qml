import QtQuick 2.15

// The line under a table row.
Rectangle {
    height: 1
    color: VantoraGui.color_setup_line
}
