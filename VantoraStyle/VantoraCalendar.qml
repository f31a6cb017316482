import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// Month calendar with year and month pickers, recorded days and an optional multi-day
// selection. Its model (calendarModel) answers hasRecordForDate(date) and holds
// refreshFlag, selectionStartDate and selectionEndDate; a date on 1 January 1970 is empty.
Rectangle {
    id: root

    property var calendarModel: null
    property bool useMultiSelection: false
    property date minimumDate: new Date(1970, 0, 1)
    property date maximumDate: new Date()
    property date selectedDate: new Date()
    property int visibleYear: new Date().getFullYear()
    // 0 for January, as in JavaScript dates.
    property int visibleMonth: new Date().getMonth()

    readonly property bool canGoPrevious: dayNumber(minimumDate) < dayNumber(new Date(visibleYear, visibleMonth, 1))
    readonly property bool canGoNext: dayNumber(maximumDate) > dayNumber(new Date(visibleYear, visibleMonth + 1, 0))
    readonly property var yearList: {
        var years = []
        for (var y = minimumDate.getFullYear(); y <= maximumDate.getFullYear(); ++y)
            years.push(y)
        return years
    }
    // Month numbers 1 to 12 of the shown year that lie within the limits.
    readonly property var monthList: {
        var first = visibleYear === minimumDate.getFullYear() ? minimumDate.getMonth() + 1 : 1
        var last = visibleYear === maximumDate.getFullYear() ? maximumDate.getMonth() + 1 : 12
        var months = []
        for (var m = first; m <= last; ++m)
            months.push(m)
        return months
    }
    // The chosen language's locale, which each window gives its engine as the interface
    // language; the system's only where none is given.
    readonly property var calendarLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property int firstDayOfWeek: calendarLocale.firstDayOfWeek % 7
    readonly property date firstShownDay: {
        var first = new Date(visibleYear, visibleMonth, 1)
        var offset = (first.getDay() - firstDayOfWeek + 7) % 7
        return new Date(visibleYear, visibleMonth, 1 - offset)
    }

    signal multiSelectionCompleted()

    implicitWidth: 300
    implicitHeight: 320
    color: VantoraGui.contrast_10_dark

    // Days since the epoch in local time, so comparisons ignore the time of day.
    function dayNumber(date) {
        return Math.round(new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime() / 86400000)
    }
    function sameDay(a, b) {
        return dayNumber(a) === dayNumber(b)
    }
    function isEmptyDate(date) {
        return !date || isNaN(date.getTime())
               || (date.getFullYear() === 1970 && date.getMonth() === 0 && date.getDate() === 1)
    }
    function emptyDate() {
        return new Date(1970, 0, 1, 0, 0, 0)
    }
    function inRange(date) {
        return dayNumber(date) >= dayNumber(minimumDate) && dayNumber(date) <= dayNumber(maximumDate)
    }
    function selectionStart() {
        return calendarModel ? calendarModel.selectionStartDate : emptyDate()
    }
    function selectionEnd() {
        return calendarModel ? calendarModel.selectionEndDate : emptyDate()
    }
    function isSelected(date) {
        if (useMultiSelection) {
            var start = selectionStart()
            var end = selectionEnd()
            if (isEmptyDate(start))
                return false
            if (isEmptyDate(end))
                return sameDay(date, start)
            return dayNumber(date) >= dayNumber(start) && dayNumber(date) <= dayNumber(end)
        }
        return sameDay(date, selectedDate)
    }
    // refreshFlag is passed so that a rebuilt model repaints every day.
    function dayColor(date, refreshFlag) {
        if (!inRange(date))
            return VantoraGui.contrast_07_grey
        if (isSelected(date))
            return VantoraGui.contrast_00_white
        if (calendarModel && calendarModel.hasRecordForDate(date))
            return VantoraGui.color_primary
        return VantoraGui.contrast_04_light_grey
    }

    function clickDate(date) {
        if (!inRange(date))
            return
        var day = new Date(date.getFullYear(), date.getMonth(), date.getDate())
        if (!useMultiSelection) {
            if (calendarModel)
                calendarModel.selectionStartDate = day
            selectedDate = day
            return
        }
        var start = selectionStart()
        var end = selectionEnd()
        if (isEmptyDate(start) || !isEmptyDate(end)) {
            calendarModel.selectionStartDate = day
            calendarModel.selectionEndDate = emptyDate()
            return
        }
        if (dayNumber(start) <= dayNumber(day)) {
            calendarModel.selectionEndDate = day
        } else {
            calendarModel.selectionEndDate = start
            calendarModel.selectionStartDate = day
        }
        multiSelectionCompleted()
    }

    function showPreviousMonth() {
        if (!canGoPrevious)
            return
        var d = new Date(visibleYear, visibleMonth - 1, 1)
        visibleYear = d.getFullYear()
        visibleMonth = d.getMonth()
    }
    function showNextMonth() {
        if (!canGoNext)
            return
        var d = new Date(visibleYear, visibleMonth + 1, 1)
        visibleYear = d.getFullYear()
        visibleMonth = d.getMonth()
    }
    function showYear(year) {
        visibleYear = year
        var months = monthList
        if (visibleMonth + 1 < months[0])
            visibleMonth = months[0] - 1
        else if (visibleMonth + 1 > months[months.length - 1])
            visibleMonth = months[months.length - 1] - 1
    }

    function goToday() {
        var now = new Date()
        var today = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0)
        visibleYear = today.getFullYear()
        visibleMonth = today.getMonth()
        if (!useMultiSelection) {
            if (calendarModel)
                calendarModel.selectionStartDate = today
            selectedDate = today
            return
        }
        calendarModel.selectionStartDate = today
        calendarModel.selectionEndDate = today
        multiSelectionCompleted()
    }

    function resetMultiSelection() {
        var now = new Date()
        if (calendarModel) {
            calendarModel.selectionStartDate = now
            calendarModel.selectionEndDate = now
        }
        multiSelectionCompleted()
    }

    function updateVisibleYearMonth() {
        var start = selectionStart()
        visibleYear = start.getFullYear()
        visibleMonth = start.getMonth()
    }

    Row {
        id: navigation
        anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 6
        height: 28

        VantoraImageButton {
            objectName: "previousMonthButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.canGoPrevious
            normalImage: VantoraImage.calendar_prev_normal
            hoverImage: VantoraImage.calendar_prev_hover
            disabledImage: VantoraImage.calendar_prev_dim
            onClicked: root.showPreviousMonth()
        }
        VantoraComboBox {
            objectName: "yearBox"
            width: 84
            height: 28
            model: root.yearList
            currentIndex: root.yearList.indexOf(root.visibleYear)
            onActivated: root.showYear(root.yearList[index])
        }
        VantoraComboBox {
            objectName: "monthBox"
            width: 76
            height: 28
            model: root.monthList
            currentIndex: root.monthList.indexOf(root.visibleMonth + 1)
            onActivated: root.visibleMonth = root.monthList[index] - 1
        }
        VantoraImageButton {
            objectName: "nextMonthButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.canGoNext
            normalImage: VantoraImage.calendar_next_normal
            hoverImage: VantoraImage.calendar_next_hover
            disabledImage: VantoraImage.calendar_next_dim
            onClicked: root.showNextMonth()
        }
    }

    Row {
        id: weekDays
        objectName: "weekDays"
        anchors { top: navigation.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        Repeater {
            model: 7
            Text {
                width: 38
                horizontalAlignment: Text.AlignHCenter
                objectName: "weekDayName"
                text: root.calendarLocale.dayName((root.firstDayOfWeek + index) % 7, Locale.NarrowFormat)
                font.pixelSize: 11
                color: VantoraGui.contrast_06_grey
            }
        }
    }

    Grid {
        id: days
        anchors { top: weekDays.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        columns: 7
        Repeater {
            model: 42
            delegate: Item {
                id: cell
                readonly property date date: new Date(root.firstShownDay.getFullYear(), root.firstShownDay.getMonth(),
                                                      root.firstShownDay.getDate() + index)
                readonly property bool shownMonth: date.getMonth() === root.visibleMonth
                readonly property bool selected: root.isSelected(date)
                readonly property var start: root.selectionStart()
                readonly property var end: root.selectionEnd()
                readonly property bool isStart: root.useMultiSelection && !root.isEmptyDate(start) && root.sameDay(date, start)
                readonly property bool isEnd: root.useMultiSelection && !root.isEmptyDate(end) && root.sameDay(date, end)
                objectName: "day_" + Qt.formatDate(date, "yyyy-MM-dd")
                width: 38
                height: 32
                opacity: shownMonth ? 1.0 : 0.4

                // The range fill reaches half-way into the start and end cells.
                Rectangle {
                    visible: root.useMultiSelection && cell.selected && !root.isEmptyDate(cell.end)
                             && !root.sameDay(cell.start, cell.end)
                    anchors.verticalCenter: parent.verticalCenter
                    height: 26
                    x: cell.isStart ? parent.width / 2 : 0
                    width: cell.isStart || cell.isEnd ? parent.width / 2 : parent.width
                    color: VantoraGui.color_primary_opacity50
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    visible: cell.selected && (!root.useMultiSelection || cell.isStart || cell.isEnd)
                    color: VantoraGui.color_primary
                    border.width: cell.isStart || (!root.useMultiSelection && cell.selected) ? 2 : 0
                    border.color: VantoraGui.color_primary_dark
                }
                Text {
                    objectName: "dayText"
                    anchors.centerIn: parent
                    text: cell.date.getDate()
                    font.pixelSize: 12
                    color: root.dayColor(cell.date, root.calendarModel ? root.calendarModel.refreshFlag : false)
                }
                Rectangle {
                    visible: root.sameDay(cell.date, new Date())
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 1 }
                    width: 4
                    height: 4
                    radius: 2
                    color: VantoraGui.color_primary
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.inRange(cell.date)
                    onClicked: root.clickDate(cell.date)
                }
            }
        }
    }

    VantoraTextButton {
        objectName: "todayButton"
        anchors { top: days.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        text: VantoraLinguist.today
        onClicked: root.goToday()
    }
}
