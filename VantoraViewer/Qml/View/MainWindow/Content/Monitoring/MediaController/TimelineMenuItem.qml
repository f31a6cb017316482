import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// An entry of the timeline's menu: a check mark drawn from the state it shows, a hint on
// the right, no room taken when hidden.
VantoraMenuItem {
    id: entry

    property bool shown: true
    property bool checkMark: false
    property string hint: ""

    visible: shown
    height: shown ? implicitHeight : 0
    leftPadding: 14
    // A clear gap between the longest name and its hint, in every language.
    rightPadding: hintLabel.visible ? hintLabel.implicitWidth + 36 : 20

    indicator: Text {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.checkMark
        text: "\u2713"
        color: entry.highlighted ? VantoraGui.contrast_00_white : VantoraGui.color_primary
        font.pixelSize: 12
    }
    arrow: Text {
        x: entry.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.subMenu !== null
        text: "\u25B8"
        color: VantoraGui.contrast_03_light_grey
        font.pixelSize: 11
    }
    Text {
        id: hintLabel
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        text: entry.hint
        color: VantoraGui.contrast_06_grey
        font.pixelSize: 12
    }
}
