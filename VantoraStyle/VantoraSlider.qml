import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider with a primary-coloured fill.
Slider {
    id: control
    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: VantoraGui.contrast_07_grey
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: control.enabled ? VantoraGui.color_primary : VantoraGui.contrast_06_grey
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 14
        implicitHeight: 14
        radius: 7
        color: control.pressed ? VantoraGui.contrast_03_light_grey : VantoraGui.contrast_00_white
    }
}
