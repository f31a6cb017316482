import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The log pages' search bar: the title, the range calendar, From and To and "Search". A
// search covers the From day's start to the To day's last millisecond.
Rectangle {
    id: bar
    objectName: "logTitleAndSearchView"
    implicitHeight: 56
    color: VantoraGui.contrast_10_dark

    property string title: VantoraLinguist.eventLog
    readonly property alias fromEditor: fromEditor
    readonly property alias toEditor: toEditor
    readonly property alias calendarPopup: calendarPopup
    readonly property alias searchButton: searchButton
    readonly property alias rules: rules

    signal searchButonClicked()

    function fromDate() {
        return rules.dayStart(fromEditor.getDate())
    }
    function toDate() {
        return rules.dayEnd(toEditor.getDate())
    }
    function changeTitle(text) {
        title = text
    }
    function reset() {
        calendar.resetMultiSelection()
    }

    function updateLimits() {
        calendar.minimumDate = rules.earliestDate()
        calendar.maximumDate = rules.latestDate()
        fromEditor.minimumYear = calendar.minimumDate.getFullYear()
        toEditor.minimumYear = calendar.minimumDate.getFullYear()
        fromEditor.maximumYear = calendar.maximumDate.getFullYear()
        toEditor.maximumYear = calendar.maximumDate.getFullYear()
    }

    // `edited` "from" or "to": the edited day clamped, the other following when they crossed.
    function correct(edited) {
        updateLimits()
        var corrected = rules.correctDays(fromEditor.getDate(), toEditor.getDate(), edited)
        fromEditor.setDate(corrected.from)
        toEditor.setDate(corrected.to)
        calendarModel.selectionStartDate = corrected.from
        calendarModel.selectionEndDate = corrected.to
        calendar.updateVisibleYearMonth()
    }

    LogSearchRules { id: rules }

    QtObject {
        id: calendarModel
        property bool refreshFlag: false
        property date selectionStartDate: new Date()
        property date selectionEndDate: new Date()
        function hasRecordForDate(date) { return false }
    }

    Text {
        id: titleText
        objectName: "logTitle"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        text: bar.title
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 16
        font.bold: true
    }

    Row {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 10

        VantoraImageButton {
            id: calendarButton
            objectName: "calendarButton"
            anchors.verticalCenter: parent.verticalCenter
            normalImage: VantoraImage.calendar_icon
            onClicked: {
                bar.updateLimits()
                calendar.updateVisibleYearMonth()
                calendarPopup.open()
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: VantoraLinguist.from
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
        }
        VantoraDateEditor {
            id: fromEditor
            objectName: "fromDateEditor"
            anchors.verticalCenter: parent.verticalCenter
            onControlFocusChanged: if (!controlFocus) bar.correct("from")
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: VantoraLinguist.to
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
        }
        VantoraDateEditor {
            id: toEditor
            objectName: "toDateEditor"
            anchors.verticalCenter: parent.verticalCenter
            onControlFocusChanged: if (!controlFocus) bar.correct("to")
        }
        VantoraButton2 {
            id: searchButton
            objectName: "logSearchButton"
            anchors.verticalCenter: parent.verticalCenter
            text: VantoraLinguist.search
            onClicked: bar.searchButonClicked()
        }
    }

    Popup {
        id: calendarPopup
        objectName: "logCalendarPopup"
        modal: true
        x: bar.width - width - 16
        y: bar.height
        padding: 8
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
        contentItem: VantoraCalendar {
            id: calendar
            implicitWidth: 280
            implicitHeight: 300
            useMultiSelection: true
            calendarModel: calendarModel
            onMultiSelectionCompleted: {
                fromEditor.setDate(calendarModel.selectionStartDate)
                toEditor.setDate(calendarModel.selectionEndDate)
                if (calendarPopup.opened)
                    calendarPopup.close()
            }
        }
    }

    Component.onCompleted: {
        updateLimits()
        reset()
    }
}
