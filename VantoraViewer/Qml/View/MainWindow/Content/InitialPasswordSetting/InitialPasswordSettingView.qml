import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0

// The first-run screen: the password of the built-in administrator, typed twice.
Rectangle {
    id: initialPasswordView
    objectName: "initialPasswordSettingView"
    color: VantoraGui.contrast_10_dark

    readonly property int strength: passwordStrengthChecker.test(passwordBox.text)
    readonly property bool passwordValid: strength === PasswordStrength.Success
    // A second password typed that is not the first: told before OK is tried.
    readonly property bool mismatched: confirmBox.text.length > 0 && passwordBox.text !== confirmBox.text
    readonly property bool canApply: passwordValid && passwordBox.text === confirmBox.text

    function apply() {
        if (canApply)
            initialPasswordSettingViewModel.initializePassword()
    }

    function statusText() {
        if (passwordBox.text === "admin")
            return qsTr("This password is identical with the ID.")
        switch (strength) {
        case PasswordStrength.Success:
            return mismatched ? VantoraLinguist.confirmPwNotMached : qsTr("This password is available.")
        case PasswordStrength.Blank: return qsTr("Please enter password.")
        case PasswordStrength.NoNumbers:
            return qsTr("For 10 letters or more, it should be a combination of at least two of the following: alphabets (case sensitive), numbers, or special characters.")
        case PasswordStrength.LengthUnderEight:
        case PasswordStrength.LengthUnderTenAndNoSymbols:
            return qsTr("For 8 to 9 characters, it should be a combination of at least three of the following: alphabets (case sensitive), numbers, or special characters.")
        case PasswordStrength.RepeatedValue:
            return qsTr("The string uses the same character four or more times in a row (e.g. 1111, aaaa).")
        case PasswordStrength.ConsecutiveValue:
            return qsTr("The string uses four or more consecutive characters (e.g. 1234, abcd).")
        }
        return ""
    }

    Component.onCompleted: passwordBox.setTextFocus()

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: 14

        Text {
            objectName: "initialPasswordTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Set up admin password")
            color: VantoraGui.color_primary
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "adminIdText"
            text: qsTr("ID : admin")
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 14
        }
        Item {
            width: parent.width
            height: passwordBox.height
            VantoraPasswordBox {
                id: passwordBox
                objectName: "initialPasswordBox"
                anchors { left: parent.left; right: ruleButton.left; rightMargin: 8 }
                placeholderText: VantoraLinguist.password
                maximumLength: 32
                onAccepted: initialPasswordView.apply()
            }
            VantoraPasswordRuleButton {
                id: ruleButton
                objectName: "passwordRuleButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            }
        }
        VantoraPasswordBox {
            id: confirmBox
            objectName: "confirmPasswordBox"
            width: parent.width
            placeholderText: VantoraLinguist.confirmPassword
            maximumLength: 32
            showPassword: passwordBox.showPassword
            showPasswordButtonVisible: false
            onTextChanged: initialPasswordSettingViewModel.password = text
            onAccepted: initialPasswordView.apply()
        }
        VantoraCheckBox {
            objectName: "initialSavePasswordCheck"
            text: qsTr("Save ID/password")
            checked: initialPasswordSettingViewModel.savePasswordChecked
            onClicked: initialPasswordSettingViewModel.savePasswordChecked = checked
        }
        Text {
            objectName: "passwordStatusText"
            width: parent.width
            wrapMode: Text.Wrap
            text: initialPasswordView.statusText()
            color: initialPasswordView.passwordValid && !initialPasswordView.mismatched ? VantoraGui.color_secondary
                                                                                       : VantoraGui.color_accent
            font.pixelSize: 12
        }
        VantoraOrangeButton {
            objectName: "initialPasswordOkButton"
            width: parent.width
            text: VantoraLinguist.ok
            enabled: initialPasswordView.canApply
            onClicked: initialPasswordView.apply()
        }
    }
}
