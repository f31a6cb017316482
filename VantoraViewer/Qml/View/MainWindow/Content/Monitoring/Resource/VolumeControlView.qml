import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// The volume popup of the shortcut box: the speaker switches audio output on and off, the
// slider sets the process-wide volume while output is on.
Popup {
    id: volumeControlView
    objectName: "volumeControlView"

    // The audio output it drives; the window's is "gAudioManager".
    property QtObject audioManager: null
    readonly property bool audioEnabled: audioManager ? audioManager.enable : false

    width: 176
    height: 40
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Centred under the button that opens it, 4 pixels below.
    function openBelow(button) {
        var origin = button.mapToItem(parent, button.width / 2, button.height)
        x = origin.x - width / 2
        y = origin.y + 4
        open()
    }

    background: Rectangle {
        color: VantoraGui.contrast_09_dark
        border.color: VantoraGui.contrast_07_grey
        radius: 2
    }

    contentItem: Item {
        VantoraImageButton {
            id: speakerButton
            objectName: "volumeSpeakerButton"
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            readonly property bool on: volumeControlView.audioEnabled
            normalImage: on ? VantoraImage.mediaController_speakerOn_normal : VantoraImage.mediaController_speakerOff_normal
            hoverImage: on ? VantoraImage.mediaController_speakerOn_hover : VantoraImage.mediaController_speakerOff_hover
            pressImage: on ? VantoraImage.mediaController_speakerOn_press : VantoraImage.mediaController_speakerOff_press
            onClicked: {
                if (volumeControlView.audioManager)
                    volumeControlView.audioManager.enable = !volumeControlView.audioManager.enable
            }
        }
        VantoraSlider {
            id: volumeSlider
            objectName: "volumeSlider"
            anchors { left: speakerButton.right; leftMargin: 8; right: parent.right; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            from: 0
            to: 100
            stepSize: 1
            enabled: volumeControlView.audioEnabled
            // Moving the handle replaces a plain binding, so the shown volume follows by signal.
            value: volumeControlView.audioManager ? volumeControlView.audioManager.volume : 0
            onValueChanged: {
                var manager = volumeControlView.audioManager
                if (manager && manager.volume !== Math.round(value))
                    manager.volume = Math.round(value)
            }
            Connections {
                target: volumeControlView.audioManager
                function onVolumeChanged() { volumeSlider.value = volumeControlView.audioManager.volume }
            }
        }
    }
}
