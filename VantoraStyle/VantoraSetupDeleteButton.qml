import QtQuick 2.15
import VantoraLanguage 1.0

// The delete button of the setup lists.
VantoraImageAndTextButton {
    text: VantoraLinguist.deleteText
    normalImage: VantoraImage.setup_delete_normal
    hoverImage: VantoraImage.setup_delete_hover
    pressImage: VantoraImage.setup_delete_press
    disabledImage: VantoraImage.setup_delete_dim
}
