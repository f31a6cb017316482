import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import Vantora.DeviceListTreeSourceModel 1.0
import "qrc:/Qml/View/Popup/Setup/EventRule"

// The setup page "Device List": the device tree on the left, and on the right the device
// pane for selected devices (or nothing selected) or the channel pane for selected channels.
Rectangle {
    id: page
    objectName: "deviceListView"
    color: VantoraGui.contrast_10_dark

    // Lives as long as the page; never stored.
    property bool dontAskAgain: false
    property bool channelPaneShown: false
    // The ids of the selected rows, kept for the tree's rebuilds.
    property var selectedIds: []
    readonly property alias deviceViewModel: deviceListViewModel
    readonly property alias channelViewModel: channelListViewModel
    readonly property alias treeSource: treeSource
    readonly property alias tree: entryTree.tree
    readonly property alias devicePane: devicePane
    readonly property alias channelPane: channelPane
    readonly property alias askDialog: askDialog
    readonly property alias resultIndicator: resultIndicator

    signal addDeviceRequested()

    function readTree() {
        treeSource.readDevices()
    }

    // The ids of the selected tree rows go to both view models; which pane shows follows.
    function selectionChanged() {
        var values = entryTree.tree.selectedDeviceValue || []
        var ids = []
        for (var i = 0; i < values.length; ++i)
            if (values[i])
                ids.push(String(values[i].uuid))
        selectedIds = ids
        deviceListViewModel.selectDevices(ids)
        channelListViewModel.selectChannels(ids)
        channelPaneShown = !(deviceListViewModel.deviceCount > 0 || channelListViewModel.channelCount === 0)
        if (channelPaneShown)
            channelPane.read()
        else
            devicePane.read()
    }

    // A device change rebuilds the tree, which empties its selection without a word: the same
    // rows are selected again and the panes read what was stored. Rows gone leave the selection;
    // with none left the panes and "Delete" follow the empty selection.
    function restoreSelection() {
        var tree = entryTree.tree
        tree.selectChannels(selectedIds)
        if (!tree.selection.hasSelection)
            tree.updateSelection()
    }

    function openDevices(ids) {
        entryTree.tree.selectChannels(ids)
        deviceListViewModel.selectDevices(ids)
        channelPaneShown = false
        devicePane.read()
    }

    function openChannels(ids) {
        entryTree.tree.selectChannels(ids)
        channelListViewModel.selectChannels(ids)
        channelPaneShown = true
        channelPane.read()
    }

    function requestDelete() {
        if (dontAskAgain) {
            deviceListViewModel.deleteDevices()
            return
        }
        askDialog.dontAskAgain = false
        askDialog.show()
    }

    onVisibleChanged: {
        if (visible) {
            entryTree.tree.reset()
            channelPaneShown = false
        }
    }
    Component.onCompleted: readTree()

    DeviceListViewModel {
        id: deviceListViewModel
        onResultMessage: resultIndicator.showMessage(success ? VantoraLinguist.success : msg)
        // The pane follows the tree: a refused removal shows the device again, a removal
        // the service made leaves with the row once the tree drops it.
        onRemovedDevice: {
            deviceListViewModel.reset()
            page.selectionChanged()
        }
    }

    ChannelListViewModel {
        id: channelListViewModel
        onApplyResult: resultIndicator.showMessage(success ? VantoraLinguist.success : VantoraLinguist.failed)
    }

    DeviceListTreeSourceModel {
        id: treeSource
        onExpand: {
            entryTree.tree.expandAll()
            page.restoreSelection()
        }
    }

    Text {
        id: title
        objectName: "deviceListTitle"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        height: 32
        verticalAlignment: Text.AlignVCenter
        text: VantoraLinguist.deviceList
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 15
    }

    Row {
        id: buttons
        anchors { left: parent.left; leftMargin: 12; top: title.bottom; topMargin: 4 }
        spacing: 8
        VantoraSetupAddButton { objectName: "addButton"; onButtonClicked: page.addDeviceRequested() }
        VantoraSetupDeleteButton {
            objectName: "deleteButton"
            enabled: deviceListViewModel.deviceCount > 0
            onButtonClicked: page.requestDelete()
        }
    }

    EntryTree {
        id: entryTree
        objectName: "deviceListTree"
        anchors { left: parent.left; top: buttons.bottom; bottom: parent.bottom; margins: 12 }
        width: 280
        source: treeSource
        treeState: "DeviceList"
        Connections {
            target: entryTree.tree
            function onSelectedDeviceChanged() { page.selectionChanged() }
        }
    }

    Rectangle {
        id: paneArea
        anchors { left: entryTree.right; right: parent.right; top: title.bottom; bottom: parent.bottom; margins: 12 }
        color: VantoraGui.contrast_11_bg

        DevicePane {
            id: devicePane
            objectName: "devicePane"
            anchors.fill: parent
            viewModel: deviceListViewModel
            visible: !page.channelPaneShown
        }
        ChannelPane {
            id: channelPane
            objectName: "channelPane"
            anchors.fill: parent
            viewModel: channelListViewModel
            visible: page.channelPaneShown
        }
    }

    VantoraSetupApplyResultMessage {
        id: resultIndicator
        objectName: "resultIndicator"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        z: 2
    }

    VantoraSetupAskDialog {
        id: askDialog
        objectName: "deleteDeviceAskDialog"
        msg: VantoraLinguist.deviceDeleteConfirmMessage
        applyButtonText: VantoraLinguist.ok
        applyClose: true
        visible: false
        property bool accepted: false
        onApplyButtonClicked: {
            accepted = true
            page.dontAskAgain = dontAskAgain
            deviceListViewModel.deleteDevices()
        }
        // Cancel and the close button both reject: the choice is forgotten.
        onVisibleChanged: {
            if (visible)
                accepted = false
            else if (!accepted)
                page.dontAskAgain = false
        }
    }
}
