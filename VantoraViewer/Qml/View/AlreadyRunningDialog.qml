import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// Shown by a second copy of the program instead of its window, and by a start whose data
// folder's lock file cannot be made; closing it ends that copy.
VantoraMessageDialog {
    id: dialog
    objectName: "alreadyRunningDialog"
    // The lock file that cannot be made; empty while another copy runs.
    property string lockFailedPath: ""
    visible: true
    message: lockFailedPath === "" ? VantoraLinguist.alreadyRunningMessage
                                   : VantoraLinguist.instanceLockFailedMessage.arg(lockFailedPath)
    applyButtonVisible: false
    cancelButtonText: VantoraLinguist.close

    // The program's colour marks the dialog as the viewer's own.
    Rectangle {
        objectName: "accent"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 3
        color: VantoraGui.color_primary
    }
}
