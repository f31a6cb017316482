import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// One icon button of the shortcut box: a highlight behind it while hovered, its dim picture
// while disabled and its selected picture while checked or shown pressed.
AbstractButton {
    id: control
    property string iconName
    property string toolTipText
    // Shown pressed, as while the button's menu or popup is open.
    property bool shownPressed: false

    readonly property string pictureState: !enabled ? "dim" : (checked || shownPressed || pressed) ? "select" : "normal"

    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: 2
        color: control.enabled && control.hovered ? VantoraGui.contrast_08_dark_grey : "transparent"
    }
    contentItem: Image {
        sourceSize: Qt.size(20, 20)
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        source: "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource/Image/shortcut_" + control.iconName + "_"
                + control.pictureState + ".svg"
    }

    ToolTip.visible: hovered && toolTipText !== ""
    ToolTip.delay: 500
    ToolTip.text: toolTipText
}
