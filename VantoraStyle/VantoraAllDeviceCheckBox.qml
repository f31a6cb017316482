import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// The "all" switch of the selection trees. Its words end at its edge, cut, with the whole
// of them in a tool tip, where the tree is narrower than they are.
Item {
    id: root
    property url selectedIcon: VantoraImage.all_device_select
    property url hoveredIcon: VantoraImage.all_device_hover
    property url normalIcon: VantoraImage.all_device_normal
    property bool checked: false
    property string text: VantoraLinguist.allDevices

    signal checkStateChanged(bool state)

    function changeCheckBoxText(newText) {
        text = newText
    }

    implicitWidth: Math.max(200, 8 + icon.width + 8 + label.implicitWidth + 8)
    implicitHeight: 32

    Row {
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8
        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(20, 20)
            opacity: root.enabled ? 1 : VantoraGui.disabledOpacity
            source: root.checked ? root.selectedIcon : area.containsMouse ? root.hoveredIcon : root.normalIcon
        }
        Text {
            id: label
            objectName: "allText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - 8 - icon.width - 8 - 8))
            elide: Text.ElideRight
            text: root.text
            font.pixelSize: 13
            color: !root.enabled ? VantoraGui.disabledTextColor
                   : root.checked ? VantoraGui.color_primary : VantoraGui.contrast_03_light_grey
        }
    }
    ToolTip.visible: area.containsMouse && label.truncated
    ToolTip.text: root.text
    ToolTip.delay: 300

    MouseArea {
        id: area
        objectName: "allArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            root.checked = !root.checked
            root.checkStateChanged(root.checked)
        }
    }
}
