import QtQuick 2.15
import QtQuick.Controls 2.15

// A button drawn from one picture per state: normal, hover, selected and disabled.
AbstractButton {
    id: control
    property url normalImage
    property url hoverImage: normalImage
    property url selectedImage: hoverImage
    property url disabledImage: normalImage
    property bool selected: false
    property int imageWidth: 20
    property int imageHeight: 20

    implicitWidth: imageWidth
    implicitHeight: imageHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: Image {
        sourceSize: Qt.size(control.imageWidth, control.imageHeight)
        fillMode: Image.PreserveAspectFit
        source: !control.enabled ? control.disabledImage
              : control.selected || control.pressed ? control.selectedImage
              : control.hovered ? control.hoverImage
              : control.normalImage
    }
}
