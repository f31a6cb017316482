import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Asks for the password of a protected media file: masked, at most 32 printable ASCII
// characters other than the space and the grave accent.
VantoraPopupWindowBase {
    id: window

    readonly property alias password: field.text
    property alias passwordField: field

    signal accepted()

    title: VantoraLinguist.openMediaFile
    width: 420
    height: 200
    minmaxButtonVisible: false
    resizeEnabled: false

    // The last password tried was refused: the window tells so above the field.
    property bool refused: false
    readonly property alias message: messageText.text

    function openEmpty(passwordRefused) {
        field.text = ""
        refused = passwordRefused === true
        show()
        field.forceActiveFocus()
    }
    function accept() {
        close()
        accepted()
    }

    onApplyButtonClicked: accept()
    onCancelButtonClicked: close()

    VantoraEditBox {
        id: field
        anchors.centerIn: parent
        width: 300
        echoMode: TextInput.Password
        placeholderText: VantoraLinguist.password
        maximumLength: 32
        validator: RegularExpressionValidator { regularExpression: /[!-_a-~]*/ }
        onAccepted: window.accept()
    }
    Text {
        id: messageText
        objectName: "passwordMessage"
        anchors { bottom: field.top; bottomMargin: 8; horizontalCenter: field.horizontalCenter }
        width: field.width
        wrapMode: Text.Wrap
        color: VantoraGui.color_accent
        font.pixelSize: 12
        text: window.refused ? VantoraLinguist.pleaseCheckPassword : ""
        visible: text !== ""
    }
}
