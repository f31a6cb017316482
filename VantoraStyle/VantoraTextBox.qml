import QtQuick 2.15
import QtQuick.Controls 2.15

// One-line text entry with an underline. The backquote is refused: the service's
// command and name fields do not accept it.
Item {
    id: root

    property alias text: field.text
    property alias readOnly: field.readOnly
    property alias echomode: field.echoMode
    property alias placeholderText: field.placeholderText
    property int fontSize: 13
    property alias maximumLength: field.maximumLength
    readonly property alias textField: field

    signal editingFinished()
    signal accepted()

    function setTextFocus() {
        field.forceActiveFocus()
    }

    implicitWidth: 200
    implicitHeight: 32

    TextField {
        id: field
        anchors.fill: parent
        font.pixelSize: root.fontSize
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        placeholderTextColor: VantoraGui.contrast_06_grey
        selectionColor: VantoraGui.textBoxSelectColor
        selectedTextColor: VantoraGui.contrast_00_white
        selectByMouse: !readOnly
        leftPadding: 4
        rightPadding: 4
        validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: !field.enabled ? VantoraGui.disabledLineColor
                     : field.activeFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
            }
        }
        onEditingFinished: root.editingFinished()
        onAccepted: root.accepted()
    }
}
