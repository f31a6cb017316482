import QtQuick 2.15

// A table cell: a text on the row's colour, with the row line below it.
Rectangle {
    id: root
    property alias text: label.text
    property alias textColor: label.color
    property bool selected: false
    property bool hovered: false

    implicitHeight: 36
    color: selected ? VantoraGui.color_primary_deep_dark : hovered ? VantoraGui.contrast_08_dark_grey : "transparent"

    VantoraTableCellText {
        id: label
        anchors.fill: parent
    }
    VantoraTableCellLine {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
