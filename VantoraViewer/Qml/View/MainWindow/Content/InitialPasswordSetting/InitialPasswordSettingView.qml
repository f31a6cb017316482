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
            return VantoraLinguist.passwordWarningSameWithId
        switch (strength) {
        case PasswordStrength.Success:
            return mismatched ? VantoraLinguist.confirmPwNotMached : VantoraLinguist.passwordHighSecurity
        case PasswordStrength.Blank: return VantoraLinguist.passwordWarningEmpty
        case PasswordStrength.NoNumbers:
            return VantoraLinguist.passwordWarningOverTen
        case PasswordStrength.LengthUnderEight:
        case PasswordStrength.LengthUnderTenAndNoSymbols:
            return VantoraLinguist.passwordWarningUnderTen
        case PasswordStrength.RepeatedValue:
            return VantoraLinguist.passwordWarningRepeated
        case PasswordStrength.ConsecutiveValue:
            return VantoraLinguist.passwordWarningConsecutive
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
            text: VantoraLinguist.setupAdminPassword
            color: VantoraGui.color_primary
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "adminIdText"
            text: "ID : admin"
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
            text: VantoraLinguist.saveIdPassword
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
