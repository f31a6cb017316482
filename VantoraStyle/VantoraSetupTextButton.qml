import QtQuick 2.15

// A text button of the setup pages, underlined like a link while the pointer is over it.
VantoraTextButton {
    id: control
    font.underline: hovered
    font.pixelSize: 13
}
