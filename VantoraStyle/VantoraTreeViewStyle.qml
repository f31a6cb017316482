import QtQuick 2.15
import QtQuick.Controls.Styles 1.4

// The look of the trees (Quick Controls 1 TreeView): dark rows, primary-coloured selection.
TreeViewStyle {
    id: style
    backgroundColor: VantoraGui.contrast_11_bg
    alternateBackgroundColor: VantoraGui.contrast_11_bg
    textColor: VantoraGui.treeTextColorNormal
    highlightedTextColor: VantoraGui.contrast_00_white
    indentation: 16
    frame: Item {}
    headerDelegate: Item { height: 0 }
    branchDelegate: Image {
        width: 16
        height: 16
        sourceSize: Qt.size(12, 12)
        fillMode: Image.Pad
        opacity: style.control.enabled ? 1 : VantoraGui.disabledOpacity
        source: styleData.isExpanded ? VantoraImage.tree_branch_open_normal : VantoraImage.tree_branch_closed_normal
    }
    rowDelegate: Rectangle {
        height: 28
        // A disabled tree keeps its selection in view without the primary colour.
        color: !styleData.selected ? VantoraGui.contrast_11_bg
               : style.control.enabled ? VantoraGui.color_primary_dark : VantoraGui.disabledLineColor
    }
    scrollBarBackground: Rectangle { implicitWidth: 6; implicitHeight: 6; color: "transparent" }
    handle: Rectangle { implicitWidth: 6; implicitHeight: 6; radius: 3; color: VantoraGui.contrast_07_grey }
    incrementControl: Item {}
    decrementControl: Item {}
    corner: Item {}
}
