import QtQuick 2.15

// One glyph button of the web tile's bar.
Item {
    id: button

    property string glyph: ""
    property real size: 16

    signal clicked()

    width: size
    height: size
    opacity: enabled ? 1.0 : 0.35

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: mouse.pressed ? "#5f6670" : mouse.containsMouse ? "#454b54" : "transparent"
    }
    Text {
        anchors.centerIn: parent
        text: button.glyph
        color: "#e8eaed"
        font.pixelSize: button.size * 0.65
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
