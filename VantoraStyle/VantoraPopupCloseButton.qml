import QtQuick 2.15

// The close cross of popups and panels.
VantoraImageButton {
    normalImage: VantoraImage.popup_close_default
    hoverImage: VantoraImage.popup_close_hover
    pressImage: VantoraImage.popup_close_press
}
