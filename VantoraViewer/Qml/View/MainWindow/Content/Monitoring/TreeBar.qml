import QtQuick 2.15
import VantoraStyle 1.0

// The bar above a tree: its title and the arrow that folds and unfolds the tree.
Rectangle {
    id: treeBar
    property alias text: title.text
    property bool folded: false
    readonly property alias foldArrow: foldArrow
    signal toggled()

    height: 34
    color: VantoraGui.contrast_09_dark

    Text {
        id: title
        objectName: "treeBarTitle"
        anchors { left: parent.left; leftMargin: 12; right: foldArrow.left; verticalCenter: parent.verticalCenter }
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 13
        font.bold: true
        elide: Text.ElideRight
    }
    VantoraImageButton {
        id: foldArrow
        objectName: "foldArrow"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        normalImage: treeBar.folded ? "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource/Image/arrow_down.svg"
                                    : "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource/Image/arrow_up.svg"
        onClicked: treeBar.toggled()
    }
}
