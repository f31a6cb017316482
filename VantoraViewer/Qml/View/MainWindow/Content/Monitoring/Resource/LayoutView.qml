import QtQuick 2.15
import Vantora.Define 1.0
import "ContextMenu"

// The layout tree: the user's own and shared layouts with their items, and the sequences.
// Layouts show in their tabs; items open in the current layout; rows drag into grids; only
// an own, unlocked layout takes a drop. The search box above the rows filters them by name,
// the buttons beside it sort them.
ResourceTreeBase {
    id: layoutView
    objectName: "layoutView"

    readonly property var treeModel: panelModel ? panelModel.layoutTreeModel : null
    readonly property alias contextMenu: contextMenu

    signal addNewGroup(var groupId)
    signal addNewVideoChannel(var deviceId, var channelId)
    signal addNewWebpage(var webpageId)
    signal addNewLocalFile(var localFileUrl)
    signal addNewItems(var dragItemListModel)
    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal openRenameDialog(var itemType, var uuid, var name)
    // Window actions from the menus, for the screen to carry out.
    signal openChannelSettings(var channelKeys)
    signal openWebpageEditor(var webpageId)
    signal openEventSearch(var channelKeys)
    signal openNvrSettings(var deviceIds)
    signal openEventLog()
    signal openSequenceEditor()
    signal saveLayoutAs(var layoutViewModel, var proposedName)

    model: panelModel ? panelModel.layoutTreeProxyModel : null
    searchable: true
    searchName: "layoutSearchBox"
    draggableKinds: [ItemType.Camera, ItemType.Channel, ItemType.Layout, ItemType.WebPage, ItemType.LocalFile]

    function isOwn(payload) {
        return !!payload && !!payload.layoutViewModel && payload.layoutViewModel.ownerId === loginUserId
    }
    function keyOf(p) {
        switch (p.itemType) {
        case ItemType.Layout: case ItemType.Sequence: return String(p.uuid)
        case ItemType.Camera: case ItemType.WebPage: case ItemType.LocalFile: return String(p.itemId)
        default: return ""
        }
    }
    function deleteItems() { if (treeModel) treeModel.deleteItems(selectedPayloads().map(keyOf).join(":")) }
    // Cameras, web pages and local files of the selection into the tree's payload.
    function fillItemPayload() {
        dragItemListModel.removeAll()
        selectedOfKinds([ItemType.Camera, ItemType.WebPage, ItemType.LocalFile]).forEach(appendToPayload)
    }
    function openLayoutItems() {
        fillItemPayload()
        var layouts = selectedOfKinds([ItemType.Layout])
        for (var i = 0; i < layouts.length; ++i)
            selectLayout(ItemType.Layout, layouts[i].displayName, layouts[i].uuid, layouts[i].layoutViewModel)
        if (layouts.length === 0)
            addNewItems(dragItemListModel)
    }
    function openLayoutItemsNewWindow() {
        var layouts = selectedOfKinds([ItemType.Layout])
        if (layouts.length > 0) {
            windowHandler.initializeNewWindowWithLayouts(layouts.map(function(p) { return String(p.uuid) }))
            return
        }
        fillItemPayload()
        windowHandler.initializeNewWindowWithItems(dragItemListModel)
    }
    // Layouts dropped on a grid always come from the selection.
    function openLayout(layoutId) {
        var layouts = selectedOfKinds([ItemType.Layout])
        for (var i = 0; i < layouts.length; ++i) {
            if (String(layouts[i].uuid) === String(layoutId)) {
                selectLayout(ItemType.Layout, layouts[i].displayName, layouts[i].uuid, layouts[i].layoutViewModel)
                return
            }
        }
    }
    function getSelectedCameras() {
        return selectedOfKinds([ItemType.Camera]).map(function(p) { return String(p.uuid) })
    }
    function applyChangeName(itemType, uuid, name) { if (treeModel) treeModel.changeDisplayName(uuid, itemType, name) }
    function tabClosedWithoutSave(closedLayouts) { if (treeModel) treeModel.tabClosedWithoutSave(closedLayouts) }
    function addLayoutItems(layoutId, items) { if (treeModel) treeModel.addLayoutItems(layoutId, items) }
    function removeLayoutItems(layoutId, itemIds) { if (treeModel) treeModel.removeLayoutItems(layoutId, itemIds) }
    function updateLayoutItems(layoutId, items) { if (treeModel) treeModel.updateLayoutItems(layoutId, items) }
    function updateLayoutProperty(layoutId, layoutModel) { if (treeModel) treeModel.updateLayoutProperty(layoutId, layoutModel) }
    function splitKey(key) {
        var at = String(key).indexOf("_")
        return at < 0 ? [String(key), ""] : [String(key).substring(0, at), String(key).substring(at + 1)]
    }
    function menuValues(payload) {
        var vm = payload && payload.layoutViewModel ? payload.layoutViewModel : null
        return { admin: isAdmin, playback: canPlayback, resourceTree: false,
                 own: isOwn(payload), locked: !!vm && vm.locked, saved: payload ? payload.saveStatus : true,
                 camerasOnly: true }
    }

    openRowMenu: function(index, payload, point) {
        if (payload)
            contextMenu.popupMenu(layoutView, point, contextMenu.kindOfRow(payload.itemType), payload, false, menuValues(payload))
    }
    openSelectionMenu: function(point) {
        var kind = hasSelectedKind([ItemType.Layout, ItemType.WebPage, ItemType.LocalFile]) ? "multiItem" : "multiChannel"
        contextMenu.popupMenu(layoutView, point, kind, null, false, menuValues(null))
    }
    openExpandMenu: function(point) { contextMenu.popupMenu(layoutView, point, "expand", null, false, menuValues(null)) }
    rowDoubleClicked: function(index, payload) {
        switch (payload ? payload.itemType : -1) {
        case ItemType.Camera: {
            var key = splitKey(payload.uuid)
            addNewVideoChannel(key[0], key[1])
            break
        }
        case ItemType.Layout:
        case ItemType.Sequence:
            selectLayout(payload.itemType, payload.displayName, payload.uuid, payload.layoutViewModel)
            break
        case ItemType.WebPage: addNewWebpage(payload.uuid); break
        case ItemType.LocalFile: addNewLocalFile(payload.uuid); break
        default: toggleExpanded(index)
        }
    }
    deletePressed: function() { deleteItems() }
    renamePressed: function(payload) {
        if (payload.itemType === ItemType.Layout && isOwn(payload))
            openRenameDialog(payload.itemType, payload.uuid, payload.displayName)
    }
    acceptsDrop: function(payload, source) {
        return !!payload && payload.itemType === ItemType.Layout && isOwn(payload) && !payload.layoutViewModel.locked
    }
    dropOnRow: function(index, payload, source) {
        treeModel.dropSource(payload.uuid, source)
        treeView.expand(index)
    }

    Connections {
        target: layoutView.treeModel
        function onExpandRoot() { layoutView.expandFirstLevel() }
        function onLayoutAdded() { layoutView.expandFirstLevel() }
    }
    Component.onCompleted: expandFirstLevel()

    ResourceContextMenu {
        id: contextMenu
        onAddNewVideoChannel: layoutView.addNewVideoChannel(deviceId, channelId)
        onAddNewWebpage: layoutView.addNewWebpage(webpageId)
        onAddNewLocalFile: layoutView.addNewLocalFile(localFileUrl)
        onSelectLayout: layoutView.selectLayout(type, name, uuid, layoutViewModel)
        onOpenRenameDialog: layoutView.openRenameDialog(itemType, uuid, name)
        onLayoutTreeDeleteItems: layoutView.deleteItems()
        onOpenLayoutTreeItems: layoutView.openLayoutItems()
        onOpenLayoutTreeItemsNewWindow: layoutView.openLayoutItemsNewWindow()
        onOpenLayoutTreeCameraSettings: layoutView.openChannelSettings(layoutView.getSelectedCameras())
        onExpandLayoutTree: layoutView.expandAll()
        onCollapseLayoutTree: layoutView.collapseAll()
        onOpenChannelSettings: layoutView.openChannelSettings(channelKeys)
        onOpenWebpageEditor: layoutView.openWebpageEditor(webpageId)
        onOpenEventSearch: layoutView.openEventSearch(channelKeys)
        onOpenNvrSettings: layoutView.openNvrSettings(deviceIds)
        onOpenEventLog: layoutView.openEventLog()
        onOpenSequenceEditor: layoutView.openSequenceEditor()
        onSaveLayoutAs: layoutView.saveLayoutAs(layoutViewModel, proposedName)
        onNewLayout: layoutView.treeModel.makeNewLayout()
        onOpenLocalFolder: if (panelModel) panelModel.treeModel.openLocalDirPath(fileUrl)
    }
}
