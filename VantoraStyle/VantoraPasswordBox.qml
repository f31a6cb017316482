import QtQuick 2.15
import QtQuick.Controls 2.15

// One-line password entry with a show/hide eye. Blanks are removed as they arrive (also
// from a paste); otherwise only ASCII letters, digits and the listed special characters
// are accepted. Two boxes share the eye by binding one's showPassword to the other's.
Item {
    id: root

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias maximumLength: field.maximumLength
    property bool showPassword: false
    property bool showPasswordButtonVisible: true
    readonly property alias textField: field
    // Room on the left for a picture (the image box).
    property int leftInset: 0

    signal accepted()

    function setTextFocus() {
        field.forceActiveFocus()
    }

    implicitWidth: 200
    implicitHeight: 32

    TextField {
        id: field
        anchors.fill: parent
        font.pixelSize: 13
        leftPadding: 4 + root.leftInset
        rightPadding: eye.visible ? eye.width + 8 : 4
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        placeholderTextColor: VantoraGui.contrast_06_grey
        selectionColor: VantoraGui.textBoxSelectColor
        selectByMouse: true
        echoMode: root.showPassword ? TextInput.Normal : TextInput.Password
        passwordCharacter: "*"
        passwordMaskDelay: 0
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        // Blanks pass here so that onTextChanged can drop them from a paste like "a b".
        validator: RegularExpressionValidator {
            regularExpression: /[A-Za-z0-9!@#$%^&*()\-_=+{}\[\]\\|:;'"<>,.\/?~\s]*/
        }
        onTextChanged: {
            if (/\s/.test(text))
                text = text.replace(/\s/g, "")
        }
        onAccepted: root.accepted()
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: !field.enabled ? VantoraGui.disabledLineColor
                     : field.activeFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
            }
        }
    }

    VantoraImageButton {
        id: eye
        objectName: "showPasswordButton"
        visible: root.showPasswordButtonVisible
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        normalImage: root.showPassword ? VantoraImage.hide_password_normal : VantoraImage.show_password_normal
        hoverImage: root.showPassword ? VantoraImage.hide_password_hover : VantoraImage.show_password_hover
        disabledImage: root.showPassword ? VantoraImage.hide_password_dim : VantoraImage.show_password_dim
        enabled: root.enabled
        onClicked: root.showPassword = !root.showPassword
    }
}
