import QtQuick 2.15
import QtQuick.Layouts 1.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The "Local Settings" page: language, live buffer, and the folder, length and file type of
// local recordings. The controls are copies; OK writes them through localSettingViewModel.
Rectangle {
    id: page
    objectName: "systemLocalSettingsView"
    color: VantoraGui.contrast_10_dark

    // The stored English names, in the list's order; the list shows each one translated.
    readonly property var languageNames: ["Korean", "English", "Chinese", "Croatian", "Czech", "Danish", "Dutch",
        "Finnish", "French", "German", "Greek", "Hungarian", "Italian", "Japanese", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "Serbian", "Spanish", "Taiwanese", "Turkish"]
    readonly property var languageTexts: [VantoraLinguist.korean, VantoraLinguist.english, VantoraLinguist.chinese,
        VantoraLinguist.croatian, VantoraLinguist.czech, VantoraLinguist.danish, VantoraLinguist.dutch,
        VantoraLinguist.finnish, VantoraLinguist.french, VantoraLinguist.german, VantoraLinguist.greek,
        VantoraLinguist.hungarian, VantoraLinguist.italian, VantoraLinguist.japanese, VantoraLinguist.norwegian,
        VantoraLinguist.polish, VantoraLinguist.portuguese, VantoraLinguist.romanian, VantoraLinguist.russian,
        VantoraLinguist.serbian, VantoraLinguist.spanish, VantoraLinguist.taiwanese, VantoraLinguist.turkish]
    readonly property var bufferValues: [0, 100, 200, 300, 400, 500]
    readonly property var timeValues: {
        var values = [5]
        for (var minutes = 10; minutes <= 120; minutes += 10)
            values.push(minutes)
        return values
    }
    // Set while this page's save runs: only then is the view model's answer this page's.
    property bool awaitingResult: false

    function reset() {
        languageBox.currentIndex = languageNames.indexOf(localSettingViewModel.language)
        bufferBox.currentIndex = bufferValues.indexOf(localSettingViewModel.liveBufferLength)
        timeBox.currentIndex = timeValues.indexOf(localSettingViewModel.localRecordingTime)
        folderText.text = localSettingViewModel.localRecordingPath
        formatBox.currentIndex = localSettingViewModel.localRecordingFormat
    }

    // With no entry selected the language is left alone, so the stored one is kept.
    function selectedLanguage() {
        return languageBox.currentIndex >= 0 ? languageNames[languageBox.currentIndex] : localSettingViewModel.language
    }

    function save() {
        localSettingViewModel.language = selectedLanguage()
        if (bufferBox.currentIndex >= 0)
            localSettingViewModel.liveBufferLength = bufferValues[bufferBox.currentIndex]
        if (timeBox.currentIndex >= 0)
            localSettingViewModel.localRecordingTime = timeValues[timeBox.currentIndex]
        if (formatBox.currentIndex >= 0)
            localSettingViewModel.localRecordingFormat = formatBox.currentIndex
        localSettingViewModel.localRecordingPath = folderText.text
        // One view model serves every window: the hidden pages of the other windows' setup
        // windows hear its answer too and leave it to this one.
        awaitingResult = true
        localSettingViewModel.saveSetting()
        awaitingResult = false
    }

    function apply() {
        if (selectedLanguage() !== localSettingViewModel.language)
            languageQuestion.show()
        else
            save()
    }

    onVisibleChanged: if (visible) reset()
    Component.onCompleted: reset()

    Connections {
        target: localSettingViewModel
        function onShowMessageBox(text, bQuit) {
            if (!page.awaitingResult)
                return
            resultDialog.quitAfter = bQuit
            resultDialog.message = text
            resultDialog.show()
        }
    }

    Text {
        id: heading
        objectName: "localSettingsHeading"
        anchors { left: parent.left; top: parent.top; leftMargin: 32; topMargin: 24 }
        text: VantoraLinguist.localSettings
        color: VantoraGui.contrast_01_light_grey
        font.pixelSize: 18
        font.bold: true
    }

    GridLayout {
        id: form
        anchors { left: parent.left; top: heading.bottom; leftMargin: 32; topMargin: 24 }
        columns: 2
        rowSpacing: 14
        columnSpacing: 16

        VantoraRowLayoutHeadText { text: VantoraLinguist.language; Layout.preferredWidth: Math.max(220, implicitWidth) }
        VantoraComboBox {
            id: languageBox
            objectName: "languageBox"
            Layout.preferredWidth: 320
            model: page.languageTexts
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.maximumLiveBufferLength; Layout.preferredWidth: Math.max(220, implicitWidth) }
        VantoraComboBox {
            id: bufferBox
            objectName: "bufferBox"
            Layout.preferredWidth: 320
            model: page.bufferValues.map(function(ms) { return ms + " ms" })
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.mediaFileFolder; Layout.preferredWidth: Math.max(220, implicitWidth) }
        RowLayout {
            spacing: 8
            VantoraTextBox {
                id: folderText
                objectName: "folderText"
                readOnly: true
                Layout.preferredWidth: 320
                Layout.preferredHeight: 32
            }
            VantoraGrayButton {
                objectName: "changeFolderButton"
                text: VantoraLinguist.change
                onClicked: {
                    folderDialog.folder = folderText.text !== "" ? folderText.text : folderDialog.documentsFolder()
                    folderDialog.open()
                }
            }
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.maximumRecordingTime; Layout.preferredWidth: Math.max(220, implicitWidth) }
        VantoraComboBox {
            id: timeBox
            objectName: "timeBox"
            Layout.preferredWidth: 320
            model: page.timeValues.map(function(minutes) { return minutes + " " + VantoraLinguist.minutes })
        }

        VantoraRowLayoutHeadText { text: VantoraLinguist.recordingFileType; Layout.preferredWidth: Math.max(220, implicitWidth) }
        VantoraComboBox {
            id: formatBox
            objectName: "formatBox"
            Layout.preferredWidth: 320
            model: ["Matroska (*.mkv)", "Vantora Media (*.vzm)"]
        }
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 32; bottomMargin: 24 }
        spacing: 8
        VantoraOrangeButton {
            objectName: "localSettingsOkButton"
            text: VantoraLinguist.ok
            onClicked: page.apply()
        }
        VantoraGrayButton {
            objectName: "localSettingsCancelButton"
            text: VantoraLinguist.cancel
            onClicked: page.reset()
        }
    }

    FolderChooser {
        id: folderDialog
        objectName: "folderDialog"
        title: VantoraLinguist.mediaFileFolder
        onAccepted: folderText.text = folder
    }

    VantoraMessageDialog {
        id: languageQuestion
        objectName: "languageQuestion"
        message: VantoraLinguist.changeLanguageQuestion
        applyButtonText: VantoraLinguist.ok
        onApplyButtonClicked: page.save()
    }

    VantoraMessageDialog {
        id: resultDialog
        objectName: "localSettingsResult"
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
