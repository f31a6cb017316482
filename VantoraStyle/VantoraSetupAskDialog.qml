import QtQuick 2.15
import VantoraLanguage 1.0

// A confirmation with a "do not ask again" box, answered by "OK" or "Cancel". Built on the
// message dialog; apply leaves the answer to the owner, which reads dontAskAgain.
VantoraMessageDialog {
    id: dialog
    property string msg: VantoraLinguist.deviceDeleteConfirmMessage
    property alias dontAskAgain: askBox.checked
    property bool dontAskVisible: true

    message: msg
    applyButtonText: VantoraLinguist.ok
    height: 220
    minimumHeight: 220
    maximumHeight: 220

    VantoraCheckBox {
        id: askBox
        objectName: "dontAskAgainBox"
        visible: dialog.dontAskVisible
        text: VantoraLinguist.doNotAskAgain
        anchors { left: parent.left; leftMargin: 24; bottom: parent.bottom; bottomMargin: 8 }
    }
}
