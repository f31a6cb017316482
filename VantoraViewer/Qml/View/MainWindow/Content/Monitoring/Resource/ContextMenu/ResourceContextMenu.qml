import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import Vantora.Define 1.0

// The menus of a tree's rows: one menu per row kind, built once and reused. Each opening
// takes the clicked row's values and the login user's current rights; a choice becomes one
// of the signals below (or a call of the window handler), which the tree carries out.
Item {
    id: contextMenu
    objectName: "resourceContextMenu"

    // Values of the row (or selection) the open menu was opened for.
    property string uuid: ""
    property string name: ""
    property int itemType: -1
    property var payload: null
    property bool openedInResourceTree: true
    property string kind: ""
    readonly property var currentMenu: menuOf(kind)
    readonly property bool opened: currentMenu !== null && currentMenu.opened

    // The open requests, as the trees' signals of the same names.
    signal addNewGroup(var groupId)
    signal addNewVideoChannel(var deviceId, var channelId)
    signal addNewWebpage(var webpageId)
    signal addNewLocalFile(var localFileUrl)
    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal openRenameDialog(var itemType, var uuid, var name)
    // The tree operations.
    signal makeGroup()
    signal moveGroup(var groupId)
    signal resourceTreeDeleteItems(bool remove)
    signal layoutTreeDeleteItems()
    signal openResourceTreeItems()
    signal openResourceTreeItemsNewWindow()
    signal newGroupWithSelection()
    signal openLayoutTreeItems()
    signal openLayoutTreeItemsNewWindow()
    signal openResourceTreeCameraSettings()
    signal openLayoutTreeCameraSettings()
    signal expandResourceTree()
    signal collapseResourceTree()
    signal expandLayoutTree()
    signal collapseLayoutTree()
    // What the window carries out: its setup window, registration, editors and dialogs.
    signal openInitializeDeviceCredential()
    signal openP2pRegister()
    signal autoRegister()
    signal openAddDevice()
    signal openWebpageEditor(var webpageId)
    signal openChannelSettings(var channelKeys)
    signal openNvrSettings(var deviceIds)
    signal openEventLog()
    signal openEventSearch(var channelKeys)
    signal openSequenceEditor()
    signal saveLayoutAs(var layoutViewModel, var proposedName)
    signal newLayout()
    signal openLocalFolder(var fileUrl)

    function menuOf(k) {
        for (var i = 0; i < menus.count; ++i) {
            if (menus.objectAt(i) && menus.objectAt(i).kind === k)
                return menus.objectAt(i)
        }
        return null
    }
    // The row's channel key read as the C++ side reads it.
    function channelOf(key) { return ChannelKeys.parse(String(key)) }
    function kindOfRow(type) {
        switch (type) {
        case ItemType.ResourceRoot: return "root"
        case ItemType.Group: return "group"
        case ItemType.Camera: return "camera"
        case ItemType.WebPage: return "webpage"
        case ItemType.LocalFileRoot: return "localFileRoot"
        case ItemType.LocalFile: return "localFile"
        case ItemType.LayoutRoot: return "layoutRoot"
        case ItemType.Layout: return "layout"
        case ItemType.SequenceRoot: return "sequenceRoot"
        case ItemType.Sequence: return "sequence"
        default: return "expand"
        }
    }

    // Opens `kind`'s menu at `point` of `host`; `values` carries the rights and row states.
    function popupMenu(host, point, menuKind, rowPayload, inResourceTree, values) {
        if (currentMenu && currentMenu.opened)
            currentMenu.close()
        payload = rowPayload
        uuid = rowPayload ? String(rowPayload.uuid) : ""
        name = rowPayload ? String(rowPayload.displayName) : ""
        itemType = rowPayload ? rowPayload.itemType : -1
        openedInResourceTree = inResourceTree
        kind = menuKind
        var menu = currentMenu
        if (!menu)
            return null
        var groups = typeof resourceViewModel !== "undefined" && resourceViewModel ? resourceViewModel : null
        menu.groupCount = groups ? groups.contextMenuGroupListModel.count : 0
        menu.context = values
        menu.parent = host
        menu.popup(host, point.x, point.y)
        return menu
    }

    function carryOut(menuKind, entry, value) {
        var inResource = openedInResourceTree
        var p = payload
        switch (entry) {
        case "open":
            switch (menuKind) {
            case "group": addNewGroup(uuid); break
            // The device from the row's key, the channel by the row's channel number.
            case "camera": {
                var opened = channelOf(uuid)
                if (opened.valid && p)
                    addNewVideoChannel(opened.deviceId, String(p.channelNumber))
                break
            }
            case "webpage": addNewWebpage(uuid); break
            case "localFile": addNewLocalFile(uuid); break
            case "layout":
                selectLayout(ItemType.Layout, p.layoutViewModel.name, p.layoutViewModel.layoutId, p.layoutViewModel)
                break
            case "multiItem":
            case "multiChannel":
                if (inResource) openResourceTreeItems(); else openLayoutTreeItems()
                break
            }
            break
        case "openInNewWindow":
            switch (menuKind) {
            case "group": openResourceTreeItemsNewWindow(); break
            case "camera": {
                var shown = channelOf(uuid)
                if (shown.valid && p)
                    windowHandler.initializeNewWindowWithMediaOpen(ItemType.Camera, shown.deviceId,
                                                                   String(p.channelNumber))
                break
            }
            case "webpage": windowHandler.initializeNewWindowWithMediaOpen(ItemType.WebPage, uuid, ""); break
            case "localFile": windowHandler.initializeNewWindowWithMediaOpen(ItemType.LocalFile, uuid, ""); break
            case "layout": windowHandler.initializeNewWindowWithLayouts([uuid]); break
            case "multiItem":
            case "multiChannel":
                if (inResource) openResourceTreeItemsNewWindow(); else openLayoutTreeItemsNewWindow()
                break
            }
            break
        case "edit":
            if (menuKind !== "sequence")
                openRenameDialog(itemType, uuid, name)
            break
        case "remove":
            switch (menuKind) {
            case "group": case "multiItem": resourceOrLayoutDelete(inResource, false); break
            case "camera": case "webpage": case "multiChannel": resourceOrLayoutDelete(inResource, true); break
            case "localFile": case "layout": case "sequence": layoutTreeDeleteItems(); break
            }
            break
        case "settings":
            switch (menuKind) {
            case "camera": openChannelSettings([uuid]); break
            case "webpage": openWebpageEditor(uuid); break
            case "multiChannel":
                if (inResource) openResourceTreeCameraSettings(); else openLayoutTreeCameraSettings()
                break
            }
            break
        case "deleteText": layoutTreeDeleteItems(); break
        case "addGroup": makeGroup(); break
        case "addDevice": openAddDevice(); break
        case "addWebpage": openWebpageEditor(""); break
        case "autoRegister": autoRegister(); break
        case "ddnsAndP2pRegister": openP2pRegister(); break
        case "moveTo": moveGroup(value); break
        case "ungroup": resourceTreeDeleteItems(false); break
        case "newGroupWithSelection": newGroupWithSelection(); break
        case "eventSearch": openEventSearch([uuid]); break
        case "nvrSettings": {
            var recorder = channelOf(uuid)
            if (recorder.valid)
                openNvrSettings([recorder.deviceId])
            break
        }
        case "eventLog": openEventLog(); break
        case "openFolder": openLocalFolder(uuid); break
        case "newLayout": newLayout(); break
        case "saveLayout": p.saveLayout(); break
        case "saveLayoutAs": saveLayoutAs(p.layoutViewModel, p.layoutViewModel.name + "#"); break
        case "lock":
        case "unlock":
            p.layoutViewModel.locked = !p.layoutViewModel.locked
            p.saveLayout()
            break
        case "newSequence": openSequenceEditor(); break
        case "expandAll": if (inResource) expandResourceTree(); else expandLayoutTree(); break
        case "collapseAll": if (inResource) collapseResourceTree(); else collapseLayoutTree(); break
        }
    }
    function resourceOrLayoutDelete(inResource, remove) {
        if (inResource)
            resourceTreeDeleteItems(remove)
        else
            layoutTreeDeleteItems()
    }

    Instantiator {
        id: menus
        model: ["root", "group", "camera", "webpage", "localFileRoot", "localFile", "layoutRoot", "layout",
                "sequenceRoot", "sequence", "multiItem", "multiChannel", "expand"]
        delegate: ResourceMenu {
            kind: modelData
            groupModel: typeof resourceViewModel !== "undefined" && resourceViewModel
                        ? resourceViewModel.contextMenuGroupListSortModel : null
            onChosen: contextMenu.carryOut(kind, name, value)
        }
    }
}
