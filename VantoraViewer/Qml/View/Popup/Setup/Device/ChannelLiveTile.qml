import QtQuick 2.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import VantoraMediaFramework 1.0
import "qrc:/VantoraMediaFramework"

// The channel pane's live picture of one channel: its own player, audio off, with the
// player's error-status overlay.
Item {
    id: tile

    // The live stream chosen automatically.
    readonly property int liveAuto: 0
    readonly property alias player: player
    readonly property alias videoOutput: videoOutput

    function openChannel(deviceId, channelId) {
        if (player.hasControl() && player.mediaParam.deviceId === deviceId && player.mediaParam.channelId === channelId)
            return
        player.close()
        player.setCameraType(liveAuto, "0", deviceId, channelId, "layoutModel.uuid")
        player.updateOutputParam(Screen.devicePixelRatio, width, height)
        player.open()
    }

    function closeChannel() {
        player.close()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VantoraMediaPlayer {
        id: player
        enableAudioOut: false
    }
    VideoOutput {
        id: videoOutput
        objectName: "channelLiveVideo"
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectFit
    }
    VideoItemErrorStatus {
        anchors.fill: parent
        videoPlayStatus: player.status
    }
}
