import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0

// The trees' rename dialog: a modal box with one name field (at most 32 characters, no grave
// accent), Apply and Cancel. Apply and Enter both refuse an empty name, so no item is ever
// saved without one.
Item {
    id: renameDialog
    objectName: "renameDialog"

    property Item resourceView: null
    property Item layoutView: null
    property int itemType: -1
    property string uuid: ""
    readonly property alias popup: popup
    readonly property alias nameField: nameField
    readonly property alias applyButton: applyButton
    readonly property alias cancelButton: cancelButton
    readonly property bool opened: popup.opened
    readonly property bool acceptable: nameField.text.length > 0

    function openFor(type, id, name) {
        itemType = type
        uuid = id
        nameField.text = name
        popup.open()
        nameField.selectAll()
        nameField.forceActiveFocus()
    }
    function accept() {
        if (!acceptable)
            return false
        var name = nameField.text
        popup.close()
        switch (itemType) {
        case ItemType.Group:
        case ItemType.Camera:
        case ItemType.WebPage:
            if (resourceView)
                resourceView.applyChangeName(itemType, uuid, name)
            break
        case ItemType.Layout:
            if (layoutView)
                layoutView.applyChangeName(itemType, uuid, name)
            break
        }
        return true
    }
    function cancel() { popup.close() }

    Popup {
        id: popup
        objectName: "renamePopup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        width: 360
        padding: 20
        background: Rectangle {
            color: VantoraGui.contrast_09_dark
            border.color: VantoraGui.contrast_07_grey
        }

        contentItem: Column {
            spacing: 16
            Item {
                width: parent.width
                height: 16
                VantoraPopupCloseButton {
                    objectName: "renameCloseButton"
                    anchors { right: parent.right; top: parent.top }
                    imageWidth: 16
                    imageHeight: 16
                    onClicked: renameDialog.cancel()
                }
            }
            Row {
                spacing: 12
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    text: VantoraLinguist.name
                    font.pixelSize: 13
                    color: VantoraGui.contrast_03_light_grey
                    elide: Text.ElideRight
                }
                VantoraTextField {
                    id: nameField
                    objectName: "renameField"
                    width: 238
                    maximumLength: 32
                    validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
                    Keys.onReturnPressed: renameDialog.accept()
                    Keys.onEnterPressed: renameDialog.accept()
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                VantoraOrangeButton {
                    id: applyButton
                    objectName: "renameApplyButton"
                    text: VantoraLinguist.apply
                    enabled: renameDialog.acceptable
                    onClicked: renameDialog.accept()
                }
                VantoraGrayButton {
                    id: cancelButton
                    objectName: "renameCancelButton"
                    text: VantoraLinguist.cancel
                    onClicked: renameDialog.cancel()
                }
            }
        }
    }
}
