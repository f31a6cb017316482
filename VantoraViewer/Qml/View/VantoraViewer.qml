import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The program's top-level window. Its header holds only the close button until the layout
// tabs and window controls join it.
Window {
    id: mainWindow
    objectName: "mainWindow"
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1280
    height: 720
    minimumWidth: 1280
    minimumHeight: 720
    title: qsTr("Vantora Viewer")
    color: VantoraGui.contrast_10_dark
    visible: true

    Rectangle {
        id: header
        objectName: "header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        color: VantoraGui.contrast_09_dark

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            color: VantoraGui.color_primary
        }
        Text {
            objectName: "titleText"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: mainWindow.title
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 15
        }
        VantoraImageButton {
            objectName: "closeButton"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            normalImage: VantoraImage.popup_close_default
            hoverImage: VantoraImage.popup_close_hover
            pressImage: VantoraImage.popup_close_press
            onClicked: mainWindow.close()
        }
    }
}
