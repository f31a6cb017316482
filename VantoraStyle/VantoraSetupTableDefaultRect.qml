import QtQuick 2.15

// The text cell of a setup table row (row height 36).
Rectangle {
    id: root
    property alias text: label.text
    property alias textColor: label.color
    property int row: -1
    property bool selected: false
    property bool hovered: area.containsMouse

    signal pressed(int row, int modifier)
    signal doubleClicked(int row)
    signal containsMouseChanged(int row, bool containsMouse)

    implicitWidth: 120
    implicitHeight: 36
    color: selected ? VantoraGui.color_primary_deep_dark : hovered ? VantoraGui.contrast_08_dark_grey : "transparent"

    VantoraTableCellText {
        id: label
        anchors.fill: parent
    }
    VantoraTableCellLine {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
    MouseArea {
        id: area
        objectName: "defaultCellArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: root.pressed(root.row, mouse.modifiers)
        onDoubleClicked: root.doubleClicked(root.row)
        onContainsMouseChanged: root.containsMouseChanged(root.row, containsMouse)
    }
}
