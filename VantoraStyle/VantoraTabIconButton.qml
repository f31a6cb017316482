import QtQuick 2.15
import QtQuick.Controls 2.15

// A tab drawn as a picture, one per state; the current tab shows its selected picture.
TabButton {
    id: control
    property url normalImage
    property url hoverImage: normalImage
    property url selectedImage: hoverImage
    property url disabledImage: normalImage
    property int imageWidth: 20
    property int imageHeight: 20

    implicitWidth: 40
    implicitHeight: 36
    hoverEnabled: true
    contentItem: Image {
        sourceSize: Qt.size(control.imageWidth, control.imageHeight)
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        source: !control.enabled ? control.disabledImage
              : control.checked || control.pressed ? control.selectedImage
              : control.hovered ? control.hoverImage
              : control.normalImage
    }
    background: Rectangle {
        color: control.checked ? VantoraGui.contrast_09_dark : "transparent"
    }
}
