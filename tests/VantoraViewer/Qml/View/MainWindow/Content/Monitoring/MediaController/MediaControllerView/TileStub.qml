import QtQuick 2.15

// A grid tile as the panel reads it: kind, channel, seekability, play position and player.
Item {
    id: tile
    property bool isCamera: false
    property bool isWebpage: false
    property bool isLocalResource: false
    property bool isVideoItem: isCamera || isLocalResource
    property bool hasPlayer: isVideoItem
    property bool mediaSeekable: false
    property real mediaPlayPosition: 0
    property QtObject itemModel: QtObject {
        property string deviceId: ""
        property string channelId: ""
    }
    property QtObject player: QtObject {
        readonly property bool seekable: tile.mediaSeekable
        property real speed: 1
        property int playbackState: 0
        property bool supportDuration: false
        property bool supportTimeline: false
        property string mediaName: ""
        property QtObject mediaParam: QtObject { property int trackId: -1 }
    }
}
