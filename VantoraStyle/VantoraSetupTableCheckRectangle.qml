import QtQuick 2.15

// The check cell of a setup table row (row height 36).
Rectangle {
    id: root
    property bool checkedValue: false
    property int row: -1
    property bool selected: false
    property bool hovered: area.containsMouse

    signal clicked(int row, int modifier)
    signal containsMouseChanged(int row, bool containsMouse)

    implicitWidth: 48
    implicitHeight: 36
    color: selected ? VantoraGui.color_primary_deep_dark : hovered ? VantoraGui.contrast_08_dark_grey : "transparent"

    Image {
        anchors.centerIn: parent
        sourceSize: Qt.size(18, 18)
        source: root.checkedValue ? VantoraImage.check_on : VantoraImage.check_off
    }
    VantoraTableCellLine {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
    MouseArea {
        id: area
        objectName: "checkCellArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked(root.row, mouse.modifiers)
        onContainsMouseChanged: root.containsMouseChanged(root.row, containsMouse)
    }
}
