import QtQuick 2.15

// A simple check box; clicked(checked) carries the new state.
Item {
    id: root
    property string text
    property bool checked: false
    property bool partial: false

    signal clicked(bool checked)

    implicitWidth: box.width + (label.text.length ? label.implicitWidth + 8 : 0)
    implicitHeight: Math.max(20, label.implicitHeight)
    opacity: enabled ? 1.0 : 0.6

    Image {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(18, 18)
        source: root.partial ? VantoraImage.check_partial
              : !root.enabled ? (root.checked ? VantoraImage.check_on_dim : VantoraImage.check_off_dim)
              : area.pressed ? (root.checked ? VantoraImage.check_on_press : VantoraImage.check_off_press)
              : root.checked ? VantoraImage.check_on : VantoraImage.check_off
    }
    Text {
        id: label
        anchors { left: box.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.text
        font.pixelSize: 13
        color: VantoraGui.contrast_02_light_grey
    }
    MouseArea {
        id: area
        objectName: "checkArea"
        anchors.fill: parent
        enabled: root.enabled
        onClicked: {
            root.checked = !root.checked
            root.clicked(root.checked)
        }
    }
}
