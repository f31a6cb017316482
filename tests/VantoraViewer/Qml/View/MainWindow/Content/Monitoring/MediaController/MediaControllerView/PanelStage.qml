import QtQuick 2.15
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"

// The panel under a viewing-grid stand-in that records every command it is given and plays
// the tiles' parts the way the grid's players would (speed, pause, play, stream changes).
Rectangle {
    id: stage
    width: 1200
    height: 560
    color: "#121212"

    property alias panel: panel
    property alias grid: grid

    Item {
        id: grid
        property var gridItems: []
        property var calls: []

        function record(text) {
            var list = calls.slice()
            list.push(text)
            calls = list
        }
        function nameOf(tile) {
            return tile && tile.itemModel ? tile.itemModel.deviceId + "/" + tile.itemModel.channelId : "?"
        }
        function mediaSeek(tile, pos, trackId) {
            record("seek " + nameOf(tile) + " " + pos + " " + trackId)
        }
        function mediaSetSpeed(tile, speed) {
            record("speed " + nameOf(tile) + " " + speed)
            tile.player.playbackState = 0
            tile.player.speed = speed
        }
        function mediaPause(tile) {
            record("pause " + nameOf(tile))
            tile.player.playbackState = 1
        }
        function mediaPlay(tile) {
            record("play " + nameOf(tile))
            tile.player.playbackState = 0
        }
        function mediaStep(tile, isForward) {
            record("step " + nameOf(tile) + " " + isForward)
        }
        function mediaChangeStream(tile, isPlayback, startTime, overlappedId) {
            record((isPlayback ? "playback " : "live ") + nameOf(tile) + " " + startTime + " " + overlappedId)
        }
    }

    MediaControllerView {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        selectedViewingGrid: grid
        userGroup: ({ playback: true, exportVideo: true, isAdmin: true })
    }
}
