import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQml.Models 2.15
import VantoraStyle 1.0
import VantoraMediaFramework 1.0
import Vantora.Define 1.0

// What the resource and layout trees share: rows drawn by ResourceItem, the pointer rules
// (a press on a selected row waits for its release so that a selection can be dragged whole),
// Delete and F2, dragging the selection out as a DragItemListModel under the key
// DragKeys.treeItems, drops on rows of drags with that key, and the
// scroll strips shown while a drag from either tree goes on. The trees say per row kind what
// is dragged, what takes a drop and which menu opens.
FocusScope {
    id: tree

    // The window's resource panel and the login user's rights, its context properties where
    // the window has them; without rights nothing that needs one is offered.
    property var panelModel: typeof resourceViewModel !== "undefined" ? resourceViewModel : null
    property var rights: typeof userGroupModel !== "undefined" ? userGroupModel : null
    readonly property bool isAdmin: !!rights && rights.isAdmin
    readonly property bool canPlayback: !!rights && rights.playback
    readonly property string loginUserId: rights ? rights.userId : ""
    // The proxy in front of the tree model.
    property var model: null
    property bool treeDragStarted: false
    // A platform drag in the program; tests drive an internal one, which does not block.
    property int dragType: Drag.Automatic
    // Kinds of rows a drag or an open carries.
    property var draggableKinds: []
    // The search box and sort buttons above the rows; the box's object name.
    property bool searchable: false
    property string searchName: ""
    // The order the sort buttons last asked for; the panel's view model sorts ascending first.
    property int sortOrder: Qt.AscendingOrder
    // Room above the rows for what a tree puts there.
    property real headerHeight: searchable ? searchRow.height + 8 : 0
    readonly property alias searchRow: searchRow
    readonly property alias searchBox: searchRow.searchBox
    readonly property int payloadRole: 257
    readonly property alias treeView: treeView
    readonly property alias selection: selectionModel
    readonly property alias dragItemListModel: payloadModel
    readonly property alias dragProxy: dragProxy
    property int hoveredRow: -1

    // Set by each tree.
    property var acceptsDrop: function(payload, source) { return false }
    property var dropOnRow: function(index, payload, source) {}
    property var openRowMenu: function(index, payload, point) {}
    property var openSelectionMenu: function(point) {}
    property var openExpandMenu: function(point) {}
    property var rowDoubleClicked: function(index, payload) {}
    property var deletePressed: function() {}
    property var renamePressed: function(payload) {}

    signal dragStarted()
    signal dragEnded()

    function payloadOf(index) { return index && index.valid && model ? model.data(index, payloadRole) : null }
    function sameIndex(a, b) {
        return !!a && !!b && a.valid && b.valid && a.row === b.row && a.column === b.column && a.internalId === b.internalId
    }
    function depthOf(index) {
        var depth = 0
        for (var p = index.parent; p && p.valid; p = p.parent)
            ++depth
        return depth
    }
    // The selected rows, in the order they were selected.
    function selectedIndexes() { return selectionModel.selectedIndexes }
    function selectedPayloads() {
        var rows = selectionModel.selectedIndexes
        var out = []
        for (var i = 0; i < rows.length; ++i) {
            var p = payloadOf(rows[i])
            if (p)
                out.push(p)
        }
        return out
    }
    function selectedOfKinds(kinds) {
        return selectedPayloads().filter(function(p) { return kinds.indexOf(p.itemType) >= 0 })
    }
    function hasSelectedKind(kinds) { return selectedOfKinds(kinds).length > 0 }
    // Appends one row to the tree's payload; a camera goes with its device and channel ids apart.
    function appendToPayload(row) {
        if (row.itemType === ItemType.Camera)
            payloadModel.appendChannel(row.uuid, row.itemType, row.deviceUuid || "")
        else
            payloadModel.append(row.uuid, row.itemType)
    }
    // Empties the tree's payload and appends every selected row of a draggable kind.
    function fillPayload() {
        payloadModel.removeAll()
        var rows = selectedOfKinds(draggableKinds)
        rows.forEach(appendToPayload)
        return rows.length
    }
    function toggleExpanded(index) {
        if (treeView.isExpanded(index))
            treeView.collapse(index)
        else
            treeView.expand(index)
    }
    function expandFirstLevel() {
        if (!model)
            return
        for (var r = 0; r < model.rowCount(); ++r)
            treeView.expand(model.index(r, 0))
    }
    function forEachParentRow(action) {
        if (!model)
            return
        var pending = []
        for (var r = 0; r < model.rowCount(); ++r)
            pending.push(model.index(r, 0))
        while (pending.length > 0) {
            var index = pending.shift()
            var count = model.rowCount(index)
            if (count > 0) {
                action(index)
                for (var c = 0; c < count; ++c)
                    pending.push(model.index(c, 0, index))
            }
        }
    }
    function expandAll() { forEachParentRow(function(i) { treeView.expand(i) }) }
    function collapseAll() { forEachParentRow(function(i) { treeView.collapse(i) }) }
    // A name to look for shows every row that holds it; no name folds the tree up again.
    function applySearch(text) {
        if (!model)
            return
        model.setFilterText(text)
        if (text.length > 0)
            expandAll()
        else
            collapseAll()
    }
    function applySort(order) {
        if (!model)
            return
        model.doSort(order)
        sortOrder = order
    }
    function indexAt(x, y) { return treeView.indexAt(x, y) }
    function rowAt(x, y) {
        var p = pointer.mapToItem(treeView.__listView.contentItem, x, y)
        return treeView.__listView.indexAt(p.x, p.y)
    }

    // A click as step 5 of the pointer rules: Ctrl toggles, Shift extends from the last row
    // clicked without modifier, otherwise the row alone.
    function applyClick(index, modifiers) {
        selectionModel.setCurrentIndex(index, ItemSelectionModel.NoUpdate)
        if (modifiers & Qt.ControlModifier) {
            selectionModel.select(index, ItemSelectionModel.Toggle)
        } else if ((modifiers & Qt.ShiftModifier) && anchorModel.currentIndex.valid) {
            selectionModel.select(treeView.__model.selectionForRowRange(anchorModel.currentIndex, index),
                                  ItemSelectionModel.ClearAndSelect)
        } else {
            selectionModel.select(index, ItemSelectionModel.ClearAndSelect)
            anchorModel.setCurrentIndex(index, ItemSelectionModel.NoUpdate)
        }
    }
    function startDrag() {
        if (fillPayload() === 0)
            return
        treeDragStarted = true
        dragProxy.Drag.active = true
        dragStarted()
    }
    function endDrag() {
        if (dragProxy.Drag.active) {
            if (dragType === Drag.Automatic)
                dragProxy.Drag.active = false
            else
                dragProxy.Drag.drop()
        }
        if (treeDragStarted) {
            treeDragStarted = false
            dragEnded()
        }
    }
    // A drag or drop event that carries a tree payload.
    function carriesPayload(event) { return !!event.source && event.keys.indexOf(DragKeys.treeItems) >= 0 }

    ItemSelectionModel { id: selectionModel; model: tree.model }
    // Holds the last row clicked without modifier as the model moves its rows.
    ItemSelectionModel { id: anchorModel; model: tree.model }
    DragItemListModel { id: payloadModel }

    Connections {
        target: tree.model
        // Rows that go take their selection with them; what stays must not point elsewhere.
        function onModelReset() { selectionModel.clear(); anchorModel.clear() }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Delete) {
            tree.deletePressed()
            event.accepted = true
        } else if (event.key === Qt.Key_F2) {
            var rows = selectedPayloads()
            if (rows.length === 1)
                tree.renamePressed(rows[0])
            event.accepted = true
        }
    }

    Item {
        id: dragProxy
        objectName: "treeDragProxy"
        width: 1
        height: 1
        Drag.dragType: tree.dragType
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction
        Drag.source: payloadModel
        // An internal drag shows its keys to drop areas, a platform drag its MIME formats.
        Drag.keys: [DragKeys.treeItems]
        Drag.mimeData: {
            var formats = {}
            formats[DragKeys.treeItems] = "1"
            return formats
        }
        Drag.onDragFinished: tree.endDrag()
    }

    Rectangle {
        anchors.fill: parent
        color: VantoraGui.contrast_11_bg
    }

    TreeSearchRow {
        id: searchRow
        objectName: tree.searchName === "" ? "" : tree.searchName + "Row"
        visible: tree.searchable
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
        height: 32
        boxName: tree.searchName
        sortOrder: tree.sortOrder
        onSearchTextChanged: tree.applySearch(text)
        onSortRequested: tree.applySort(order)
    }

    C1.TreeView {
        id: treeView
        objectName: "treeView"
        anchors.fill: parent
        anchors.topMargin: tree.headerHeight
        model: tree.model
        selection: selectionModel
        selectionMode: C1.SelectionMode.ExtendedSelection
        headerVisible: false
        alternatingRowColors: false
        backgroundVisible: false
        style: VantoraTreeViewStyle {
            // White on the selected and the hovered row, whose background is orange.
            branchDelegate: Image {
                readonly property bool bright: styleData.selected || styleData.row === tree.hoveredRow
                width: 16
                height: 16
                sourceSize: Qt.size(12, 12)
                fillMode: Image.Pad
                source: styleData.isExpanded ? (bright ? VantoraImage.tree_branch_open_hover : VantoraImage.tree_branch_open_normal)
                                             : (bright ? VantoraImage.tree_branch_closed_hover : VantoraImage.tree_branch_closed_normal)
            }
            rowDelegate: Rectangle {
                height: 28
                color: styleData.selected ? VantoraGui.color_primary_dark
                     : styleData.row === tree.hoveredRow ? VantoraGui.color_primary : VantoraGui.contrast_11_bg
            }
        }

        C1.TableViewColumn {
            role: "display"
            width: treeView.viewport.width
            delegate: Item {
                id: rowItem
                property bool dropHover: false
                ResourceItem {
                    anchors.fill: parent
                    anchors.rightMargin: 4
                    payload: styleData.value
                    selected: styleData.selected
                    hovered: styleData.row === tree.hoveredRow
                    userId: tree.loginUserId
                }
                Rectangle {
                    // The row under an acceptable drag.
                    objectName: "dropBorder"
                    anchors.fill: parent
                    visible: rowItem.dropHover
                    color: "transparent"
                    border.width: 1
                    border.color: VantoraGui.contrast_00_white
                }
                DropArea {
                    anchors.fill: parent
                    onEntered: {
                        drag.accepted = tree.carriesPayload(drag) && tree.acceptsDrop(styleData.value, drag.source)
                        rowItem.dropHover = drag.accepted
                    }
                    onExited: rowItem.dropHover = false
                    onDropped: {
                        rowItem.dropHover = false
                        if (tree.carriesPayload(drop) && tree.acceptsDrop(styleData.value, drop.source)) {
                            tree.dropOnRow(styleData.index, styleData.value, drop.source)
                            drop.accept(Qt.MoveAction)
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        id: pointer
        objectName: "treePointer"
        y: tree.headerHeight
        width: treeView.viewport.width
        height: treeView.viewport.height
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        property var pressIndex: null
        property bool deferredClick: false
        property bool onBranch: false
        property bool dragTried: false
        property point pressPoint: Qt.point(0, 0)

        function branchHit(index, x) {
            if (!tree.model || tree.model.rowCount(index) === 0)
                return false
            var left = tree.depthOf(index) * 16
            return x >= left && x < left + 16
        }
        // In the tree's coordinates, where the menus open.
        function menuPoint(mouse) { return Qt.point(mouse.x + 7, y + mouse.y + 7) }

        function press(mouse) {
            tree.forceActiveFocus()
            deferredClick = false
            onBranch = false
            dragTried = false
            pressPoint = Qt.point(mouse.x, mouse.y)
            var index = tree.indexAt(mouse.x, mouse.y)
            pressIndex = index
            if (!index.valid) {
                if (mouse.button === Qt.RightButton)
                    tree.openExpandMenu(menuPoint(mouse))
                return
            }
            if (branchHit(index, mouse.x)) {
                onBranch = true
                return
            }
            if (selectionModel.isSelected(index)) {
                if (mouse.button === Qt.RightButton) {
                    if (selectionModel.selectedIndexes.length > 1)
                        tree.openSelectionMenu(menuPoint(mouse))
                    else
                        tree.openRowMenu(index, tree.payloadOf(index), menuPoint(mouse))
                } else {
                    deferredClick = true
                }
                return
            }
            tree.applyClick(index, mouse.modifiers)
            if (mouse.button === Qt.RightButton)
                tree.openRowMenu(index, tree.payloadOf(index), menuPoint(mouse))
        }
        onPressed: press(mouse)
        onPositionChanged: {
            tree.hoveredRow = tree.rowAt(mouse.x, mouse.y)
            if (!(pressedButtons & Qt.LeftButton) || dragTried || onBranch || !pressIndex || !pressIndex.valid)
                return
            if (Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) < 4)
                return
            dragTried = true
            deferredClick = false
            dragProxy.x = mouse.x
            dragProxy.y = y + mouse.y
            tree.startDrag()
        }
        onReleased: {
            if (tree.treeDragStarted) {
                tree.endDrag()
                return
            }
            if (onBranch) {
                var branchIndex = tree.indexAt(mouse.x, mouse.y)
                if (tree.sameIndex(branchIndex, pressIndex))
                    tree.toggleExpanded(branchIndex)
                return
            }
            if (deferredClick) {
                deferredClick = false
                var index = tree.indexAt(mouse.x, mouse.y)
                if (tree.sameIndex(index, pressIndex))
                    tree.applyClick(index, mouse.modifiers)
            }
        }
        // A second press counts as a double click only on the row of the first and without
        // modifier; otherwise it is a press of its own, so quick clicks on two rows select both.
        onDoubleClicked: {
            var index = tree.indexAt(mouse.x, mouse.y)
            if (mouse.button === Qt.LeftButton && mouse.modifiers === Qt.NoModifier && index.valid
                    && tree.sameIndex(index, pressIndex) && !onBranch && !branchHit(index, mouse.x)) {
                deferredClick = false
                tree.rowDoubleClicked(index, tree.payloadOf(index))
            } else {
                press(mouse)
            }
        }
        onExited: tree.hoveredRow = -1
    }

    // While a drag goes on, a strip at each end scrolls the tree and takes no drop.
    Repeater {
        model: tree.treeDragStarted ? [-1, 1] : []
        delegate: DropArea {
            objectName: modelData < 0 ? "scrollUpStrip" : "scrollDownStrip"
            width: treeView.viewport.width
            height: 12
            y: tree.headerHeight + (modelData < 0 ? 0 : treeView.viewport.height - 12)
            onEntered: {
                if (!tree.carriesPayload(drag)) {
                    drag.accepted = false
                    return
                }
                var f = treeView.flickableItem
                var top = f.originY
                var bottom = Math.max(top, f.originY + f.contentHeight - f.height)
                f.contentY = Math.max(top, Math.min(bottom, f.contentY + 10 * modelData))
                // Held here, so that the row half hidden below the strip does not take it.
                drag.accepted = true
            }
            onDropped: drop.accepted = false
        }
    }
}
