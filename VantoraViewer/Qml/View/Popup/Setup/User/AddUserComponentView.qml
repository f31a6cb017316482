import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The user fields of the user dialog. Password boxes start empty at every opening: every
// save, an edit too, takes the password typed twice.
Item {
    id: root
    objectName: "addUserComponentView"

    property var viewModel: null
    property alias userId: idBox.text
    property alias password: passwordBox.text
    property alias passwordConfirm: confirmBox.text
    property alias userName: nameBox.text
    property alias description: descriptionBox.text
    readonly property bool duplicate: duplicateText.visible
    readonly property alias idBox: idBox
    readonly property alias passwordBox: passwordBox
    readonly property alias confirmBox: confirmBox
    readonly property alias ruleButton: ruleButton
    readonly property alias duplicateText: duplicateText

    implicitHeight: fields.implicitHeight

    function reset() {
        passwordBox.text = ""
        confirmBox.text = ""
    }

    function fill() {
        if (!viewModel)
            return
        idBox.text = viewModel.loginId
        nameBox.text = viewModel.name
        descriptionBox.text = viewModel.description
        checkDuplicate()
        reset()
    }

    function checkDuplicate() {
        duplicateText.visible = viewModel ? viewModel.isDuplicateLoginId(idBox.text) : false
    }

    onVisibleChanged: if (visible) reset()

    Column {
        id: fields
        anchors { left: parent.left; right: parent.right }
        spacing: 10

        Row {
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.id_; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraTextBox {
                id: idBox
                objectName: "idBox"
                width: 280; height: 32
                enabled: !(root.viewModel && root.viewModel.isOwner)
                onTextChanged: root.checkDuplicate()
            }
            Text {
                id: duplicateText
                objectName: "duplicateText"
                visible: false
                height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.duplicateIdIsNotAllowed
                color: VantoraGui.color_primary
                font.pixelSize: 12
            }
        }
        Row {
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.password; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraPasswordBox {
                id: passwordBox
                objectName: "passwordBox"
                width: 220; height: 32
                maximumLength: 32
                placeholderText: VantoraLinguist.password
            }
            VantoraPasswordBox {
                id: confirmBox
                objectName: "confirmPasswordBox"
                width: 220; height: 32
                maximumLength: 32
                placeholderText: VantoraLinguist.confirmPassword
                showPassword: passwordBox.showPassword
                showPasswordButtonVisible: false
            }
            VantoraPasswordRuleButton {
                id: ruleButton
                objectName: "passwordRuleButton"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.name; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraTextBox { id: nameBox; objectName: "nameBox"; width: 280; height: 32 }
        }
        Row {
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.description; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraTextBox { id: descriptionBox; objectName: "descriptionBox"; width: 460; height: 32 }
        }
    }
}
