import QtQuick 2.15
import QtQuick.Controls 2.15

// A secondary action (cancel, close) beside an orange button.
Button {
    id: control
    implicitWidth: Math.max(VantoraGui.footerButtonWidth, contentItem.implicitWidth + 24)
    implicitHeight: 32
    font.pixelSize: 13
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.contrast_06_grey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 2
        color: !control.enabled ? VantoraGui.contrast_08_dark_grey
             : control.pressed ? VantoraGui.contrast_08_dark_grey
             : control.hovered ? VantoraGui.contrast_06_grey
             : VantoraGui.contrast_07_grey
    }
}
