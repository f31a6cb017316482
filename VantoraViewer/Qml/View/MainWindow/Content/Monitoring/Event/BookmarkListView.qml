import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "RightPanel.js" as RightPanel
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The "Bookmark" tab: the window's bookmarks, newest first, filtered by text, time and
// camera. Pressing a row selects the bookmark on the timeline too; a double click plays the
// channel back at the bookmark's start on the selected grid.
Rectangle {
    id: bookmarkListView
    objectName: "bookmarkListView"
    color: VantoraGui.contrast_10_dark

    property var selectedViewingGrid: null
    readonly property var listModel: bookmarkListViewModel.bookmarkListModel
    readonly property var proxyModel: bookmarkListViewModel.bookmarkListSortFilterProxyModel
    // The timeline's visible range, as the media controller last reported it.
    property real timelineStart: 0
    property real timelineEnd: 0
    readonly property alias list: list
    readonly property alias timeFilterMenu: timeFilterMenu
    readonly property alias cameraFilterMenu: cameraFilterMenu
    readonly property alias contextMenu: contextMenu

    signal bookmarkSelected(string bookmarkId)
    signal openBookmarkPopup(string bookmarkId)

    readonly property int bookmarkIdRole: 257
    readonly property int sourceIdRole: 259
    readonly property int utcStartTimeRole: 263

    function closeFilterPopups() {
        timeFilterMenu.close()
        cameraFilterMenu.close()
    }

    function setVisibleTime(startTime, endTime) {
        timelineStart = startTime
        timelineEnd = endTime
        if (timeFilterMenu.mode === 4)
            applyTimeFilter()
    }

    function setSelectedBookmarkId(bookmarkId) {
        for (var row = 0; row < proxyModel.rowCount(); ++row) {
            if (proxyModel.data(proxyModel.index(row, 0), bookmarkIdRole) === bookmarkId) {
                list.currentIndex = row
                list.positionViewAtIndex(row, ListView.Contain)
                return
            }
        }
    }

    function applyTimeFilter() {
        switch (timeFilterMenu.mode) {
        case 1: case 2: case 3:
            proxyModel.datetimeFilterEnabled = true
            proxyModel.setUtcFilter(RightPanel.daysBackFromMidnight([0, 1, 7, 30][timeFilterMenu.mode]), 0)
            break
        case 4:
            proxyModel.datetimeFilterEnabled = true
            proxyModel.setUtcFilter(timelineStart, timelineEnd)
            break
        default:
            proxyModel.datetimeFilterEnabled = false
            proxyModel.updateFilter()
        }
    }

    function applyCameraFilter() {
        switch (cameraFilterMenu.mode) {
        case 1:
            proxyModel.cameraFilterEnabled = true
            proxyModel.setChannelList(RightPanel.layoutChannels(selectedViewingGrid))
            break
        case 2:
            proxyModel.cameraFilterEnabled = true
            proxyModel.setChannelList(RightPanel.focusedChannels(selectedViewingGrid))
            break
        default:
            proxyModel.cameraFilterEnabled = false
            proxyModel.updateFilter()
        }
    }

    function playRow(row) {
        if (!selectedViewingGrid)
            return
        var index = proxyModel.index(row, 0)
        var ids = RightPanel.splitSourceId(proxyModel.data(index, sourceIdRole))
        selectedViewingGrid.checkNewVideoChannel(ids[0], ids[1], true, proxyModel.data(index, utcStartTimeRole))
    }

    Connections {
        target: bookmarkListView.selectedViewingGrid
        ignoreUnknownSignals: true
        function onItemsAdded() { if (cameraFilterMenu.mode === 1) bookmarkListView.applyCameraFilter() }
        function onItemsRemoved() { if (cameraFilterMenu.mode === 1) bookmarkListView.applyCameraFilter() }
        function onFocusedItemChanged() { if (cameraFilterMenu.mode === 2) bookmarkListView.applyCameraFilter() }
    }
    onSelectedViewingGridChanged: if (cameraFilterMenu.mode !== 0) applyCameraFilter()
    Connections {
        target: bookmarkListView.listModel
        function onSelectedBookmarkChanged(bookmarkId) { bookmarkListView.setSelectedBookmarkId(bookmarkId) }
    }

    VantoraSearchBox {
        id: searchBox
        objectName: "bookmarkSearchBox"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        placeholderText: VantoraLinguist.search
        onSearchTextChanged: bookmarkListView.proxyModel.setFilterText(text)
    }

    Row {
        id: filterRow
        anchors { left: parent.left; top: searchBox.bottom; margins: 8 }
        spacing: 6
        FilterButton {
            id: timeButton
            objectName: "bookmarkTimeFilterButton"
            text: VantoraLinguist.time
            active: timeFilterMenu.mode !== 0
            onClicked: {
                cameraFilterMenu.close()
                timeFilterMenu.popup(timeButton, 0, timeButton.height)
            }
        }
        FilterButton {
            id: cameraButton
            objectName: "bookmarkCameraFilterButton"
            text: VantoraLinguist.channels
            active: cameraFilterMenu.mode !== 0
            onClicked: {
                timeFilterMenu.close()
                cameraFilterMenu.popup(cameraButton, 0, cameraButton.height)
            }
        }
    }

    Menu {
        id: timeFilterMenu
        width: MenuWidth.widest(timeFilterMenu)
        objectName: "bookmarkTimeFilterMenu"
        // 0 any time, 1 last day, 2 last 7 days, 3 last 30 days, 4 selected on the timeline
        property int mode: 0
        background: Rectangle {
            implicitWidth: 180
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_08_dark_grey
        }
        Repeater {
            model: [VantoraLinguist.anyTime, VantoraLinguist.lastDay, VantoraLinguist.last7Days,
                    VantoraLinguist.last30Days, VantoraLinguist.selectedOnTimeline]
            delegate: CheckMenuItem {
                objectName: "timeFilterItem" + index
                text: modelData
                chosen: timeFilterMenu.mode === index
                onTriggered: {
                    timeFilterMenu.mode = index
                    bookmarkListView.applyTimeFilter()
                }
            }
        }
    }

    CameraFilterMenu {
        id: cameraFilterMenu
        objectName: "bookmarkCameraFilterMenu"
        onModeChosen: bookmarkListView.applyCameraFilter()
    }

    ListView {
        id: list
        objectName: "bookmarkList"
        anchors { left: parent.left; right: parent.right; top: filterRow.bottom; bottom: parent.bottom; topMargin: 8 }
        clip: true
        model: bookmarkListView.proxyModel
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantoraScrollBar {}

        delegate: BookmarkItem {
            width: list.width
            current: ListView.isCurrentItem
            onPressed: {
                list.currentIndex = index
                bookmarkListView.bookmarkSelected(bookmarkId)
                if (mouse.button === Qt.RightButton)
                    contextMenu.openFor(index, bookmarkId)
            }
            onDoubleClicked: if (mouse.button === Qt.LeftButton) bookmarkListView.playRow(index)
        }
    }

    Menu {
        id: contextMenu
        width: MenuWidth.widest(contextMenu)
        objectName: "bookmarkListContextMenu"
        property int row: -1
        property string bookmarkId: ""
        function openFor(menuRow, id) {
            row = menuRow
            bookmarkId = id
            popup()
        }
        background: Rectangle {
            implicitWidth: 140
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_08_dark_grey
        }
        VantoraMenuItem {
            objectName: "bookmarkOpenItem"
            text: VantoraLinguist.open
            onTriggered: bookmarkListView.playRow(contextMenu.row)
        }
        VantoraMenuItem {
            objectName: "bookmarkDeleteItem"
            text: VantoraLinguist.deleteText
            onTriggered: bookmarkListViewModel.removeBookmarkItem(contextMenu.bookmarkId)
        }
        VantoraMenuItem {
            objectName: "bookmarkEditItem"
            text: VantoraLinguist.edit
            onTriggered: bookmarkListView.openBookmarkPopup(contextMenu.bookmarkId)
        }
    }
}
