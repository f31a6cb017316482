import QtQuick 2.15

// A text in the program's text colour.
Text {
    font.pixelSize: 13
    color: VantoraGui.contrast_02_light_grey
    elide: Text.ElideRight
}
