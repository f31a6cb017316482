import QtQuick 2.15
import QtQuick.Layouts 1.15
import Qt.labs.platform 1.1 as Platform
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The "Maintenance" page: version, log folder, backup, restore, reset and the licence text,
// through this window's systemMaintenanceViewModel.
Rectangle {
    id: page
    objectName: "systemMaintenanceView"
    color: VantoraGui.contrast_10_dark

    readonly property string versionText: "v" + Qt.application.version + ", " + mainViewModel.buildDate

    Connections {
        target: systemMaintenanceViewModel
        function onShowMessageBox(tile, text, bQuit, fileName) {
            resultDialog.quitAfter = bQuit
            resultDialog.title = tile
            resultDialog.message = bQuit || fileName === "" ? tile + " " + text : tile + " " + text + "\n" + fileName
            resultDialog.show()
        }
    }

    Text {
        id: heading
        objectName: "maintenanceHeading"
        anchors { left: parent.left; top: parent.top; leftMargin: 32; topMargin: 24 }
        text: VantoraLinguist.maintenance
        color: VantoraGui.contrast_01_light_grey
        font.pixelSize: 18
        font.bold: true
    }

    GridLayout {
        anchors { left: parent.left; top: heading.bottom; leftMargin: 32; topMargin: 24 }
        columns: 2
        rowSpacing: 14
        columnSpacing: 16

        VantoraRowLayoutHeadText { text: VantoraLinguist.currentVersion; Layout.preferredWidth: 220 }
        Text {
            objectName: "versionText"
            Layout.preferredHeight: 32
            verticalAlignment: Text.AlignVCenter
            text: page.versionText
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.log; Layout.preferredWidth: 220 }
        VantoraGrayButton {
            objectName: "openLogButton"
            text: VantoraLinguist.open
            onClicked: systemMaintenanceViewModel.openLogDir()
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.backup; Layout.preferredWidth: 220 }
        VantoraGrayButton {
            objectName: "backupButton"
            text: VantoraLinguist.backup
            onClicked: {
                backupDialog.folder = backupDialog.documentsFolder()
                backupDialog.open()
            }
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.restore; Layout.preferredWidth: 220 }
        VantoraGrayButton {
            objectName: "restoreButton"
            text: VantoraLinguist.restore
            onClicked: restoreDialog.open()
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.reset; Layout.preferredWidth: 220 }
        VantoraGrayButton {
            objectName: "resetButton"
            text: VantoraLinguist.reset
            onClicked: resetQuestion.show()
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.opensourceLicense; Layout.preferredWidth: 220 }
        VantoraGrayButton {
            objectName: "licenseButton"
            text: VantoraLinguist.view
            onClicked: systemMaintenanceViewModel.openSourceLicense()
        }
    }

    FolderChooser {
        id: backupDialog
        objectName: "backupDialog"
        title: VantoraLinguist.backup
        onAccepted: systemMaintenanceViewModel.startBackup(folder)
    }

    Platform.FileDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        title: VantoraLinguist.pleaseChooseAFile
        nameFilters: [VantoraLinguist.uploadFiles + " (*.zrk)"]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        onAccepted: systemMaintenanceViewModel.startRestore(filePathConveter.getPathByUrl(file))
    }

    VantoraMessageDialog {
        id: resetQuestion
        objectName: "resetQuestion"
        message: VantoraLinguist.resetQuestion
        applyButtonText: VantoraLinguist.ok
        onApplyButtonClicked: systemMaintenanceViewModel.startReset()
    }

    VantoraMessageDialog {
        id: resultDialog
        objectName: "maintenanceResult"
        property bool quitAfter: false
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
        // However the message goes, by its Close or by its ×, the restart it announces follows.
        onVisibleChanged: {
            if (!visible && quitAfter) {
                quitAfter = false
                systemMaintenanceViewModel.restartApplication()
            }
        }
    }
}
