import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The setup page "System log": today's entries on showing, the bar's range on "Search".
Rectangle {
    id: page
    objectName: "systemLogView"
    color: VantoraGui.contrast_10_dark

    readonly property alias searchBar: searchBar
    readonly property alias resultView: resultView
    readonly property alias exporter: exporter

    function searchRange() {
        resultView.search(searchBar.fromDate(), searchBar.toDate(), true, [], true, [])
    }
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
        Component.onCompleted: changeTitle(VantoraLinguist.systemLog)
        onSearchButonClicked: page.searchRange()
    }

    SystemLogResultView {
        id: resultView
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom; margins: 12 }
        Component.onCompleted: useExportButton(true)
        onExportButtonClicked: exporter.open()
    }

    LogExport { id: exporter; tableModel: resultView.viewModel; prefix: "SystemLog_" }
}
