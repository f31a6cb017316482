import QtQuick 2.15
import VantoraLanguage 1.0

// A profile list of the channel pane and, for a single channel, the chosen profile's details.
Column {
    id: rows
    property string label
    property var pane: null
    property var list: null
    default property alias field: choice.field
    readonly property var profile: pane && pane.single && list && list.currentIndex >= 0
                                   && list.currentIndex < pane.profileNames.length
                                   ? pane.viewModel.get(list.currentIndex) : null

    DeviceFormRow { id: choice; width: rows.width; label: rows.label }
    DeviceFormRow { width: rows.width; label: VantoraLinguist.codec; visible: rows.pane ? rows.pane.single : false
        DeviceFormValue { objectName: "profileCodecText"; text: rows.profile ? rows.profile.codec : "" } }
    DeviceFormRow { width: rows.width; label: VantoraLinguist.resolution; visible: rows.pane ? rows.pane.single : false
        DeviceFormValue { text: rows.profile ? rows.profile.resolution : "" } }
    DeviceFormRow { width: rows.width; label: VantoraLinguist.framerate; visible: rows.pane ? rows.pane.single : false
        DeviceFormValue { text: rows.profile ? rows.profile.framerate + " fps" : "" } }
    DeviceFormRow { width: rows.width; label: VantoraLinguist.bitrate; visible: rows.pane ? rows.pane.single : false
        DeviceFormValue { text: rows.profile ? rows.profile.bitrate + " kbps" : "" } }
}
