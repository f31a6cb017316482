import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// A log page's export: the save dialog proposes the page's name in the documents folder, and
// the folder and file it was accepted with are the only ones written to. A failed write says so.
Item {
    id: exporter

    property var tableModel: null
    property string prefix: ""
    readonly property alias dialog: saveDialog
    readonly property alias failureMessage: failureMessage

    // The proposed file of the coming dialog: the page's name in the documents folder.
    property url proposedFile
    function prepare() {
        saveDialog.folder = rules.documentsFolder()
        proposedFile = rules.proposedExportFile(prefix)
    }
    function open() {
        prepare()
        saveDialog.open()
        // The widget dialog takes a proposed name only once it is open.
        saveDialog.currentFile = proposedFile
    }

    // The dialog's accepted handler: the folder it was in and the file chosen in it.
    function exportChosenFile(folderUrl, fileUrl) {
        if (!tableModel)
            return false
        var ok = tableModel.exportCSV(filePathConveter.getPathByUrl(folderUrl), filePathConveter.getFileNameByUrl(fileUrl))
        if (!ok)
            failureMessage.show()
        return ok
    }

    LogSearchRules { id: rules }

    Platform.FileDialog {
        id: saveDialog
        title: VantoraLinguist.exportButton
        fileMode: Platform.FileDialog.SaveFile
        acceptLabel: VantoraLinguist.exportButton
        rejectLabel: VantoraLinguist.cancel
        nameFilters: ["Comma-Separated Values (*.csv)"]
        // The chosen file's own folder: the one the dialog shows may be another.
        onAccepted: exporter.exportChosenFile(filePathConveter.getFolderUrlByUrl(saveDialog.file), saveDialog.file)
    }

    VantoraMessageDialog {
        id: failureMessage
        objectName: "logExportFailedMessage"
        message: VantoraLinguist.logExportFailed
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }
}
