import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0
import VantoraMediaFramework 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The layout tabs of the window's header. Every tab owns a layout view model and one grid,
// kept by uuid here rather than in the delegates, since the tab list resets its rows when it
// closes several tabs at once and the kept tabs must keep their grids. Only the current
// tab's grid is visible.
Item {
    id: navigationView
    objectName: "layoutNavigationView"

    // Where the grids go, and the component each tab's grid is made from.
    property Item gridParent: null
    property Component gridComponent: viewingGridComponent
    // The room the header leaves for the strip.
    property real maxWidth: 130

    property string currentUuid: ""
    property Item currentGrid: null
    readonly property var tabListModel: layoutNavigationViewModel.layoutTabModel
    readonly property int tabCount: tabListModel.count

    // uuid -> { layoutModel, ownsModel, host (the grid's loader) }
    property var tabStates: ({})
    property int stateRevision: 0

    // The tab the user or a request made current: item type, uuid and text.
    signal tabSelected(int itemType, string uuid, string text)
    // Tabs closed here: their unsaved changes are dropped from the layout tree.
    signal tabsClosedWithoutSave(var uuids)

    readonly property int kItemTypeRole: 257
    readonly property int kTextRole: 258
    readonly property int kUuidRole: 259

    implicitHeight: 40
    width: strip.width + plusButton.width + 8

    function rowValue(row, role) { return tabListModel.data(tabListModel.index(row, 0), role) }
    function rowOf(uuid) {
        for (var row = 0; row < tabCount; ++row) {
            if (rowValue(row, kUuidRole) === uuid)
                return row
        }
        return -1
    }
    function stateOf(uuid) { return tabStates[uuid] }
    function gridOf(uuid) {
        var state = tabStates[uuid]
        return state && state.host ? state.host.item : null
    }
    function layoutModelOf(uuid) {
        var state = tabStates[uuid]
        return state ? state.layoutModel : null
    }

    function attachGrid(state) {
        var grid = state.host.item
        if (!grid)
            return
        grid.itemsAdded.connect(function(items) { state.layoutModel.syncAddedItems(items) })
        grid.itemsUpdated.connect(function(items) { state.layoutModel.syncUpdatedItems(items) })
        grid.itemsRemoved.connect(function(itemIds) { state.layoutModel.syncRemovedItems(itemIds) })
        grid.layoutPropertyUpdated.connect(function(layout) { state.layoutModel.syncPropertyUpdatdLayout(layout) })
        grid.setLayout(state.layoutModel)
    }

    // Makes the state of every new row and drops that of every closed one.
    function syncTabs() {
        var open = {}
        for (var row = 0; row < tabCount; ++row) {
            var uuid = rowValue(row, kUuidRole)
            open[uuid] = true
            if (tabStates[uuid])
                continue
            var layoutModel = layoutModelComponent.createObject(navigationView, { "name": rowValue(row, kTextRole),
                                                                              "layoutId": uuid })
            // Naming the fresh model marked it changed; a new tab has nothing to save yet.
            layoutModel.saveStatus = true
            var host = gridHostComponent.createObject(gridParent ? gridParent : navigationView,
                                                      { "sourceComponent": gridComponent })
            var state = { "layoutModel": layoutModel, "ownsModel": true, "host": host }
            tabStates[uuid] = state
            attachGrid(state)
        }
        for (var key in tabStates) {
            if (open[key])
                continue
            var closed = tabStates[key]
            delete tabStates[key]
            closed.host.destroy()
            if (closed.ownsModel)
                closed.layoutModel.destroy()
        }
        stateRevision++
        if (currentUuid === "" || !tabStates[currentUuid])
            selectRow(tabCount > 0 ? Math.min(Math.max(rowOfCurrentBefore, 0), tabCount - 1) : -1)
        else
            showCurrent()
    }
    property int rowOfCurrentBefore: 0

    function showCurrent() {
        var keysHidden = false
        for (var key in tabStates) {
            var host = tabStates[key].host
            if (!host)
                continue
            if (key !== currentUuid && host.activeFocus)
                keysHidden = true
            host.visible = (key === currentUuid)
        }
        currentGrid = gridOf(currentUuid)
        // A hidden item keeps the keys it held: Delete would remove the tiles of a tab no one
        // sees. The shown grid takes them instead.
        if (keysHidden && currentGrid)
            currentGrid.forceActiveFocus()
    }
    function selectRow(row) {
        if (row < 0) {
            currentUuid = ""
            showCurrent()
            return
        }
        selectUuid(rowValue(row, kUuidRole))
    }
    function selectUuid(uuid) {
        var row = rowOf(uuid)
        if (row < 0)
            return false
        rowOfCurrentBefore = row
        if (currentUuid !== uuid) {
            currentUuid = uuid
            showCurrent()
            tabSelected(rowValue(row, kItemTypeRole), uuid, rowValue(row, kTextRole))
        }
        return true
    }

    function newTab() {
        layoutNavigationViewModel.makeNewTab()
        selectRow(tabCount - 1)
    }
    function closeTab(uuid) {
        layoutNavigationViewModel.closeTab(uuid)
        tabsClosedWithoutSave([uuid])
    }
    function closeAllButThis(uuid) {
        var closed = layoutNavigationViewModel.closeAllButThis(uuid)
        selectRow(0)
        tabsClosedWithoutSave(closed)
    }
    function saveLayout(uuid) {
        var grid = gridOf(uuid)
        if (grid)
            grid.saveLayout()
    }
    function saveLayoutAs(uuid) {
        var grid = gridOf(uuid)
        if (grid)
            grid.saveAsDialog()
    }
    // Selects the tab of a uuid, or adds one; a layout's tab takes the tree's layout model.
    function selectLayout(type, name, uuid, layoutViewModel) {
        if (rowOf(uuid) < 0)
            layoutNavigationViewModel.addTab(type, name, uuid)
        var state = tabStates[uuid]
        if (state && layoutViewModel && type === ItemType.Layout) {
            if (state.ownsModel)
                state.layoutModel.destroy()
            state.layoutModel = layoutViewModel
            state.ownsModel = false
            stateRevision++
            var grid = state.host.item
            if (grid)
                grid.setLayout(layoutViewModel)
        }
        selectUuid(uuid)
    }
    // The tabs' menu where the pointer is: the header's right click opens it too.
    function popupTabsMenu() { stripMenu.popup() }
    // The current grid; a window with no tab yet gets one first.
    function targetGrid() {
        if (tabCount === 0)
            newTab()
        return currentGrid
    }

    Component {
        id: viewingGridComponent
        ViewingGrid {}
    }
    Component {
        id: layoutModelComponent
        MediaLayoutViewModel {}
    }
    Component {
        id: gridHostComponent
        Loader {
            anchors.fill: parent
            visible: false
        }
    }

    Connections {
        target: navigationView.tabListModel
        function onCountChanged() { navigationView.syncTabs() }
    }
    Connections {
        target: layoutNavigationViewModel
        function onMediaOpen(type, itemId, channelNumber) {
            var grid = navigationView.targetGrid()
            if (!grid)
                return
            if (type === ItemType.Camera)
                grid.addNewVideoChannel(itemId, channelNumber)
            else if (type === ItemType.WebPage)
                grid.addNewWebpage(itemId)
            else if (type === ItemType.LocalFile)
                grid.addNewLocalFile(itemId)
        }
        function onListMediaOpen(dragItemListModel) {
            var grid = navigationView.targetGrid()
            if (grid)
                grid.addNewDragItems(dragItemListModel)
        }
        function onGridItemsMediaOpen(items) {
            var grid = navigationView.targetGrid()
            if (grid)
                grid.addNewGridItems(items)
        }
        function onLayoutOpen(layoutId, layoutName, layoutViewModel) {
            navigationView.selectLayout(ItemType.Layout, layoutName, layoutId, layoutViewModel)
        }
    }

    Component.onCompleted: syncTabs()

    DelegateModel {
        id: visualTabs
        model: navigationView.tabListModel
        delegate: LayoutTab {
            id: tabDelegate
            navigator: navigationView
            tabListModel: navigationView.tabListModel
            modelRow: index
            visualIndex: DelegateModel.itemsIndex
            uuid: model.uuid
            tabText: model.tabText
            itemType: model.itemType
            layoutModel: { navigationView.stateRevision; return navigationView.layoutModelOf(model.uuid) }
            width: strip.count > 0 ? strip.width / strip.count - 1 : 0
            height: strip.height
            // Moves the tab in the view only; the tab list keeps its order.
            onDragMoved: {
                var x = strip.mapFromItem(null, sceneX, 0).x
                var target = Math.max(0, Math.min(strip.count - 1, Math.floor(x / (strip.width / strip.count))))
                if (target !== tabDelegate.visualIndex)
                    visualTabs.items.move(tabDelegate.visualIndex, target)
            }
        }
    }

    ListView {
        id: strip
        objectName: "layoutTabStrip"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.max(0, Math.min(130 * navigationView.tabCount, navigationView.maxWidth))
        orientation: ListView.Horizontal
        spacing: 1
        interactive: false
        clip: true
        model: visualTabs

        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
            onClicked: stripMenu.popup()
        }
    }

    VantoraImageButton {
        id: plusButton
        objectName: "newTabButton"
        anchors { left: strip.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        contentItem: Text {
            text: "+"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20
            color: plusButton.hovered ? VantoraGui.contrast_00_white : VantoraGui.contrast_05_grey
        }
        onClicked: navigationView.newTab()
    }

    Menu {
        id: stripMenu
        width: MenuWidth.widest(stripMenu)
        objectName: "stripMenu"
        LayoutMenuItem {
            objectName: "stripNewTab"
            text: VantoraLinguist.newTab
            onTriggered: navigationView.newTab()
        }
        LayoutMenuItem {
            objectName: "stripNewWindow"
            text: VantoraLinguist.newWindow
            onTriggered: windowHandler.initializeNewWindow(false)
        }
    }
}
