pragma Singleton
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The export progress list: one row per export with its channel, progress and failure, a
// stop per row, and a close that asks before it stops what still runs.
VantoraPopupWindowBase {
    id: progressWindow
    objectName: "exportVideoProgressWindow"

    readonly property alias list: list
    readonly property alias question: question
    // Armed each time the window is shown; the question's OK disarms it.
    property bool confirmClose: true
    // The row a question about stopping is for; -1 for all of them.
    property int pendingRow: -1

    title: VantoraLinguist.exportVideo
    modality: Qt.NonModal
    minmaxButtonVisible: false
    applyButtonVisible: false
    cancelButtonText: exportVideoProgressModel.exportFinished ? VantoraLinguist.close : VantoraLinguist.cancel
    width: 520
    height: 380
    minimumWidth: 420
    minimumHeight: 260

    function askStop(row) {
        pendingRow = row
        question.show()
        question.raise()
    }

    // Why a row failed (ExportMediaItem's Failure), in the operator's words; empty when unknown.
    function failureText(failure) {
        switch (failure) {
        case 1: return VantoraLinguist.exportFailedFolder
        case 2: return VantoraLinguist.exportFailedWrite
        case 3: return VantoraLinguist.exportFailedDiskFull
        case 4: return VantoraLinguist.exportFailedDevice
        case 5: return VantoraLinguist.exportFailedStream
        case 6: return VantoraLinguist.exportFailedFileName
        case 8: return VantoraLinguist.exportFailedNoPicture
        case 9: return VantoraLinguist.exportFailedPartial
        default: return ""
        }
    }

    function stopRow(row, progress) {
        if (progress === 0)
            exportVideoProgressModel.stopExportItem(row)
        else
            askStop(row)
    }

    onVisibleChanged: {
        if (visible) {
            exportVideoProgressModel.clearFinishedItem()
            confirmClose = true
        }
    }
    onClosing: {
        if (confirmClose && !exportVideoProgressModel.exportFinished) {
            close.accepted = false
            askStop(-1)
        }
    }

    ListView {
        id: list
        objectName: "progressList"
        anchors { fill: parent; margins: 16 }
        model: exportVideoProgressModel
        spacing: 4
        clip: true
        delegate: Rectangle {
            id: row
            objectName: "progressRow"
            readonly property string failureReason: model.isFailed ? progressWindow.failureText(model.failure) : ""
            // A completed row says where its file went, and so does a failed one that left a
            // file cut short.
            readonly property string savedPath: model.isFailed || model.progress === 100 ? model.filePath : ""
            width: ListView.view.width
            height: mainLine.height + (details.height > 0 ? details.height + 8 : 0)
            color: VantoraGui.contrast_09_dark

            // The name, the bar and the stop button or the word for failure, in one line; a
            // failed row keeps its bar at the progress it reached, dimmed.
            Item {
                id: mainLine
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 40

                Text {
                    id: nameText
                    objectName: "rowName"
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    width: 150
                    text: model.name
                    color: VantoraGui.contrast_02_light_grey
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
                ProgressBar {
                    id: bar
                    objectName: "rowProgress"
                    anchors { left: nameText.right; leftMargin: 12; right: endArea.left; rightMargin: 12
                              verticalCenter: parent.verticalCenter }
                    from: 0
                    to: 100
                    value: model.progress
                    opacity: model.isFailed ? 0.35 : 1
                    background: Rectangle { implicitHeight: 6; radius: 3; color: VantoraGui.contrast_08_dark_grey }
                    contentItem: Item {
                        implicitHeight: 6
                        Rectangle {
                            width: bar.visualPosition * parent.width
                            height: parent.height
                            radius: 3
                            color: VantoraGui.color_primary
                        }
                    }
                }
                Item {
                    id: endArea
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    // Every row's bar ends where the word for failure would begin.
                    width: Math.max(56, Math.ceil(failedMetrics.advanceWidth) + 8)
                    height: 24
                    TextMetrics { id: failedMetrics; font.pixelSize: 13; text: VantoraLinguist.failed }
                    VantoraImageButton {
                        objectName: "stopButton"
                        anchors.centerIn: parent
                        visible: model.progress !== 100 && !model.isFailed
                        normalImage: VantoraImage.popup_close_default
                        hoverImage: VantoraImage.popup_close_hover
                        pressImage: VantoraImage.popup_close_press
                        onClicked: progressWindow.stopRow(index, model.progress)
                    }
                    Text {
                        objectName: "failedText"
                        anchors.centerIn: parent
                        visible: model.isFailed
                        text: VantoraLinguist.failed
                        color: VantoraGui.color_accent
                        font.pixelSize: 13
                    }
                }
            }
            // Why it failed, then where the file went, under the line; a long reason wraps.
            Column {
                id: details
                anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; top: mainLine.bottom }
                spacing: 2
                Text {
                    objectName: "failureReason"
                    width: parent.width
                    visible: text !== ""
                    text: row.failureReason
                    color: VantoraGui.color_accent
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "savedPath"
                    width: parent.width
                    visible: text !== ""
                    text: row.savedPath !== "" ? VantoraLinguist.exportSavedTo.arg(row.savedPath) : ""
                    color: VantoraGui.contrast_04_light_grey
                    font.pixelSize: 12
                    elide: Text.ElideMiddle
                }
            }
        }
    }

    VantoraMessageDialog {
        id: question
        objectName: "exportCancelQuestion"
        message: VantoraLinguist.exportCancelWarn
        applyButtonText: VantoraLinguist.ok
        cancelButtonText: VantoraLinguist.cancel
        onApplyButtonClicked: {
            if (progressWindow.pendingRow >= 0) {
                exportVideoProgressModel.stopExportItem(progressWindow.pendingRow)
                return
            }
            exportVideoProgressModel.stopAllExportItem()
            progressWindow.confirmClose = false
            progressWindow.close()
        }
    }
}
