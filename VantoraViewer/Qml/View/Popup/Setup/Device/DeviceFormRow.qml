import QtQuick 2.15
import VantoraStyle 1.0

// One labelled row of the device and channel panes: the label, then its field.
Item {
    id: row
    property string label
    default property alias field: holder.data
    implicitWidth: 560
    implicitHeight: visible ? 36 : 0
    height: implicitHeight

    Text {
        id: labelText
        objectName: "formRowLabel"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 180
        text: row.label
        textFormat: Text.PlainText
        color: VantoraGui.contrast_03_light_grey
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    Item {
        id: holder
        anchors { left: labelText.right; right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
