import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.AuditLogViewModel 1.0
import Vantora.DeviceFilterTreeSourceModel 1.0
import Vantora.EventFilterTreeSourceModel 1.0
import Vantora.UserFilterTreeSourceModel 1.0
import Vantora.ResourceTreeProxyModel 1.0

// The audit log table: Date & Time, User (user tree), Device Name (device tree, whole devices
// selectable), Log Type (log-type tree) and Description (text search).
LogResultTable {
    id: view
    objectName: "auditLogResultView"

    readonly property alias viewModel: auditLogViewModel
    readonly property alias userTree: userTree
    readonly property alias deviceTree: deviceTree
    readonly property alias logTypeTree: logTypeTree
    readonly property alias userSource: userSource
    readonly property alias deviceSource: deviceSource
    readonly property alias logTypeSource: logTypeSource
    readonly property alias progress: progress

    function search(from, to) {
        progress.started()
        auditLogViewModel.search(from, to)
        table.initializeSortState(0)
    }

    function filterAll() {
        // Resetting the trees after a search changes their selection: no filter until it ends.
        if (resetting)
            return
        auditLogViewModel.filter(uuidsOf(userTree), uuidsOf(deviceTree), uuidsOf(logTypeTree), appliedDescription)
    }

    tableModel: auditLogViewModel
    descriptionColumn: 4
    treePopups: ({ 1: userPopup, 2: devicePopup, 3: logTypePopup })
    onFilterChanged: filterAll()
    // The first four as wide as their longest title and type in every language; the
    // description, the longest texts, takes the rest.
    columns: [
        { title: VantoraLinguist.dateAndTime, width: 170, sortState: 1, filterType: 0 },
        { title: VantoraLinguist.user, width: 140, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.deviceName, width: 190, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.logType, width: 250, sortState: 0, filterType: 1 },
        { title: VantoraLinguist.description, width: 400, sortState: 3, filterType: 2 }
    ]
    cellDelegate: Component {
        LogResultCell {
            viewModel: auditLogViewModel
            cellRow: row
            cellColumn: column
            widthsOf: view
            value: displayRole === undefined ? "" : displayRole
            hoveredRow: hoveredRole === true
            leftAligned: column === 4
        }
    }

    AuditLogViewModel {
        id: auditLogViewModel
        onSearchFinished: {
            view.resetting = true
            userSource.setUserData(userList)
            deviceSource.setDevices(cameraList)
            logTypeSource.setEventData(logList)
            userTree.reset()
            deviceTree.reset()
            logTypeTree.reset()
            view.resetDescription()
            view.resetting = false
            progress.finished()
        }
    }

    LogSearchProgress { id: progress }

    UserFilterTreeSourceModel { id: userSource }
    ResourceTreeProxyModel { id: userProxy; sourceModel: userSource }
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
        id: userPopup
        objectName: "userFilterPopup"
        tree: userTree
        contentItem: VantoraUserFilterTree {
            id: userTree
            objectName: "userFilterTree"
            treeModel: userProxy
            visibleImage: false
            onSelectedUserChanged: view.filterAll()
        }
    }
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
