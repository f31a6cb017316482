import QtQuick 2.15
import VantoraStyle 1.0

// The ruler: each tick a cell as wide as its distance from the previous one, with its line
// at the right edge and its label centred under it.
Item {
    id: timeArea
    objectName: "timeAreaView"

    property var model: null
    property int animationDuration: 500
    readonly property alias ticks: tickRepeater

    clip: true

    Rectangle {
        anchors.fill: parent
        color: VantoraGui.contrast_11_bg
    }

    Row {
        height: parent.height
        Repeater {
            id: tickRepeater
            model: timeArea.model
            delegate: Item {
                width: model.rectWidth
                height: timeArea.height
                visible: model.rectWidth > 0
                Rectangle {
                    id: tickLine
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 1
                    height: model.lineHeight
                    color: VantoraGui.contrast_05_grey
                    Behavior on height {
                        NumberAnimation { duration: timeArea.animationDuration; easing.type: Easing.OutExpo }
                    }
                }
                Text {
                    objectName: "tickLabel"
                    // A label that loses its text keeps it while it fades out.
                    readonly property string label: model.timeText
                    property string shownText: ""
                    onLabelChanged: if (label !== "") shownText = label
                    Component.onCompleted: shownText = label
                    anchors.horizontalCenter: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 9
                    text: shownText
                    opacity: model.lineHeight > 0 && label !== "" ? 1 : 0
                    visible: opacity > 0
                    color: VantoraGui.contrast_04_light_grey
                    font.pixelSize: 10
                    Behavior on opacity {
                        NumberAnimation { duration: timeArea.animationDuration; easing.type: Easing.OutExpo }
                    }
                }
            }
        }
    }
}
