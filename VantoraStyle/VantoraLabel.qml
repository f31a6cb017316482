import QtQuick 2.15
import QtQuick.Controls 2.15

// A label in the program's text colour.
Label {
    font.pixelSize: 13
    color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.contrast_06_grey
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
