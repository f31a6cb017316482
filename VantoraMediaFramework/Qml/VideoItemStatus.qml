import QtQuick 2.15

// The stream's figures in the tile's corner; the rows shown follow the tile's size.
Item {
    id: box

    enum DisplayMode { Hide, Simple, ValueOnly, Normal }

    property size resolution: Qt.size(0, 0)
    property real fps: 0
    property real kbps: 0
    property string vcodec: ""
    property string acodec: ""
    property string profile: ""
    property int buffering: 0
    property bool visibleProfileInfo: false
    property bool visibleBufferingInfo: false
    // The tile whose size chooses the mode.
    property real tileWidth: 0
    property real tileHeight: 0
    property int displayMode: VideoItemStatus.Hide
    readonly property alias text: content.text

    // Only while shown: hidden boxes skip the work on every resize.
    function updateMode() {
        if (!visible) return
        if (tileWidth >= 480 && tileHeight >= 270) displayMode = VideoItemStatus.Normal
        else if (tileWidth >= 160 && tileHeight >= 160) displayMode = VideoItemStatus.ValueOnly
        else if (tileWidth >= 120 && tileHeight >= 40) displayMode = VideoItemStatus.Simple
        else displayMode = VideoItemStatus.Hide
    }
    onVisibleChanged: updateMode()
    onTileWidthChanged: updateMode()
    onTileHeightChanged: updateMode()
    Component.onCompleted: updateMode()

    function rows() {
        var labelled = displayMode === VideoItemStatus.Normal
        var list = []
        function add(label, value) { list.push(labelled ? label + " : " + value : value) }
        add("Resolution", resolution.width + " x " + resolution.height)
        add("FrameRate", fps.toFixed(2) + " fps")
        add("Bitrate", Math.round(kbps) + " kbps")
        add("Video Codec", vcodec)
        add("Audio Codec", acodec)
        if (visibleProfileInfo) add("Video Profile", profile)
        if (visibleBufferingInfo) add("Buffering", buffering + " frames")
        return list.join("\n")
    }

    readonly property real margin: displayMode === VideoItemStatus.Normal ? 24 : 12
    width: displayMode === VideoItemStatus.Hide ? 1 : content.implicitWidth + margin
    height: displayMode === VideoItemStatus.Hide ? 1 : content.implicitHeight + margin

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: box.displayMode !== VideoItemStatus.Hide
    }
    Text {
        id: content
        anchors.centerIn: parent
        visible: box.displayMode !== VideoItemStatus.Hide
        color: "white"
        font.bold: true
        font.pixelSize: box.displayMode === VideoItemStatus.Normal ? 12 : 10
        text: box.displayMode === VideoItemStatus.Hide ? ""
            : box.displayMode === VideoItemStatus.Simple
              ? box.resolution.width + "x" + box.resolution.height + ", " + box.fps.toFixed(2)
              : box.rows()
    }
}
