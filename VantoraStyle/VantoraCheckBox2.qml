import QtQuick 2.15
import QtQuick.Controls 2.15

// A check box with an optional picture before its text.
CheckBox {
    id: control
    property bool showImage: false
    property url imageSource
    property int textLeftPadding: 8
    property int textWrapMode: Text.NoWrap

    font.pixelSize: 13
    hoverEnabled: true
    spacing: 0

    indicator: Image {
        x: control.leftPadding
        y: (control.height - height) / 2
        sourceSize: Qt.size(18, 18)
        source: control.checkState === Qt.PartiallyChecked ? VantoraImage.check_partial
              : !control.enabled ? (control.checked ? VantoraImage.check_on_dim : VantoraImage.check_off_dim)
              : control.pressed ? (control.checked ? VantoraImage.check_on_press : VantoraImage.check_off_press)
              : control.checked ? VantoraImage.check_on : VantoraImage.check_off
    }
    contentItem: Row {
        leftPadding: control.indicator.width + control.textLeftPadding
        spacing: 6
        Image {
            visible: control.showImage
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(18, 18)
            source: control.showImage ? control.imageSource : ""
        }
        Text {
            width: control.availableWidth - control.indicator.width - control.textLeftPadding
                   - (control.showImage ? 24 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            wrapMode: control.textWrapMode
            elide: control.textWrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
            color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.contrast_06_grey
        }
    }
}
