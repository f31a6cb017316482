import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The password of a protected file, typed into the tile itself, in the dark interface's own
// edit box and button; a refused password is told below them.
Column {
    id: input

    property alias password: field.text
    readonly property alias field: field
    property bool refused: false
    readonly property alias refusalText: refusalText

    signal passwordEntered()

    spacing: 6
    VantoraEditBox {
        id: field
        width: 160
        echoMode: TextInput.Password
        passwordCharacter: "*"
        placeholderText: VantoraLinguist.password
        maximumLength: 32
        // Printable ASCII without the space and the grave accent.
        validator: RegularExpressionValidator { regularExpression: /[\x21-\x5F\x61-\x7E]*/ }
        onAccepted: input.passwordEntered()
    }
    VantoraOrangeButton {
        anchors.horizontalCenter: parent.horizontalCenter
        text: VantoraLinguist.ok
        onClicked: input.passwordEntered()
    }
    Text {
        id: refusalText
        objectName: "passwordRefusal"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(field.width, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        text: VantoraLinguist.pleaseCheckPassword
        color: VantoraGui.color_accent
        font.pixelSize: 12
        visible: input.refused
    }
}
