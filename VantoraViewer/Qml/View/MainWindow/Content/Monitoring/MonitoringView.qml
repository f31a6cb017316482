import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0
import "Resource"
import "Event"
import "MediaController"
import "qrc:/VantoraMediaFramework"
import "MonitoringRules.js" as Rules

// The monitoring screen: the left panel (shortcut box and the two trees), the tile area of
// the layout tabs' grids, the right panel and the media controller along the bottom. Every
// grid covers the whole view beneath the panels and keeps its tiles inside the tile area, so
// folding a panel widens the tiles of every grid at once.
Item {
    id: monitoringView
    objectName: "monitoringView"

    // Where each tab creates its grid.
    property alias viewingGridView: viewingGridView
    // The grid of the current tab, and its focused tile.
    property Item selectedViewingGrid: null
    readonly property var focusedViewingGridItem: selectedViewingGrid && selectedViewingGrid.focusedItem !== undefined
                                                 ? selectedViewingGrid.focusedItem : null

    // The tile area every grid of the window uses.
    readonly property var tileArea: Rules.tileArea(leftSplitBar.x, rightSplitBar.x, rightSplitBar.width, height,
                                                   mediaController.height)
    readonly property real viewX: tileArea.x
    readonly property real viewY: tileArea.y
    readonly property real viewWidth: tileArea.width
    readonly property real viewHeight: tileArea.height

    // What the window hands in: whether it is in full screen, and its context's objects.
    property bool windowFullScreen: false
    property QtObject userGroup: null
    property QtObject audioManager: null
    property QtObject localSettings: null
    property QtObject autoDiscovery: null
    property QtObject eventList: null

    property string leftViewState: "OPEN"
    property string rightViewState: "OPEN"
    property real leftViewWidthBeforeHide: 0
    property real rightViewWidthBeforeHide: 0
    property bool leftViewVisibleBeforeFullScreen: false
    property bool rightViewVisibleBeforeFullScreen: false
    property bool mediaControllerVisibleBeforeFullScreen: false
    // Set while the full-screen key is locked out.
    property bool changingScreenMode: false
    // Off while a split bar is dragged, so the panel follows the pointer at once.
    property bool panelAnimationEnabled: true

    readonly property alias leftView: leftView
    readonly property alias rightView: rightView
    readonly property alias leftSplitBar: leftSplitBar
    readonly property alias rightSplitBar: rightSplitBar
    readonly property alias leftFoldButton: leftFoldButton
    readonly property alias rightFoldButton: rightFoldButton
    readonly property alias treeArea: treeArea
    readonly property alias shortcutBox: shortcutBox
    readonly property alias resourceView: resourceView
    readonly property alias layoutView: layoutView
    readonly property alias rightPanel: rightPanel
    readonly property alias mediaController: mediaController
    readonly property alias screenModeTimer: screenModeTimer
    readonly property alias layoutSaveAsDialog: layoutSaveAsDialog

    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal eventSearchPopupOpen()
    signal openSetup()
    signal fullScreenModeChanged(bool onOff)
    signal openInNewTabTriggered(var items)
    signal openNewTabTriggered()
    signal closeTabTriggered()
    signal openInitializeDeviceCredential()
    signal openP2pRegister()
    // The panels' requests for the window's other windows.
    signal autoRegister()
    signal openAddDevice()
    // An empty id asks for a new page.
    signal openWebpageEditor(var webpageId)
    signal openChannelSettings(var channelKeys)
    signal openNvrSettings(var deviceIds)
    signal openEventLog()
    // Channel keys (device id, "_", channel id); an empty list searches every channel.
    signal openEventSearch(var channelKeys)
    // The media controller's event search: one channel ("device_channel") and a range, or
    // today when the range is 0.
    signal openEventSearchRange(var channelId, var fromMsec, var toMsec)
    signal openSequenceEditor()

    function tabClosedWithoutSave(closedLayouts) { layoutView.tabClosedWithoutSave(closedLayouts) }
    function openRenameDialog(itemType, uuid, name) { renameDialog.openFor(itemType, uuid, name) }
    function closeRightPanelFilterPopups() { rightPanel.closeFilterPopups() }
    // A tree's "Save layout as": the name dialog for a copy of that layout, open in a tab or not.
    function saveLayoutAs(layoutViewModel, proposedName) {
        if (!layoutViewModel)
            return
        layoutSaveAsDialog.layoutViewModel = layoutViewModel
        layoutSaveAsDialog.openFor(true, VantoraLinguist.saveLayoutAs, proposedName)
    }

    // The width an open panel has or is growing to: a panel hidden again while it still opens
    // (full screen left and entered again at once) comes back at its full width, not at the
    // width the animation had reached.
    function openWidth(width, behavior, animation) {
        return animation.running ? behavior.targetValue : width
    }
    function showAndHideLeftView(show) {
        if (show) {
            leftViewState = "OPEN"
            leftView.width = leftViewWidthBeforeHide
        } else {
            if (leftViewState === "OPEN")
                leftViewWidthBeforeHide = openWidth(leftView.width, leftWidthBehavior, leftWidthAnimation)
            leftViewState = "HIDE"
            leftView.width = 0
        }
    }
    function showAndHideRightView(show) {
        if (show) {
            rightViewState = "OPEN"
            rightView.width = rightViewWidthBeforeHide
        } else {
            if (rightViewState === "OPEN")
                rightViewWidthBeforeHide = openWidth(rightView.width, rightWidthBehavior, rightWidthAnimation)
            rightViewState = "HIDE"
            rightView.width = 0
        }
    }
    function changeFullScreenMode(onOff) {
        if (onOff) {
            leftViewVisibleBeforeFullScreen = leftViewState === "OPEN"
            rightViewVisibleBeforeFullScreen = rightViewState === "OPEN"
            mediaControllerVisibleBeforeFullScreen = mediaController.state === "show"
            showAndHideLeftView(false)
            showAndHideRightView(false)
            mediaController.showAndHide(false)
            // The grid's Escape leaves full screen; the hidden panels keep no focus for it.
            if (selectedViewingGrid)
                selectedViewingGrid.forceActiveFocus()
        } else {
            if (leftViewVisibleBeforeFullScreen)
                showAndHideLeftView(true)
            if (rightViewVisibleBeforeFullScreen)
                showAndHideRightView(true)
            if (mediaControllerVisibleBeforeFullScreen)
                mediaController.showAndHide(true)
        }
        fullScreenModeChanged(onOff)
    }
    // The platform's full-screen key: one toggle per lock-out period.
    function fullScreenKeyPressed() {
        if (changingScreenMode) {
            console.debug("MonitoringView ScreenModeChanging - changingScreenMode", changingScreenMode)
            return
        }
        changingScreenMode = true
        screenModeTimer.restart()
        changeFullScreenMode(!windowFullScreen)
    }

    // Every grid takes the tile area and the window's full-screen state (its Escape key and
    // menus read it); a grid made after the last change takes them when selected.
    function applyTileArea(grid) {
        if (!grid || grid.viewX === undefined)
            return
        grid.viewX = Qt.binding(function() { return monitoringView.viewX })
        grid.viewY = Qt.binding(function() { return monitoringView.viewY })
        grid.viewWidth = Qt.binding(function() { return monitoringView.viewWidth })
        grid.viewHeight = Qt.binding(function() { return monitoringView.viewHeight })
        grid.isFullScreen = Qt.binding(function() { return monitoringView.windowFullScreen })
        if (grid.fullScreenShortcutText !== undefined)
            grid.fullScreenShortcutText = Qt.binding(function() { return actions.fullScreenKeyText })
    }
    function applyTileAreaToAll() {
        var hosts = viewingGridView.children
        for (var i = 0; i < hosts.length; ++i)
            applyTileArea(hosts[i].item !== undefined ? hosts[i].item : hosts[i])
    }
    onSelectedViewingGridChanged: applyTileArea(selectedViewingGrid)

    // The open requests of the trees go to the grid of the current tab.
    function addNewGroup(groupId) { if (selectedViewingGrid) selectedViewingGrid.addNewGroup(groupId) }
    function addNewVideoChannel(deviceId, channelId) { if (selectedViewingGrid) selectedViewingGrid.addNewVideoChannel(deviceId, channelId) }
    function addNewWebpage(webpageId) { if (selectedViewingGrid) selectedViewingGrid.addNewWebpage(webpageId) }
    function addNewLocalFile(localFileUrl) { if (selectedViewingGrid) selectedViewingGrid.addNewLocalFile(localFileUrl) }
    function addNewItems(dragItemListModel) { if (selectedViewingGrid) selectedViewingGrid.addNewDragItems(dragItemListModel) }

    function layoutIdOfGrid() { return selectedViewingGrid.layout.layoutId }

    // Only the selected grid is listened to; each tab passes its own grid's edits to its layout.
    Connections {
        target: monitoringView.selectedViewingGrid
        ignoreUnknownSignals: true
        function onItemsAdded(items) { layoutView.addLayoutItems(monitoringView.layoutIdOfGrid(), items) }
        function onItemsRemoved(itemIds) { layoutView.removeLayoutItems(monitoringView.layoutIdOfGrid(), itemIds) }
        function onItemsUpdated(items) { layoutView.updateLayoutItems(monitoringView.layoutIdOfGrid(), items) }
        function onLayoutPropertyUpdated(layoutModel) { layoutView.updateLayoutProperty(monitoringView.layoutIdOfGrid(), layoutModel) }
        function onShowFullscreen(onOff) { monitoringView.changeFullScreenMode(onOff) }
        function onOpenInNewTabTriggered(items) { monitoringView.openInNewTabTriggered(items) }
        function onOpenInNewWindowTriggered(items) { windowHandler.initializeNewWindowWithGridItems(items) }
        function onEditNameTriggered(tile) {
            if (tile.isCamera)
                monitoringView.openRenameDialog(ItemType.Camera, tile.itemModel.deviceId + "_" + tile.itemModel.channelId,
                                                tile.mediaName)
            else if (tile.isWebpage)
                monitoringView.openRenameDialog(ItemType.WebPage, tile.itemModel.webPageId, tile.itemModel.webPageName)
        }
        function onCameraSetupOpenTriggered(items) {
            var channels = []
            for (var i = 0; i < items.length; ++i)
                channels.push(items[i].deviceId + "_" + items[i].channelId)
            monitoringView.openSetupAt(VantoraSetupTree.DeviceList, channels)
        }
        function onEventRulesSetupOpenTriggered(items) { monitoringView.openSetupAt(VantoraSetupTree.EventRules, []) }
        function onWebpageSettingTriggered(webpageId) { monitoringView.openWebpageEditor(webpageId) }
        // Each entry names its layout by its item id.
        function onLayoutDropped(layoutItems) {
            for (var i = 0; i < layoutItems.length; ++i)
                layoutView.openLayout(layoutItems[i].itemId)
        }
    }
    // The window opens its setup window at a page; the device list selects the channels given.
    signal openSetupAt(int page, var channels)

    Item {
        id: viewingGridView
        objectName: "viewingGridView"
        anchors.fill: parent
        onChildrenChanged: monitoringView.applyTileAreaToAll()
    }

    // ---- left panel ---------------------------------------------------------------------------
    Rectangle {
        id: leftView
        objectName: "leftView"
        anchors { left: parent.left; top: parent.top; bottom: mediaController.top }
        width: Rules.initialPanelWidth
        clip: true
        color: VantoraGui.contrast_10_dark
        Behavior on width {
            id: leftWidthBehavior
            enabled: monitoringView.panelAnimationEnabled
            NumberAnimation { id: leftWidthAnimation; duration: 300; easing.type: Easing.InOutQuad }
        }

        ShortcutBoxView {
            id: shortcutBox
            anchors { left: parent.left; top: parent.top }
            // Never narrower than the least panel, so nothing reflows while the panel folds.
            width: Math.max(leftView.width, Rules.leftMinWidth)
            height: 90
            visible: monitoringView.leftViewState === "OPEN"
            userGroup: monitoringView.userGroup
            audioManager: monitoringView.audioManager
            localSettings: monitoringView.localSettings
            autoDiscovery: monitoringView.autoDiscovery
            eventList: monitoringView.eventList
            selectedViewingGrid: monitoringView.selectedViewingGrid
            rightPanelHidden: monitoringView.rightViewState === "HIDE"
            fullScreenChecked: monitoringView.windowFullScreen
            onEventSearchPopupOpen: monitoringView.eventSearchPopupOpen()
            onOpenSetup: monitoringView.openSetup()
            onOpenInitializeDeviceCredential: monitoringView.openInitializeDeviceCredential()
            onOpenP2pRegister: monitoringView.openP2pRegister()
            onShowRightPanel: {
                if (monitoringView.rightViewState === "HIDE")
                    monitoringView.showAndHideRightView(true)
            }
            onFullScreenToggled: monitoringView.changeFullScreenMode(onOff)
        }

        // The two trees under their bars; the splitter between them moves their boundary.
        Item {
            id: treeArea
            objectName: "treeArea"
            anchors { left: parent.left; right: parent.right; top: shortcutBox.bottom; bottom: parent.bottom }
            readonly property real barWidth: Math.max(width, Rules.leftMinWidth)
            property bool resourceShown: true
            property bool layoutShown: true
            property real resourceHeight: height * 2 / 3 - 30
            property real rememberedHeight: 0
            property bool resourceEverHidden: false

            readonly property alias resourceBar: resourceBar
            readonly property alias layoutBar: layoutBar
            readonly property alias splitter: splitter

            function refit() {
                if (resourceShown)
                    resourceHeight = Rules.heightAfterToggle(resourceEverHidden ? rememberedHeight : resourceHeight,
                                                             height, layoutShown)
            }
            function setResourceShown(shown) {
                if (!shown && resourceShown) {
                    rememberedHeight = resourceHeight
                    resourceEverHidden = true
                }
                resourceShown = shown
                refit()
            }
            function setLayoutShown(shown) {
                layoutShown = shown
                refit()
            }
            function moveSplitter(dy) {
                resourceHeight = Rules.splitterMoved(resourceHeight, height, dy, resourceShown, layoutShown)
            }
            onHeightChanged: {
                if (resourceShown)
                    resourceHeight = Rules.heightAfterResize(resourceHeight, height, layoutShown)
            }

            TreeBar {
                id: resourceBar
                objectName: "resourceBar"
                anchors { left: parent.left; top: parent.top }
                width: treeArea.barWidth
                text: VantoraLinguist.resources
                folded: !treeArea.resourceShown
                onToggled: treeArea.setResourceShown(!treeArea.resourceShown)
            }
            ResourceView {
                id: resourceView
                anchors { left: parent.left; right: parent.right; top: resourceBar.bottom }
                height: treeArea.resourceShown ? (treeArea.layoutShown ? treeArea.resourceHeight
                                                                        : Rules.treeRoom(treeArea.height))
                                               : 0
                visible: treeArea.resourceShown
                // Each tree sets its own flag, so the other one takes it by signal, not binding.
                onTreeDragStartedChanged: layoutView.treeDragStarted = treeDragStarted
                onAddNewGroup: monitoringView.addNewGroup(groupId)
                onAddNewVideoChannel: monitoringView.addNewVideoChannel(deviceId, channelId)
                onAddNewWebpage: monitoringView.addNewWebpage(webpageId)
                onAddNewLocalFile: monitoringView.addNewLocalFile(localFileUrl)
                onAddNewItems: monitoringView.addNewItems(dragItemListModel)
                onSelectLayout: monitoringView.selectLayout(type, name, uuid, layoutViewModel)
                onOpenRenameDialog: monitoringView.openRenameDialog(itemType, uuid, name)
                onOpenAddDevice: monitoringView.openAddDevice()
                onAutoRegister: monitoringView.autoRegister()
                onOpenP2pRegister: monitoringView.openP2pRegister()
                onOpenInitializeDeviceCredential: monitoringView.openInitializeDeviceCredential()
                onOpenWebpageEditor: monitoringView.openWebpageEditor(webpageId)
                onOpenChannelSettings: monitoringView.openChannelSettings(channelKeys)
                onOpenNvrSettings: monitoringView.openNvrSettings(deviceIds)
                onOpenEventLog: monitoringView.openEventLog()
                onOpenEventSearch: monitoringView.openEventSearch(channelKeys)
            }
            Rectangle {
                id: splitter
                objectName: "treeSplitter"
                anchors { left: parent.left; right: parent.right; top: resourceView.bottom }
                height: Rules.splitterHeight
                color: VantoraGui.contrast_08_dark_grey
                MouseArea {
                    id: splitterArea
                    objectName: "treeSplitterArea"
                    anchors.fill: parent
                    readonly property bool active: treeArea.resourceShown && treeArea.layoutShown
                    cursorShape: active ? Qt.SizeVerCursor : Qt.ArrowCursor
                    property real pressY: 0
                    onPressed: pressY = mouse.y
                    onPositionChanged: {
                        if (pressed)
                            treeArea.moveSplitter(mouse.y - pressY)
                    }
                }
            }
            TreeBar {
                id: layoutBar
                objectName: "layoutBar"
                anchors { left: parent.left; top: splitter.bottom }
                width: treeArea.barWidth
                text: VantoraLinguist.layouts
                folded: !treeArea.layoutShown
                onToggled: treeArea.setLayoutShown(!treeArea.layoutShown)
            }
            LayoutView {
                id: layoutView
                anchors { left: parent.left; right: parent.right; top: layoutBar.bottom; bottom: parent.bottom }
                visible: treeArea.layoutShown
                onTreeDragStartedChanged: resourceView.treeDragStarted = treeDragStarted
                onAddNewGroup: monitoringView.addNewGroup(groupId)
                onAddNewVideoChannel: monitoringView.addNewVideoChannel(deviceId, channelId)
                onAddNewWebpage: monitoringView.addNewWebpage(webpageId)
                onAddNewLocalFile: monitoringView.addNewLocalFile(localFileUrl)
                onAddNewItems: monitoringView.addNewItems(dragItemListModel)
                onSelectLayout: monitoringView.selectLayout(type, name, uuid, layoutViewModel)
                onOpenRenameDialog: monitoringView.openRenameDialog(itemType, uuid, name)
                onOpenChannelSettings: monitoringView.openChannelSettings(channelKeys)
                onOpenWebpageEditor: monitoringView.openWebpageEditor(webpageId)
                onOpenEventSearch: monitoringView.openEventSearch(channelKeys)
                onOpenNvrSettings: monitoringView.openNvrSettings(deviceIds)
                onOpenEventLog: monitoringView.openEventLog()
                onOpenSequenceEditor: monitoringView.openSequenceEditor()
                onSaveLayoutAs: monitoringView.saveLayoutAs(layoutViewModel, proposedName)
            }
        }
    }

    RenameDialog {
        id: renameDialog
        resourceView: resourceView
        layoutView: layoutView
    }

    GridSaveDialog {
        id: layoutSaveAsDialog
        objectName: "layoutSaveAsDialog"
        property QtObject layoutViewModel: null
        onAccepted: {
            if (name.length > 0 && layoutViewModel)
                layoutViewModel.saveAsToCoreService(name)
        }
    }

    // ---- right panel --------------------------------------------------------------------------
    Rectangle {
        id: rightView
        objectName: "rightView"
        anchors { right: parent.right; top: parent.top; bottom: mediaController.top }
        width: Rules.initialPanelWidth
        clip: true
        color: VantoraGui.contrast_10_dark
        Behavior on width {
            id: rightWidthBehavior
            enabled: monitoringView.panelAnimationEnabled
            NumberAnimation { id: rightWidthAnimation; duration: 300; easing.type: Easing.InOutQuad }
        }

        RightPanelView {
            id: rightPanel
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: Math.max(rightView.width, Rules.rightMinWidth)
            selectedViewingGrid: monitoringView.selectedViewingGrid
            onOpenBookmarkPopup: mediaController.openBookmarkPopup(bookmarkId)
            onBookmarkSelected: mediaController.setSelectedBookmarkId(bookmarkId)
            // A row's source channel; an empty id searches every channel.
            onEventSearchRequested: monitoringView.openEventSearch(sourceId ? [sourceId] : [])
        }
    }

    // ---- split bars ---------------------------------------------------------------------------
    SplitBar {
        id: leftSplitBar
        objectName: "leftSplitBar"
        x: leftView.width
        anchors { top: parent.top; bottom: mediaController.top }
        visible: monitoringView.leftViewState === "OPEN"
        onDragStarted: monitoringView.panelAnimationEnabled = false
        onDragged: leftView.width = Rules.draggedLeftWidth(leftView.width, dx)
        onDragEnded: monitoringView.panelAnimationEnabled = true
    }
    SplitBar {
        id: rightSplitBar
        objectName: "rightSplitBar"
        x: monitoringView.width - rightView.width - width
        anchors { top: parent.top; bottom: mediaController.top }
        visible: monitoringView.rightViewState === "OPEN"
        onDragStarted: monitoringView.panelAnimationEnabled = false
        onDragged: rightView.width = Rules.draggedRightWidth(rightView.width, dx)
        onDragEnded: monitoringView.panelAnimationEnabled = true
    }

    // The fold buttons sit on the grid side of the split bars, at their vertical centre; the
    // arrow points towards the panel's edge while it is open.
    FoldButton {
        id: leftFoldButton
        objectName: "leftFoldButton"
        x: leftSplitBar.x + leftSplitBar.width
        y: (leftSplitBar.height - height) / 2
        visible: Rules.foldButtonsVisible(monitoringView.selectedViewingGrid)
        pointsLeft: monitoringView.leftViewState === "OPEN"
        onClicked: monitoringView.showAndHideLeftView(monitoringView.leftViewState !== "OPEN")
    }
    FoldButton {
        id: rightFoldButton
        objectName: "rightFoldButton"
        x: rightSplitBar.x - width
        y: (rightSplitBar.height - height) / 2
        visible: Rules.foldButtonsVisible(monitoringView.selectedViewingGrid)
        pointsLeft: monitoringView.rightViewState !== "OPEN"
        onClicked: monitoringView.showAndHideRightView(monitoringView.rightViewState !== "OPEN")
    }

    // ---- media controller ---------------------------------------------------------------------
    MediaControllerView {
        id: mediaController
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        simpleTimeline: false
        selectedViewingGrid: monitoringView.selectedViewingGrid
        focusedViewingGridItem: monitoringView.focusedViewingGridItem
        userGroup: monitoringView.userGroup
        onEventSearchRequested: monitoringView.openEventSearchRange(channelFilter, fromMsec, toMsec)
        onEventLogRequested: monitoringView.openEventLog()
        onTimelineVisibleTimeChanged: rightPanel.setVisibleTime(startTime, endTime)
        onSelectedBookmarkIdChanged: rightPanel.setSelectedBookmarkId(bookmarkId)
    }

    MonitoringViewAction {
        id: actions
        monitoringView: monitoringView
        mediaController: mediaController
    }

    Timer {
        id: screenModeTimer
        interval: Rules.screenModeLockMs
        repeat: false
        onTriggered: monitoringView.changingScreenMode = false
    }
}
