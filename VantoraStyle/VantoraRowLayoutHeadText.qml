import QtQuick 2.15
import QtQuick.Layouts 1.15

// The title of a row in a form laid out with RowLayout.
Text {
    Layout.preferredWidth: 160
    Layout.alignment: Qt.AlignVCenter
    font.pixelSize: 13
    color: VantoraGui.contrast_05_grey
    elide: Text.ElideRight
}
