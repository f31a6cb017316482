import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtMultimedia 5.15
import Qt.labs.platform 1.1 as Platform
import VantoraStyle 1.0
import VantoraLanguage 1.0
import VantoraMediaFramework 1.0
import Vantora.MediaController 1.0
import VantoraSingletonPopup 1.0

// The export settings dialog: a preview of the focused tile, range, resolution, optional
// password and the channels of an export; the save dialog picks the file, then the requests
// go to the export queue. An edited end moves the timeline's selection and playback.
VantoraPopupWindowBase {
    id: exportDialog
    objectName: "exportVideoPopupView"

    readonly property int dayMsec: 86400000
    readonly property alias exportModel: exportVideoModel
    readonly property alias passwordCheck: passwordCheck
    readonly property alias passwordBox: passwordBox
    readonly property alias confirmBox: confirmBox
    readonly property alias messageDialog: messageDialog
    readonly property alias freeSpaceQuestion: freeSpaceQuestion
    readonly property alias saveDialog: saveDialog
    readonly property alias channelRepeater: channelRepeater
    readonly property alias previewPlayer: previewPlayer
    // The focused tile's player, and every player of the current layout.
    property var mediaPlayer: null
    property var layoutPlayers: []
    property bool multiMode: false
    property var channelChecks: []
    // The names the save dialog offers, in order.
    property var nameFilters: []

    // The timeline follows an edited end; playback moves to it (the last of quick edits).
    signal rangeEdited(date fromDateTime, date toDateTime)
    signal seekRequested(date playbackTime)
    readonly property alias seekTimer: seekTimer

    title: VantoraLinguist.exportVideo
    applyButtonText: VantoraLinguist.exportButton
    cancelButtonText: VantoraLinguist.cancel
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 560
    height: multiMode ? 700 : 580
    minimumWidth: 560
    minimumHeight: 580

    ExportVideoModel { id: exportVideoModel }

    // The opener's part: the range (cut to 24 hours), the proposed name and the players.
    function openFor(player, players, fromDateTime, toDateTime, fileName) {
        var end = toDateTime.getTime() - fromDateTime.getTime() > dayMsec
                ? new Date(fromDateTime.getTime() + dayMsec) : toDateTime
        exportVideoModel.fromDateTime = fromDateTime
        exportVideoModel.toDateTime = end
        exportVideoModel.fileName = fileName
        mediaPlayer = player
        layoutPlayers = players
        show()
    }

    // A start after the end moves the end 1 s past it; more than 24 hours cuts the end.
    function applyStart(start) {
        var end = exportVideoModel.toDateTime
        if (start.getTime() > end.getTime())
            end = new Date(start.getTime() + 1000)
        if (end.getTime() - start.getTime() > dayMsec)
            end = new Date(start.getTime() + dayMsec)
        exportVideoModel.fromDateTime = start
        exportVideoModel.toDateTime = end
        rangeEdited(start, end)
        requestSeek(start)
    }

    function applyEnd(end) {
        var start = exportVideoModel.fromDateTime
        if (start.getTime() > end.getTime())
            start = new Date(end.getTime() - 1000)
        if (end.getTime() - start.getTime() > dayMsec)
            start = new Date(end.getTime() - dayMsec)
        exportVideoModel.fromDateTime = start
        exportVideoModel.toDateTime = end
        rangeEdited(start, end)
        requestSeek(end)
    }

    // Arrow keys held down step quickly: playback follows the last step only.
    function requestSeek(time) {
        seekTimer.target = time
        seekTimer.restart()
    }

    function editedDateTime(dateEditor, timeEditor) {
        return new Date(dateEditor.getDateText() + "T" + timeEditor.getTimeText())
    }

    // The range the editors show becomes the export's, to the second: an edit whose focus
    // never left its editor counts, and the model holds no part of a second it does not show.
    function commitEdits() {
        var start = editedDateTime(fromDate, fromTime)
        if (Math.floor(exportVideoModel.fromDateTime.getTime() / 1000) !== start.getTime() / 1000)
            applyStart(start)
        else if (exportVideoModel.fromDateTime.getTime() !== start.getTime())
            exportVideoModel.fromDateTime = start
        var end = editedDateTime(toDate, toTime)
        if (Math.floor(exportVideoModel.toDateTime.getTime() / 1000) !== end.getTime() / 1000)
            applyEnd(end)
        else if (exportVideoModel.toDateTime.getTime() !== end.getTime())
            exportVideoModel.toDateTime = end
    }

    // The extension of the save dialog's chosen filter ("mkv" or "vzm").
    function chosenExtension() {
        var filter = saveDialog.selectedNameFilter
        var extensions = filter && filter.extensions ? filter.extensions : []
        if (extensions.length > 0 && extensions[0] !== "*")
            return extensions[0]
        var text = nameFilters[filter && filter.index >= 0 ? filter.index : 0] || ""
        var found = /\*\.(\w+)/.exec(text)
        return found ? found[1] : "mkv"
    }

    function showMessage(text) {
        messageDialog.message = text
        messageDialog.show()
    }

    function chosenChannels() {
        var count = 0
        for (var i = 0; i < channelChecks.length; ++i)
            if (channelChecks[i])
                ++count
        return count
    }

    function startExport() {
        if (passwordCheck.checked) {
            if (passwordBox.text !== confirmBox.text) {
                showMessage(VantoraLinguist.confirmPwNotMached)
                return
            }
            if (!passwordStrengthChecker.exportPasswordTest(passwordBox.text)) {
                showMessage(VantoraLinguist.exportPasswordMust)
                return
            }
            exportVideoModel.usePassword = true
            exportVideoModel.password = passwordBox.text
            nameFilters = ["Vantora Media (*.vzm)"]
        } else {
            exportVideoModel.usePassword = false
            exportVideoModel.password = ""
            nameFilters = ["Matroska (*.mkv)", "Vantora Media (*.vzm)"]
        }
        if (multiMode && chosenChannels() === 0) {
            close()
            return
        }
        commitEdits()
        var folder = localSettingViewModel.localRecordingPath
        // Made on first use, as local recording makes it, so that the dialog opens there.
        if (folder)
            exportVideoModel.makeFolder(folder)
        saveDialog.folder = exportVideoModel.getExportPathUrl(folder)
        saveDialog.open()
        // The widget dialog takes the proposed name only once it is open.
        saveDialog.currentFile = exportVideoModel.getExportPathUrl(folder ? folder + "/" + exportVideoModel.fileName
                                                                          : exportVideoModel.fileName)
    }

    // The save dialog's accepted handler: the folder of the chosen file and the file.
    function exportChosenFile(folderUrl, fileUrl) {
        exportVideoModel.filePath = filePathConveter.getPathByUrl(folderUrl)
        // The model gives a name without an extension the filter's, and an encrypted one ".vzm".
        exportVideoModel.fileName = exportVideoModel.exportFileName(filePathConveter.getFileNameByUrl(fileUrl),
                                                                    chosenExtension())
        // The writers make a missing folder too; one that cannot be made is named.
        if (!exportVideoModel.makeFolder(exportVideoModel.filePath)) {
            showMessage(VantoraLinguist.exportFolderMissing.arg(exportVideoModel.filePath))
            return
        }
        switch (exportVideoModel.freeSpaceDecision()) {
        case ExportVideoModel.FreeSpaceUnknown:
            showMessage(VantoraLinguist.exportDiskError)
            return
        case ExportVideoModel.FreeSpaceRefuse:
            showMessage(VantoraLinguist.exportDiskFull)
            return
        case ExportVideoModel.FreeSpaceAsk:
            freeSpaceQuestion.show()
            return
        }
        handOver()
    }

    function handOver() {
        if (multiMode)
            exportVideoModel.startMultichannelExport(channelChecks)
        else if (mediaPlayer)
            exportVideoModel.startExport(mediaPlayer)
        close()
        ExportVideoProgressWindow.show()
        ExportVideoProgressWindow.raise()
    }

    // The preview shows the focused tile's own picture, again whenever the tile opens another
    // source (playback moving, for one).
    function attachPreview() {
        previewPlayer.setRefSourceType(visible && mediaPlayer && mediaPlayer.mediaSource ? mediaPlayer.mediaSource : null)
    }

    onApplyButtonClicked: startExport()
    onVisibleChanged: {
        attachPreview()
        if (visible) {
            exportVideoModel.usePassword = false
            exportVideoModel.password = ""
            passwordCheck.checked = false
            passwordBox.text = ""
            confirmBox.text = ""
            multiMode = false
            var players = []
            for (var i = 0; i < layoutPlayers.length; ++i)
                if (layoutPlayers[i])
                    players.push(layoutPlayers[i])
            exportVideoModel.setMultiChannelPlayerList(players)
            var checks = []
            for (var c = 0; c < exportVideoModel.getMultiChannelCount(); ++c)
                checks.push(true)
            channelChecks = checks
        } else {
            seekTimer.stop()
            exportVideoModel.setMultiChannelPlayerList([])
            channelChecks = []
        }
    }
    onMediaPlayerChanged: attachPreview()

    Connections {
        target: exportDialog.mediaPlayer ? exportDialog.mediaPlayer : null
        // A stand-in player without media sources has no such signal.
        ignoreUnknownSignals: true
        function onMediaSourceChanged() { exportDialog.attachPreview() }
    }

    Timer {
        id: seekTimer
        property date target
        interval: 300
        onTriggered: exportDialog.seekRequested(target)
    }

    VantoraMediaPlayer { id: previewPlayer }

    Connections {
        target: exportVideoModel
        function onFileNameChanged() { saveDialog.currentFile = exportVideoModel.getExportPathUrl(exportVideoModel.fileName) }
        function onFromDateTimeChanged() {
            fromDate.setDate(exportVideoModel.fromDateTime)
            fromTime.setTimeText(Qt.formatTime(exportVideoModel.fromDateTime, "hh"), Qt.formatTime(exportVideoModel.fromDateTime, "mm"),
                                 Qt.formatTime(exportVideoModel.fromDateTime, "ss"))
        }
        function onToDateTimeChanged() {
            toDate.setDate(exportVideoModel.toDateTime)
            toTime.setTimeText(Qt.formatTime(exportVideoModel.toDateTime, "hh"), Qt.formatTime(exportVideoModel.toDateTime, "mm"),
                               Qt.formatTime(exportVideoModel.toDateTime, "ss"))
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 24 }
        spacing: 14

        Row {
            spacing: 24
            // The focused tile's picture at 16:9.
            Rectangle {
                objectName: "previewArea"
                width: 256
                height: 144
                color: "black"
                border.color: VantoraGui.contrast_08_dark_grey
                VideoOutput {
                    objectName: "previewVideo"
                    anchors { fill: parent; margins: 1 }
                    source: previewPlayer
                    fillMode: VideoOutput.PreserveAspectFit
                }
            }
            Column {
                spacing: 12
                VantoraCheckBox {
                    objectName: "singleMode"
                    text: VantoraLinguist.single
                    checked: !exportDialog.multiMode
                    onClicked: exportDialog.multiMode = false
                }
                VantoraCheckBox {
                    objectName: "multiMode"
                    text: VantoraLinguist.multi
                    checked: exportDialog.multiMode
                    onClicked: exportDialog.multiMode = true
                }
            }
        }

        GridLayout {
            columns: 3
            columnSpacing: 12
            rowSpacing: 12

            Text { text: VantoraLinguist.from; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13
                   Layout.preferredWidth: 140; elide: Text.ElideRight }
            VantoraDateEditor {
                id: fromDate
                objectName: "fromDate"
                maximumYear: 2099
                onEditingFinished: exportDialog.applyStart(exportDialog.editedDateTime(fromDate, fromTime))
            }
            VantoraTimeEditor {
                id: fromTime
                objectName: "fromTime"
                onEditingFinished: exportDialog.applyStart(exportDialog.editedDateTime(fromDate, fromTime))
            }

            Text { text: VantoraLinguist.to; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13
                   Layout.preferredWidth: 140; elide: Text.ElideRight }
            VantoraDateEditor {
                id: toDate
                objectName: "toDate"
                maximumYear: 2099
                onEditingFinished: exportDialog.applyEnd(exportDialog.editedDateTime(toDate, toTime))
            }
            VantoraTimeEditor {
                id: toTime
                objectName: "toTime"
                onEditingFinished: exportDialog.applyEnd(exportDialog.editedDateTime(toDate, toTime))
            }

            Text { text: VantoraLinguist.highResolution; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13
                   Layout.preferredWidth: 140; elide: Text.ElideRight }
            VantoraCheckBox {
                objectName: "highResolutionCheck"
                text: VantoraLinguist.enable
                checked: exportVideoModel.enableHighResolution
                onClicked: exportVideoModel.enableHighResolution = checked
                Layout.columnSpan: 2
            }

            Text { text: VantoraLinguist.usePassword; color: VantoraGui.contrast_04_light_grey; font.pixelSize: 13
                   Layout.preferredWidth: 140; elide: Text.ElideRight }
            VantoraCheckBox {
                id: passwordCheck
                objectName: "passwordCheck"
                text: VantoraLinguist.enable
                onClicked: passwordCheck.checked = checked
                Layout.columnSpan: 2
            }

            Item { width: 1; height: 1 }
            VantoraPasswordBox {
                id: passwordBox
                objectName: "passwordBox"
                enabled: passwordCheck.checked
                placeholderText: VantoraLinguist.password
                maximumLength: 32
                showPasswordButtonVisible: false
                showPassword: confirmBox.showPassword
                Layout.preferredWidth: 300
                Layout.columnSpan: 2
            }
            Item { width: 1; height: 1 }
            VantoraPasswordBox {
                id: confirmBox
                objectName: "confirmBox"
                enabled: passwordCheck.checked
                placeholderText: VantoraLinguist.confirmPassword
                maximumLength: 32
                Layout.preferredWidth: 300
                Layout.columnSpan: 2
            }
        }

        // The channels of the current layout, each with its own choice.
        Rectangle {
            visible: exportDialog.multiMode
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: VantoraGui.contrast_09_dark
            border.color: VantoraGui.contrast_08_dark_grey
            Flickable {
                anchors { fill: parent; margins: 8 }
                contentHeight: channelColumn.height
                clip: true
                Column {
                    id: channelColumn
                    spacing: 6
                    Repeater {
                        id: channelRepeater
                        model: exportDialog.channelChecks.length
                        delegate: VantoraCheckBox {
                            objectName: "channelCheck"
                            text: exportDialog.visible ? exportVideoModel.getChannelName(index) : ""
                            checked: exportDialog.channelChecks[index] === true
                            onClicked: {
                                var checks = exportDialog.channelChecks.slice()
                                checks[index] = checked
                                exportDialog.channelChecks = checks
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true; visible: !exportDialog.multiMode }
    }

    Platform.FileDialog {
        id: saveDialog
        title: VantoraLinguist.exportVideo
        fileMode: Platform.FileDialog.SaveFile
        acceptLabel: VantoraLinguist.exportButton
        nameFilters: exportDialog.nameFilters
        defaultSuffix: exportDialog.chosenExtension()
        // The chosen file's own folder: the one the dialog shows may be another.
        onAccepted: exportDialog.exportChosenFile(filePathConveter.getFolderUrlByUrl(saveDialog.file), saveDialog.file)
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "exportMessageDialog"
        applyButtonVisible: false
        cancelButtonText: VantoraLinguist.close
    }

    VantoraMessageDialog {
        id: freeSpaceQuestion
        objectName: "freeSpaceQuestion"
        message: VantoraLinguist.exportFreespaceCheck
        applyButtonText: VantoraLinguist.ok
        cancelButtonText: VantoraLinguist.cancel
        onApplyButtonClicked: exportDialog.handOver()
    }
}
