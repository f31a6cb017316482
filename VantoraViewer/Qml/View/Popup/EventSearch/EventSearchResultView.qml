import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.EventLogViewModel 1.0
import Vantora.DeviceFilterTreeSourceModel 1.0
import Vantora.EventFilterTreeSourceModel 1.0
import Vantora.ResourceTreeProxyModel 1.0
import "qrc:/Qml/View/Popup/Setup/Log"

// The event log table of the event log page and the event search window: Date & Time,
// Device Name (channel tree), Event Type (event-type tree) and Description (text search).
LogResultTable {
    id: view
    objectName: "eventSearchResultView"

    // In the event search window a double-click plays the event back.
    property bool supportPlayback: false
    readonly property alias viewModel: eventLogViewModel
    readonly property alias deviceTree: deviceTree
    readonly property alias eventTree: eventTree
    readonly property alias deviceSource: deviceSource
    readonly property alias eventSource: eventSource
    readonly property alias progress: progress

    // A double-click on a row's cell other than its event type, while playback is on.
    signal playbackRequested(int row)

    function search(from, to, allDevice, devices, allEvent, events) {
        progress.started()
        eventLogViewModel.search(from, to, allDevice, devices, allEvent, events)
        table.initializeSortState(0)
    }

    function filterAll() {
        // Resetting the trees after a search changes their selection: no filter until it ends.
        if (resetting)
            return
        eventLogViewModel.filter(uuidsOf(deviceTree), uuidsOf(eventTree), appliedDescription)
    }

    tableModel: eventLogViewModel
    descriptionColumn: 3
    treePopups: ({ 1: devicePopup, 2: eventPopup })
    onFilterChanged: filterAll()
    columns: [
        { title: VantoraLinguist.dateAndTime, width: 200, sortState: 1, filterType: 0 },
        { title: VantoraLinguist.deviceName, width: 240, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.eventType, width: 220, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.description, width: 420, sortState: 3, filterType: 2 }
    ]
    cellDelegate: Component {
        LogResultCell {
            viewModel: eventLogViewModel
            cellRow: row
            cellColumn: column
            widthsOf: view
            value: displayRole === undefined ? "" : displayRole
            hoveredRow: hoveredRole === true
            leftAligned: column === 3
            icon: column === 2 ? eventTree.getResourceIcon(EventImageRole) : ""
            onDoubleClicked: if (view.supportPlayback && column !== 2) view.playbackRequested(row)
        }
    }

    EventLogViewModel {
        id: eventLogViewModel
        onSearchFinished: {
            view.resetting = true
            deviceSource.setDevices(cameraList)
            eventSource.setEventData(eventList)
            deviceTree.reset()
            eventTree.reset()
            view.resetDescription()
            view.resetting = false
            progress.finished()
        }
    }

    LogSearchProgress { id: progress }

    DeviceFilterTreeSourceModel { id: deviceSource }
    ResourceTreeProxyModel {
        id: deviceProxy
        sourceModel: deviceSource
        Component.onCompleted: doSort(Qt.AscendingOrder)
    }
    EventFilterTreeSourceModel { id: eventSource }
    ResourceTreeProxyModel { id: eventProxy; sourceModel: eventSource }

    LogTreePopup {
        id: devicePopup
        objectName: "deviceFilterPopup"
        tree: deviceTree
        contentItem: VantoraDeviceSelectionTree {
            id: deviceTree
            objectName: "deviceFilterTree"
            treeModel: deviceProxy
            onSelectedDeviceChanged: view.filterAll()
        }
    }
    LogTreePopup {
        id: eventPopup
        objectName: "eventFilterPopup"
        tree: eventTree
        contentItem: VantoraEventFilterTree {
            id: eventTree
            objectName: "eventFilterTree"
            treeModel: eventProxy
            visibleImage: true
            onSelectedEventChanged: view.filterAll()
        }
    }
}
