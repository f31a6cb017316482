import QtQuick 2.15

// The title cell of a simple list.
Rectangle {
    property alias text: label.text
    implicitWidth: 120
    implicitHeight: 32
    color: VantoraGui.contrast_09_dark
    border.width: 1
    border.color: VantoraGui.contrast_08_dark_grey
    VantoraTableCellText {
        id: label
        anchors.fill: parent
        color: VantoraGui.contrast_05_grey
    }
}
