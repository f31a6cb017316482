import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// A question icon whose tooltip explains what saving the credentials means.
Item {
    id: root
    readonly property string toolTipText: VantoraLinguist.savedAuthenticationMessage
    readonly property alias hovered: area.containsMouse

    implicitWidth: 20
    implicitHeight: 20

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(20, 20)
        source: area.containsMouse ? VantoraImage.setup_question_hover : VantoraImage.setup_question_normal
    }
    MouseArea {
        id: area
        objectName: "questionArea"
        anchors.fill: parent
        hoverEnabled: true
    }
    ToolTip {
        objectName: "questionToolTip"
        visible: area.containsMouse
        delay: 0
        width: 320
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
