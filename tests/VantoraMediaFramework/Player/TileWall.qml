import QtQuick 2.15
import QtMultimedia 5.15
import VantoraMediaFramework 1.0

// Sixteen tiles, four by four, as the grid builds each: a VideoOutput on the tile's own player.
Grid {
    columns: 4
    function playerAt(index) { return wall.itemAt(index).player }

    Repeater {
        id: wall
        model: 16
        Rectangle {
            property alias player: tilePlayer
            width: 80
            height: 45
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
    }
}
