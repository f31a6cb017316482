import QtQuick 2.15
import QtQuick.Controls 2.15

// Sortable, filterable table with a header row, column splitters and a check-all box.
// A column record: { title, width, sortState, filterType, splitter }.
//   sortState: 0 unsorted, 1 descending, 2 ascending, 3 not sortable.
//   filterType: 0 none, 1 filter icon, 2 search icon.
// A column titled "Check" shows a check box in the header instead of its title.
Item {
    id: root

    property var columns: []
    property var tableModel: null
    property Component cellDelegate: defaultCell
    property int headerHeight: 36
    property int popupDepth: 10
    property bool allCheckedStatus: false
    readonly property alias tableView: tableView

    // The header's working copy of the records: sort states and widths change here.
    property var columnStates: []
    property bool _splitterPressed: false
    readonly property int sortedColumn: {
        for (var i = 0; i < columnStates.length; ++i)
            if (columnStates[i].sortState === 1 || columnStates[i].sortState === 2)
                return i
        return -1
    }

    readonly property int sortUnsorted: 0
    readonly property int sortDescending: 1
    readonly property int sortAscending: 2
    readonly property int sortNone: 3
    readonly property int minimumColumnWidth: 10

    signal tableCompleted()
    signal filterImageClicked(int index, real x, real y)
    signal splitterDragged()
    signal allChecked(bool checked)

    function copyColumns() {
        var copy = []
        for (var i = 0; i < columns.length; ++i) {
            var c = columns[i]
            copy.push({ title: c.title || "", width: c.width === undefined ? 100 : c.width, sortState: c.sortState || 0,
                        filterType: c.filterType || 0, splitter: c.splitter === undefined ? true : c.splitter })
        }
        columnStates = copy
    }

    function setColumnState(index, key, value) {
        var copy = columnStates.slice()
        var record = Object.assign({}, copy[index])
        record[key] = value
        copy[index] = record
        columnStates = copy
    }

    function headerText(index) {
        var c = columnStates[index]
        if (c.sortState === sortDescending)
            return c.title + " ↓"
        if (c.sortState === sortAscending)
            return c.title + " ↑"
        return c.title
    }

    function headerClicked(index) {
        var c = columnStates[index]
        if (c.sortState === sortNone)
            return
        var previous = sortedColumn
        if (previous !== -1 && previous !== index)
            setColumnState(previous, "sortState", sortUnsorted)
        var next = c.sortState === sortDescending ? sortAscending : sortDescending
        setColumnState(index, "sortState", next)
        tableView.contentY = tableView.originY
        if (tableModel && typeof tableModel.sort === "function")
            tableModel.sort(index, next === sortDescending ? Qt.DescendingOrder : Qt.AscendingOrder)
    }

    function initializeSortState(sortIndex) {
        var copy = []
        for (var i = 0; i < columnStates.length; ++i) {
            var record = Object.assign({}, columnStates[i])
            if (record.sortState !== sortNone)
                record.sortState = i === sortIndex ? sortDescending : sortUnsorted
            copy.push(record)
        }
        columnStates = copy
    }

    function setColumnWidth(index, width) {
        setColumnState(index, "width", Math.max(minimumColumnWidth, width))
    }

    function tableForceLayout() {
        tableView.forceLayout()
    }

    function toggleAllChecked() {
        allCheckedStatus = !allCheckedStatus
        allChecked(allCheckedStatus)
    }

    onColumnsChanged: copyColumns()
    Component.onCompleted: {
        copyColumns()
        tableCompleted()
    }

    Component {
        id: defaultCell
        Rectangle {
            implicitHeight: 36
            color: row % 2 ? VantoraGui.contrast_10_dark : VantoraGui.contrast_11_bg
            VantoraTableCellText {
                anchors.fill: parent
                text: display === undefined ? "" : display
            }
        }
    }

    Rectangle {
        id: header
        objectName: "tableHeader"
        // Ends where the last column ends, as the rows do; a table wider than its columns
        // shows no header past them.
        anchors { left: parent.left; top: parent.top }
        width: Math.max(0, Math.min(root.width, headerRow.width + headerRow.x))
        height: root.headerHeight
        color: VantoraGui.contrast_09_dark
        clip: true

        Row {
            id: headerRow
            x: -tableView.contentX
            height: parent.height

            Repeater {
                id: headerRepeater
                model: root.columnStates.length
                delegate: Item {
                    id: headerCell
                    objectName: "headerCell" + index
                    readonly property var record: root.columnStates[index] || {}
                    readonly property bool isCheck: record.title === "Check"
                    width: record.width || 0
                    height: headerRow.height

                    MouseArea {
                        objectName: "headerSortArea" + index
                        anchors.fill: parent
                        enabled: !headerCell.isCheck && headerCell.record.sortState !== root.sortNone
                        onClicked: root.headerClicked(index)
                    }
                    Text {
                        objectName: "headerText" + index
                        visible: !headerCell.isCheck
                        anchors { left: parent.left; leftMargin: 8; right: filterIcon.visible ? filterIcon.left : parent.right
                                  rightMargin: 4; verticalCenter: parent.verticalCenter }
                        text: headerCell.isCheck ? "" : root.headerText(index)
                        color: VantoraGui.contrast_03_light_grey
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    Image {
                        objectName: "headerCheck" + index
                        visible: headerCell.isCheck
                        anchors.centerIn: parent
                        sourceSize: Qt.size(18, 18)
                        source: root.allCheckedStatus ? VantoraImage.check_on : VantoraImage.check_off
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.toggleAllChecked()
                        }
                    }
                    VantoraImageButton {
                        id: filterIcon
                        objectName: "headerFilter" + index
                        visible: (headerCell.record.filterType || 0) !== 0
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        imageWidth: 16
                        imageHeight: 16
                        normalImage: headerCell.record.filterType === 2 ? VantoraImage.setup_search_normal
                                                                      : VantoraImage.setup_filter_normal
                        onClicked: {
                            var p = filterIcon.mapToItem(root, 0, 0)
                            root.filterImageClicked(index, p.x, root.headerHeight)
                        }
                    }
                    Rectangle {
                        // Between columns only: the header's own end closes the last one.
                        visible: index < headerRepeater.count - 1
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 8 }
                        width: 1
                        color: VantoraGui.contrast_07_grey
                    }
                    MouseArea {
                        id: splitter
                        objectName: "headerSplitter" + index
                        visible: headerCell.record.splitter !== false
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: 6
                        cursorShape: Qt.SplitHCursor
                        preventStealing: true
                        onPositionChanged: {
                            if (!pressed)
                                return
                            var p = mapToItem(headerCell, mouse.x, mouse.y)
                            root.setColumnWidth(index, p.x)
                        }
                        onPressedChanged: root._splitterPressed = pressed
                        onReleased: root.splitterDragged()
                    }
                }
            }
        }
    }

    // While a splitter is dragged the cells follow at screen rate, not on every move.
    Timer {
        id: layoutTimer
        objectName: "splitterLayoutTimer"
        interval: 16
        repeat: true
        running: root._splitterPressed
        onTriggered: tableView.forceLayout()
    }

    TableView {
        id: tableView
        objectName: "tableView"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        model: root.tableModel
        delegate: root.cellDelegate
        boundsBehavior: Flickable.StopAtBounds
        columnWidthProvider: function(column) {
            var c = root.columnStates[column]
            return c ? c.width : 0
        }
        ScrollBar.vertical: VantoraScrollBar {}
        ScrollBar.horizontal: VantoraScrollBar {}
    }
}
