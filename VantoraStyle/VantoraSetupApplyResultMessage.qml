import QtQuick 2.15

// The transient result banner of the setup pages: shown at once, kept 1.5 s, faded out
// over 1.5 s, then hidden.
Rectangle {
    id: root
    readonly property int holdMs: 1500
    readonly property int fadeMs: 1500
    property string text: ""
    readonly property alias holdTimer: holdTimer
    readonly property alias fadeAnimation: fade

    function showMessage(message) {
        fade.stop()
        holdTimer.stop()
        text = message
        opacity = 1.0
        visible = true
        holdTimer.start()
    }

    visible: false
    implicitWidth: label.implicitWidth + 40
    implicitHeight: 36
    radius: 4
    color: VantoraGui.contrast_08_dark_grey
    border.color: VantoraGui.color_primary

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 13
        color: VantoraGui.contrast_00_white
    }
    Timer {
        id: holdTimer
        interval: root.holdMs
        onTriggered: fade.start()
    }
    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        from: 1.0
        to: 0.0
        duration: root.fadeMs
        onFinished: root.visible = false
    }
}
