import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Adds a preset under a chosen number (in use or free) with a name.
VantoraPopupWindowBase {
    id: dialog

    property var tile: null
    readonly property alias model: addModel
    property alias numberBox: numberBox
    property alias nameField: nameField

    width: 380
    height: 220
    minmaxButtonVisible: false
    resizeEnabled: false

    function openFor(t, presets) {
        tile = t
        addModel.build(presets.rows, presets.maxPresets)
        numberBox.currentIndex = addModel.preselectedIndex
        nameField.text = ""
        setTitle(VantoraLinguist.addPreset)
        show()
    }
    function apply() {
        var index = numberBox.currentIndex
        if (tile && addModel.canApply(index, nameField.text))
            tile.player.devicePtzPresetAdd(addModel.numberAt(index), nameField.text)
        close()
    }

    onApplyButtonClicked: apply()
    onCancelButtonClicked: close()
    onVisibleChanged: {
        if (!visible) {
            addModel.clear()
            tile = null
        }
    }

    AddPresetDialogModel { id: addModel }

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 10
        Text { text: VantoraLinguist.number; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13 }
        VantoraComboBox { id: numberBox; width: 220; model: addModel.entries }
        Text { text: VantoraLinguist.name; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13 }
        VantoraEditBox {
            id: nameField
            width: 220
            maximumLength: 32
            validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
        }
    }
}
