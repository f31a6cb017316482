import QtQuick 2.15

// A one-pixel divider, horizontal unless vertical is set.
Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 1 : 100
    implicitHeight: vertical ? 100 : 1
    color: VantoraGui.contrast_08_dark_grey
}
