import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/Qml/View/Popup/EventSearch"

// The setup page "Event log": today's events on showing, the bar's range on "Search".
Rectangle {
    id: page
    objectName: "eventLogView"
    color: VantoraGui.contrast_10_dark

    readonly property alias searchBar: searchBar
    readonly property alias resultView: resultView
    readonly property alias exporter: exporter

    function searchRange() {
        resultView.search(searchBar.fromDate(), searchBar.toDate(), true, [], true, [])
    }
    // Today, whole day, every device and event type.
    function search() {
        searchBar.reset()
        searchRange()
    }

    // Shown: visible in the stack of a window on screen.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden
    onShownChanged: if (shown) search()

    LogTitleAndSearchView {
        id: searchBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        onSearchButonClicked: page.searchRange()
    }

    EventSearchResultView {
        id: resultView
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom; margins: 12 }
        Component.onCompleted: useExportButton(true)
        onExportButtonClicked: exporter.open()
    }

    LogExport { id: exporter; tableModel: resultView.viewModel; prefix: "EventLog_" }
}
