import QtQuick 2.15

// A small square button for copying a value (the owner does the copy on clicked).
VantoraImageButton {
    normalImage: VantoraImage.sequence_item_normal
    hoverImage: VantoraImage.sequence_item_hover
    pressImage: VantoraImage.sequence_item_hover
}
