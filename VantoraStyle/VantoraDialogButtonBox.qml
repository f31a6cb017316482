import QtQuick 2.15
import VantoraLanguage 1.0

// The OK and cancel pair at the foot of a dialog.
Row {
    id: root
    property bool okEnabled: true
    property string okText: VantoraLinguist.apply
    property string cancelText: VantoraLinguist.cancel

    signal accepted()
    signal rejected()

    spacing: 8
    layoutDirection: Qt.LeftToRight

    VantoraOrangeButton {
        objectName: "okButton"
        text: root.okText
        enabled: root.okEnabled
        onClicked: root.accepted()
    }
    VantoraGrayButton {
        objectName: "cancelButton"
        text: root.cancelText
        onClicked: root.rejected()
    }
}
