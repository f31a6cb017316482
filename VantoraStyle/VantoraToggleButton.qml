import QtQuick 2.15
import VantoraLanguage 1.0

// An on/off switch showing "On" or "Off" in the chosen language, as wide as the longer of the
// two needs. containsMouseChanged names the row it sits in.
// Without toggleOnClick a click only reports itself: `checked` then follows its binding (a
// table cell bound to its model).
Rectangle {
    id: root
    property bool checked: false
    property int row: -1
    property bool toggleOnClick: true

    signal clicked()
    signal containsMouseChanged(int row, bool containsMouse)

    implicitWidth: Math.max(56, Math.ceil(Math.max(onMetrics.advanceWidth, offMetrics.advanceWidth)) + implicitHeight + 12)
    implicitHeight: 24
    radius: height / 2
    color: !enabled ? VantoraGui.contrast_08_dark_grey : checked ? VantoraGui.color_primary : VantoraGui.contrast_07_grey

    Rectangle {
        id: knob
        width: parent.height - 6
        height: width
        radius: width / 2
        y: 3
        x: root.checked ? parent.width - width - 3 : 3
        color: VantoraGui.contrast_00_white
    }
    TextMetrics { id: onMetrics; font: toggleText.font; text: VantoraLinguist.on }
    TextMetrics { id: offMetrics; font: toggleText.font; text: VantoraLinguist.off }

    Text {
        id: toggleText
        objectName: "toggleText"
        anchors { verticalCenter: parent.verticalCenter
                  left: root.checked ? parent.left : knob.right
                  right: root.checked ? knob.left : parent.right }
        horizontalAlignment: Text.AlignHCenter
        text: root.checked ? VantoraLinguist.on : VantoraLinguist.off
        font.pixelSize: 11
        color: VantoraGui.contrast_00_white
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        objectName: "toggleArea"
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: {
            if (root.toggleOnClick)
                root.checked = !root.checked
            root.clicked()
        }
        onContainsMouseChanged: root.containsMouseChanged(root.row, containsMouse)
    }
}
