import QtQuick 2.15
import QtMultimedia 5.15

// One tile's picture: the test's surface provider feeds it from a live frame source.
Rectangle {
    color: "black"
    VideoOutput {
        anchors.fill: parent
        source: testProvider
        fillMode: VideoOutput.Stretch
    }
}
