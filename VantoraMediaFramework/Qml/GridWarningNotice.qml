import QtQuick 2.15
import VantoraStyle 1.0

// One line of warning: each message fades in, stays 2 s and fades out.
Rectangle {
    id: notice

    property alias text: label.text

    signal shown(string message)

    // A text, or a function that gives it: the shown text then follows a language switch.
    function show(message) {
        label.text = typeof message === "function" ? Qt.binding(message) : message
        fade.restart()
        shown(label.text)
    }

    width: label.implicitWidth + 24
    height: label.implicitHeight + 16
    radius: 4
    color: VantoraGui.contrast_09_dark
    border.color: VantoraGui.color_caution
    opacity: 0
    visible: opacity > 0

    Text {
        id: label
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 13
    }

    SequentialAnimation {
        id: fade
        NumberAnimation { target: notice; property: "opacity"; to: 0.8; duration: 100 }
        PauseAnimation { duration: 2000 }
        NumberAnimation { target: notice; property: "opacity"; to: 0; duration: 500 }
    }
}
