import QtQuick 2.15
import VantoraStyle 1.0

// The left end of the header: the product's logo and nothing more. It belongs to the header's
// empty part, so a drag there moves the window and a double click maximises it.
Item {
    id: menuPopupView
    objectName: "menuPopupView"
    implicitWidth: 56
    implicitHeight: 40

    Image {
        id: logo
        objectName: "headerLogo"
        anchors.centerIn: parent
        width: 26
        height: 26
        sourceSize: Qt.size(width, height)
        source: VantoraImage.logo
    }
}
