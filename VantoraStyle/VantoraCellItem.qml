import QtQuick 2.15

// A cell of a simple list row.
Rectangle {
    property alias text: label.text
    implicitWidth: 120
    implicitHeight: 32
    color: VantoraGui.contrast_10_dark
    border.width: 1
    border.color: VantoraGui.contrast_08_dark_grey
    VantoraTableCellText {
        id: label
        anchors.fill: parent
    }
}
