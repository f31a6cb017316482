import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down list of texts.
ComboBox {
    id: control
    implicitWidth: 200
    implicitHeight: 32
    font.pixelSize: 13
    hoverEnabled: true

    delegate: ItemDelegate {
        width: control.width
        height: 32
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            textFormat: Text.PlainText
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
            color: highlighted ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? VantoraGui.color_primary : VantoraGui.contrast_09_dark
        }
    }
    indicator: Image {
        x: control.width - width - 8
        y: (control.height - height) / 2
        sourceSize: Qt.size(14, 14)
        opacity: control.enabled ? 1 : VantoraGui.disabledOpacity
        source: control.hovered && control.enabled ? VantoraImage.calendar_dropdown_hover : VantoraImage.calendar_dropdown_normal
    }
    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: 8
        rightPadding: 26
        text: control.displayText
        font: control.font
        color: control.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: VantoraGui.textBoxBackgroundColor
        border.width: 1
        border.color: !control.enabled ? VantoraGui.disabledLineColor
                      : control.activeFocus || control.popup.visible ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
    }
    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight, 320)
        padding: 0
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: VantoraScrollBar {}
        }
        background: Rectangle {
            color: VantoraGui.contrast_09_dark
            border.color: VantoraGui.contrast_07_grey
        }
    }
}
