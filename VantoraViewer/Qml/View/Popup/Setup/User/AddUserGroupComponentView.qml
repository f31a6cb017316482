import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import Vantora.Tree 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.UserLayoutTreeSourceModel 1.0

// The group fields of both dialogs: in group mode the edited group, in user mode the user's
// group picked from a list, or a new one made with the user.
Item {
    id: root
    objectName: "addUserGroupComponentView"

    property alias userGroupView: groupViewModel
    property string groupGuid: ""
    property bool isGroupView: true
    property bool isOwner: false
    readonly property string newGroupText: "New user group"
    readonly property bool newGroupChosen: !isGroupView && groupGuid === ""
    readonly property bool editable: rules.groupEditable(isGroupView, groupViewModel.isAdminGroup, isOwner, newGroupChosen)
    readonly property int selectionType: rules.selectionType(channelTree.allDevice, channelKeeper.tickedIds.length)
    readonly property alias groupCombo: groupCombo
    readonly property alias groupNameBox: groupNameBox
    readonly property alias channelTree: channelTree
    readonly property alias layoutTree: layoutTree
    readonly property alias channelKeeper: channelKeeper
    readonly property alias layoutKeeper: layoutKeeper
    readonly property alias playbackBox: playbackBox
    readonly property alias exportVideoBox: exportVideoBox
    readonly property alias setupBox: setupBox
    property bool _filling: false

    signal resultMessage(bool success, string result)

    function isGroupSelect() {
        return groupNameBox.text !== ""
    }

    function clearCombo() {
        _filling = true
        groupCombo.model = []
        _filling = false
    }

    // Becoming visible: the group list in user mode, then the group itself.
    function load() {
        groupViewModel.readUserGroup(groupGuid, isGroupView)
        if (isGroupView) {
            reset()
            return
        }
        var names = groupViewModel.groupNameList
        var found = groupGuid !== "" ? names.indexOf(groupViewModel.groupName) : -1
        var wanted = found >= 0 ? found : 0
        _filling = true
        groupCombo.model = names
        _filling = false
        if (groupCombo.currentIndex === wanted) {
            chooseGroup(names[wanted])
        } else {
            groupCombo.currentIndex = wanted
        }
    }

    // The new group saved with the user is the dialog's group from now on: a second OK,
    // after a failed user save, saves only the user.
    function holdSavedGroup(groupId) {
        var names = []
        for (var i = 0; i < groupCombo.count; ++i)
            names.push(groupCombo.textAt(i))
        var name = groupNameBox.text
        if (names.indexOf(name) < 0)
            names.splice(Math.max(0, names.length - 1), 0, name)
        _filling = true
        groupCombo.model = names
        groupCombo.currentIndex = names.indexOf(name)
        _filling = false
        groupGuid = groupId
    }

    function chooseGroup(name) {
        groupGuid = name === newGroupText ? "" : groupViewModel.findUserGroupId(name)
        reset()
    }

    function checkIds(tree, source, ids) {
        for (var i = 0; i < ids.length; ++i) {
            var index = tree.treeModel.mapFromSource(source.getModelIndex(ids[i]))
            if (index.valid)
                tree.selectIndex(index, true)
        }
    }

    function reset() {
        channelTree.reset()
        layoutTree.reset()
        groupViewModel.readUserGroup(groupGuid, isGroupView)
        groupNameBox.text = groupViewModel.groupName
        playbackBox.checked = groupViewModel.playback
        exportVideoBox.checked = groupViewModel.playback && groupViewModel.exportVideo
        localRecordingBox.checked = groupViewModel.localRecording
        ptzControlBox.checked = groupViewModel.ptzControl
        audioBox.checked = groupViewModel.audio
        channelTree.allSwitch.checked = groupViewModel.isAllResource
        channelTree.expandAll()
        layoutTree.expandAll()
        checkIds(channelTree, channelSource, groupViewModel.channelGuidList)
        checkIds(layoutTree, layoutSource, groupViewModel.layoutGuidList)
        setupBox.checked = rules.setupChecked(groupNameBox.text)
    }

    function acceptAddGroup() {
        if (groupNameBox.text === "") {
            resultMessage(false, VantoraLinguist.pleaseInputUserGroupName)
            return false
        }
        prepareGroup()
        groupViewModel.saveUserGroup(selectionType, channelKeeper.tickedIds, layoutKeeper.tickedIds)
        return true
    }

    // The view model takes the fields, for a save here or one run by the user dialog.
    function prepareGroup() {
        groupViewModel.groupName = groupNameBox.text
        groupViewModel.playback = playbackBox.checked
        groupViewModel.exportVideo = exportVideoBox.checked
        groupViewModel.localRecording = localRecordingBox.checked
        groupViewModel.ptzControl = ptzControlBox.checked
        groupViewModel.audio = audioBox.checked
    }

    onVisibleChanged: if (visible) load()

    AddUserGroupViewModel { id: groupViewModel }
    UserSetupRules { id: rules }
    DevicePhysicalTreeSourceModel { id: channelSource; Component.onCompleted: readDevices(true) }
    ResourceTreeProxyModel { id: channelProxy; sourceModel: channelSource; Component.onCompleted: doSort(Qt.AscendingOrder) }
    UserLayoutTreeSourceModel { id: layoutSource; Component.onCompleted: readLayouts() }
    ResourceTreeProxyModel { id: layoutProxy; sourceModel: layoutSource; Component.onCompleted: doSort(Qt.AscendingOrder) }
    TreeTickKeeper {
        id: channelKeeper
        selectionModel: channelTree.selection
        // A rebuild never widens the group: left without ticks, the switch stays as it was.
        onRestored: channelTree.updateSelection(true)
    }
    TreeTickKeeper {
        id: layoutKeeper
        selectionModel: layoutTree.selection
        onRestored: layoutTree.updateSelection()
    }

    Column {
        id: fields
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 10

        Row {
            visible: !root.isGroupView
            height: visible ? 32 : 0
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.group; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraComboBox {
                id: groupCombo
                objectName: "groupCombo"
                width: 280; height: 32
                enabled: rules.groupComboEnabled(root.isOwner)
                onCurrentIndexChanged: if (!root._filling && currentIndex >= 0) root.chooseGroup(textAt(currentIndex))
            }
        }
        Row {
            spacing: 12
            Text {
                width: 120; height: 32; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.groupName; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            VantoraTextBox {
                id: groupNameBox
                objectName: "groupNameBox"
                width: 280; height: 32
                enabled: root.editable
            }
        }
        Row {
            spacing: 12
            Text {
                width: 120; height: 24; verticalAlignment: Text.AlignVCenter
                text: VantoraLinguist.permission; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13
            }
            Flow {
                width: root.width - 132
                spacing: 16
                VantoraCheckBox {
                    id: playbackBox; objectName: "playbackBox"; text: VantoraLinguist.playback; enabled: root.editable
                    onCheckedChanged: if (!checked) exportVideoBox.checked = false
                }
                VantoraCheckBox {
                    id: exportVideoBox; objectName: "exportVideoBox"; text: VantoraLinguist.exportVideo
                    enabled: root.editable && rules.exportVideoEnabled(playbackBox.checked)
                }
                VantoraCheckBox { id: localRecordingBox; objectName: "localRecordingBox"; text: VantoraLinguist.localRecording; enabled: root.editable }
                VantoraCheckBox { id: ptzControlBox; objectName: "ptzControlBox"; text: VantoraLinguist.ptzControl; enabled: root.editable }
                VantoraCheckBox { id: audioBox; objectName: "audioBox"; text: VantoraLinguist.audio; enabled: root.editable }
                VantoraCheckBox { id: setupBox; objectName: "setupBox"; text: VantoraLinguist.setup; enabled: rules.setupEnabled() }
            }
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; top: fields.bottom; bottom: parent.bottom; topMargin: 12 }
        spacing: 16
        Column {
            width: (parent.width - 16) / 2
            height: parent.height
            spacing: 6
            Text { text: VantoraLinguist.resource; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13; height: 18 }
            VantoraDeviceSelectionTree {
                id: channelTree
                objectName: "channelTree"
                width: parent.width
                height: parent.height - 24
                treeModel: channelProxy
                tickKeeper: channelKeeper
                allText: VantoraLinguist.allDevices
                enabled: root.editable
            }
        }
        Column {
            width: (parent.width - 16) / 2
            height: parent.height
            spacing: 6
            Text { text: VantoraLinguist.sharedLayout; color: VantoraGui.contrast_02_light_grey; font.pixelSize: 13; height: 18 }
            VantoraDeviceSelectionTree {
                id: layoutTree
                objectName: "layoutTree"
                state: "Layout"
                width: parent.width
                height: parent.height - 24
                treeModel: layoutProxy
                tickKeeper: layoutKeeper
                enabled: rules.layoutTreeEnabled(root.isGroupView, root.newGroupChosen)
            }
        }
    }
}
