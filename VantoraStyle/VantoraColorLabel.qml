import QtQuick 2.15

// A coloured tag with a text; clicked() when pressed and released on it.
Rectangle {
    id: root
    property alias text: label.text
    property color normalColor: VantoraGui.contrast_08_dark_grey
    property color hoverColor: VantoraGui.contrast_07_grey
    property color selectedColor: VantoraGui.color_primary
    property color disabledColor: VantoraGui.contrast_09_dark
    property bool selected: false

    signal clicked()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 24
    radius: 2
    color: !enabled ? disabledColor : selected || area.pressed ? selectedColor : area.containsMouse ? hoverColor : normalColor

    Text {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 12
        color: root.enabled ? VantoraGui.contrast_00_white : VantoraGui.contrast_06_grey
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
