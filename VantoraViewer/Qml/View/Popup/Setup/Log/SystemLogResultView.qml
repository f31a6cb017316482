import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.SystemLogViewModel 1.0
import Vantora.DeviceFilterTreeSourceModel 1.0
import Vantora.EventFilterTreeSourceModel 1.0
import Vantora.ResourceTreeProxyModel 1.0

// The system log table: Date & Time, Device Name (device tree, whole devices selectable),
// Log Type (log-type tree) and Description (text search).
LogResultTable {
    id: view
    objectName: "systemLogResultView"

    readonly property alias viewModel: systemLogViewModel
    readonly property alias deviceTree: deviceTree
    readonly property alias logTypeTree: logTypeTree
    readonly property alias deviceSource: deviceSource
    readonly property alias logTypeSource: logTypeSource
    readonly property alias progress: progress

    function search(from, to, allDevice, devices, allEvent, events) {
        progress.started()
        systemLogViewModel.search(from, to, allDevice, devices, allEvent, events)
        table.initializeSortState(0)
    }

    function filterAll() {
        // Resetting the trees after a search changes their selection: no filter until it ends.
        if (resetting)
            return
        systemLogViewModel.filter(uuidsOf(deviceTree), uuidsOf(logTypeTree), appliedDescription)
    }

    tableModel: systemLogViewModel
    descriptionColumn: 3
    treePopups: ({ 1: devicePopup, 2: logTypePopup })
    onFilterChanged: filterAll()
    columns: [
        { title: VantoraLinguist.dateAndTime, width: 200, sortState: 1, filterType: 0 },
        { title: VantoraLinguist.deviceName, width: 240, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.logType, width: 240, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.description, width: 400, sortState: 3, filterType: 2 }
    ]
    cellDelegate: Component {
        LogResultCell {
            viewModel: systemLogViewModel
            cellRow: row
            cellColumn: column
            widthsOf: view
            value: displayRole === undefined ? "" : displayRole
            hoveredRow: hoveredRole === true
            leftAligned: column === 3
        }
    }

    SystemLogViewModel {
        id: systemLogViewModel
        onSearchFinished: {
            view.resetting = true
            deviceSource.setDevices(cameraList)
            logTypeSource.setEventData(eventList)
            deviceTree.reset()
            logTypeTree.reset()
            view.resetDescription()
            view.resetting = false
            progress.finished()
        }
    }

    LogSearchProgress { id: progress }

    DeviceFilterTreeSourceModel {
        id: deviceSource
        Component.onCompleted: setSelectableDeviceItem(true)
    }
    ResourceTreeProxyModel {
        id: deviceProxy
        sourceModel: deviceSource
        Component.onCompleted: doSort(Qt.AscendingOrder)
    }
    EventFilterTreeSourceModel { id: logTypeSource }
    ResourceTreeProxyModel { id: logTypeProxy; sourceModel: logTypeSource }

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
        id: logTypePopup
        objectName: "logTypeFilterPopup"
        tree: logTypeTree
        contentItem: VantoraEventFilterTree {
            id: logTypeTree
            objectName: "logTypeFilterTree"
            treeModel: logTypeProxy
            visibleImage: false
            onSelectedEventChanged: view.filterAll()
        }
    }
}
