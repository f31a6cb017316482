import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQml.Models 2.15
import VantoraLanguage 1.0

// Device and channel tree with search and the all-devices switch. Its state picks what
// it offers: DeviceList, UserDevice (the default), AlarmOut, AlarmAlert or Layout.
SelectionTreeBase {
    id: root

    property alias allDevice: root.allChecked
    property alias selectedDeviceValue: root.selectedValue
    readonly property int treeSelectionMode: selectionMode

    signal selectedDeviceChanged()

    // Item types (Vantora.Define ItemType) whose rows are named by text ids.
    readonly property var rootTexts: ({
        1: VantoraLinguist.root,
        6: VantoraLinguist.layouts,
        11: VantoraLinguist.webPages,
        13: VantoraLinguist.users,
        16: VantoraLinguist.mediaFiles
    })

    function selectChannels(channels) {
        selection.clear()
        if (!treeModel)
            return
        var source = treeModel.sourceModel
        for (var i = 0; i < channels.length; ++i) {
            var index = treeModel.mapFromSource(source.getModelIndex(channels[i]))
            if (index.valid)
                selection.select(index, ItemSelectionModel.Select)
        }
    }

    rowText: function(payload) {
        if (!payload)
            return ""
        var named = rootTexts[payload.itemType]
        return named !== undefined ? named : String(payload.displayName)
    }
    rowIcon: function(payload) {
        if (!payload)
            return ""
        var normal = payload.itemStatus === 1
        switch (payload.itemType) {
        case 2: return VantoraImage.group_normal
        case 3: return normal ? VantoraImage.device_normal : VantoraImage.device_disconnect
        case 4:
        case 5: return normal ? VantoraImage.camera_normal
                     : payload.itemStatus === 3 ? VantoraImage.camera_unused : VantoraImage.camera_disconnect
        case 6: case 7: case 8: case 9: case 10: return VantoraImage.layout
        case 11: case 12: return VantoraImage.webpage
        case 16: return VantoraImage.mediafile_root_normal
        case 20: return VantoraImage.alarm_out_normal
        case 21: return VantoraImage.alarmInput
        default: return VantoraImage.root_normal
        }
    }

    onSelectionUpdated: selectedDeviceChanged()

    state: "UserDevice"
    states: [
        State {
            name: "DeviceList"
            PropertyChanges { target: root; searchVisible: true; allSwitchVisible: false; checkMarks: false
                              selectionMode: C1.SelectionMode.ExtendedSelection }
        },
        State {
            name: "UserDevice"
            PropertyChanges { target: root; searchVisible: true; allSwitchVisible: true; checkMarks: true
                              selectionMode: C1.SelectionMode.MultiSelection }
        },
        State {
            name: "AlarmOut"
            PropertyChanges { target: root; searchVisible: true; allSwitchVisible: false; checkMarks: true
                              selectionMode: C1.SelectionMode.MultiSelection }
        },
        State {
            name: "AlarmAlert"
            // One channel: a click replaces the tick, and Shift never ticks a range.
            PropertyChanges { target: root; searchVisible: true; allSwitchVisible: false; checkMarks: true
                              selectionMode: C1.SelectionMode.SingleSelection; swallowShift: true }
        },
        State {
            name: "Layout"
            PropertyChanges { target: root; searchVisible: false; allSwitchVisible: false; checkMarks: true
                              selectionMode: C1.SelectionMode.MultiSelection }
        }
    ]
}
