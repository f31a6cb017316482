import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu entry: grey on dark, white on the primary colour under the pointer. An entry that
// opens a submenu keeps its arrow clear of its name, in every language.
MenuItem {
    id: control
    implicitHeight: 30
    font.pixelSize: 13
    rightPadding: subMenu ? arrowRoom : 6
    readonly property int arrowRoom: 8 + arrowText.implicitWidth + 16
    arrow: Text {
        id: arrowText
        x: control.width - width - 8
        y: control.topPadding + (control.availableHeight - height) / 2
        visible: control.subMenu !== null
        text: "\u25B8"
        color: !control.enabled ? VantoraGui.contrast_07_grey
             : control.highlighted ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
        font.pixelSize: 11
    }
    contentItem: Text {
        leftPadding: 12
        text: control.text
        font: control.font
        color: !control.enabled ? VantoraGui.contrast_07_grey
             : control.highlighted ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 180
        color: control.highlighted ? VantoraGui.menuItemHoveredColor : VantoraGui.menuItemColor
    }
}
