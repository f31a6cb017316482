import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// An info icon whose tooltip lists the six password rules while the pointer is over it.
Item {
    id: root
    readonly property var rules: [
        VantoraLinguist.passwordRuleUnderTen,
        VantoraLinguist.passwordRuleOverTen,
        VantoraLinguist.passwordRuleId,
        VantoraLinguist.passwordRuleSpecialCharacters,
        VantoraLinguist.passwordRuleConsecutive,
        VantoraLinguist.passwordRuleRepeated
    ]
    readonly property string toolTipText: "- " + rules.join("\n- ")
    readonly property alias hovered: area.containsMouse

    implicitWidth: 20
    implicitHeight: 20

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(20, 20)
        source: !root.enabled ? VantoraImage.info_disabled : area.pressed ? VantoraImage.info_pressed : VantoraImage.info_normal
    }
    MouseArea {
        id: area
        objectName: "ruleArea"
        anchors.fill: parent
        hoverEnabled: true
    }
    ToolTip {
        objectName: "ruleToolTip"
        visible: area.containsMouse
        delay: 0
        width: 420
        contentItem: Text {
            text: root.toolTipText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: VantoraGui.contrast_02_light_grey
        }
        background: Rectangle {
            color: VantoraGui.contrast_09_dark
            border.color: VantoraGui.contrast_07_grey
        }
    }
}
