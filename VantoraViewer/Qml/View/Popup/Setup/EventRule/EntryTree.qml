import QtQuick 2.15
import VantoraStyle 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.Setup 1.0

// A selection tree over one source model, sorted ascending. With `keepsTicks`, a device
// change from the service, which rebuilds the model and so empties the selection, ticks the
// same items again, and the ticks a search hides stay ticked.
Item {
    id: holder

    property QtObject source: null
    property alias treeState: tree.state
    readonly property alias tree: tree
    readonly property alias proxy: proxy
    readonly property alias keeper: keeper
    property bool keepsTicks: false

    ResourceTreeProxyModel {
        id: proxy
        sourceModel: holder.source
        Component.onCompleted: doSort(Qt.AscendingOrder)
    }

    VantoraDeviceSelectionTree {
        id: tree
        anchors.fill: parent
        treeModel: proxy
        tickKeeper: holder.keepsTicks ? keeper : null
    }

    TreeTickKeeper {
        id: keeper
        selectionModel: holder.keepsTicks ? tree.selection : null
        single: tree.swallowShift
        onRestored: tree.updateSelection()
    }
}
