import QtQuick 2.15
import QtQuick.Controls 2.15

// An editable number with "+" and "-"; spinTxt is the text shown.
SpinBox {
    id: control
    readonly property string spinTxt: textInput.text
    editable: true
    implicitWidth: 120
    implicitHeight: 32
    font.pixelSize: 13

    contentItem: TextInput {
        id: textInput
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        selectionColor: VantoraGui.textBoxSelectColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
    up.indicator: Rectangle {
        x: control.mirrored ? 0 : parent.width - width
        height: parent.height
        implicitWidth: 28
        color: control.up.pressed ? VantoraGui.contrast_07_grey : VantoraGui.contrast_08_dark_grey
        Text {
            text: "+"; anchors.centerIn: parent; font.pixelSize: 15
            color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        }
    }
    down.indicator: Rectangle {
        x: control.mirrored ? parent.width - width : 0
        height: parent.height
        implicitWidth: 28
        color: control.down.pressed ? VantoraGui.contrast_07_grey : VantoraGui.contrast_08_dark_grey
        Text {
            text: "-"; anchors.centerIn: parent; font.pixelSize: 15
            color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        }
    }
    background: Rectangle {
        color: VantoraGui.textBoxBackgroundColor
        border.width: 1
        border.color: control.enabled ? VantoraGui.contrast_07_grey : VantoraGui.disabledLineColor
    }
}
