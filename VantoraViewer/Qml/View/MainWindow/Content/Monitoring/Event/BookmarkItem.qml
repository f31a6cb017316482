import QtQuick 2.15
import VantoraStyle 1.0
import Vantora.ImageItem 1.0

// One bookmark of the list: its snapshot at the panel's width, name, camera, start time
// and description. The roles of the row come from the list's delegate context.
Rectangle {
    id: bookmarkItem
    objectName: "bookmarkItem"

    property bool current: false
    signal pressed(var mouse)
    signal doubleClicked(var mouse)

    height: texts.y + texts.height + 10
    color: current ? VantoraGui.contrast_08_dark_grey : mouse.containsMouse ? VantoraGui.contrast_09_dark : "transparent"
    border.width: current ? 1 : 0
    border.color: VantoraGui.color_primary

    ImageItem {
        id: snapshot
        objectName: "bookmarkSnapshot"
        x: 8
        y: 8
        width: parent.width - 16
        height: imageWidth > 0 ? width * imageHeight / imageWidth : 0
        visible: height > 0
        image: model.image
    }
    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; margins: 10 }
        y: snapshot.visible ? snapshot.y + snapshot.height + 6 : 10
        spacing: 2
        Text {
            objectName: "bookmarkName"
            width: parent.width
            text: bookmarkName
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "bookmarkCameraName"
            width: parent.width
            text: cameraName
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 12
            elide: Text.ElideRight
        }
        Text {
            objectName: "bookmarkDisplayTime"
            text: displayTime
            color: VantoraGui.contrast_06_grey
            font.pixelSize: 11
        }
        Text {
            objectName: "bookmarkDescription"
            width: parent.width
            visible: text !== ""
            text: description
            color: VantoraGui.contrast_05_grey
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: VantoraGui.contrast_09_dark
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: bookmarkItem.pressed(mouse)
        onDoubleClicked: bookmarkItem.doubleClicked(mouse)
    }
}
