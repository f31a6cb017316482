import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// A square glyph button of the tile's bars, with its tool tip while the pointer is on it.
Item {
    id: button

    property string glyph: ""
    property string toolTipText: ""
    property bool lit: false
    readonly property alias pressed: mouse.pressed
    readonly property alias hovered: mouse.containsMouse

    signal clicked()
    signal pressedDown()
    signal releasedUp()

    implicitWidth: height
    width: height

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        color: button.lit ? VantoraGui.color_primary : mouse.pressed ? "#60FFFFFF" : mouse.containsMouse ? "#30FFFFFF" : "transparent"
    }
    Text {
        anchors.centerIn: parent
        text: button.glyph
        color: "white"
        font.pixelSize: Math.max(1, button.height * 0.55)
        font.bold: true
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onPressed: button.pressedDown()
        onReleased: button.releasedUp()
        // A press taken away (another window, a grab, the tile hidden) ends as a release.
        onCanceled: button.releasedUp()
        onClicked: button.clicked()
    }
    ToolTip.visible: mouse.containsMouse && toolTipText.length > 0
    ToolTip.text: toolTipText
    ToolTip.delay: 500
}
