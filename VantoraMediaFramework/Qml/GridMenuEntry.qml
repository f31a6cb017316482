import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A grid menu entry: a check mark drawn from the state it shows (not toggled by a click, so
// the binding to that state stays), a shortcut label on the right, no room taken when hidden.
VantoraMenuItem {
    id: entry

    property bool shown: true
    property bool checkMark: false
    property string shortcutText: ""

    visible: shown
    height: shown ? implicitHeight : 0
    leftPadding: 14
    // A clear gap between the longest name and its shortcut, in every language.
    rightPadding: shortcutLabel.visible ? shortcutLabel.implicitWidth + 36 : subMenu ? arrowRoom : 20

    indicator: Text {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.checkMark
        text: "\u2713"
        color: entry.highlighted ? VantoraGui.contrast_00_white : VantoraGui.color_primary
        font.pixelSize: 12
    }
    Text {
        id: shortcutLabel
        objectName: "shortcutLabel"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        text: entry.shortcutText
        color: entry.enabled ? VantoraGui.contrast_06_grey : VantoraGui.contrast_07_grey
        font.pixelSize: 12
    }
}
