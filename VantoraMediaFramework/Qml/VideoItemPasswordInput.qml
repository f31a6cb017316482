import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// The password of a protected file, typed into the tile itself.
Column {
    id: input

    property alias password: field.text
    readonly property alias field: field

    signal passwordEntered()

    spacing: 6
    TextField {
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
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        text: VantoraLinguist.ok
        onClicked: input.passwordEntered()
    }
}
