import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The modal name dialog of "save" and "save as": one name of 1 to 32 characters without a
// grave accent.
VantoraPopupWindowBase {
    id: dialog
    objectName: "gridSaveDialog"

    property bool saveAs: false
    readonly property alias name: nameField.text
    property alias nameField: nameField

    signal accepted()

    width: 420
    height: 200
    minmaxButtonVisible: false
    resizeEnabled: false

    function openFor(isSaveAs, titleText, proposal) {
        saveAs = isSaveAs
        setTitle(titleText)
        nameField.text = proposal.replace(/`/g, "").substring(0, 32)
        show()
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    function accept() {
        close()
        accepted()
    }

    onApplyButtonClicked: accept()
    onCancelButtonClicked: close()

    Row {
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: VantoraLinguist.name
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
        }
        VantoraEditBox {
            id: nameField
            width: 280
            maximumLength: 32
            validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
            onAccepted: dialog.accept()
            Keys.onEscapePressed: dialog.close()
        }
    }
}
