import QtQuick 2.15
import VantoraMediaFramework 1.0
import Vantora.Define 1.0
import "ContextMenu"

// The resource tree: groups, cameras, web pages and local files of the window's resource
// panel. Its rows open in the current layout, drag into grids and layouts, take drops of
// other rows (administrators only), and have their menus by kind. The search box above the
// rows filters them by name, the buttons beside it sort them.
ResourceTreeBase {
    id: resourceView
    objectName: "resourceView"

    readonly property var treeModel: panelModel ? panelModel.treeModel : null
    readonly property alias contextMenu: contextMenu
    readonly property string newGroupName: "New group"

    signal addNewGroup(var groupId)
    signal addNewVideoChannel(var deviceId, var channelId)
    signal addNewWebpage(var webpageId)
    signal addNewLocalFile(var localFileUrl)
    signal addNewItems(var dragItemListModel)
    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal openRenameDialog(var itemType, var uuid, var name)
    // Window actions from the menus, for the screen to carry out.
    signal openInitializeDeviceCredential()
    signal openP2pRegister()
    signal autoRegister()
    signal openAddDevice()
    signal openWebpageEditor(var webpageId)
    signal openChannelSettings(var channelKeys)
    signal openNvrSettings(var deviceIds)
    signal openEventLog()
    signal openEventSearch(var channelKeys)

    model: panelModel ? panelModel.treeProxyModel : null
    searchable: true
    searchName: "resourceSearchBox"
    draggableKinds: [ItemType.Group, ItemType.Device, ItemType.Camera, ItemType.Channel, ItemType.WebPage, ItemType.LocalFile]

    function uuidsOf(type) { return selectedOfKinds([type]).map(function(p) { return String(p.uuid) }) }
    function makeGroup() { if (treeModel) treeModel.addGroup(model.mapToSource(selection.currentIndex), newGroupName) }
    function deleteItems(remove) {
        if (!treeModel)
            return
        treeModel.deleteItems(uuidsOf(ItemType.Group), uuidsOf(ItemType.Camera), uuidsOf(ItemType.WebPage),
                              uuidsOf(ItemType.LocalFile), remove)
    }
    function moveGroup(groupId) {
        treeModel.moveGroup(groupId, selectedOfKinds([ItemType.Camera, ItemType.WebPage]).map(function(p) { return String(p.uuid) }))
    }
    function newGroupWithSelection() {
        treeModel.newGroupWithChannels(newGroupName, uuidsOf(ItemType.Camera), uuidsOf(ItemType.WebPage))
    }
    function getSelectedCameras() { return uuidsOf(ItemType.Camera) }
    function openResourceItems() {
        fillPayload()
        addNewItems(dragItemListModel)
    }
    function openResourceItemsNewWindow() {
        fillPayload()
        windowHandler.initializeNewWindowWithItems(dragItemListModel)
    }
    function applyChangeName(itemType, uuid, name) { if (treeModel) treeModel.changeDisplayName(uuid, itemType, name) }
    function menuValues() {
        return { admin: isAdmin, playback: canPlayback, resourceTree: true,
                 camerasOnly: !hasSelectedKind([ItemType.WebPage]) }
    }

    openRowMenu: function(index, payload, point) {
        if (!payload)
            return
        if (payload.itemType === ItemType.ResourceRoot && !isAdmin)
            return
        contextMenu.popupMenu(resourceView, point, contextMenu.kindOfRow(payload.itemType), payload, true, menuValues())
    }
    openSelectionMenu: function(point) {
        var kind = hasSelectedKind([ItemType.Group, ItemType.LocalFile]) ? "multiItem" : "multiChannel"
        contextMenu.popupMenu(resourceView, point, kind, null, true, menuValues())
    }
    openExpandMenu: function(point) { contextMenu.popupMenu(resourceView, point, "expand", null, true, menuValues()) }
    rowDoubleClicked: function(index, payload) {
        switch (payload ? payload.itemType : -1) {
        case ItemType.Camera: {
            var key = ChannelKeys.parse(String(payload.uuid))
            if (key.valid)
                addNewVideoChannel(key.deviceId, key.channelId)
            break
        }
        case ItemType.WebPage: addNewWebpage(payload.uuid); break
        case ItemType.LocalFile: addNewLocalFile(payload.uuid); break
        default: toggleExpanded(index)
        }
    }
    deletePressed: function() {
        if (isAdmin)
            deleteItems(false)
    }
    renamePressed: function(payload) {
        if (isAdmin && [ItemType.Group, ItemType.Camera, ItemType.WebPage].indexOf(payload.itemType) >= 0)
            openRenameDialog(payload.itemType, payload.uuid, payload.displayName)
    }
    acceptsDrop: function(payload, source) {
        if (!isAdmin || !payload)
            return false
        switch (payload.itemType) {
        case ItemType.WebPageRoot: case ItemType.Camera: case ItemType.WebPage:
        case ItemType.LocalFileRoot: case ItemType.LocalFile:
            return false
        case ItemType.Group:
            return treeModel.checkAcceptable(payload.uuid, source)
        default:
            return true
        }
    }
    dropOnRow: function(index, payload, source) {
        treeModel.dropSource(model.mapToSource(index), payload.uuid, source)
        treeView.expand(index)
    }

    Connections {
        target: resourceView.treeModel
        function onExpandRoot() { resourceView.expandFirstLevel() }
        function onExpandSelectedIndex() {
            if (resourceView.selection.currentIndex.valid)
                resourceView.treeView.expand(resourceView.selection.currentIndex)
        }
    }
    Component.onCompleted: expandFirstLevel()

    ResourceContextMenu {
        id: contextMenu
        onAddNewGroup: resourceView.addNewGroup(groupId)
        onAddNewVideoChannel: resourceView.addNewVideoChannel(deviceId, channelId)
        onAddNewWebpage: resourceView.addNewWebpage(webpageId)
        onAddNewLocalFile: resourceView.addNewLocalFile(localFileUrl)
        onOpenRenameDialog: resourceView.openRenameDialog(itemType, uuid, name)
        onMakeGroup: resourceView.makeGroup()
        onMoveGroup: resourceView.moveGroup(groupId)
        onResourceTreeDeleteItems: resourceView.deleteItems(remove)
        onOpenResourceTreeItems: resourceView.openResourceItems()
        onOpenResourceTreeItemsNewWindow: resourceView.openResourceItemsNewWindow()
        onNewGroupWithSelection: resourceView.newGroupWithSelection()
        onOpenResourceTreeCameraSettings: resourceView.openChannelSettings(resourceView.getSelectedCameras())
        onExpandResourceTree: resourceView.expandAll()
        onCollapseResourceTree: resourceView.collapseAll()
        onOpenInitializeDeviceCredential: resourceView.openInitializeDeviceCredential()
        onOpenP2pRegister: resourceView.openP2pRegister()
        onAutoRegister: resourceView.autoRegister()
        onOpenAddDevice: resourceView.openAddDevice()
        onOpenWebpageEditor: resourceView.openWebpageEditor(webpageId)
        onOpenChannelSettings: resourceView.openChannelSettings(channelKeys)
        onOpenNvrSettings: resourceView.openNvrSettings(deviceIds)
        onOpenEventLog: resourceView.openEventLog()
        onOpenEventSearch: resourceView.openEventSearch(channelKeys)
        onOpenLocalFolder: resourceView.treeModel.openLocalDirPath(fileUrl)
    }
}
