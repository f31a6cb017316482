import QtQuick 2.15
import VantoraStyle 1.0

// A read-only value of the device and channel panes.
Text {
    objectName: "formValue"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    // At most as wide as its row's field, so that a long value elides there.
    width: parent ? Math.min(implicitWidth, parent.width) : implicitWidth
    textFormat: Text.PlainText
    color: VantoraGui.contrast_02_light_grey
    font.pixelSize: 13
    elide: Text.ElideRight
}
