import QtQuick 2.15
import QtTest 1.15
import VantoraStyle 1.0

Item {
    id: page
    width: 400
    height: 400

    Component {
        id: modelComponent
        QtObject {
            property bool refreshFlag: false
            property date selectionStartDate: new Date(1970, 0, 1)
            property date selectionEndDate: new Date(1970, 0, 1)
            property var recorded: []
            function hasRecordForDate(date) {
                return recorded.indexOf(Qt.formatDate(date, "yyyy-MM-dd")) >= 0
            }
        }
    }
    Component {
        id: calendarComponent
        VantoraCalendar {
            minimumDate: new Date(2023, 0, 15)
            maximumDate: new Date(2024, 2, 10)
            visibleYear: 2023
            visibleMonth: 5
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Calendar"
        when: windowShown

        function make(multi) {
            var model = createTemporaryObject(modelComponent, testCase)
            var calendar = createTemporaryObject(calendarComponent, page, { calendarModel: model, useMultiSelection: multi })
            var spy = createTemporaryObject(spyComponent, testCase, { target: calendar, signalName: "multiSelectionCompleted" })
            return { model: model, calendar: calendar, spy: spy }
        }
        function day(text) {
            var p = text.split("-")
            return new Date(parseInt(p[0]), parseInt(p[1]) - 1, parseInt(p[2]))
        }
        function text(date) {
            return Qt.formatDate(date, "yyyy-MM-dd")
        }

        function test_singleSelection() {
            var c = make(false)
            c.calendar.clickDate(day("2023-06-12"))
            compare(text(c.model.selectionStartDate), "2023-06-12")
            compare(text(c.calendar.selectedDate), "2023-06-12")
            // A day outside the limits is ignored.
            c.calendar.clickDate(day("2023-01-02"))
            compare(text(c.model.selectionStartDate), "2023-06-12")
        }

        // Clicks in order, then the expected start, end and completions.
        function test_multiSelection_data() {
            return [
                { tag: "first click starts", clicks: ["2023-06-10"], start: "2023-06-10", end: "1970-01-01", completed: 0 },
                { tag: "later day ends", clicks: ["2023-06-10", "2023-06-14"], start: "2023-06-10", end: "2023-06-14", completed: 1 },
                { tag: "same day ends", clicks: ["2023-06-10", "2023-06-10"], start: "2023-06-10", end: "2023-06-10", completed: 1 },
                { tag: "earlier day swaps", clicks: ["2023-06-10", "2023-06-03"], start: "2023-06-03", end: "2023-06-10", completed: 1 },
                { tag: "third click starts anew", clicks: ["2023-06-10", "2023-06-14", "2023-06-20"], start: "2023-06-20", end: "1970-01-01", completed: 1 }
            ]
        }
        function test_multiSelection(data) {
            var c = make(true)
            for (var i = 0; i < data.clicks.length; ++i)
                c.calendar.clickDate(day(data.clicks[i]))
            compare(text(c.model.selectionStartDate), data.start)
            compare(text(c.model.selectionEndDate), data.end)
            compare(c.spy.count, data.completed)
        }

        function test_multiSelectionFillsRange() {
            var c = make(true)
            c.calendar.clickDate(day("2023-06-10"))
            c.calendar.clickDate(day("2023-06-12"))
            verify(c.calendar.isSelected(day("2023-06-11")))
            verify(c.calendar.isSelected(day("2023-06-12")))
            verify(!c.calendar.isSelected(day("2023-06-13")))
        }

        function test_dayColours_data() {
            return [
                { tag: "outside the limits", day: "2023-01-10", colour: VantoraGui.contrast_07_grey },
                { tag: "recorded", day: "2023-06-05", colour: VantoraGui.color_primary },
                { tag: "not recorded", day: "2023-06-06", colour: VantoraGui.contrast_04_light_grey },
                { tag: "selected", day: "2023-06-07", colour: VantoraGui.contrast_00_white }
            ]
        }
        function test_dayColours(data) {
            var c = make(false)
            c.model.recorded = ["2023-06-05", "2023-06-07"]
            c.calendar.selectedDate = day("2023-06-07")
            compare(String(c.calendar.dayColor(day(data.day), c.model.refreshFlag)), String(data.colour))
        }

        function test_rebuildRepaints() {
            var c = make(false)
            var label = findChild(findChild(c.calendar, "day_2023-06-05"), "dayText")
            compare(String(label.color), String(VantoraGui.contrast_04_light_grey))
            c.model.recorded = ["2023-06-05"]
            c.model.refreshFlag = !c.model.refreshFlag
            compare(String(label.color), String(VantoraGui.color_primary))
        }

        function test_navigationLimits_data() {
            return [
                { tag: "inside", year: 2023, month: 5, prev: true, next: true },
                { tag: "minimum's month", year: 2023, month: 0, prev: false, next: true },
                { tag: "maximum's month", year: 2024, month: 2, prev: true, next: false }
            ]
        }
        function test_navigationLimits(data) {
            var c = make(false)
            c.calendar.visibleYear = data.year
            c.calendar.visibleMonth = data.month
            compare(c.calendar.canGoPrevious, data.prev)
            compare(c.calendar.canGoNext, data.next)
            compare(findChild(c.calendar, "previousMonthButton").enabled, data.prev)
            compare(findChild(c.calendar, "nextMonthButton").enabled, data.next)
        }

        function test_yearAndMonthLists_data() {
            return [
                { tag: "minimum year", year: 2023, months: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] },
                { tag: "maximum year", year: 2024, months: [1, 2, 3] }
            ]
        }
        function test_yearAndMonthLists(data) {
            var c = make(false)
            compare(c.calendar.yearList, [2023, 2024])
            c.calendar.visibleYear = data.year
            compare(c.calendar.monthList, data.months)
        }

        function test_monthListStartsAtMinimumMonth() {
            var c = make(false)
            c.calendar.minimumDate = new Date(2023, 4, 20)
            c.calendar.visibleYear = 2023
            compare(c.calendar.monthList, [5, 6, 7, 8, 9, 10, 11, 12])
        }

        function test_today_data() {
            return [ { tag: "single", multi: false, completed: 0 }, { tag: "multi", multi: true, completed: 1 } ]
        }
        function test_today(data) {
            var c = make(data.multi)
            c.calendar.maximumDate = new Date()
            mouseClick(findChild(c.calendar, "todayButton"))
            var now = new Date()
            compare(c.calendar.visibleMonth, now.getMonth())
            compare(text(c.model.selectionStartDate), text(now))
            compare(c.model.selectionStartDate.getHours(), 0)
            compare(c.model.selectionStartDate.getMinutes(), 0)
            if (data.multi)
                compare(text(c.model.selectionEndDate), text(now))
            compare(c.spy.count, data.completed)
        }

        // The weekday row names the days in the engine's interface language (which each
        // window sets before it loads its views), from that language's first day of the week.
        function weekDays(calendar) {
            var row = findChild(calendar, "weekDays")
            var names = []
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].objectName === "weekDayName")
                    names.push(row.children[i].text)
            }
            return names.join(" ")
        }
        function test_weekDaysFollowTheInterfaceLanguage_data() {
            return [
                { tag: "French", language: "fr_FR", days: "L M M J V S D", firstDay: "2023-05-29" },
                { tag: "German", language: "de_DE", days: "M D M D F S S", firstDay: "2023-05-29" },
                { tag: "English", language: "en_US", days: "S M T W T F S", firstDay: "2023-05-28" }
            ]
        }
        function test_weekDaysFollowTheInterfaceLanguage(data) {
            var before = Qt.uiLanguage
            Qt.uiLanguage = data.language
            var c = make(false)
            compare(weekDays(c.calendar), data.days)
            // June 2023 begins on a Thursday; the grid starts on the week's first day before it.
            compare(text(c.calendar.firstShownDay), data.firstDay)
            Qt.uiLanguage = before
        }

        function test_resetAndUpdateVisible() {
            var c = make(true)
            c.calendar.resetMultiSelection()
            compare(text(c.model.selectionStartDate), text(new Date()))
            compare(text(c.model.selectionEndDate), text(new Date()))
            compare(c.spy.count, 1)
            c.model.selectionStartDate = day("2023-09-03")
            c.calendar.updateVisibleYearMonth()
            compare(c.calendar.visibleYear, 2023)
            compare(c.calendar.visibleMonth, 8)
        }
    }
}
