import QtQuick 2.15
import QtQuick.Controls 2.15

// A thin scroll bar that shows while it can scroll.
ScrollBar {
    id: control
    policy: size < 1.0 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: control.pressed ? VantoraGui.contrast_05_grey : VantoraGui.contrast_07_grey
    }
    background: Rectangle {
        color: "transparent"
    }
}
