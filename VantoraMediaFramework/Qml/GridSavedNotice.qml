import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// A saved file: its message and a button that opens its folder; shown 5 s, held while the
// pointer is on the button.
Rectangle {
    id: notice

    property alias text: label.text
    property string path: ""
    // Opens a folder with the desktop's handler; the grid hands in its layout model's.
    property var openFolder: function(folder) {}

    // A text, or a function that gives it: the shown text then follows a language switch.
    function show(message, folderPath) {
        label.text = typeof message === "function" ? Qt.binding(message) : message
        path = folderPath
        if (!visible || fadeOut.running) {
            fadeOut.stop()
            fadeIn.restart()
        }
        holdTimer.restart()
    }

    width: Math.max(label.implicitWidth, button.width) + 24
    height: label.implicitHeight + button.height + 24
    radius: 4
    color: VantoraGui.contrast_09_dark
    opacity: 0
    visible: opacity > 0

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
        }
        VantoraButton {
            id: button
            anchors.horizontalCenter: parent.horizontalCenter
            text: VantoraLinguist.openFolder
            onHoveredChanged: hovered ? holdTimer.stop() : holdTimer.restart()
            onClicked: {
                holdTimer.stop()
                fadeOut.restart()
                notice.openFolder(notice.path)
            }
        }
    }

    Timer {
        id: holdTimer
        interval: 5000
        onTriggered: fadeOut.restart()
    }
    NumberAnimation { id: fadeIn; target: notice; property: "opacity"; to: 0.8; duration: 100 }
    NumberAnimation { id: fadeOut; target: notice; property: "opacity"; to: 0; duration: 500 }
}
