import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import QtTest 1.15
import VantoraLanguage 1.0
import "qrc:/Qml/View/Popup/Setup/Log"

// The three log pages in a real window over their real view models: each answer comes from
// the scripted service through `logService`, which can hold it.
Item {
    id: root
    width: 1280
    height: 760

    Component { id: eventPage; EventLogView { anchors.fill: parent } }
    Component { id: systemPage; SystemLogView { anchors.fill: parent } }
    Component { id: auditPage; AuditLogView { anchors.fill: parent } }
    Component { id: spyOf; SignalSpy {} }

    TestCase {
        id: testCase
        name: "LogPages"
        when: windowShown

        readonly property var pageRows: [
            { tag: "event", component: eventPage, operation: "GetEventLog", prefix: "EventLog_" },
            { tag: "system", component: systemPage, operation: "GetSystemLog", prefix: "SystemLog_" },
            { tag: "audit", component: auditPage, operation: "GetAuditLog", prefix: "AuditLog_" }
        ]

        // Nothing held or queued outlives its test.
        function cleanup() { logService.reset() }

        // A page whose first search, answered with `count` records, has ended.
        function makePage(row, count) {
            logService.answerRecords(row.operation, count)
            var before = logService.calls(row.operation)
            var page = createTemporaryObject(row.component, root)
            verify(page !== null)
            tryVerify(function() { return logService.calls(row.operation) === before + 1 }, 10000)
            waitSearched(page)
            compare(page.resultView.viewModel.totalCount, count)
            return page
        }
        function waitSearched(page) {
            tryVerify(function() { return !page.resultView.progress.searching }, 10000)
        }
        function searchAgain(page, row, count) {
            if (count < 0)
                logService.answerFailure(row.operation)
            else
                logService.answerRecords(row.operation, count)
            page.searchBar.searchButton.clicked()
            waitSearched(page)
        }
        function todayStart() {
            var now = new Date()
            return new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0, 0)
        }
        function texts(model, column) {
            var result = []
            for (var r = 0; r < model.rowCount(); ++r)
                result.push(String(model.data(model.index(r, column), 0)))
            return result
        }
        function select(tree, sourceIndex) {
            var index = tree.treeModel.mapFromSource(sourceIndex)
            verify(index.valid)
            tree.selection.select(index, ItemSelectionModel.Select)
        }
        function findText(item, objectName) {
            var found = []
            var pending = [item]
            while (pending.length > 0) {
                var next = pending.shift()
                if (next.objectName === objectName)
                    found.push(next)
                for (var i = 0; i < next.children.length; ++i)
                    pending.push(next.children[i])
            }
            return found
        }

        // Showing searches today from 00:00:00.000 to 23:59:59.999 with everything; the
        // button searches the bar's range again; showing again resets the bar to today.
        function test_searchesTheWholeDayOnShowingAndOnTheButton_data() { return pageRows }
        function test_searchesTheWholeDayOnShowingAndOnTheButton(row) {
            var page = makePage(row, 0)
            var before = logService.calls(row.operation)
            var start = todayStart()
            var end = new Date(start.getFullYear(), start.getMonth(), start.getDate() + 1).getTime() - 1
            compare(logService.lastRange(row.operation).from, start.getTime())
            compare(logService.lastRange(row.operation).to, end)

            page.searchBar.fromEditor.setDate(new Date(start.getFullYear(), start.getMonth(), start.getDate() - 3))
            searchAgain(page, row, 0)
            compare(logService.calls(row.operation), before + 1)
            compare(logService.lastRange(row.operation).from,
                    new Date(start.getFullYear(), start.getMonth(), start.getDate() - 3).getTime())
            compare(logService.lastRange(row.operation).to, end)

            page.visible = false
            page.visible = true
            tryVerify(function() { return logService.calls(row.operation) === before + 2 }, 10000)
            waitSearched(page)
            compare(logService.lastRange(row.operation).from, start.getTime())
        }

        // An answer within the delay shows no indicator; a later one shows it until the
        // search ends, failed or not.
        function test_busyIndicatorOnlyAfterItsDelay_data() {
            var rows = []
            for (var i = 0; i < pageRows.length; ++i) {
                var p = pageRows[i]
                rows.push({ tag: p.tag + " answered in time", page: p, delay: 60000, late: false, count: 3 })
                rows.push({ tag: p.tag + " answered late", page: p, delay: 50, late: true, count: 3 })
                rows.push({ tag: p.tag + " failed late", page: p, delay: 50, late: true, count: -1 })
            }
            return rows
        }
        function test_busyIndicatorOnlyAfterItsDelay(data) {
            var row = data.page
            var page = makePage(row, 0)
            var progress = page.resultView.progress
            var fired = createTemporaryObject(spyOf, testCase, { target: progress.timer, signalName: "triggered" })
            progress.delay = data.delay
            var before = logService.calls(row.operation)
            logService.hold(row.operation)
            if (data.count < 0)
                logService.answerFailure(row.operation)
            else
                logService.answerRecords(row.operation, data.count)
            page.searchBar.searchButton.clicked()
            verify(progress.searching)
            if (data.late) {
                fired.wait(10000)
                tryVerify(function() { return progress.indicator.visible }, 5000)
            } else {
                verify(progress.timer.running)
                verify(!progress.indicator.visible)
            }
            tryVerify(function() { return logService.calls(row.operation) === before + 1 }, 10000)
            compare(logService.release(row.operation), 1)
            waitSearched(page)
            verify(!progress.timer.running)
            tryVerify(function() { return !progress.indicator.visible }, 5000)
            compare(fired.count, data.late ? 1 : 0)
            compare(page.resultView.viewModel.totalCount, Math.max(0, data.count))
        }

        // The event log's filters: a channel, an event type, the description on Return only;
        // a new search fills the trees again and resets them and the description.
        function test_eventFiltersAndTheirResetAfterASearch() {
            var page = makePage(pageRows[0], 9)
            var view = page.resultView
            var model = view.viewModel
            verify(view.deviceSource.getModelIndex("x_2").valid)
            verify(view.eventSource.getIndexByValue("Tampering").valid)

            select(view.deviceTree, view.deviceSource.getModelIndex("x_2"))
            compare(model.rowCount(), 3)
            compare(view.deviceTree.allDevice, false)
            select(view.eventTree, view.eventSource.getIndexByValue("Tampering"))
            compare(model.rowCount(), 3)
            select(view.eventTree, view.eventSource.getIndexByValue("MotionDetection"))
            compare(model.rowCount(), 3)
            view.deviceTree.reset()
            compare(model.rowCount(), 6)

            // Typing alone does not filter; Return applies the text.
            view.descriptionFilter.textField.text = "zone 4"
            compare(model.rowCount(), 6)
            view.descriptionFilter.textField.accepted()
            compare(view.appliedDescription, "zone 4")
            compare(model.rowCount(), 1)

            searchAgain(page, pageRows[0], 4)
            compare(model.rowCount(), 4)
            compare(view.eventTree.selectedEventValue, null)
            verify(view.eventTree.allEvent)
            verify(view.deviceTree.allDevice)
            compare(view.descriptionFilter.text, "")
            compare(view.appliedDescription, "")
            // The next filter change sends an empty description.
            select(view.eventTree, view.eventSource.getIndexByValue("AlarmInput"))
            compare(model.rowCount(), 1)
        }

        function test_systemAndAuditFiltersTakeTheirTrees() {
            var system = makePage(pageRows[1], 6).resultView
            select(system.logTypeTree, system.logTypeSource.getIndexByValue("SystemEvent.FanError"))
            compare(system.viewModel.rowCount(), 3)
            select(system.deviceTree, system.deviceSource.getModelIndex("x"))
            compare(system.viewModel.rowCount(), 3)

            var audit = makePage(pageRows[2], 9).resultView
            select(audit.userTree, audit.userSource.getIndexByValue("bob"))
            compare(audit.viewModel.rowCount(), 3)
            compare(texts(audit.viewModel, 1), ["bob", "bob", "bob"])
            select(audit.userTree, audit.userSource.getIndexByValue("carol"))
            compare(audit.viewModel.rowCount(), 6)
        }

        // Date & Time starts marked descending: a click sorts it ascending, a second
        // descending again; another column takes the mark; a new search puts it back.
        function test_sortMarks_data() { return pageRows }
        function test_sortMarks(row) {
            var page = makePage(row, 5)
            var table = page.resultView.table
            var model = page.resultView.viewModel
            var newestFirst = texts(model, 0)
            compare(table.headerText(0), VantoraLinguist.dateAndTime + " ↓")
            table.headerClicked(0)
            compare(table.headerText(0), VantoraLinguist.dateAndTime + " ↑")
            compare(texts(model, 0), newestFirst.slice().reverse())
            table.headerClicked(0)
            compare(table.headerText(0), VantoraLinguist.dateAndTime + " ↓")
            compare(texts(model, 0), newestFirst)
            table.headerClicked(1)
            compare(table.headerText(0), VantoraLinguist.dateAndTime)
            verify(table.headerText(1).endsWith(" ↓"))
            // The description column does not react.
            var last = table.columnStates.length - 1
            table.headerClicked(last)
            verify(table.headerText(1).endsWith(" ↓"))
            compare(table.headerText(last), VantoraLinguist.description)
            searchAgain(page, row, 5)
            compare(table.headerText(0), VantoraLinguist.dateAndTime + " ↓")
            verify(!table.headerText(1).endsWith(" ↓"))
        }

        // The count in en_US grouping, worded for its number; a failed search says so instead
        // of a count.
        function test_countAndFailureNotice_data() { return pageRows }
        function test_countAndFailureNotice(row) {
            var page = makePage(row, 1234)
            var view = page.resultView
            verify(view.countText.visible)
            compare(view.countText.text, VantoraLinguist.resultCount(1234).arg("1,234"))
            verify(!view.failureNotice.visible)
            searchAgain(page, row, -1)
            verify(view.failureNotice.visible)
            verify(!view.countText.visible)
            compare(view.failureNotice.text, VantoraLinguist.logSearchFailed)
            searchAgain(page, row, 0)
            verify(!view.failureNotice.visible)
            compare(view.countText.text, VantoraLinguist.resultCount(0).arg("0"))
            searchAgain(page, row, 1)
            compare(view.countText.text, VantoraLinguist.resultCount(1).arg("1"))
        }

        // The dialog proposes the page's name in the documents folder; the folder and file it
        // was accepted with are written; a failed write shows a message.
        function test_export_data() { return pageRows }
        function test_export(row) {
            var page = makePage(row, 4)
            var exporter = page.exporter
            verify(page.resultView.exportButton.visible)
            // The platform dialog itself is not opened here: on a display without a window
            // manager its focus request fails in the X server.
            exporter.prepare()
            var rules = page.searchBar.rules
            compare(exporter.dialog.folder, rules.documentsFolder())
            var proposed = String(exporter.proposedFile)
            verify(proposed.indexOf(String(rules.documentsFolder()) + "/" + row.prefix) === 0, proposed)
            verify(/_\d{1,2}-\d\d-\d\d\.csv$/.test(proposed), proposed)
            compare(exporter.dialog.nameFilters, ["Comma-Separated Values (*.csv)"])

            var folder = "file://" + exportDir
            var file = folder + "/" + row.tag + "-chosen.csv"
            verify(exporter.exportChosenFile(folder, file))
            var request = new XMLHttpRequest()
            request.open("GET", file, false)
            request.send()
            var lines = request.responseText.split(/\r?\n/).filter(function(l) { return l.length > 0 })
            compare(lines.length, 5)
            verify(!exporter.failureMessage.visible)
            // As the dialog hands it over: the chosen file's own folder, not the one it shows.
            var accepted = folder + "/" + row.tag + "-accepted.csv"
            exporter.dialog.file = accepted
            exporter.dialog.accepted()
            request = new XMLHttpRequest()
            request.open("GET", accepted, false)
            request.send()
            compare(request.responseText.split(/\r?\n/).filter(function(l) { return l.length > 0 }).length, 5)

            verify(!exporter.exportChosenFile(folder + "/missing-folder", folder + "/missing-folder/x.csv"))
            tryVerify(function() { return exporter.failureMessage.visible }, 5000)
            // Closed only once drawn: a window closed before it is mapped cannot take the focus back.
            waitForRendering(exporter.failureMessage.contentItem)
            compare(exporter.failureMessage.message, VantoraLinguist.logExportFailed)
            exporter.failureMessage.close()
        }

        // A header's filter icon opens its column's tree popup, expanded whole.
        function test_filterPopupOpensForItsColumn() {
            var page = makePage(pageRows[0], 9)
            var view = page.resultView
            view.table.filterImageClicked(1, 300, view.table.headerHeight)
            tryVerify(function() { return view.deviceTree.visible }, 5000)
            var tree = view.deviceTree
            tryVerify(function() { return tree.treeView.isExpanded(tree.treeModel.index(0, 0)) }, 5000)
            waitForRendering(page)
            grabImage(root).save(screenshotDir + "/logpages-device-filter.png")
            verify(view.treePopups[1].opened)
            view.treePopups[1].close()
            tryVerify(function() { return !view.deviceTree.visible }, 5000)
            view.table.filterImageClicked(3, 800, view.table.headerHeight)
            tryVerify(function() { return view.descriptionPopup.visible }, 5000)
        }

        // The description column takes the width the others leave: its search icon stands
        // inside the table at the page's width, and again once the page is made narrower.
        function test_descriptionSearchIconStandsInsideTheTable_data() { return pageRows }
        function test_descriptionSearchIconStandsInsideTheTable(row) {
            var page = makePage(row, 3)
            var table = page.resultView.table
            var last = table.columnStates.length - 1
            var icon = function() { return findText(table, "headerFilter" + last)[0] }
            var inside = function() {
                var at = icon().mapToItem(table, 0, 0)
                return icon().visible && at.x >= 0 && at.x + icon().width <= table.width
            }
            verify(icon() !== undefined)
            // 784 and 1040 are the page's widths in the setup window at its minimum and its
            // default size.
            for (var width of [1280, 980, 784, 1040, 1180]) {
                root.width = width
                tryVerify(inside, 5000, "the search icon at a page width of " + width)
            }
            root.width = 1280
        }

        // The date and time reads whole at the page's width in the setup window at its minimum
        // size: the other columns give up width before it.
        function test_theDateAndTimeReadsWholeAtTheSmallestWindow_data() { return pageRows }
        function test_theDateAndTimeReadsWholeAtTheSmallestWindow(row) {
            var page = makePage(row, 3)
            var table = page.resultView.table
            root.width = 784
            var dates = function() {
                return findText(table.tableView, "logCellText").filter(function(t) { return t.parent.parent.cellColumn === 0 })
            }
            var fitted = function() {
                var used = 0
                for (var state of table.columnStates)
                    used += state.width
                return used <= table.width
            }
            tryVerify(function() { return dates().length === 3 && fitted() }, 5000)
            waitForRendering(page)
            for (var text of dates()) {
                verify(text.text.length > 0)
                verify(text.implicitWidth <= text.width, "\"" + text.text + "\" needs " + text.implicitWidth
                       + " px, its cell gives " + text.width)
            }
            grabImage(page).save(screenshotDir + "/logpages-" + row.tag + "-narrowest.png")
            root.width = 1280
        }

        // In a table too narrow for its cells, a wide cell is cut before any header: every
        // title and its icon stay whole while the columns fit the table.
        function test_aWideCellIsCutBeforeAnyTitle_data() { return pageRows }
        function test_aWideCellIsCutBeforeAnyTitle(row) {
            var page = makePage(row, 3)
            var view = page.resultView
            var table = view.table
            var last = table.columnStates.length - 1
            root.width = 700
            view.noteCellWidth(last - 1, 400)
            var whole = function() {
                var used = 0
                for (var state of table.columnStates)
                    used += state.width
                if (used > table.width)
                    return false
                for (var column = 0; column <= last; ++column) {
                    var title = findText(table, "headerText" + column)[0]
                    var icon = findText(table, "headerFilter" + column)[0]
                    if (title.truncated || (icon.visible && icon.mapToItem(title.parent, 0, 0).x < title.x + title.implicitWidth))
                        return false
                }
                return true
            }
            tryVerify(whole, 5000, "every title whole at a page width of 700")
            waitForRendering(page)
            grabImage(page).save(screenshotDir + "/logpages-" + row.tag + "-wide-cell.png")
            root.width = 1280
        }

        // A click on the description's search icon opens its box ready for the keys: what is
        // typed next, then Return, filters.
        function test_theDescriptionBoxTakesTheKeysWhenItOpens_data() { return pageRows }
        function test_theDescriptionBoxTakesTheKeysWhenItOpens(row) {
            var page = makePage(row, 3)
            var view = page.resultView
            var icon = findText(view.table, "headerFilter" + (view.table.columnStates.length - 1))[0]
            waitForRendering(page)
            mouseClick(icon)
            tryVerify(function() { return view.descriptionPopup.opened }, 5000)
            for (var key of [Qt.Key_Z, Qt.Key_O, Qt.Key_N, Qt.Key_E])
                keyClick(key)
            keyClick(Qt.Key_Return)
            compare(view.appliedDescription, "zone")
            view.descriptionPopup.close()
        }

        // Stored and device text is shown as it is, never as markup; a picture of each page.
        function test_screenshots_data() { return pageRows }
        function test_screenshots(row) {
            var page = makePage(row, 30)
            var cells = []
            tryVerify(function() { cells = findText(page.resultView.table.tableView, "logCellText"); return cells.length > 0 }, 5000)
            for (var i = 0; i < cells.length; ++i)
                compare(cells[i].textFormat, Text.PlainText)
            if (row.tag === "event") {
                var marked = cells.filter(function(c) { return c.text.indexOf("<b>zone 0</b>") >= 0 })
                compare(marked.length, 1)
            }
            waitForRendering(page)
            var image = grabImage(page)
            // save() throws when the file cannot be written.
            image.save(screenshotDir + "/logpages-" + row.tag + ".png")
        }
    }
}
