import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The PTZ presets of one camera tile: go to one by double click, add and delete. Not modal.
VantoraPopupWindowBase {
    id: dialog

    property var tile: null
    readonly property alias model: presetModel
    property alias addDialog: addDialog

    width: 360
    height: 420
    opacity: 0.85
    modality: Qt.NonModal
    minmaxButtonVisible: false
    applyButtonVisible: false
    cancelButtonText: VantoraLinguist.close

    function openFor(t) {
        tile = t
        presetModel.clear()
        setTitle(VantoraLinguist.ptzPreset)
        t.player.devicePtzPresetGet()
        show()
    }
    // The tile's player reported a new list.
    function presetsChanged(t) {
        if (!visible || t !== tile)
            return
        var list = []
        for (var i = 0; i < t.player.ptzPresets.length; ++i)
            list.push(t.player.ptzPresets[i])
        presetModel.setPresets(list, t.player.maxPtzPresets)
    }
    function moveTo(row) {
        if (tile) tile.player.devicePtzPresetMove(presetModel.presetNoAt(row))
    }
    function deleteSelected() {
        var number = presetModel.selectedPresetNo()
        if (tile && number > 0) tile.player.devicePtzPresetDelete(number)
    }
    function openAddDialog() {
        if (tile) addDialog.openFor(tile, presetModel)
    }

    onCancelButtonClicked: close()
    onVisibleChanged: {
        if (!visible) {
            addDialog.close()
            tile = null
            presetModel.clear()
        }
    }

    PtzPresetDialogModel { id: presetModel }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: VantoraLinguist.preset
                color: VantoraGui.contrast_02_light_grey
                font.pixelSize: 13
            }
            VantoraButton { objectName: "addButton"; text: VantoraLinguist.add; onClicked: dialog.openAddDialog() }
            VantoraButton { objectName: "deleteButton"; text: "\u2212"; onClicked: dialog.deleteSelected() }
        }
        Row {
            width: parent.width
            Text { objectName: "presetNumberHeader"; width: 60; text: VantoraLinguist.no_; color: VantoraGui.contrast_05_grey; font.pixelSize: 13 }
            Text { objectName: "presetNameHeader"; text: VantoraLinguist.name; color: VantoraGui.contrast_05_grey; font.pixelSize: 13 }
        }
        ListView {
            id: list
            objectName: "presetList"
            width: parent.width
            height: parent.height - 80
            clip: true
            model: presetModel.rows
            delegate: Rectangle {
                width: list.width
                height: 28
                color: index === presetModel.selectedRow ? VantoraGui.color_primary_opacity50 : "transparent"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { width: 60; text: modelData.presetNo; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13 }
                    Text { text: modelData.presetName; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13 }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: presetModel.select(index)
                    onDoubleClicked: dialog.moveTo(index)
                }
            }
        }
    }

    AddPresetDialog { id: addDialog }
}
