import QtQuick 2.15
import VantoraStyle 1.0

// A text button of the lists' filter row; drawn in the primary colour while its filter is
// narrowing the list.
Rectangle {
    id: button
    property alias text: label.text
    property bool active: false
    signal clicked()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 26
    radius: 2
    color: mouse.pressed ? VantoraGui.contrast_07_grey : mouse.containsMouse ? VantoraGui.contrast_08_dark_grey
                                                                           : VantoraGui.contrast_10_dark
    border.color: active ? VantoraGui.color_primary : VantoraGui.contrast_08_dark_grey

    Text {
        id: label
        anchors.centerIn: parent
        color: button.active ? VantoraGui.color_primary : VantoraGui.contrast_03_light_grey
        font.pixelSize: 12
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
