import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0

// The bookmark dialog: a new bookmark over the timeline's selection, or an existing one to
// edit. It writes the bookmark model's current bookmark as the operator types; OK saves it.
VantoraPopupWindowBase {
    id: dialog
    objectName: "bookmarkPopupView"

    // The panel's one bookmark model.
    property BookmarkModel bookmarkModel: null
    // The focused video tile, whose picture (getThumbnailImage) becomes the new bookmark's;
    // null leaves none.
    property Item thumbnailSource: null
    // The channel's first and last recording (ms since 1970), set before the dialog opens;
    // 0 where the channel has none.
    property real firstRecordTime: 0
    property real lastRecordTime: 0
    // The years the date editors offer: the channel's first to its last recording, widened
    // to the bookmark's own so that its dates show as they are.
    property int minimumYear: new Date().getFullYear()
    property int maximumYear: new Date().getFullYear()
    property bool newMode: true
    readonly property int thumbnailWidth: 192
    readonly property alias nameBox: nameBox
    readonly property alias descriptionBox: descriptionBox
    readonly property alias messageDialog: messageDialog
    readonly property alias thumbnailTimer: thumbnailTimer
    property url thumbnailUrl: ""

    // Playback moves to the new bookmark's start before its picture is taken.
    signal seekRequested(var msec)
    // The timeline selection follows an edited start or end.
    signal rangeEdited(var startMsec, var endMsec)

    title: VantoraLinguist.bookmark + " - " + (bookmarkModel ? bookmarkModel.cameraName : "")
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.cancel
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 520
    height: 490
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The timeline's "Add Bookmark": a new bookmark over the selection, its picture taken.
    function openNewBookmark(deviceId, channelId, overlappedId, startMsec, endMsec) {
        if (!bookmarkModel)
            return
        bookmarkModel.newBookmark(deviceId, channelId, overlappedId, startMsec, endMsec)
        newMode = true
        thumbnailUrl = ""
        load()
        // A picture at once, so that the bookmark has one even when the seek never shows its
        // start; the one taken after the seek replaces it.
        grabThumbnail()
        show()
        requestActivate()
        takeThumbnail()
    }

    // The panel's or the timeline's "Edit": the bookmark of that id, its start fixed.
    function openBookmarkPopup(bookmarkId) {
        if (!bookmarkModel)
            return
        if (bookmarkModel.id !== bookmarkId)
            bookmarkModel.id = bookmarkId
        newMode = false
        thumbnailUrl = ""
        load()
        show()
        requestActivate()
    }

    function yearOf(msec, otherwise) { return msec > 0 ? new Date(msec).getFullYear() : otherwise }
    function loadYears() {
        var start = yearOf(bookmarkModel.startTime, new Date().getFullYear())
        var end = yearOf(bookmarkModel.endTime, start)
        minimumYear = Math.min(yearOf(firstRecordTime, start), start, end)
        maximumYear = Math.max(yearOf(lastRecordTime, end), start, end)
    }

    function load() {
        loadYears()
        nameBox.text = bookmarkModel.name
        descriptionBox.text = bookmarkModel.description
        setEditors(startDate, startTime, bookmarkModel.startTime)
        setEditors(endDate, endTime, bookmarkModel.endTime)
    }

    function setEditors(dateEditor, timeEditor, msec) {
        var d = new Date(msec)
        dateEditor.setDate(d)
        timeEditor.setTimeText(d.getHours(), d.getMinutes(), d.getSeconds())
    }

    function editedMsec(dateEditor, timeEditor) {
        var d = dateEditor.getDate()
        var t = timeEditor.getTimeText().split(":")
        return new Date(d.getFullYear(), d.getMonth(), d.getDate(),
                        parseInt(t[0], 10), parseInt(t[1], 10), parseInt(t[2], 10)).getTime()
    }

    // Seek first; the picture follows a second later, once the tile shows the new time.
    function takeThumbnail() {
        seekRequested(bookmarkModel.startTime)
        thumbnailTimer.restart()
    }

    // The tile's picture alone: its title bar, buttons and frame stay out of the bookmark.
    function grabThumbnail() {
        var source = thumbnailSource
        if (!source || typeof source.getThumbnailImage !== "function" || source.width <= 0 || source.height <= 0)
            return
        source.getThumbnailImage(function(result) {
            if (!bookmarkModel)
                return
            bookmarkModel.setThumbnailImage(result.image)
            thumbnailUrl = result.url
        }, thumbnailWidth)
    }

    function applyStart() {
        if (!newMode || !bookmarkModel)
            return
        var start = editedMsec(startDate, startTime)
        if (start === bookmarkModel.startTime)
            return
        bookmarkModel.startTime = start
        takeThumbnail()
        rangeEdited(start, bookmarkModel.endTime)
    }

    function applyEnd() {
        if (!bookmarkModel)
            return
        var end = editedMsec(endDate, endTime)
        if (end === bookmarkModel.endTime)
            return
        bookmarkModel.endTime = end
        rangeEdited(bookmarkModel.startTime, end)
    }

    function accept() {
        if (nameBox.text.trim().length === 0) {
            messageDialog.message = VantoraLinguist.nameCannotBlank
            messageDialog.show()
            return false
        }
        bookmarkModel.saveBookmark()
        close()
        return true
    }

    onApplyButtonClicked: accept()

    Timer {
        id: thumbnailTimer
        interval: 1000
        onTriggered: dialog.grabThumbnail()
    }

    Grid {
        id: form
        anchors { fill: parent; margins: 24 }
        columns: 2
        columnSpacing: 16
        rowSpacing: 14
        verticalItemAlignment: Grid.AlignVCenter

        VantoraLabel { objectName: "nameLabel"; width: 90; text: VantoraLinguist.name }
        VantoraTextBox {
            id: nameBox
            objectName: "nameBox"
            width: 360
            maximumLength: 64
            onTextChanged: if (dialog.bookmarkModel) dialog.bookmarkModel.name = text
        }

        VantoraLabel { objectName: "fromLabel"; width: 90; text: VantoraLinguist.from }
        Row {
            spacing: 8
            enabled: dialog.newMode
            VantoraDateEditor {
                id: startDate
                objectName: "startDate"
                minimumYear: dialog.minimumYear
                maximumYear: dialog.maximumYear
                readOnly: !dialog.newMode
                onControlFocusChanged: if (!controlFocus) dialog.applyStart()
            }
            VantoraTimeEditor {
                id: startTime
                objectName: "startTime"
                onControlFocusChanged: if (!controlFocus) dialog.applyStart()
            }
        }

        VantoraLabel { objectName: "toLabel"; width: 90; text: VantoraLinguist.to }
        Row {
            spacing: 8
            VantoraDateEditor {
                id: endDate
                objectName: "endDate"
                minimumYear: dialog.minimumYear
                maximumYear: dialog.maximumYear
                onControlFocusChanged: if (!controlFocus) dialog.applyEnd()
            }
            VantoraTimeEditor {
                id: endTime
                objectName: "endTime"
                onControlFocusChanged: if (!controlFocus) dialog.applyEnd()
            }
        }

        VantoraLabel { objectName: "descriptionLabel"; width: 90; text: VantoraLinguist.description }
        Rectangle {
            width: 360
            height: 96
            color: VantoraGui.contrast_09_dark
            border.width: 1
            border.color: descriptionBox.activeFocus ? VantoraGui.color_primary : VantoraGui.contrast_07_grey
            clip: true
            TextEdit {
                id: descriptionBox
                objectName: "descriptionBox"
                anchors { fill: parent; margins: 6 }
                wrapMode: TextEdit.Wrap
                font.pixelSize: 13
                color: VantoraGui.contrast_02_light_grey
                selectionColor: VantoraGui.textBoxSelectColor
                selectByMouse: true
                onTextChanged: if (dialog.bookmarkModel) dialog.bookmarkModel.description = text
            }
        }

        Item { width: 90; height: 1 }
        Rectangle {
            objectName: "thumbnailFrame"
            width: dialog.thumbnailWidth + 2
            height: 110
            color: VantoraGui.contrast_12_black
            border.width: 1
            border.color: VantoraGui.contrast_08_dark_grey
            visible: dialog.newMode
            Image {
                objectName: "thumbnail"
                anchors { fill: parent; margins: 1 }
                fillMode: Image.PreserveAspectFit
                source: dialog.thumbnailUrl
                cache: false
            }
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "bookmarkMessageDialog"
        applyButtonText: VantoraLinguist.ok
    }
}
