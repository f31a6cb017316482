import QtQuick 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// What the player reports while the picture is not loaded: a busy indicator while loading, an
// icon and message per failure over a dark backdrop, and the password input of a protected file.
Item {
    id: overlay

    property int videoPlayStatus: VantoraMediaPlayer.NoMedia
    property bool isPlayback: false
    // The last password tried was wrong.
    property bool passwordRefused: false
    // Chosen on each status change and kept until the next one.
    property string iconKind: ""
    property string message: ""
    readonly property alias backdrop: backdrop
    readonly property alias busyIndicator: busy
    readonly property alias passwordInput: passwordInput

    signal filePasswordEntered(string password)

    visible: videoPlayStatus !== VantoraMediaPlayer.Loaded

    function videoLoss() { return isPlayback ? "playbackVideoLoss" : "liveVideoLoss" }
    function choose() {
        switch (videoPlayStatus) {
        case VantoraMediaPlayer.NoMedia:
        case VantoraMediaPlayer.Loading:
        case VantoraMediaPlayer.Loaded:
        case VantoraMediaPlayer.EndOfMedia:
        case VantoraMediaPlayer.Failed_PasswordRequired:
            iconKind = ""; message = ""; break
        case VantoraMediaPlayer.Failed_InvalidMedia:
        case VantoraMediaPlayer.Failed_MediaDisconnected:
            iconKind = videoLoss(); message = VantoraLinguist.mediaDisconnectedError; break
        case VantoraMediaPlayer.Failed_ChannelDisconnected:
            iconKind = "disconnected"; message = VantoraLinguist.cameraDisconnectedError; break
        case VantoraMediaPlayer.Failed_InvalidFormat:
            iconKind = "playbackVideoLoss"; message = VantoraLinguist.invalidVideoFileError; break
        case VantoraMediaPlayer.Failed_NoPermission:
            iconKind = "noPermission"; message = VantoraLinguist.noPermissionError; break
        case VantoraMediaPlayer.Failed_SessionFull:
            iconKind = "userFull"; message = VantoraLinguist.playbackUserFullError; break
        case VantoraMediaPlayer.Failed_FirmwareUpdating:
            iconKind = videoLoss(); message = VantoraLinguist.warningFirmwareUpdateInProgress; break
        default:
            iconKind = videoLoss()
            message = isPlayback ? VantoraLinguist.playbackVideoLossError : VantoraLinguist.liveVideoLossError
        }
    }
    onVideoPlayStatusChanged: choose()
    Component.onCompleted: choose()

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "black"
        opacity: 0.7
        visible: overlay.iconKind !== ""
    }
    VantoraBusyIndicator {
        id: busy
        anchors.centerIn: parent
        width: Math.min(72, overlay.width / 8)
        height: width
        running: visible
        visible: overlay.videoPlayStatus === VantoraMediaPlayer.Loading
    }
    Item {
        id: icon
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -messageText.height / 2
        width: Math.min(128, overlay.width / 5)
        height: width
        visible: overlay.iconKind !== ""
        Text {
            anchors.centerIn: parent
            color: overlay.iconKind === "playbackVideoLoss" ? VantoraGui.contrast_02_light_grey : "#E0E0E0"
            font.pixelSize: Math.max(1, parent.height * 0.7)
            text: overlay.iconKind === "disconnected" ? "\u26A0"
                : overlay.iconKind === "noPermission" ? "\u26D4"
                : overlay.iconKind === "userFull" ? "\u2716"
                : overlay.iconKind === "playbackVideoLoss" ? "\u25B7" : "\u25CC"
        }
    }
    Text {
        id: messageText
        anchors.top: icon.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: overlay.width
        height: Math.min(36, overlay.height / 15)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        font.pixelSize: Math.max(1, height)
        color: "white"
        text: overlay.message
        visible: icon.visible && overlay.width >= contentWidth + 8
    }
    VideoItemPasswordInput {
        id: passwordInput
        anchors.centerIn: parent
        visible: overlay.videoPlayStatus === VantoraMediaPlayer.Failed_PasswordRequired && overlay.height > 120
        refused: overlay.passwordRefused
        onPasswordEntered: overlay.filePasswordEntered(password)
    }
}
