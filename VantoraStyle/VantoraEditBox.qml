import QtQuick 2.15
import QtQuick.Controls 2.15

// A boxed text entry of at most 128 characters.
TextField {
    id: control
    implicitWidth: 200
    implicitHeight: 32
    maximumLength: 128
    font.pixelSize: 13
    color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
    placeholderTextColor: VantoraGui.contrast_06_grey
    selectionColor: VantoraGui.textBoxSelectColor
    selectByMouse: true
    background: Rectangle {
        color: control.enabled ? VantoraGui.textBoxBackgroundColor : VantoraGui.contrast_09_dark
        border.width: 1
        border.color: !control.enabled ? VantoraGui.disabledLineColor
                      : control.activeFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
    }
}
