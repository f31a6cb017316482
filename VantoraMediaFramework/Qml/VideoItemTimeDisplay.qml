import QtQuick 2.15
import VantoraMediaFramework 1.0

// The playback position for three seconds after it jumps, then fading out.
Item {
    id: display

    property var player: null
    property bool pointerOverlayShown: false
    property bool controlVisible: false
    property string timeText: ""
    readonly property real textHeight: Math.min(24, Math.min(width, height) * 0.15)

    visible: controlVisible && player && player.seekable && player.status === VantoraMediaPlayer.Loaded

    function refresh() { timeText = player.getDateTime24h(player.positionSeconds * 1000) }

    Connections {
        target: display.player
        function onPlaybackTimeChanged() {
            fadeOut.stop()
            label.opacity = 1
            display.controlVisible = true
            display.refresh()
            hideTimer.restart()
        }
        function onPositionSecondsChanged() {
            if (display.controlVisible) display.refresh()
        }
    }
    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: fadeOut.start()
    }
    SequentialAnimation {
        id: fadeOut
        NumberAnimation { target: label; property: "opacity"; to: 0; duration: 500 }
        ScriptAction {
            script: {
                display.controlVisible = false
                display.timeText = ""
            }
        }
    }
    Text {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: display.height * 0.1
        height: display.textHeight
        visible: !display.pointerOverlayShown && height >= 10
        verticalAlignment: Text.AlignVCenter
        text: display.timeText
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font.pixelSize: Math.max(1, height * 0.8)
    }
}
