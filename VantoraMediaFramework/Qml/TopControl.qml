import QtQuick 2.15
import VantoraStyle 1.0

// The tile's title bar: the live or playback badge, the name and the close button.
Item {
    id: control

    property bool isVideo: true
    property bool isPlayback: false
    property bool noDisplayName: false
    property bool controlVisible: false
    property string displayName: ""
    readonly property alias badge: badge
    readonly property alias closeButton: closeButton

    signal itemClosed()

    Rectangle {
        anchors.fill: parent
        color: "#B0000000"
    }
    Rectangle {
        id: badge
        readonly property bool small: height <= 12
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: control.isVideo
        height: Math.max(1, parent.height * 0.7)
        width: small ? height : badgeText.implicitWidth + height * 0.8
        radius: small ? height / 2 : 3
        // Live: dark with a light border; playback: light with a dark border.
        color: control.isPlayback ? VantoraGui.contrast_02_light_grey : "#202020"
        border.width: 1
        border.color: control.isPlayback ? "#202020" : VantoraGui.contrast_02_light_grey
        Text {
            id: badgeText
            anchors.centerIn: parent
            visible: !badge.small
            text: control.isPlayback ? "\u25B6" : "\u25CF"
            color: control.isPlayback ? "#202020" : VantoraGui.contrast_02_light_grey
            font.pixelSize: Math.max(1, badge.height * 0.6)
            font.bold: true
        }
    }
    Text {
        id: nameText
        anchors.left: control.isVideo ? badge.right : parent.left
        anchors.leftMargin: 6
        anchors.right: closeButton.visible ? closeButton.left : parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: !control.noDisplayName
        text: control.displayName
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: Math.max(1, parent.height * 0.55)
        elide: Text.ElideRight
    }
    TileIconButton {
        id: closeButton
        anchors.right: parent.right
        anchors.rightMargin: 2
        height: parent.height
        visible: control.controlVisible
        glyph: "\u2715"
        onClicked: control.itemClosed()
    }
}
