import QtQuick 2.15
import QtTest 1.15
import VantoraStyle 1.0
import VantoraStyleTest 1.0

Item {
    id: page
    width: 800
    height: 400

    TestTableModel { id: testModel }

    Component {
        id: tableComponent
        VantoraTable {
            width: 700
            height: 300
            tableModel: testModel
            columns: [
                { title: "Check", width: 48, sortState: 3, filterType: 0, splitter: false },
                { title: "Name", width: 200, sortState: 0, filterType: 2, splitter: true },
                { title: "Type", width: 150, sortState: 0, filterType: 1, splitter: true },
                { title: "Address", width: 150, sortState: 3, filterType: 0, splitter: true }
            ]
        }
    }

    SignalSpy { id: filterSpy; signalName: "filterImageClicked" }
    SignalSpy { id: checkSpy; signalName: "allChecked" }
    SignalSpy { id: splitterSpy; signalName: "splitterDragged" }

    TestCase {
        id: testCase
        name: "Table"
        when: windowShown

        property var table: null

        function init() {
            testModel.setRows([["", "b", "x", "1"], ["", "a", "y", "2"], ["", "c", "z", "3"]])
            table = createTemporaryObject(tableComponent, page)
            filterSpy.target = table
            checkSpy.target = table
            splitterSpy.target = table
            filterSpy.clear()
            checkSpy.clear()
            splitterSpy.clear()
            waitForRendering(table)
        }

        function headerText(i) {
            return findChild(table, "headerText" + i).text
        }

        // Each step: the column clicked, then the expected sort states and model call.
        function test_sortCycle_data() {
            return [
                { tag: "first click descends", clicks: [1], states: [3, 1, 0, 3], order: Qt.DescendingOrder, column: 1 },
                { tag: "second click ascends", clicks: [1, 1], states: [3, 2, 0, 3], order: Qt.AscendingOrder, column: 1 },
                { tag: "third click descends again", clicks: [1, 1, 1], states: [3, 1, 0, 3], order: Qt.DescendingOrder, column: 1 },
                { tag: "another column resets the first", clicks: [1, 2], states: [3, 0, 1, 3], order: Qt.DescendingOrder, column: 2 },
                { tag: "unsortable column ignored", clicks: [1, 3], states: [3, 1, 0, 3], order: Qt.DescendingOrder, column: 1 }
            ]
        }
        function test_sortCycle(data) {
            for (var i = 0; i < data.clicks.length; ++i)
                mouseClick(findChild(table, "headerSortArea" + data.clicks[i]), 20, 10)
            for (i = 0; i < data.states.length; ++i)
                compare(table.columnStates[i].sortState, data.states[i], "column " + i)
            compare(testModel.lastSortColumn, data.column)
            compare(testModel.lastSortOrder, data.order)
        }

        function test_sortMarks() {
            compare(headerText(1), "Name")
            table.headerClicked(1)
            compare(headerText(1), "Name ↓")
            table.headerClicked(1)
            compare(headerText(1), "Name ↑")
            table.headerClicked(2)
            compare(headerText(1), "Name")
            compare(headerText(2), "Type ↓")
        }

        function test_sortScrollsToTop() {
            testModel.setRows(Array.from({ length: 60 }, function(_, i) { return ["", "n" + i, "t", "a"] }))
            table.tableView.contentY = 400
            table.headerClicked(1)
            compare(table.tableView.contentY, table.tableView.originY)
        }

        function test_initializeSortState() {
            table.headerClicked(2)
            table.initializeSortState(1)
            compare(table.columnStates[1].sortState, 1)
            compare(table.columnStates[2].sortState, 0)
            compare(table.columnStates[0].sortState, 3)
        }

        function test_checkColumnShowsBoxAndFlips() {
            verify(!findChild(table, "headerText0").visible)
            var box = findChild(table, "headerCheck0")
            verify(box.visible)
            mouseClick(box)
            compare(table.allCheckedStatus, true)
            compare(checkSpy.count, 1)
            compare(checkSpy.signalArguments[0][0], true)
            mouseClick(box)
            compare(table.allCheckedStatus, false)
            compare(checkSpy.signalArguments[1][0], false)
        }

        function test_filterIconSignal_data() {
            return [ { tag: "search icon", column: 1 }, { tag: "filter icon", column: 2 } ]
        }
        function test_filterIconSignal(data) {
            verify(!findChild(table, "headerFilter0").visible)
            var icon = findChild(table, "headerFilter" + data.column)
            verify(icon.visible)
            mouseClick(icon)
            compare(filterSpy.count, 1)
            compare(filterSpy.signalArguments[0][0], data.column)
            compare(filterSpy.signalArguments[0][2], table.headerHeight)
            var p = icon.mapToItem(table, 0, 0)
            compare(filterSpy.signalArguments[0][1], p.x)
        }

        function test_splitterMinimum_data() {
            return [ { tag: "wider", to: 260, width: 260 },
                     { tag: "narrower", to: 40, width: 40 },
                     { tag: "past the column start", to: -50, width: 10 },
                     { tag: "at the minimum", to: 5, width: 10 } ]
        }
        function test_splitterMinimum(data) {
            var cell = findChild(table, "headerCell1")
            var splitter = findChild(table, "headerSplitter1")
            var start = splitter.mapToItem(cell, 3, 10)
            mousePress(splitter, 3, 10)
            var target = cell.mapToItem(splitter, data.to, 10)
            mouseMove(splitter, target.x, 10, -1, Qt.LeftButton)
            verify(findChild(table, "splitterLayoutTimer").running)
            compare(splitterSpy.count, 0)
            mouseRelease(splitter, target.x, 10)
            compare(splitterSpy.count, 1)
            compare(table.columnStates[1].width, data.width)
            verify(!findChild(table, "splitterLayoutTimer").running)
            compare(table.tableView.columnWidthProvider(1), data.width)
        }

        // The header ends with the last column, never past it, and with the table's edge when
        // the columns run past that.
        function test_headerEndsWithTheColumns_data() {
            return [ { tag: "table wider than its columns", tableWidth: 700, contentX: 0, width: 548 },
                     { tag: "columns wider than the table", tableWidth: 300, contentX: 0, width: 300 },
                     { tag: "scrolled part way", tableWidth: 300, contentX: 100, width: 300 } ]
        }
        function test_headerEndsWithTheColumns(data) {
            table.width = data.tableWidth
            table.tableView.contentX = data.contentX
            var header = findChild(table, "tableHeader")
            compare(header.width, data.width)
            var last = table.columnStates.length - 1
            var end = findChild(table, "headerCell" + last)
            compare(end.mapToItem(table, end.width, 0).x, 548 - data.contentX)
            verify(header.width <= 548 - data.contentX)
        }

        function test_headerFollowsHorizontalScroll() {
            table.width = 200
            table.tableView.contentX = 120
            compare(findChild(table, "headerCell0").parent.x, -120)
        }

    }
}
