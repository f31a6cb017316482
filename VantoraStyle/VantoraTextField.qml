import QtQuick 2.15
import QtQuick.Controls 2.15

// An underlined text field that accepts any character.
TextField {
    id: control
    readonly property alias textField: control

    implicitWidth: 200
    implicitHeight: 32
    font.pixelSize: 13
    color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
    placeholderTextColor: VantoraGui.contrast_06_grey
    selectionColor: VantoraGui.textBoxSelectColor
    selectByMouse: true
    leftPadding: 4
    background: Rectangle {
        color: "transparent"
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: !control.enabled ? VantoraGui.disabledLineColor
                     : control.activeFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
        }
    }
}
