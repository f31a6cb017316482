import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// An icon and a text; pressing emits buttonClicked().
AbstractButton {
    id: control
    property url normalImage: VantoraImage.mediaController_export_normal
    property url hoverImage: VantoraImage.mediaController_export_hover
    property url pressImage: VantoraImage.mediaController_export_press
    property url disabledImage: normalImage

    signal buttonClicked()

    text: VantoraLinguist.exportButton
    hoverEnabled: true
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 32
    font.pixelSize: 13
    onPressed: buttonClicked()

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Image {
                anchors.verticalCenter: parent.verticalCenter
                sourceSize: Qt.size(20, 20)
                source: !control.enabled ? control.disabledImage
                      : control.pressed ? control.pressImage
                      : control.hovered ? control.hoverImage : control.normalImage
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: !control.enabled ? VantoraGui.contrast_07_grey
                     : control.hovered ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
            }
        }
    }
    background: Rectangle {
        color: control.pressed ? VantoraGui.contrast_07_grey : control.hovered ? VantoraGui.contrast_08_dark_grey
                               : "transparent"
    }
}
