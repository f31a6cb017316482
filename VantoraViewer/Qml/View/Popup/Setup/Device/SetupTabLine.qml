import QtQuick 2.15
import VantoraStyle 1.0

// The separator between tab buttons of the setup pages.
Rectangle {
    width: 1
    height: 15
    color: VantoraGui.contrast_07_grey
}
