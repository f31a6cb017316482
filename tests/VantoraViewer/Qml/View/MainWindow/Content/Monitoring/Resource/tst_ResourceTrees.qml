import QtQuick 2.15
import QtTest 1.15
import Vantora.Define 1.0
import VantoraMediaFramework 1.0
import RestreeTest 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource"

// Both trees of the resource panel over the real view model on the scripted site: rows and
// icons, menus by row kind and right, Delete and F2 by selection, drags out, drops on layout
// rows, the open entries' channel ids and the rename dialog.
TestCase {
    id: testCase
    name: "ResourcePanelTrees"
    width: 760
    height: 560
    visible: true
    when: windowShown

    ResourceView { id: resourceTree; x: 0; y: 0; width: 360; height: 560; dragType: Drag.Internal }
    LayoutView { id: layoutTree; x: 400; y: 0; width: 360; height: 560; dragType: Drag.Internal }
    RenameDialog { id: renameDialog; anchors.fill: parent; resourceView: resourceTree; layoutView: layoutTree }

    SignalSpy { id: resourceRenames; target: resourceTree; signalName: "openRenameDialog" }
    SignalSpy { id: layoutRenames; target: layoutTree; signalName: "openRenameDialog" }
    SignalSpy { id: channelOpens; target: resourceTree; signalName: "addNewVideoChannel" }
    SignalSpy { id: layoutChannelOpens; target: layoutTree; signalName: "addNewVideoChannel" }
    SignalSpy { id: recorderSettings; target: resourceTree.contextMenu; signalName: "openNvrSettings" }
    SignalSpy { id: layoutSelections; target: layoutTree; signalName: "selectLayout" }
    SignalSpy { id: layoutItemOpens; target: layoutTree; signalName: "addNewItems" }
    Component { id: payloadComponent; DragItemListModel {} }
    Component {
        id: draggerComponent
        Item {
            width: 4
            height: 4
            Drag.dragType: Drag.Internal
            Drag.hotSpot: Qt.point(2, 2)
            Drag.keys: [DragKeys.treeItems]
        }
    }

    function closeMenus() {
        [resourceTree, layoutTree].forEach(function(t) {
            if (t.contextMenu.currentMenu && t.contextMenu.currentMenu.opened)
                t.contextMenu.currentMenu.close()
        })
        tryVerify(function() { return !resourceTree.contextMenu.opened && !layoutTree.contextMenu.opened }, 3000)
    }
    function init() {
        closeMenus()
        if (renameDialog.opened)
            renameDialog.cancel()
        userGroupModel.isAdmin = true
        userGroupModel.playback = true
        RestreeProbe.resendSite()
        resourceTree.selection.clear()
        layoutTree.selection.clear()
        resourceTree.expandAll()
        layoutTree.expandAll()
        waitForRendering(testCase)
        windowHandler.clear()
        resourceRenames.clear()
        layoutRenames.clear()
        channelOpens.clear()
        layoutChannelOpens.clear()
        recorderSettings.clear()
        layoutSelections.clear()
        layoutItemOpens.clear()
        RestreeProbe.mark()
    }
    function cleanupTestCase() { closeMenus() }

    // The drawn row of `text` in a tree (its ResourceItem).
    function rowOf(tree, text) {
        var found = null
        function walk(item) {
            for (var i = 0; i < item.children.length && !found; ++i) {
                var c = item.children[i]
                if (c.objectName === "resourceItem" && c.visible && c.text === text && c.payload)
                    found = c
                else
                    walk(c)
            }
        }
        var seen = []
        function names(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.objectName === "resourceItem")
                    seen.push(c.text + (c.visible ? "" : "(hidden)"))
                else
                    names(c)
            }
        }
        for (var t = 0; t < 30 && !found; ++t) {
            walk(tree.treeView)
            if (!found)
                wait(100)
        }
        if (!found) {
            names(tree.treeView)
            fail("no row " + text + " among " + seen)
        }
        return found
    }
    // Whether a row of `text` is drawn in the tree now.
    function shownRow(tree, text) {
        function walk(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if ((c.objectName === "resourceItem" && c.visible && c.text === text) || walk(c))
                    return true
            }
            return false
        }
        return walk(tree.treeView)
    }
    function pointOf(tree, text) {
        var r = rowOf(tree, text)
        return r.mapToItem(tree, 40, r.height / 2)
    }
    function click(tree, text, button, modifiers) {
        var p = pointOf(tree, text)
        mouseClick(tree, p.x, p.y, button === undefined ? Qt.LeftButton : button,
                   modifiers === undefined ? Qt.NoModifier : modifiers)
    }
    function select(tree, names) {
        tree.selection.clear()
        for (var i = 0; i < names.length; ++i)
            click(tree, names[i], Qt.LeftButton, i === 0 ? Qt.NoModifier : Qt.ControlModifier)
        compare(tree.selectedPayloads().length, names.length)
    }
    function openMenu(tree, text) {
        click(tree, text, Qt.RightButton)
        return tree.contextMenu.currentMenu
    }
    // As a person does: the pointer goes onto the entry, then clicks it.
    function choose(menu, name) {
        var entry = menu.entry(name)
        waitForRendering(entry)
        mouseMove(entry, entry.width / 2, entry.height / 2)
        mouseClick(entry)
    }
    function shownOf(menu, names) {
        return names.filter(function(n) { var e = menu.entry(n); return e !== null && e.visible })
    }
    // The names of the listed entries, then of any entry of the menu the list does not know.
    function entriesOf(menu) {
        var names = everyEntry.slice()
        for (var i = 0; i < menu.count; ++i) {
            var name = menu.itemAt(i) ? menu.itemAt(i).objectName : ""
            if (name.endsWith("Entry") && names.indexOf(name.slice(0, -5)) < 0)
                names.push(name.slice(0, -5))
        }
        return names
    }
    readonly property var everyEntry: ["open", "openInNewWindow", "edit", "remove", "settings", "addGroup", "addDevice",
        "addWebpage", "autoRegister", "ddnsAndP2pRegister", "moveTo", "ungroup", "newGroupWithSelection", "eventSearch",
        "nvrSettings", "eventLog", "openFolder", "newLayout", "saveLayout", "saveLayoutAs", "lock", "unlock",
        "newSequence", "deleteText", "expandAll", "collapseAll"]

    // "Close all but this" hands the layout tree the closed tabs as a list that C++ made: their
    // edits go, and the tree shows the stored layouts again.
    function test_tabsClosedWithoutSaveShowTheStoredLayoutsAgain() {
        layoutTree.removeLayoutItems("L1", ["i1"])
        layoutTree.expandAll()
        tryVerify(function() { return !shownRow(layoutTree, "Back") }, 3000)
        layoutTree.tabClosedWithoutSave(RestreeProbe.fromCpp(["L1"]))
        layoutTree.expandAll()
        tryVerify(function() { return shownRow(layoutTree, "Back") }, 3000)
    }

    function test_rowsShowTheirIconsAndNames_data() {
        return [
            { tag: "resource root", tree: "resource", text: "Root", icon: "root_normal" },
            { tag: "group", tree: "resource", text: "Entrance", icon: "group_normal" },
            { tag: "camera in use", tree: "resource", text: "Front", icon: "camera_normal" },
            { tag: "web page", tree: "resource", text: "Docs", icon: "webpage" },
            { tag: "local-file root", tree: "resource", text: "Media file", icon: "mediafile_root_normal" },
            { tag: "own layout", tree: "layout", text: "Lobby", icon: "layout" },
            { tag: "shared layout", tree: "layout", text: "Shared", icon: "shared_layout" },
            { tag: "locked layout", tree: "layout", text: "Vault", icon: "layout_locked" },
        ]
    }
    function test_rowsShowTheirIconsAndNames(data) {
        var r = rowOf(data.tree === "resource" ? resourceTree : layoutTree, data.text)
        compare(r.iconKey, data.icon)
        compare(r.brightKey("camera_normal"), "camera_hover")
        compare(r.brightKey("webpage"), "webpage_hover")
    }

    function test_menusFollowRowKindAndRights_data() {
        var cameraAdmin = ["open", "openInNewWindow", "edit", "remove", "settings", "moveTo", "ungroup", "eventSearch",
                           "nvrSettings", "eventLog", "expandAll", "collapseAll"]
        return [
            { tag: "root, administrator", tree: "resource", row: "Root", admin: true, playback: true, kind: "root",
              shown: ["addGroup", "addDevice", "addWebpage", "autoRegister", "ddnsAndP2pRegister", "expandAll", "collapseAll"] },
            { tag: "root, operator", tree: "resource", row: "Root", admin: false, playback: true, kind: "" },
            { tag: "group, administrator", tree: "resource", row: "Yard", admin: true, playback: true, kind: "group",
              shown: ["open", "openInNewWindow", "edit", "remove", "addGroup", "expandAll", "collapseAll"] },
            { tag: "group, operator", tree: "resource", row: "Yard", admin: false, playback: true, kind: "group",
              shown: ["open", "openInNewWindow", "expandAll", "collapseAll"] },
            { tag: "camera, administrator", tree: "resource", row: "Side", admin: true, playback: true, kind: "camera",
              shown: cameraAdmin },
            { tag: "camera, operator with playback", tree: "resource", row: "Side", admin: false, playback: true,
              kind: "camera", shown: ["open", "openInNewWindow", "eventSearch", "expandAll", "collapseAll"] },
            { tag: "camera, operator without playback", tree: "resource", row: "Side", admin: false, playback: false,
              kind: "camera", shown: ["open", "openInNewWindow", "expandAll", "collapseAll"] },
            { tag: "camera in a layout", tree: "layout", row: "Back", admin: true, playback: true, kind: "camera",
              shown: ["open", "openInNewWindow", "edit", "remove", "settings", "eventSearch", "nvrSettings", "eventLog",
                      "expandAll", "collapseAll"] },
            { tag: "web page, administrator", tree: "resource", row: "Docs", admin: true, playback: true, kind: "webpage",
              shown: ["open", "openInNewWindow", "edit", "remove", "settings", "moveTo", "ungroup", "expandAll", "collapseAll"] },
            { tag: "local-file root", tree: "resource", row: "Media file", admin: true, playback: true,
              kind: "localFileRoot", shown: ["expandAll", "collapseAll"] },
            { tag: "layout root", tree: "layout", row: "Layout", admin: false, playback: false, kind: "layoutRoot",
              shown: ["newLayout", "expandAll", "collapseAll"] },
            { tag: "own layout", tree: "layout", row: "Lobby", admin: false, playback: false, kind: "layout",
              shown: ["open", "openInNewWindow", "edit", "remove", "saveLayout", "saveLayoutAs", "lock", "expandAll", "collapseAll"] },
            { tag: "shared layout", tree: "layout", row: "Shared", admin: true, playback: true, kind: "layout",
              shown: ["open", "openInNewWindow", "saveLayoutAs", "expandAll", "collapseAll"] },
            { tag: "own locked layout", tree: "layout", row: "Vault", admin: true, playback: true, kind: "layout",
              shown: ["open", "openInNewWindow", "edit", "remove", "saveLayout", "saveLayoutAs", "unlock", "expandAll", "collapseAll"] },
        ]
    }
    function test_menusFollowRowKindAndRights(data) {
        userGroupModel.isAdmin = data.admin
        userGroupModel.playback = data.playback
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var menu = openMenu(tree, data.row)
        if (data.kind === "") {
            wait(50)
            verify(!tree.contextMenu.opened, "no menu")
            return
        }
        tryVerify(function() { return tree.contextMenu.opened }, 3000)
        compare(menu.kind, data.kind)
        compare(shownOf(menu, entriesOf(menu)), data.shown)
        if (data.kind === "layout")
            verify(!menu.entry("saveLayout").enabled, "a saved layout has nothing to save")
        if (data.tag === "camera, administrator") {
            verify(menu.entry("moveTo").enabled)
            waitForRendering(testCase)
            grabImage(testCase).save(RestreeProbe.screenshotPath("resource-tree-menu.png"))
        }
        if (data.tag === "own layout") {
            waitForRendering(testCase)
            grabImage(testCase).save(RestreeProbe.screenshotPath("layout-tree.png"))
        }
    }

    function test_moveToIsDisabledWithoutGroups() {
        RestreeProbe.sendSiteWithoutGroups()
        resourceTree.expandAll()
        var menu = openMenu(resourceTree, "Side")
        tryVerify(function() { return resourceTree.contextMenu.opened }, 3000)
        verify(menu.entry("moveTo").visible)
        verify(!menu.entry("moveTo").enabled, "nothing to move to")
    }

    function test_selectionMenus_data() {
        return [
            { tag: "camera and web page", tree: "resource", rows: ["Side", "Docs"], kind: "multiChannel", settings: false,
              grouping: true },
            { tag: "cameras only", tree: "resource", rows: ["Side", "Back"], kind: "multiChannel", settings: true, grouping: true },
            { tag: "group and camera", tree: "resource", rows: ["Yard", "Side"], kind: "multiItem", settings: false, grouping: false },
            { tag: "layout and camera", tree: "layout", rows: ["Lobby", "Back"], kind: "multiItem", settings: false, grouping: false },
        ]
    }
    function test_selectionMenus(data) {
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        select(tree, data.rows)
        var menu = openMenu(tree, data.rows[0])
        tryVerify(function() { return tree.contextMenu.opened }, 3000)
        compare(menu.kind, data.kind)
        compare(tree.selectedPayloads().length, data.rows.length, "a right click on a selected row keeps the selection")
        compare(menu.entry("settings").visible, data.settings)
        compare(menu.entry("newGroupWithSelection").visible, data.grouping)
    }

    function test_rightClickOnAnUnselectedRowSelectsItAlone() {
        select(resourceTree, ["Side", "Back", "Docs"])
        var menu = openMenu(resourceTree, "Yard")
        tryVerify(function() { return resourceTree.contextMenu.opened }, 3000)
        compare(menu.kind, "group")
        compare(resourceTree.selectedPayloads().map(function(p) { return p.uuid }), ["g2"])
    }

    function test_deleteAndF2BySelection_data() {
        return [
            { tag: "Delete, group and camera outside it", tree: "resource", admin: true, rows: ["Yard", "Front"],
              key: Qt.Key_Delete, ops: ["RemoveGroupMapping", "RemoveGroups"], renames: [] },
            { tag: "Delete, operator", tree: "resource", admin: false, rows: ["Yard"], key: Qt.Key_Delete, ops: [], renames: [] },
            { tag: "Delete, own layout", tree: "layout", admin: false, rows: ["Lobby"], key: Qt.Key_Delete,
              ops: ["RemoveLayouts"], renames: [] },
            { tag: "Delete, shared layout", tree: "layout", admin: true, rows: ["Shared"], key: Qt.Key_Delete, ops: [], renames: [] },
            { tag: "F2, camera", tree: "resource", admin: true, rows: ["Side"], key: Qt.Key_F2, ops: [],
              renames: [[ItemType.Camera, "d1_3", "Side"]] },
            { tag: "F2, group", tree: "resource", admin: true, rows: ["Yard"], key: Qt.Key_F2, ops: [],
              renames: [[ItemType.Group, "g2", "Yard"]] },
            { tag: "F2, operator", tree: "resource", admin: false, rows: ["Side"], key: Qt.Key_F2, ops: [], renames: [] },
            { tag: "F2, two rows", tree: "resource", admin: true, rows: ["Side", "Docs"], key: Qt.Key_F2, ops: [], renames: [] },
            { tag: "F2, resource root", tree: "resource", admin: true, rows: ["Root"], key: Qt.Key_F2, ops: [], renames: [] },
            { tag: "F2, own layout", tree: "layout", admin: false, rows: ["Lobby"], key: Qt.Key_F2, ops: [],
              renames: [[ItemType.Layout, "L1", "Lobby"]] },
            { tag: "F2, shared layout", tree: "layout", admin: true, rows: ["Shared"], key: Qt.Key_F2, ops: [], renames: [] },
        ]
    }
    function test_deleteAndF2BySelection(data) {
        userGroupModel.isAdmin = data.admin
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var renames = tree === resourceTree ? resourceRenames : layoutRenames
        select(tree, data.rows)
        verify(tree.activeFocus)
        RestreeProbe.mark()
        keyClick(data.key)
        compare(RestreeProbe.operations().sort(), data.ops)
        compare(renames.count, data.renames.length)
        for (var i = 0; i < data.renames.length; ++i)
            compare([renames.signalArguments[i][0], renames.signalArguments[i][1], renames.signalArguments[i][2]], data.renames[i])
    }

    // A row clicked after a search takes the keys: Delete goes to the tree, not back into the
    // search box that was typed into, and the search stays.
    function test_rowsTakeTheKeysFromTheSearchBox_data() {
        return [
            { tag: "resource tree", tree: "resource", admin: true, text: "Yard", row: "Yard", ops: ["RemoveGroups"] },
            { tag: "layout tree", tree: "layout", admin: false, text: "Lob", row: "Lobby", ops: ["RemoveLayouts"] },
        ]
    }
    function test_rowsTakeTheKeysFromTheSearchBox(data) {
        userGroupModel.isAdmin = data.admin
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var field = tree.searchBox.textField
        mouseClick(field)
        for (var i = 0; i < data.text.length; ++i)
            keyClick(data.text.charAt(i))
        tryCompare(tree.model, "filterText", data.text, 3000)
        try {
            select(tree, [data.row])
            verify(!field.activeFocus)
            RestreeProbe.mark()
            keyClick(Qt.Key_Delete)
            compare(RestreeProbe.operations().sort(), data.ops)
            compare(field.text, data.text)
        } finally {
            // The next tests see every row.
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            tryCompare(tree.model, "filterText", "", 3000)
        }
    }

    function test_dropsOnLayoutRows_data() {
        return [
            { tag: "own layout", row: "Lobby", layoutId: "L1", accepted: true },
            { tag: "shared layout", row: "Shared", layoutId: "L2", accepted: false },
            { tag: "own locked layout", row: "Vault", layoutId: "L3", accepted: false },
            { tag: "camera row", row: "Back", layoutId: "", accepted: false },
            { tag: "own layout, a drag without the tree key", row: "Lobby", layoutId: "", accepted: false, keys: [] },
        ]
    }
    function test_dropsOnLayoutRows(data) {
        var payload = createTemporaryObject(payloadComponent, testCase)
        payload.append("d1_3", ItemType.Camera)
        var target = rowOf(layoutTree, data.row)
        var dragger = createTemporaryObject(draggerComponent, testCase)
        dragger.Drag.source = payload
        if (data.keys !== undefined)
            dragger.Drag.keys = data.keys
        var p = target.mapToItem(testCase, 40, target.height / 2)
        dragger.x = p.x - 2
        dragger.y = p.y - 2
        dragger.Drag.active = true
        dragger.x += 1
        var action = dragger.Drag.drop()
        compare(action === Qt.MoveAction, data.accepted)
        var saved = RestreeProbe.lastRequest("SaveLayout")
        if (data.accepted) {
            compare(saved.layoutId, data.layoutId)
            compare(saved.cameras.sort(), ["d1_2", "d1_3"])
        } else {
            compare(RestreeProbe.operations(), [])
        }
    }

    function test_resourceRowsTakeDropsFromAdministratorsOnly() {
        var payload = createTemporaryObject(payloadComponent, testCase)
        payload.append("d1_3", ItemType.Camera)
        compare(resourceTree.acceptsDrop(rowOf(resourceTree, "Yard").payload, payload), true)
        compare(resourceTree.acceptsDrop(rowOf(resourceTree, "Front").payload, payload), false)
        compare(resourceTree.acceptsDrop(rowOf(resourceTree, "Docs").payload, payload), false)
        userGroupModel.isAdmin = false
        compare(resourceTree.acceptsDrop(rowOf(resourceTree, "Yard").payload, payload), false)
    }

    function test_aDragCarriesOnlyDraggableRows() {
        select(resourceTree, ["Root", "Yard", "Side"])
        var p = pointOf(resourceTree, "Side")
        mousePress(resourceTree, p.x, p.y)
        mouseMove(resourceTree, p.x + 12, p.y + 6)
        verify(resourceTree.treeDragStarted)
        compare(RestreeProbe.payloadOf(resourceTree.dragItemListModel), ["g2/" + ItemType.Group, "d1_3/" + ItemType.Camera])
        compare(RestreeProbe.channelIdsOf(resourceTree.dragItemListModel), ["/", "d1/3"], "a camera's ids go apart")
        mouseRelease(resourceTree, p.x + 12, p.y + 6)
        verify(!resourceTree.treeDragStarted)
        compare(resourceTree.selectedPayloads().length, 3, "dragging keeps the selection")
        compare(RestreeProbe.operations(), [], "the camera row under the drag refuses it")
    }

    // The channel key is the device id, "_", the channel id. A device id may hold "_" itself:
    // "nvr_a_12" is channel 12 of "nvr_a", in either tree. A double click passes the channel id;
    // the camera menu's open entries pass the row's channel number, which differs from the id
    // only where the id is not the number's own text ("07" is channel number 7).
    function test_openEntriesPassTheChannel_data() {
        var plain = { row: "Side", device: "d1", channel: "3", number: "3" }
        var recorder = { row: "Dock", device: "nvr_a", channel: "12", number: "12" }
        var padded = { row: "Pier", device: "nvr_a", channel: "07", number: "7" }
        var rows = []
        ;[plain, recorder, padded].forEach(function(r) {
            var held = r === recorder ? ", device id holding _" : r === padded ? ", padded channel id" : ""
            rows.push({ tag: "open button" + held, tree: "resource", entry: "open", r: r })
            rows.push({ tag: "open in new window button" + held, tree: "resource", entry: "openInNewWindow", r: r })
            rows.push({ tag: "double click" + held, tree: "resource", entry: "", r: r })
        })
        rows.push({ tag: "recorder settings, device id holding _", tree: "resource", entry: "nvrSettings",
                    r: recorder })
        rows.push({ tag: "double click in a layout, device id holding _", tree: "layout", entry: "", r: recorder })
        rows.push({ tag: "open button in a layout, device id holding _", tree: "layout", entry: "open", r: recorder })
        rows.push({ tag: "double click in a layout, padded channel id", tree: "layout", entry: "", r: padded })
        rows.push({ tag: "open button in a layout, padded channel id", tree: "layout", entry: "open", r: padded })
        return rows
    }
    function test_openEntriesPassTheChannel(data) {
        RestreeProbe.sendSiteWithARecorderIdHoldingUnderscore()
        var tree = data.tree === "layout" ? layoutTree : resourceTree
        tree.expandAll()
        waitForRendering(testCase)
        var opened = data.tree === "layout" ? layoutChannelOpens : channelOpens
        if (data.tag === "double click, device id holding _")
            grabImage(testCase).save(RestreeProbe.screenshotPath("resource-trees-recorder-id-with-underscore.png"))
        if (data.entry === "") {
            var p = pointOf(tree, data.r.row)
            mouseDoubleClickSequence(tree, p.x, p.y)
        } else {
            var menu = openMenu(tree, data.r.row)
            tryVerify(function() { return tree.contextMenu.opened }, 3000)
            choose(menu, data.entry)
        }
        var passed = data.entry === "" ? data.r.channel : data.r.number
        if (data.entry === "openInNewWindow") {
            compare(windowHandler.calls, ["mediaOpen:" + ItemType.Camera + ":" + data.r.device + ":" + passed])
            compare(opened.count, 0)
        } else if (data.entry === "nvrSettings") {
            compare(recorderSettings.count, 1)
            compare(recorderSettings.signalArguments[0][0], [data.r.device])
            compare(opened.count, 0)
        } else {
            compare(opened.count, 1)
            compare([opened.signalArguments[0][0], opened.signalArguments[0][1]], [data.r.device, passed])
        }
    }

    function test_renameDialogRefusesAnEmptyName_data() {
        return [
            { tag: "Apply, empty", type: ItemType.Group, uuid: "g2", name: "Yard", typed: "", accept: "apply", op: "" },
            { tag: "Enter, empty", type: ItemType.Group, uuid: "g2", name: "Yard", typed: "", accept: "enter", op: "" },
            { tag: "Escape", type: ItemType.Group, uuid: "g2", name: "Yard", typed: "Hall", accept: "escape", op: "" },
            { tag: "Apply, group", type: ItemType.Group, uuid: "g2", name: "Yard", typed: "Hall", accept: "apply", op: "SaveGroup" },
            { tag: "Enter, camera", type: ItemType.Camera, uuid: "d1_3", name: "Side", typed: "Hall", accept: "enter",
              op: "SaveChannels" },
            { tag: "Apply, layout", type: ItemType.Layout, uuid: "L1", name: "Lobby", typed: "Hall", accept: "apply",
              op: "SaveLayout" },
        ]
    }
    function test_renameDialogRefusesAnEmptyName(data) {
        renameDialog.openFor(data.type, data.uuid, data.name)
        tryVerify(function() { return renameDialog.opened }, 3000)
        compare(renameDialog.nameField.text, data.name)
        compare(renameDialog.nameField.selectedText, data.name)
        if (data.tag === "Apply, layout") {
            waitForRendering(testCase)
            grabImage(testCase).save(RestreeProbe.screenshotPath("rename-dialog.png"))
        }
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        compare(renameDialog.nameField.text, data.typed)
        if (data.accept === "apply")
            mouseClick(renameDialog.applyButton)
        else if (data.accept === "enter")
            keyClick(Qt.Key_Return)
        else
            keyClick(Qt.Key_Escape)
        var ops = RestreeProbe.operations()
        if (data.op === "") {
            compare(ops, [])
            compare(renameDialog.opened, data.accept !== "escape", "an empty name keeps the dialog open")
            renameDialog.cancel()
        } else {
            compare(ops, [data.op])
            var request = RestreeProbe.lastRequest(data.op)
            if (data.op === "SaveChannels")
                compare(request.names, ["Hall"])
            else
                compare(request.name, "Hall")
        }
        tryVerify(function() { return !renameDialog.opened }, 3000)
    }

    function test_renameFieldLimits() {
        renameDialog.openFor(ItemType.Group, "g2", "")
        tryVerify(function() { return renameDialog.opened }, 3000)
        for (var i = 0; i < 40; ++i)
            keyClick(Qt.Key_A)
        compare(renameDialog.nameField.text.length, 32)
        keyClick(Qt.Key_Backspace)
        keyClick("`")
        compare(renameDialog.nameField.text.indexOf("`"), -1)
        renameDialog.cancel()
    }

    function test_shiftExtendsFromTheLastPlainClick() {
        click(resourceTree, "Back")
        click(resourceTree, "Entrance", Qt.LeftButton, Qt.ShiftModifier)
        compare(resourceTree.selectedPayloads().map(function(p) { return p.displayName }).sort(), ["Back", "Docs", "Entrance"])
        click(resourceTree, "Side", Qt.LeftButton, Qt.ControlModifier)
        compare(resourceTree.selectedPayloads().length, 4)
        click(resourceTree, "Side", Qt.LeftButton, Qt.ControlModifier)
        compare(resourceTree.selectedPayloads().length, 3, "Ctrl toggles")
    }

    // Layouts in the selection are shown in their tabs; the other rows are then not opened.
    function test_openingASelectionOfLayoutsAndACamera_data() {
        return [
            { tag: "open", entry: "open", rows: ["Lobby", "Shared", "Back"], tabs: ["L1", "L2"], items: 0, windows: [] },
            { tag: "open in new window", entry: "openInNewWindow", rows: ["Lobby", "Shared", "Back"], tabs: [], items: 0,
              windows: ["layouts:L1,L2"] },
            { tag: "open, cameras only", entry: "open", rows: ["Back", "Front"], tabs: [], items: 1, windows: [],
              ids: ["d1/2", "d1/1"] },
            { tag: "open in new window, cameras only", entry: "openInNewWindow", rows: ["Back", "Front"], tabs: [], items: 0,
              windows: ["items:d1_2/" + ItemType.Camera + ",d1_1/" + ItemType.Camera] },
        ]
    }
    function test_openingASelectionOfLayoutsAndACamera(data) {
        select(layoutTree, data.rows)
        var menu = openMenu(layoutTree, data.rows[0])
        tryVerify(function() { return layoutTree.contextMenu.opened }, 3000)
        choose(menu, data.entry)
        var tabs = []
        for (var i = 0; i < layoutSelections.count; ++i)
            tabs.push(layoutSelections.signalArguments[i][2])
        compare(tabs.sort(), data.tabs)
        compare(layoutItemOpens.count, data.items)
        compare(windowHandler.calls, data.windows)
        if (data.ids !== undefined)
            compare(RestreeProbe.channelIdsOf(layoutTree.dragItemListModel), data.ids, "a camera's ids go apart")
    }

    Component { id: shortTreeComponent; ResourceView { width: 200; height: 90; dragType: Drag.Internal } }

    // While a drag goes on, the strips at both ends scroll a tree too short for its rows by
    // 10 pixels, never past its ends, and refuse the drop.
    function test_scrollStripsWhileDragging() {
        var tree = createTemporaryObject(shortTreeComponent, testCase, { x: 0, y: 0 })
        tree.expandAll()
        waitForRendering(tree)
        var flick = tree.treeView.flickableItem
        verify(flick.contentHeight > tree.height + 20, "more rows than room")
        var top = flick.contentY
        tree.treeDragStarted = true
        var payload = createTemporaryObject(payloadComponent, testCase)
        payload.append("d1_3", ItemType.Camera)
        var dragger = createTemporaryObject(draggerComponent, testCase)
        dragger.Drag.source = payload
        function dragInto(stripY) {
            dragger.x = 100
            dragger.y = tree.height / 2
            dragger.Drag.active = true
            dragger.y = stripY - 2
            var action = dragger.Drag.drop()
            dragger.Drag.active = false
            return action
        }
        compare(dragInto(tree.height - 6), Qt.IgnoreAction, "the bottom strip refuses the drop")
        compare(flick.contentY, top + 10)
        dragInto(4)
        compare(flick.contentY, top)
        dragInto(4)
        compare(flick.contentY, top, "not above its start")
        tree.treeDragStarted = false
    }

    // What an entry sends: a group under the root, a move into a group, a lock stored at once.
    function test_menuEntriesSendTheirRequests_data() {
        return [
            { tag: "Add group", tree: "resource", row: "Root", entry: "addGroup", op: "SaveGroup",
              check: function(r) { return r.name === "New group" } },
            { tag: "Move to", tree: "resource", row: "Side", entry: "moveTo", group: "Yard", op: "AddGroupMapping" },
            { tag: "Lock", tree: "layout", row: "Lobby", entry: "lock", op: "SaveLayout",
              check: function(r) { return r.layoutId === "L1" && r.locked === true } },
            { tag: "Unlock", tree: "layout", row: "Vault", entry: "unlock", op: "SaveLayout",
              check: function(r) { return r.layoutId === "L3" && r.locked === false } },
        ]
    }
    function test_menuEntriesSendTheirRequests(data) {
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var menu = openMenu(tree, data.row)
        tryVerify(function() { return tree.contextMenu.opened }, 3000)
        choose(menu, data.entry)
        if (data.group) {
            var sub = menu.entry(data.entry).subMenu
            tryVerify(function() { return sub.opened }, 3000)
            var target = null
            for (var i = 0; i < sub.count; ++i) {
                if (sub.itemAt(i).text === data.group)
                    target = sub.itemAt(i)
            }
            verify(target !== null, "the group is offered")
            waitForRendering(target)
            mouseMove(target, target.width / 2, target.height / 2)
            mouseClick(target)
        }
        tryVerify(function() { return !tree.contextMenu.opened }, 3000)
        compare(RestreeProbe.operations(), [data.op])
        if (data.check)
            verify(data.check(RestreeProbe.lastRequest(data.op)))
    }

    // The names of the rows under the first row of a tree's proxy, in the proxy's order.
    function namesUnderFirstRoot(tree) {
        var root = tree.model.index(0, 0)
        var names = []
        for (var r = 0; r < tree.model.rowCount(root); ++r)
            names.push(String(tree.model.data(tree.model.index(r, 0, root), tree.payloadRole).displayName))
        return names
    }
    function shownRowNames(tree) {
        var names = []
        function walk(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.objectName === "resourceItem" && c.visible && c.payload)
                    names.push(c.text)
                else
                    walk(c)
            }
        }
        walk(tree.treeView)
        return names
    }

    // Each tree's search box filters its rows by name as it is typed; clearing it shows them all.
    function test_eachTreesSearchBoxFiltersItsRows_data() {
        return [
            { tag: "resource tree", tree: "resource", box: "resourceSearchBox", text: "fro", kept: "Front", gone: "Docs" },
            { tag: "layout tree", tree: "layout", box: "layoutSearchBox", text: "LOB", kept: "Lobby", gone: "Vault" },
        ]
    }
    function test_eachTreesSearchBoxFiltersItsRows(data) {
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var box = findChild(tree, data.box)
        verify(box !== null)
        compare(tree.searchBox, box)
        mouseClick(box.textField)
        for (var i = 0; i < data.text.length; ++i)
            keyClick(data.text.charAt(i))
        tryCompare(tree.model, "filterText", data.text, 3000)
        // The view lays its rows out again at its next frame, not as the filter changes.
        tryVerify(function() { return shownRowNames(tree).indexOf(data.gone) < 0 }, 3000, String(shownRowNames(tree)))
        verify(shownRowNames(tree).indexOf(data.kept) >= 0, shownRowNames(tree))
        if (data.tree === "layout") {
            waitForRendering(testCase)
            grabImage(testCase).save(RestreeProbe.screenshotPath("layout-tree-search.png"))
        }
        box.textField.selectAll()
        keyClick(Qt.Key_Delete)
        tryCompare(tree.model, "filterText", "", 3000)
        tree.expandAll()
        tryVerify(function() { return shownRowNames(tree).indexOf(data.gone) >= 0 }, 3000)
    }

    // The sort buttons beside each search box order the rows by name both ways; the current
    // order's button is framed.
    function test_eachTreesSortButtonsOrderItsRows_data() {
        return [
            { tag: "resource tree", tree: "resource", ascending: ["Back", "Docs", "Entrance", "Side"] },
            { tag: "layout tree", tree: "layout", ascending: ["Lobby", "Shared", "Vault"] },
        ]
    }
    function test_eachTreesSortButtonsOrderItsRows(data) {
        var tree = data.tree === "resource" ? resourceTree : layoutTree
        var up = findChild(tree.searchRow, "sortAscendingButton")
        var down = findChild(tree.searchRow, "sortDescendingButton")
        verify(up !== null && down !== null)
        compare(namesUnderFirstRoot(tree), data.ascending)
        verify(up.current && !down.current)
        mouseClick(down)
        compare(namesUnderFirstRoot(tree), data.ascending.slice().reverse())
        verify(down.current && !up.current)
        mouseClick(up)
        compare(namesUnderFirstRoot(tree), data.ascending)
        verify(up.current)
    }

    // A row still loading shows a turning ring in place of its icon.
    Component {
        id: rowComponent
        ResourceItem { width: 200; height: 28 }
    }
    function test_aLoadingRowTurnsARingInPlaceOfItsIcon_data() {
        return [
            { tag: "loading", status: ItemStatus.Loading, busy: true },
            { tag: "connected", status: ItemStatus.Normal, busy: false },
            { tag: "disconnected", status: ItemStatus.Abnormal, busy: false },
        ]
    }
    function test_aLoadingRowTurnsARingInPlaceOfItsIcon(data) {
        var row = createTemporaryObject(rowComponent, testCase,
                                        { payload: { itemType: ItemType.Camera, itemStatus: data.status, displayName: "Gate" } })
        var busy = findChild(row, "resourceBusy")
        var icon = findChild(row, "resourceIcon")
        compare(busy.visible, data.busy)
        compare(busy.running, data.busy)
        compare(icon.visible, !data.busy)
        var name = findChild(row, "ResourceText")
        compare(name.text, "Gate")
        verify(name.x >= 18, "the name stands beside the ring or the icon")
    }
}
