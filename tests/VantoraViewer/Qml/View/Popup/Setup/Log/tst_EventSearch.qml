import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import VantoraLanguage 1.0
import "qrc:/Qml/View/Popup/EventSearch"

// The event search window in a real window, its viewing grid a stub that records what the
// window asks of it.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: gridStub
        Item {
            property int itemCount: 0
            property var focusedItem: null
            property var opened: []
            property int cleanUps: 0
            function checkNewVideoChannel(deviceId, channelId, isPlayback, startTime) {
                opened = opened.concat([[deviceId, channelId, isPlayback, startTime]])
            }
            function cleanUp() { ++cleanUps }
        }
    }
    Component {
        id: windowComponent
        EventSearchView { gridComponent: gridStub }
    }

    TestCase {
        id: testCase
        name: "EventSearch"
        when: windowShown

        function cleanup() { logService.reset() }

        function shownWindow(count) {
            var window = createTemporaryObject(windowComponent, root)
            verify(window !== null)
            window.show()
            tryVerify(function() { return window.visible && window.active !== undefined }, 5000)
            var before = logService.calls("GetEventLog")
            logService.answerRecords("GetEventLog", count)
            window.resetFilter()
            window.searchByFilter()
            tryVerify(function() { return logService.calls("GetEventLog") === before + 1 }, 10000)
            tryVerify(function() { return !window.content.resultView.progress.searching }, 10000)
            compare(window.content.resultView.viewModel.rowCount(), count)
            return window
        }
        function cellOf(window, row, column) {
            var pending = [window.content.resultView.table.tableView]
            while (pending.length > 0) {
                var item = pending.shift()
                if (item.objectName === "logCell" && item.cellRow === row && item.cellColumn === column)
                    return item
                for (var i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            return null
        }

        // The window's search runs to the second: today 00:00:00 to 23:59:59 after a reset.
        function test_resetFilterSearchesTodayToTheSecond() {
            var window = shownWindow(3)
            var now = new Date()
            var range = logService.lastRange("GetEventLog")
            compare(range.from, new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0).getTime())
            compare(range.to, new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 59).getTime())
            compare(window.content.filterView.deviceSummary.text, VantoraLinguist.all)
            verify(!window.content.resultView.exportButton.visible)

            window.setChannelFilter(["x_1"])
            compare(window.content.filterView.deviceSummary.text, "Gate")
            window.setDateFilter(new Date(now.getFullYear(), now.getMonth(), now.getDate(), 8, 7, 6),
                                 new Date(now.getFullYear(), now.getMonth(), now.getDate(), 9, 10, 11))
            window.searchByFilter()
            tryVerify(function() { return logService.lastRange("GetEventLog").from
                                   === new Date(now.getFullYear(), now.getMonth(), now.getDate(), 8, 7, 6).getTime() }, 10000)
            compare(logService.lastRange("GetEventLog").to,
                    new Date(now.getFullYear(), now.getMonth(), now.getDate(), 9, 10, 11).getTime())
        }

        // A click on the date section opens the range calendar as its button does; a click in
        // one of its editors stays with the editor.
        function test_aClickOnTheDateSectionOpensTheRangeCalendar_data() {
            return [
                { tag: "the section's label", target: "dateSection", x: 20, y: 8, opens: true },
                { tag: "beside the To editors", target: "dateSection", x: -4, y: -4, opens: true },
                { tag: "the calendar button", target: "calendarButton", x: 9, y: 9, opens: true },
                { tag: "the From date editor", target: "fromDateEditor", x: 10, y: 10, opens: false },
            ]
        }
        function test_aClickOnTheDateSectionOpensTheRangeCalendar(data) {
            var window = shownWindow(0)
            var filter = window.content.filterView
            var target = findChild(filter, data.target)
            verify(target !== null)
            verify(!filter.calendarPopup.opened)
            mouseClick(target, data.x < 0 ? target.width + data.x : data.x, data.y < 0 ? target.height + data.y : data.y)
            if (data.opens) {
                tryVerify(function() { return filter.calendarPopup.opened }, 3000)
                filter.calendarPopup.close()
            } else {
                wait(100)
                verify(!filter.calendarPopup.opened)
            }
        }

        // A double-click plays the row from the rule's start, with the playback permission
        // only and never from the event-type cell.
        function test_doubleClickPlaysTheRowThroughTheGrid() {
            var window = shownWindow(3)
            var grid = window.content.playbackView.grid
            var answered = logService.lastAnswerTime()
            window.playbackPermission = false
            var cell = null
            tryVerify(function() { cell = cellOf(window, 0, 0); return cell !== null }, 5000)
            mouseDoubleClickSequence(cell)
            compare(grid.opened.length, 0)

            window.playbackPermission = true
            mouseDoubleClickSequence(cellOf(window, 0, 2))
            compare(grid.opened.length, 0)
            mouseDoubleClickSequence(cellOf(window, 0, 1))
            compare(grid.opened.length, 1)
            // Received moments ago: from 30 s before its device time.
            compare(grid.opened[0], ["x", "1", true, answered - 7 - 30000])
        }

        // The playback panel opens at 220 with the first tile, widens to 440 with the second,
        // closes with the last; closing the window cleans the grid and keeps the rows.
        function test_panelFollowsTheGridAndCloseCleansUp() {
            var window = shownWindow(3)
            var content = window.content
            var grid = content.playbackView.grid
            compare(content.playbackWidth, 0)
            grid.itemCount = 1
            tryCompare(content, "playbackWidth", 220, 5000)
            verify(content.playbackView.visible)
            verify(content.tableWidth >= content.rules.minimumTableWidth)
            grid.itemCount = 2
            tryCompare(content, "playbackWidth", 440, 5000)
            waitForRendering(window.contentItem)
            grabImage(window.contentItem).save(screenshotDir + "/logpages-event-search.png")

            content.toggleFilter()
            tryCompare(content, "filterWidth", 0, 5000)
            compare(content.filterState, "CLOSE")
            content.toggleFilter()
            tryCompare(content, "filterWidth", content.rules.filterPanelWidth, 5000)

            grid.itemCount = 0
            verify(!content.playbackView.visible)
            tryCompare(content, "playbackWidth", 0, 5000)

            window.close()
            compare(grid.cleanUps, 1)
            verify(!window.visible)
            compare(content.resultView.viewModel.rowCount(), 3)
        }

        // With the playback panel open the four columns fit the narrower table, the
        // description's search icon inside it; closing the panel gives them their widths back.
        function test_theColumnsFitTheTableBesideThePlaybackPanel() {
            var window = shownWindow(3)
            var content = window.content
            var table = content.resultView.table
            var last = table.columnStates.length - 1
            var icon = null
            var pending = [table]
            while (pending.length > 0 && icon === null) {
                var item = pending.shift()
                if (item.objectName === "headerFilter" + last)
                    icon = item
                for (var i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            verify(icon !== null)
            var inside = function() {
                var at = icon.mapToItem(table, 0, 0)
                return icon.visible && at.x >= 0 && at.x + icon.width <= table.width
            }
            var declared = table.columnStates.map(function(c) { return c.width })
            for (var count of [1, 2]) {
                content.playbackView.grid.itemCount = count
                tryCompare(content, "playbackWidth", count * 220, 5000)
                tryVerify(inside, 5000, "the search icon beside a panel of " + count * 220)
                var total = 0
                for (var c = 0; c < table.columnStates.length; ++c)
                    total += table.columnStates[c].width
                verify(total <= table.width, total + " > " + table.width)
            }
            waitForRendering(window.contentItem)
            grabImage(window.contentItem).save(screenshotDir + "/logpages-event-search-columns.png")
            content.playbackView.grid.itemCount = 0
            tryCompare(content, "playbackWidth", 0, 5000)
            tryVerify(function() {
                return table.columnStates.slice(0, last).every(function(c, i) { return c.width === declared[i] })
            }, 5000)
            verify(inside())
        }

        // Resizing below the minimum is refused; maximising and back records the state.
        function test_resizeStaysWithinTheMinimumAndMaximiseToggles() {
            var window = shownWindow(0)
            var start = Qt.rect(window.x, window.y, window.width, window.height)
            window.resizeStep(start, Qt.RightEdge, -50, 0)
            compare(window.width, window.minimumWidth)
            window.resizeStep(start, Qt.RightEdge | Qt.BottomEdge, 40, 30)
            compare(window.width, start.width + 40)
            compare(window.height, start.height + 30)
            compare(window.windowState, "normal")
            window.toggleMaximized()
            compare(window.windowState, "maximized")
            window.toggleMaximized()
            compare(window.windowState, "normal")
        }
    }
}
