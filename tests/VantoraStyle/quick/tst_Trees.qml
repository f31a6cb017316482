import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtTest 1.15
import VantoraStyle 1.0
import VantoraStyleTest 1.0
import VantoraLanguage 1.0

Item {
    id: page
    width: 500
    height: 600

    readonly property var deviceRows: [
        { id: "root", name: "Resource root", itemType: 1, children: [
            { id: "dev1", name: "Recorder A", itemType: 3, children: [
                { id: "dev1_1", name: "Door", itemType: 5 },
                { id: "dev1_2", name: "Lobby", itemType: 5 } ] },
            { id: "dev2", name: "Camera B", itemType: 3, itemStatus: 2, children: [
                { id: "dev2_1", name: "Gate", itemType: 5 } ] } ] }
    ]

    TestTreeProxyModel { id: deviceModel }
    TestTreeProxyModel { id: eventModel }
    TestTreeProxyModel { id: userModel }

    Component {
        id: deviceTreeComponent
        VantoraDeviceSelectionTree { width: 400; height: 500; treeModel: deviceModel }
    }
    Component {
        id: eventTreeComponent
        VantoraEventFilterTree { width: 400; height: 500; treeModel: eventModel }
    }
    Component {
        id: userTreeComponent
        VantoraUserFilterTree { width: 400; height: 500; treeModel: userModel }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Trees"
        when: windowShown

        function init() {
            deviceModel.filterText = ""
            deviceModel.load(page.deviceRows)
            eventModel.load([{ id: "all", name: "Events", itemType: 19, children: [
                { id: "MotionDetection", name: "MotionDetection", itemType: 18 },
                { id: "Tampering", name: "Tampering", itemType: 18 },
                { id: "DoorOpened", name: "DoorOpened", itemType: 18 } ] }])
            userModel.load([{ id: "users", name: "Users", itemType: 13, children: [
                { id: "u1", name: "Service", itemType: 15 },
                { id: "u2", name: "operator", itemType: 15 } ] }])
        }

        function indexOf(model, id) {
            return model.mapFromSource(model.sourceModel.getModelIndex(id))
        }
        function uuids(values) {
            return values.map(function(v) { return v.uuid }).sort()
        }

        function test_searchFiltersAndExpands() {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            var box = findChild(tree, "treeSearchBox")
            box.textField.forceActiveFocus()
            keyClick("g")
            keyClick("a")
            box.searchTimer.stop()
            box.searchTimer.triggered()
            compare(deviceModel.filterText, "ga")
            compare(deviceModel.rowCount(indexOf(deviceModel, "root")), 1)
            verify(tree.treeView.isExpanded(indexOf(deviceModel, "root")))
            verify(tree.treeView.isExpanded(indexOf(deviceModel, "dev2")))
        }

        function test_selectionRules_data() {
            return [
                { tag: "one row", select: ["dev1_1"], all: false, values: ["dev1_1"] },
                { tag: "two rows", select: ["dev1_1", "dev2_1"], all: false, values: ["dev1_1", "dev2_1"] },
                { tag: "selected then cleared", select: ["dev1_1"], deselect: ["dev1_1"], all: true, values: null }
            ]
        }
        function test_selectionRules(data) {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            var spy = createTemporaryObject(spyComponent, testCase, { target: tree, signalName: "selectedDeviceChanged" })
            compare(tree.allDevice, true)
            compare(tree.selectedDeviceValue, null)
            var i
            for (i = 0; i < data.select.length; ++i)
                tree.selectIndex(indexOf(deviceModel, data.select[i]), true)
            for (i = 0; data.deselect && i < data.deselect.length; ++i)
                tree.selectIndex(indexOf(deviceModel, data.deselect[i]), false)
            compare(tree.allDevice, data.all)
            if (data.values === null)
                compare(tree.selectedDeviceValue, null)
            else
                compare(uuids(tree.selectedDeviceValue), data.values)
            compare(spy.count, data.select.length + (data.deselect ? data.deselect.length : 0))
        }

        function test_allSwitchClearsSelection() {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            tree.selectChannels(["dev1_2", "dev2_1"])
            compare(uuids(tree.selectedDeviceValue), ["dev1_2", "dev2_1"])
            compare(tree.allDevice, false)
            mouseClick(findChild(tree, "allSwitch"))
            compare(tree.allDevice, true)
            compare(tree.selectedDeviceValue, null)
            compare(tree.selection.selectedIndexes.length, 0)
            // With nothing selected the switch stays on.
            mouseClick(findChild(tree, "allSwitch"))
            compare(tree.allDevice, true)
        }

        function test_selectChannelsSkipsUnknown() {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            tree.selectChannels(["dev1_1", "nope"])
            compare(uuids(tree.selectedDeviceValue), ["dev1_1"])
        }

        function test_resetClearsSearchAndSelection() {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            deviceModel.filterText = "door"
            tree.selectChannels(["dev1_1"])
            tree.reset()
            compare(deviceModel.filterText, "")
            compare(tree.allDevice, true)
            compare(tree.selectedDeviceValue, null)
        }

        function test_doubleClickTogglesExpansion() {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            var index = indexOf(deviceModel, "root")
            verify(!tree.treeView.isExpanded(index))
            tree.treeView.doubleClicked(index)
            verify(tree.treeView.isExpanded(index))
            tree.treeView.doubleClicked(index)
            verify(!tree.treeView.isExpanded(index))
        }

        function test_deviceTreeStates_data() {
            return [
                { tag: "DeviceList", search: true, all: false, marks: false, mode: C1.SelectionMode.ExtendedSelection },
                { tag: "UserDevice", search: true, all: true, marks: true, mode: C1.SelectionMode.MultiSelection },
                { tag: "AlarmOut", search: true, all: false, marks: true, mode: C1.SelectionMode.MultiSelection },
                { tag: "AlarmAlert", search: true, all: false, marks: true, mode: C1.SelectionMode.SingleSelection },
                { tag: "Layout", search: false, all: false, marks: true, mode: C1.SelectionMode.MultiSelection }
            ]
        }
        function test_deviceTreeStates(data) {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            if (data.tag === "UserDevice")
                compare(tree.state, "UserDevice")
            tree.state = data.tag
            compare(findChild(tree, "treeSearchBox").visible, data.search)
            compare(findChild(tree, "allSwitch").visible, data.all)
            compare(tree.checkMarks, data.marks)
            compare(tree.treeSelectionMode, data.mode)
            compare(tree.treeView.selectionMode, data.mode)
        }

        function test_deviceRowTexts_data() {
            return [
                { tag: "resource root", payload: { itemType: 1, displayName: "x" }, text: "Root" },
                { tag: "layout root", payload: { itemType: 6, displayName: "x" }, text: "Layouts" },
                { tag: "web page root", payload: { itemType: 11, displayName: "x" }, text: "Web page" },
                { tag: "user root", payload: { itemType: 13, displayName: "x" }, text: "Users" },
                { tag: "media file root", payload: { itemType: 16, displayName: "x" }, text: "Media file" },
                { tag: "camera", payload: { itemType: 4, displayName: "Door" }, text: "Door" }
            ]
        }
        function test_deviceRowTexts(data) {
            var tree = createTemporaryObject(deviceTreeComponent, page)
            compare(tree.rowText(data.payload), data.text)
        }

        // A row still loading turns a ring where its icon goes; the rows beside it keep theirs.
        function test_aLoadingRowTurnsARingInPlaceOfItsIcon() {
            deviceModel.load([{ id: "root", name: "Resource root", itemType: 1, children: [
                { id: "dev3", name: "Recorder C", itemType: 3, itemStatus: 0 },
                { id: "dev4", name: "Recorder D", itemType: 3 } ] }])
            var tree = createTemporaryObject(deviceTreeComponent, page)
            tree.expandAll()
            waitForRendering(tree)
            var rings = []
            var pending = [tree]
            while (pending.length > 0) {
                var item = pending.shift()
                if (item.objectName === "rowBusy" && item.visible)
                    rings.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            compare(rings.length, 1)
            verify(rings[0].running)
        }

        // The shown rows as "text:tick" (tick 1 when its tick box shows), top to bottom.
        function tickBoxes(tree) {
            var rows = []
            var pending = [tree]
            while (pending.length > 0) {
                var item = pending.shift()
                if (item.objectName === "rowText" && item.visible) {
                    var tick = null
                    for (var c = 0; c < item.parent.children.length; ++c)
                        if (item.parent.children[c].objectName === "rowTick")
                            tick = item.parent.children[c]
                    rows.push({ y: item.mapToItem(tree, 0, 0).y, text: item.text + ":" + (tick && tick.visible ? 1 : 0) })
                }
                for (var i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            rows.sort(function(a, b) { return a.y - b.y })
            return rows.map(function(r) { return r.text })
        }

        // Only the rows the model lets be ticked show a tick box: no root, group or device row.
        function test_onlySelectableRowsShowATickBox_data() {
            return [
                { tag: "devices", component: deviceTreeComponent, model: deviceModel, rows: [
                    { id: "root", name: "Resource root", itemType: 1, selectable: false, children: [
                        { id: "dev1", name: "Recorder A", itemType: 3, selectable: false, children: [
                            { id: "dev1_1", name: "Door", itemType: 5 } ] },
                        { id: "dev2", name: "Camera B", itemType: 3, children: [
                            { id: "dev2_1", name: "Gate", itemType: 5 } ] } ] } ],
                  shown: ["Root:0", "Recorder A:0", "Door:1", "Camera B:1", "Gate:1"] },
                { tag: "event types", component: eventTreeComponent, model: eventModel, rows: [
                    { id: "VideoAnalytics", name: "Video analytics", itemType: 19, selectable: false, children: [
                        { id: "Tampering", name: "Tampering detection", itemType: 18 } ] },
                    { id: "MotionDetection", name: "Motion detection", itemType: 18 } ],
                  shown: ["Video analytics:0", "Tampering detection:1", "Motion detection:1"] }
            ]
        }
        function test_onlySelectableRowsShowATickBox(data) {
            data.model.load(data.rows)
            var tree = createTemporaryObject(data.component, page)
            tree.expandAll()
            waitForRendering(tree)
            compare(tickBoxes(tree), data.shown)
            // The layout of a tree without tick boxes draws none at all.
            tree.checkMarks = false
            waitForRendering(tree)
            compare(tickBoxes(tree), data.shown.map(function(r) { return r.replace(":1", ":0") }))
        }

        // A row shows the name the model gave it in the chosen language, and the icon of its
        // type's own name (its uuid), whatever that name reads as.
        function test_eventTreeNamesAndIcons_data() {
            return [
                { tag: "known", name: "Tampering", icon: "tamperingDetection" },
                { tag: "start of a kind", name: "Videoloss.Start", icon: "videoloss" },
                { tag: "a group", name: "VideoAnalytics", icon: "iva" },
                { tag: "priority alarm", name: "AlertAlarm", icon: "alertAlarm" },
                { tag: "other name", name: "DoorOpened", icon: "dynamicEvent" }
            ]
        }
        function test_eventTreeNamesAndIcons(data) {
            var tree = createTemporaryObject(eventTreeComponent, page)
            var payload = { uuid: data.name, displayName: "Détection " + data.name, itemType: 18 }
            compare(tree.rowText(payload), "Détection " + data.name)
            compare(String(tree.rowIcon(payload)), String(VantoraImage[data.icon]))
            compare(String(tree.getResourceIcon(data.name)), String(VantoraImage[data.icon]))
            compare(String(tree.getResourceIcon(payload.displayName)), String(VantoraImage.dynamicEvent))
        }

        function test_eventTreeUnCheckItem() {
            var tree = createTemporaryObject(eventTreeComponent, page)
            var spy = createTemporaryObject(spyComponent, testCase, { target: tree, signalName: "selectedEventChanged" })
            tree.selectIndex(indexOf(eventModel, "MotionDetection"), true)
            tree.selectIndex(indexOf(eventModel, "Tampering"), true)
            compare(tree.allEvent, false)
            tree.unCheckItem("MotionDetection")
            compare(uuids(tree.selectedEventValue), ["Tampering"])
            tree.unCheckItem("Tampering")
            compare(tree.allEvent, true)
            compare(tree.selectedEventValue, null)
            compare(spy.count, 4)
            compare(findChild(tree, "allSwitch").text, "All Events")
        }

        function test_userTree() {
            var tree = createTemporaryObject(userTreeComponent, page)
            compare(tree.rowText({ displayName: "Service", itemType: 15 }), VantoraLinguist.service)
            compare(tree.rowText({ displayName: "operator", itemType: 15 }), "operator")
            compare(findChild(tree, "allSwitch").text, "All users")
            var spy = createTemporaryObject(spyComponent, testCase, { target: tree, signalName: "selectedUserChanged" })
            tree.selectIndex(indexOf(userModel, "u2"), true)
            compare(tree.allUser, false)
            compare(uuids(tree.selectedUserValue), ["u2"])
            tree.unCheckItem("operator")
            compare(tree.allUser, true)
            compare(spy.count, 2)
        }
    }
}
