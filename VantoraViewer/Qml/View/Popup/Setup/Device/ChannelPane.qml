import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The channel pane: the settings of a single channel with its stream profiles, or the shared
// ones of several; Apply saves every selected channel through the view model.
Item {
    id: pane

    property var viewModel: null
    readonly property bool single: viewModel ? viewModel.channelCount === 1 : false
    readonly property bool any: viewModel ? viewModel.channelCount > 0 : false
    // Entries {"value": stored word, "text": shown translation}.
    property var mountOptions: []
    property var profileNames: []
    readonly property alias nameBox: nameBox
    readonly property alias mountList: mountList
    readonly property alias highList: highList
    readonly property alias lowList: lowList
    readonly property alias liveTile: liveTile
    readonly property alias switchOffDialog: switchOffDialog

    function profileRowFor(profile) {
        var number = parseInt(profile)
        var found = 0
        for (var row = 0; row < viewModel.rowCount; ++row)
            if (viewModel.get(row).profileNumber === number)
                found = row
        return found
    }

    function rebuildProfiles() {
        var names = []
        for (var row = 0; row < viewModel.rowCount; ++row)
            names.push(String(viewModel.get(row).profileName))
        profileNames = names
    }

    function selectProfile(list, profile) {
        rebuildProfiles()
        list.currentIndex = profileNames.length > 0 ? profileRowFor(profile) : -1
    }

    function read() {
        if (!viewModel)
            return
        mountOptions = viewModel.mountOptions()
        nameBox.text = viewModel.channelName
        // The view model sets the number without a notify signal: read it here.
        channelNumberText.text = viewModel.channelId
        useBox.checked = viewModel.useChannel
        ptzBox.checked = viewModel.usePtz
        dewarpingBox.checked = viewModel.useDewarping
        var mountRow = 0
        for (var i = 0; i < mountOptions.length; ++i)
            if (mountOptions[i].value === viewModel.mount)
                mountRow = i
        mountList.currentIndex = mountRow
        selectProfile(highList, viewModel.highProfile)
        selectProfile(lowList, viewModel.lowProfile)
        if (single)
            liveTile.openChannel(viewModel.deviceId, viewModel.channelId)
        else
            liveTile.closeChannel()
    }

    function profileIdOf(list) {
        return list.currentIndex >= 0 ? viewModel.getProfileId(list.currentText) : ""
    }

    // A channel switched off loses what refers to it for good: that is asked first, and the
    // form as it stood when Apply was pressed is what OK sends.
    function apply() {
        var mount = mountList.currentIndex >= 0 && mountList.currentIndex < mountOptions.length
                ? mountOptions[mountList.currentIndex].value : "Wall"
        var values = [useBox.checked, ptzBox.checked, dewarpingBox.checked, mount,
                      profileIdOf(highList), profileIdOf(lowList), nameBox.text]
        if (viewModel.switchesChannelsOff(useBox.checked)) {
            switchOffDialog.pendingValues = values
            switchOffDialog.show()
            return
        }
        save(values)
    }

    function save(values) {
        viewModel.changeChannelInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6])
    }

    onVisibleChanged: {
        if (visible) {
            read()
        } else {
            liveTile.closeChannel()
            if (viewModel)
                viewModel.reset()
        }
    }

    Connections {
        target: pane.viewModel
        function onHighProfileChanged(highProfile) { pane.selectProfile(highList, highProfile) }
        function onLowProfileChanged(lowProfile) { pane.selectProfile(lowList, lowProfile) }
    }

    Flickable {
        anchors { left: parent.left; right: pane.single ? liveTile.left : parent.right; top: parent.top
                  bottom: footer.top; margins: 16 }
        contentHeight: form.height
        clip: true
        enabled: pane.any

        Column {
            id: form
            width: parent.width
            spacing: 2

            DeviceFormRow {
                label: VantoraLinguist.channelName
                VantoraTextBox {
                    id: nameBox
                    objectName: "channelNameBox"
                    width: 300; height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    readOnly: !pane.single
                }
            }
            DeviceFormRow { label: VantoraLinguist.channelNumber; visible: pane.single
                DeviceFormValue { id: channelNumberText; objectName: "channelNumberText" } }
            DeviceFormRow {
                label: VantoraLinguist.useChannel
                VantoraCheckBox { id: useBox; objectName: "useChannelBox"; anchors.verticalCenter: parent.verticalCenter
                                  text: VantoraLinguist.enable }
            }
            // Kept for the save; not shown on this page.
            DeviceFormRow { label: VantoraLinguist.ptz; visible: false
                VantoraCheckBox { id: ptzBox } }
            DeviceFormRow { label: VantoraLinguist.fisheyeDewarping; visible: false
                VantoraCheckBox { id: dewarpingBox } }
            DeviceFormRow { label: VantoraLinguist.mount; visible: false
                VantoraComboBox { id: mountList; model: pane.mountOptions; textRole: "text" } }
            ChannelProfileRows {
                id: highRows
                width: parent.width
                label: VantoraLinguist.primaryProfile
                pane: pane
                list: highList
                VantoraComboBox { id: highList; objectName: "primaryProfileList"; width: 200
                                  anchors.verticalCenter: parent.verticalCenter; model: pane.profileNames }
            }
            ChannelProfileRows {
                width: parent.width
                label: VantoraLinguist.secondaryProfile
                pane: pane
                list: lowList
                VantoraComboBox { id: lowList; objectName: "secondaryProfileList"; width: 200
                                  anchors.verticalCenter: parent.verticalCenter; model: pane.profileNames }
            }
        }
    }

    // 16:9 in the room the form leaves (its 480 px and three 16 px margins), at most the
    // pane's height.
    ChannelLiveTile {
        id: liveTile
        objectName: "channelLiveTile"
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: Math.max(0, Math.min(Math.max(parent.width - 528, 160), (parent.height - 32) * 16 / 9))
        height: width * 9 / 16
        visible: pane.single
    }

    Row {
        id: footer
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 8
        enabled: pane.any
        VantoraOrangeButton { objectName: "applyButton"; text: VantoraLinguist.apply; onClicked: pane.apply() }
        VantoraGrayButton { objectName: "cancelButton"; text: VantoraLinguist.cancel; onClicked: pane.read() }
    }

    VantoraSetupAskDialog {
        id: switchOffDialog
        objectName: "channelOffAskDialog"
        visible: false
        msg: VantoraLinguist.channelOffConfirmMessage
        // Each switch-off loses something else: never answered in advance.
        dontAskVisible: false
        applyButtonText: VantoraLinguist.ok
        property var pendingValues: []
        onApplyButtonClicked: pane.save(switchOffDialog.pendingValues)
    }
}
