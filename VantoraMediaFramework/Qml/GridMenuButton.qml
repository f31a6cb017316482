import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// An icon button in the top row of a tile menu, with its name as a tool tip.
VantoraImageButton {
    id: button
    property bool shown: true
    property string toolTipText: ""
    visible: shown
    width: shown ? 32 : 0
    height: 32
    imageWidth: 20
    imageHeight: 20
    padding: 6
    background: Rectangle { color: button.hovered ? VantoraGui.menuItemHoveredColor : "transparent" }
    ToolTip.visible: hovered && toolTipText.length > 0
    ToolTip.delay: 500
    ToolTip.text: toolTipText
}
