import QtQuick 2.15
import QtQuick.Layouts 1.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The monitoring screen's right panel: the "Event" and "Bookmark" tabs over the selected
// viewing grid. Bookmark selection goes both ways with the media controller.
Rectangle {
    id: rightPanelView
    objectName: "rightPanelView"
    color: VantoraGui.contrast_10_dark

    property var selectedViewingGrid: null
    // 0 the event list, 1 the bookmark list
    property int currentTab: 0
    readonly property alias eventListView: eventListView
    readonly property alias bookmarkListView: bookmarkListView

    signal openBookmarkPopup(string bookmarkId)
    signal bookmarkSelected(string bookmarkId)
    signal eventSearchRequested(string sourceId)

    function closeFilterPopups() {
        eventListView.closeFilterPopups()
        bookmarkListView.closeFilterPopups()
    }
    function setVisibleTime(startTime, endTime) { bookmarkListView.setVisibleTime(startTime, endTime) }
    function setSelectedBookmarkId(bookmarkId) { bookmarkListView.setSelectedBookmarkId(bookmarkId) }

    onCurrentTabChanged: closeFilterPopups()

    Row {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 36
        Repeater {
            model: [VantoraLinguist.event, VantoraLinguist.bookmark]
            delegate: Rectangle {
                objectName: index === 0 ? "eventTab" : "bookmarkTab"
                width: tabs.width / 2
                height: tabs.height
                color: VantoraGui.contrast_09_dark
                readonly property bool current: rightPanelView.currentTab === index
                Text {
                    objectName: "tabText"
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.current ? VantoraGui.contrast_00_white : VantoraGui.contrast_05_grey
                    font.pixelSize: 13
                    font.bold: parent.current
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 2
                    color: parent.current ? VantoraGui.color_primary : VantoraGui.contrast_08_dark_grey
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: rightPanelView.currentTab = index
                }
            }
        }
    }

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        currentIndex: rightPanelView.currentTab
        EventListView {
            id: eventListView
            selectedViewingGrid: rightPanelView.selectedViewingGrid
            onEventSearchRequested: rightPanelView.eventSearchRequested(sourceId)
        }
        BookmarkListView {
            id: bookmarkListView
            selectedViewingGrid: rightPanelView.selectedViewingGrid
            onBookmarkSelected: rightPanelView.bookmarkSelected(bookmarkId)
            onOpenBookmarkPopup: rightPanelView.openBookmarkPopup(bookmarkId)
        }
    }
}
