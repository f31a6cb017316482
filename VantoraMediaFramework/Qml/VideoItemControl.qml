import QtQuick 2.15
import VantoraMediaFramework 1.0
import VantoraLanguage 1.0

// The tile's bottom bar of buttons; it shows only over a loaded picture and when high enough.
Item {
    id: control

    property bool isPlayback: false
    property int videoPlayStatus: VantoraMediaPlayer.NoMedia
    property bool supportPtzSetup: false
    property bool supportFocusSetup: false
    property bool supportBnc: false
    property bool supportZoomTarget: false
    property bool supportDualStream: false
    property bool supportLocalRecording: false
    property int profileMode: VantoraMediaPlayer.Auto
    property bool localRecordingOn: false

    readonly property bool shown: visible
    readonly property alias ptzButton: ptzButton
    readonly property alias focusButton: focusButton
    readonly property alias bncButton: bncButton
    readonly property alias zoomButton: zoomButton
    readonly property alias profileButton: profileButton
    readonly property alias localRecordingButton: localRecordingButton
    readonly property alias snapshotButton: snapshotButton

    signal ptzButtonClicked()
    signal focusButtonClicked()
    signal bncButtonClicked()
    signal zoomButtonClicked()
    signal snapshotButtonClicked()
    signal localRecordingButtonClicked()
    signal profileChangeClicked(int changeProfile)

    function setLocalRecordingButtonStatus(isOn) { localRecordingOn = isOn }
    // Auto, High, Low and round again; anything past Low returns to Auto.
    function nextProfile(profile) {
        if (profile === VantoraMediaPlayer.Auto) return VantoraMediaPlayer.High
        if (profile === VantoraMediaPlayer.High) return VantoraMediaPlayer.Low
        return VantoraMediaPlayer.Auto
    }

    visible: videoPlayStatus === VantoraMediaPlayer.Loaded && height >= 10

    Rectangle {
        anchors.fill: parent
        color: "#A0000000"
    }
    Row {
        anchors.centerIn: parent
        height: parent.height
        spacing: 2
        TileIconButton {
            id: ptzButton
            height: parent.height
            visible: !control.isPlayback && control.supportPtzSetup
            glyph: "\u2725"
            toolTipText: VantoraLinguist.ptz
            onClicked: control.ptzButtonClicked()
        }
        TileIconButton {
            id: focusButton
            height: parent.height
            visible: !control.isPlayback && control.supportFocusSetup
            glyph: "\u25CE"
            toolTipText: VantoraLinguist.focus
            onClicked: control.focusButtonClicked()
        }
        TileIconButton {
            id: bncButton
            height: parent.height
            visible: control.supportBnc
            glyph: "\u25D0"
            toolTipText: VantoraLinguist.brightnessContrast
            onClicked: control.bncButtonClicked()
        }
        TileIconButton {
            id: zoomButton
            height: parent.height
            visible: control.supportZoomTarget
            glyph: "\u2B1A"
            toolTipText: VantoraLinguist.zoomArea
            onClicked: control.zoomButtonClicked()
        }
        TileIconButton {
            id: profileButton
            height: parent.height
            visible: control.supportDualStream
            glyph: control.profileMode === VantoraMediaPlayer.High ? "H"
                 : control.profileMode === VantoraMediaPlayer.Low ? "L" : "A"
            toolTipText: VantoraLinguist.videoProfile
            onClicked: control.profileChangeClicked(control.nextProfile(control.profileMode))
        }
        TileIconButton {
            id: localRecordingButton
            height: parent.height
            visible: !control.isPlayback && control.supportLocalRecording
            glyph: "\u25CF"
            lit: control.localRecordingOn
            toolTipText: VantoraLinguist.localRecording
            onClicked: control.localRecordingButtonClicked()
        }
        TileIconButton {
            id: snapshotButton
            objectName: "snapshotButton"
            height: parent.height
            glyph: "\u25A3"
            toolTipText: VantoraLinguist.screenShot
            onClicked: control.snapshotButtonClicked()
        }
    }
}
