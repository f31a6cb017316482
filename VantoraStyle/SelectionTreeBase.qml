import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQml.Models 2.15

// What the three selection trees share: a search box feeding the proxy model's filterText,
// an "all" switch, and a tree whose selection becomes the list of the selected rows'
// payloads (role 257), or null while nothing is selected and the switch is on. The tree model
// (a tree proxy) answers isSelectable(index) for the rows that take a tick. A tree whose
// owner keeps its ticks (tickKeeper, a TreeTickKeeper) counts the ticks a search hides as
// ticked: the switch stays off while they are hidden.
Item {
    id: root

    property var treeModel: null
    property var selectedValue: null
    property bool searchVisible: true
    property bool allSwitchVisible: true
    property bool checkMarks: true
    property int selectionMode: C1.SelectionMode.MultiSelection
    property bool visibleImage: true
    // A press with Shift held does nothing (trees of a single tick).
    property bool swallowShift: false
    property QtObject tickKeeper: null
    readonly property int hiddenTicks: tickKeeper ? tickKeeper.hiddenCount : 0
    property bool _searching: false
    property alias allText: allSwitch.text
    property alias allSelectedIcon: allSwitch.selectedIcon
    property alias allHoveredIcon: allSwitch.hoveredIcon
    property alias allNormalIcon: allSwitch.normalIcon
    readonly property bool allChecked: allSwitch.checked
    // Overridden per tree: the text and the icon of a row's payload.
    property var rowText: function(payload) { return payload ? String(payload.displayName) : "" }
    property var rowIcon: function(payload) { return "" }

    readonly property alias treeView: treeView
    readonly property alias searchBox: searchBox
    readonly property alias allSwitch: allSwitch
    readonly property alias selection: selectionModel
    readonly property int payloadRole: 257

    signal selectionUpdated()

    function payloadOf(index) {
        return treeModel.data(index, payloadRole)
    }

    function expandAll() {
        if (!treeModel)
            return
        var pending = []
        for (var r = 0; r < treeModel.rowCount(); ++r)
            pending.push(treeModel.index(r, 0))
        while (pending.length > 0) {
            var index = pending.shift()
            var count = treeModel.rowCount(index)
            if (count > 0) {
                treeView.expand(index)
                for (var c = 0; c < count; ++c)
                    pending.push(treeModel.index(c, 0, index))
            }
        }
    }

    // The rows the search hides leave the selection model meanwhile: the selection is read
    // again once the keeper has ticked the shown ones again.
    function applySearch(text) {
        _searching = true
        if (treeModel)
            treeModel.filterText = text
        _searching = false
        expandAll()
        updateSelection()
    }

    // With keepSwitch a tree left without ticks keeps its switch as it was: a rebuild never
    // turns a tree of no items into one of every item.
    function updateSelection(keepSwitch) {
        if (_searching)
            return
        var rows = selectionModel.selectedIndexes
        if (rows.length === 0 && hiddenTicks === 0) {
            if (!keepSwitch)
                allSwitch.checked = true
            selectedValue = null
        } else {
            allSwitch.checked = false
            var values = []
            for (var i = 0; i < rows.length; ++i)
                values.push(payloadOf(rows[i]))
            selectedValue = values
        }
        selectionUpdated()
    }

    function selectIndex(index, selected) {
        if (index && index.valid)
            selectionModel.select(index, selected ? ItemSelectionModel.Select : ItemSelectionModel.Deselect)
    }

    // Unticks every row, the hidden ones too.
    function clearTicks() {
        if (tickKeeper)
            tickKeeper.clear()
        selectionModel.clear()
    }

    function reset() {
        searchBox.reset()
        if (treeModel)
            treeModel.filterText = ""
        clearTicks()
        updateSelection()
    }

    ItemSelectionModel {
        id: selectionModel
        model: root.treeModel
        onSelectionChanged: root.updateSelection()
    }

    VantoraSearchBox {
        id: searchBox
        objectName: "treeSearchBox"
        visible: root.searchVisible
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? 32 : 0
        onSearchTextChanged: root.applySearch(text)
    }

    VantoraAllDeviceCheckBox {
        id: allSwitch
        objectName: "allSwitch"
        visible: root.allSwitchVisible
        checked: true
        anchors { left: parent.left; right: parent.right; top: searchBox.bottom; topMargin: searchBox.visible ? 4 : 0 }
        height: visible ? 32 : 0
        onCheckStateChanged: {
            // Switching it on clears the selection; it goes off only by selecting rows.
            if (state)
                root.clearTicks()
            else if (!selectionModel.hasSelection && root.hiddenTicks === 0)
                checked = true
        }
    }

    C1.TreeView {
        id: treeView
        objectName: "selectionTreeView"
        anchors { left: parent.left; right: parent.right; top: allSwitch.bottom; bottom: parent.bottom; topMargin: 4 }
        model: root.treeModel
        selection: selectionModel
        selectionMode: root.selectionMode
        headerVisible: false
        alternatingRowColors: false
        style: VantoraTreeViewStyle {}
        onDoubleClicked: {
            if (isExpanded(index))
                collapse(index)
            else
                expand(index)
        }

        C1.TableViewColumn {
            role: "display"
            width: treeView.viewport.width
            delegate: Item {
                id: rowCell
                // From the selection itself: a single-selection tree marks only its current
                // row as selected, and a restored tick need not be current.
                // The view hands some rows a persistent index, which the selection model does
                // not take: the row is asked for by its place.
                readonly property bool ticked: {
                    var at = styleData.index
                    if (!root.selection.hasSelection || !root.treeModel || !at || !at.valid)
                        return false
                    return root.selection.isSelected(root.treeModel.index(at.row, at.column, at.parent))
                }
                // Only a row the model lets be ticked shows a tick box.
                readonly property bool selectable: {
                    var at = styleData.index
                    if (!root.treeModel || !at || !at.valid)
                        return false
                    return root.treeModel.isSelectable(root.treeModel.index(at.row, at.column, at.parent))
                }
                Row {
                    id: rowContent
                    anchors.verticalCenter: parent.verticalCenter
                    // As wide as the cell, so that a long name elides at the tree's edge.
                    width: parent.width
                    spacing: 6
                    Image {
                        objectName: "rowTick"
                        visible: root.checkMarks && rowCell.selectable
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize: Qt.size(16, 16)
                        source: !root.enabled ? (rowCell.ticked ? VantoraImage.check_on_dim : VantoraImage.check_off_dim)
                              : rowCell.ticked ? VantoraImage.check_on : VantoraImage.check_off
                    }
                    // A row still loading turns a ring where its icon goes.
                    readonly property bool loading: !!styleData.value && styleData.value.itemStatus === 0
                    Image {
                        visible: root.visibleImage && source != "" && !rowContent.loading
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize: Qt.size(18, 18)
                        opacity: root.enabled ? 1 : VantoraGui.disabledOpacity
                        source: root.rowIcon(styleData.value)
                    }
                    VantoraBusyIndicator {
                        objectName: "rowBusy"
                        visible: root.visibleImage && rowContent.loading
                        running: visible
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                    }
                    Text {
                        objectName: "rowText"
                        anchors.verticalCenter: parent.verticalCenter
                        // Names come from recorders and operators: never read as markup.
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, Math.max(0, rowContent.width - x))
                        text: root.rowText(styleData.value)
                        font.pixelSize: 13
                        color: !root.enabled ? VantoraGui.disabledTextColor
                               : rowCell.ticked ? VantoraGui.contrast_00_white : VantoraGui.treeTextColorNormal
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "shiftGuard"
        anchors.fill: treeView
        enabled: root.swallowShift
        onPressed: mouse.accepted = (mouse.modifiers & Qt.ShiftModifier) !== 0
    }
}
