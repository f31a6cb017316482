import QtQuick 2.15

// A password box with a picture before the text.
VantoraPasswordBox {
    id: root
    property url imageSource: VantoraImage.info_normal
    leftInset: 26

    Image {
        anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter }
        source: root.imageSource
        sourceSize: Qt.size(20, 20)
    }
}
