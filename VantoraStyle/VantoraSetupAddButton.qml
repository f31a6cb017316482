import QtQuick 2.15
import VantoraLanguage 1.0

// The add button of the setup lists.
VantoraImageAndTextButton {
    text: VantoraLinguist.add
    normalImage: VantoraImage.setup_add_normal
    hoverImage: VantoraImage.setup_add_hover
    pressImage: VantoraImage.setup_add_press
    disabledImage: VantoraImage.setup_add_dim
}
