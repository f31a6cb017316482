import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// What the three log tables share: the sortable table, the description filter, the count or
// the failure notice of the last search, and the export button.
Rectangle {
    id: base
    color: VantoraGui.contrast_11_bg

    property var tableModel: null
    property alias columns: table.columns
    property alias cellDelegate: table.cellDelegate
    // The column whose header opens the description filter.
    property int descriptionColumn: -1
    // Column index -> its tree popup.
    property var treePopups: ({})
    // The description text applied by Return, Enter or the search icon.
    property string appliedDescription: ""
    // True while a finished search refills and resets the filters.
    property bool resetting: false
    readonly property alias table: table
    readonly property alias descriptionPopup: descriptionPopup
    readonly property alias descriptionFilter: descriptionFilter
    readonly property alias exportButton: exportButton
    readonly property alias countText: countText
    readonly property alias failureNotice: failureNotice

    signal exportButtonClicked()
    signal filterChanged()

    function useExportButton(show) {
        exportButton.visible = show
    }

    // After a search: the description filter empty, both its field and its applied text.
    function resetDescription() {
        descriptionFilter.reset()
        appliedDescription = ""
    }

    function uuidsOf(tree) {
        var values = tree.selectedValue
        var ids = []
        if (!values)
            return ids
        for (var i = 0; i < values.length; ++i)
            if (values[i])
                ids.push(String(values[i].uuid))
        return ids
    }

    function openFilter(index, x, y) {
        var popup = index === descriptionColumn ? descriptionPopup : treePopups[index]
        if (!popup)
            return
        var p = table.mapToItem(base, x, y)
        popup.x = Math.max(0, Math.min(p.x - popup.width / 2, base.width - popup.width))
        popup.y = p.y
        popup.open()
    }

    // The description column takes the width the others leave, so that its header and its
    // search icon stand inside the table; never below a width its title fits in. A new width
    // of the table fits it exactly: where the other columns leave too little, they give up
    // width in proportion to what each wants (declared or dragged) beyond what its title and
    // icon need, and get it back as the table widens; only when even the titles do not fit do
    // they give up in proportion to those. What the other columns' texts need (their titles and
    // the cells shown so far) comes first: the description then gives up its usual least down to
    // what its own title needs; where even that is too little, the cells are cut before the
    // titles. A change of the other columns only ever grows it.
    // The first column, the date and time, never gives up the width its widest text needs: a
    // time cut short reads as another time.
    readonly property int minimumDescriptionWidth: 160
    readonly property int minimumOtherWidth: 60
    property bool _fitExactly: false
    property string _sorting: ""
    // The description's least width as the last fit of the table's width set it.
    property int _leastDescription: minimumDescriptionWidth
    // The other columns' widths as declared or last dragged, and as the last fit set them.
    property var _wantedWidths: []
    property var _fittedWidths: []
    function fitLastColumn() {
        var states = table.columnStates
        if (states.length === 0 || table.width <= 0)
            return
        // A header that takes or loses its order arrow needs another width: that fits anew too.
        var sorting = states.map(function(state) { return state.sortState }).join(",")
        var exact = _fitExactly || sorting !== _sorting
        _fitExactly = false
        _sorting = sorting
        var others = states.length - 1
        var current = []
        for (var i = 0; i < others; ++i)
            current.push(states[i].width)
        if (_wantedWidths.length !== others) {
            _wantedWidths = current.slice()
            _fittedWidths = current.slice()
        }
        // A width other than the one the last fit set was dragged or declared anew.
        var wanted = _wantedWidths.slice()
        for (i = 0; i < others; ++i)
            if (current[i] !== _fittedWidths[i])
                wanted[i] = current[i]
        _wantedWidths = wanted
        var room = table.width - 12
        var widths = current
        if (exact) {
            var total = 0
            var least = 0
            var titled = 0
            var needs = []
            var titles = []
            for (i = 0; i < others; ++i) {
                total += wanted[i]
                var title = i === 0 ? Math.max(dateColumnWidth, headerWidth(i)) : headerWidth(i)
                titles.push(Math.min(wanted[i], title))
                needs.push(Math.min(wanted[i], Math.max(title, _cellNeeds[i] || 0)))
                titled += titles[i]
                least += needs[i]
            }
            // The description gives up its usual least only for the others' texts, down to
            // what its own title and icon need.
            _leastDescription = Math.max(headerWidth(others), Math.min(minimumDescriptionWidth, room - least))
            var free = room - _leastDescription
            // Where the cells cannot all read whole, the titles (and the date) still do.
            var fill = function(floor, ceiling) {
                var floors = 0
                var ceilings = 0
                for (var column = 0; column < others; ++column) {
                    floors += floor[column]
                    ceilings += ceiling[column]
                }
                var share = ceilings > floors ? (free - floors) / (ceilings - floors) : 0
                return ceiling.map(function(w, column) {
                    return floor[column] + Math.floor((w - floor[column]) * share)
                })
            }
            if (free >= total) {
                widths = wanted
            } else if (free >= least) {
                widths = fill(needs, wanted)
            } else if (free >= titled) {
                widths = fill(titles, needs)
            } else {
                // The date keeps what its texts need; the others share what is left.
                var scale = titled > titles[0] ? Math.max(0, free - titles[0]) / (titled - titles[0]) : 0
                widths = titles.map(function(w, column) {
                    return column === 0 ? w : Math.max(minimumOtherWidth, Math.floor(w * scale))
                })
            }
        }
        var used = 0
        var changed = false
        for (i = 0; i < others; ++i) {
            used += widths[i]
            if (widths[i] !== current[i]) {
                table.setColumnWidth(i, widths[i])
                changed = true
            }
        }
        _fittedWidths = widths
        var rest = Math.max(_leastDescription, room - used)
        var last = states[others].width
        if (exact ? rest !== last : rest > last) {
            table.setColumnWidth(others, rest)
            changed = true
        }
        if (changed)
            table.tableForceLayout()
    }

    // The widest cell text each column has shown, with the cell's margins and icon: a column
    // gives up only width its texts do not need, as long as the table can.
    property var _cellNeeds: ({})
    function noteCellWidth(column, width) {
        if ((_cellNeeds[column] || 0) >= width)
            return
        var needs = _cellNeeds
        needs[column] = width
        _cellNeeds = needs
        _fitExactly = true
        Qt.callLater(fitLastColumn)
    }

    // What a column's header needs to read whole: its text with the order arrow it shows, the
    // margins beside it and the filter or search icon.
    function headerWidth(column) {
        var state = table.columnStates[column]
        if (!state)
            return 0
        return Math.ceil(headerMetrics.advanceWidth(table.headerText(column))) + 12 + (state.filterType ? 26 : 0) + 2
    }
    FontMetrics {
        id: headerMetrics
        font.pixelSize: 13
    }

    // The widest date and time of the interface language (two-digit day, month and hour, an
    // afternoon), set as a cell sets it, and the first column's width that shows it whole.
    VantoraTableCellText {
        id: widestDate
        visible: false
        leftPadding: 0
        rightPadding: 0
        textFormat: Text.PlainText
        text: typeof localeManager !== "undefined" && localeManager
              ? localeManager.getDateTime(new Date(2026, 11, 28, 22, 58, 58)) : ""
    }
    // The cell's margins and a pixel's rounding beside the text; without a locale manager the
    // column keeps the width it wants.
    readonly property int dateColumnWidth: widestDate.text.length > 0 ? Math.ceil(widestDate.implicitWidth) + 18
                                                                      : 100000

    LogSearchRules { id: rules }

    VantoraTable {
        id: table
        objectName: "logTable"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
        tableModel: base.tableModel
        onFilterImageClicked: base.openFilter(index, x, y)
        onWidthChanged: {
            base._fitExactly = true
            Qt.callLater(base.fitLastColumn)
        }
        onColumnStatesChanged: Qt.callLater(base.fitLastColumn)
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 44

        Text {
            id: countText
            objectName: "logCountText"
            visible: !failureNotice.visible
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            readonly property int count: base.tableModel ? base.tableModel.totalCount : 0
            text: rules.countText(count, VantoraLinguist.resultCount(count))
            color: VantoraGui.contrast_04_light_grey
            font.pixelSize: 13
        }
        // A failed search is not "no events": it says so instead of a count of 0.
        Text {
            id: failureNotice
            objectName: "logSearchFailedNotice"
            visible: base.tableModel ? base.tableModel.lastSearchFailed : false
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: VantoraLinguist.logSearchFailed
            color: VantoraGui.color_accent
            font.pixelSize: 13
        }
        VantoraButton2 {
            id: exportButton
            objectName: "logExportButton"
            visible: false
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: VantoraLinguist.exportButton
            onClicked: base.exportButtonClicked()
        }
    }

    Popup {
        id: descriptionPopup
        objectName: "descriptionFilterPopup"
        modal: true
        focus: true
        // Opened from its header icon, it takes the keys at once.
        onOpened: descriptionFilter.textField.forceActiveFocus()
        width: 260
        padding: 8
        background: Rectangle { color: VantoraGui.contrast_09_dark; border.color: VantoraGui.contrast_08_dark_grey }
        contentItem: VantoraSearchFilter {
            id: descriptionFilter
            objectName: "descriptionFilter"
            onSearchFilterTextChanged: {
                base.appliedDescription = text
                base.filterChanged()
            }
        }
    }
}
