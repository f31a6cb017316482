import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A horizontal progress bar from 0 to 100 for the setup pages.
ProgressBar {
    id: control
    from: 0
    to: 100
    leftInset: 19
    rightInset: 19
    leftPadding: 19
    rightPadding: 19
    implicitHeight: 8
    background: Rectangle {
        implicitHeight: 8
        color: VantoraGui.contrast_07_grey
    }
    contentItem: Item {
        implicitHeight: 8
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            color: VantoraGui.contrast_03_light_grey
        }
    }
}
