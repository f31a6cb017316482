import QtQuick 2.15

// The text of a table cell: one line, cut with an ellipsis.
Text {
    leftPadding: 8
    rightPadding: 8
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    font.pixelSize: 13
    color: VantoraGui.contrast_03_light_grey
}
