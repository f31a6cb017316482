import QtQuick 2.15
import QtMultimedia 5.15
import VantoraMediaFramework 1.0

// One file tile as the grid builds it: a VideoOutput on the tile's own player.
Rectangle {
    property alias player: tilePlayer
    color: "black"

    VantoraMediaPlayer {
        id: tilePlayer
    }
    VideoOutput {
        anchors.fill: parent
        source: tilePlayer
        fillMode: VideoOutput.Stretch
    }
}
