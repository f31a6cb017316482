import QtQuick 2.15
import QtQuick.Controls 2.15

// A button drawn from one picture per state.
AbstractButton {
    id: control
    property url normalImage
    property url hoverImage: normalImage
    property url pressImage: hoverImage
    property url disabledImage: normalImage
    property int imageWidth: 20
    property int imageHeight: 20

    implicitWidth: imageWidth
    implicitHeight: imageHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: Image {
        sourceSize: Qt.size(control.imageWidth, control.imageHeight)
        fillMode: Image.PreserveAspectFit
        // A button without a dim picture of its own fades its normal one.
        opacity: !control.enabled && String(control.disabledImage) === String(control.normalImage)
                 ? VantoraGui.disabledOpacity : 1
        source: !control.enabled ? control.disabledImage
              : control.pressed ? control.pressImage
              : control.hovered ? control.hoverImage
              : control.normalImage
    }
}
