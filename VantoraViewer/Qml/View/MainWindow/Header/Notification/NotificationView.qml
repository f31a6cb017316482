import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The list of system alarms under the bell, oldest first; it closes once the list is empty.
Popup {
    id: notificationView
    width: 307
    height: Math.min(list.contentHeight + 2, 580)
    padding: 1
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    readonly property var model: notificationViewModel.eventListModel

    Connections {
        target: notificationView.model
        function onCountChanged() {
            if (notificationView.model.count === 0)
                notificationView.close()
        }
    }

    background: Rectangle {
        color: VantoraGui.contrast_09_dark
        border.color: VantoraGui.contrast_07_grey
    }

    contentItem: ListView {
        id: list
        objectName: "notificationList"
        clip: true
        model: notificationView.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantoraScrollBar {}

        delegate: Rectangle {
            id: entry
            objectName: "notificationEntry"
            width: list.width
            height: texts.height + 20
            color: hover.containsMouse ? VantoraGui.contrast_08_dark_grey : "transparent"

            Column {
                id: texts
                anchors { left: parent.left; right: closeButton.left; margins: 10; verticalCenter: parent.verticalCenter }
                spacing: 4
                Text {
                    objectName: "notificationTitle"
                    width: parent.width
                    text: "[" + sourceName + "] " + notificationViewModel.alarmTitle(alarmType)
                    color: VantoraGui.contrast_02_light_grey
                    font.pixelSize: 13
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "notificationMessage"
                    width: parent.width
                    text: notificationViewModel.alarmMessage(alarmType)
                    color: VantoraGui.contrast_04_light_grey
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "notificationTime"
                    text: occurrenceTime
                    color: VantoraGui.contrast_06_grey
                    font.pixelSize: 11
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: VantoraGui.contrast_08_dark_grey
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.RightButton
                onClicked: contextMenu.popup()
            }
            VantoraImageButton {
                id: closeButton
                objectName: "notificationRemoveButton"
                anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 8 }
                visible: hover.containsMouse || hovered
                imageWidth: 16
                imageHeight: 16
                normalImage: VantoraImage.popup_close_default
                hoverImage: VantoraImage.popup_close_hover
                onClicked: notificationView.model.removeAt(index)
            }
        }
    }

    Menu {
        id: contextMenu
        width: MenuWidth.widest(contextMenu)
        objectName: "notificationContextMenu"
        background: Rectangle {
            implicitWidth: 120
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_08_dark_grey
        }
        VantoraMenuItem {
            objectName: "notificationClearItem"
            text: VantoraLinguist.clear
            onTriggered: notificationView.model.removeAll()
        }
    }
}
