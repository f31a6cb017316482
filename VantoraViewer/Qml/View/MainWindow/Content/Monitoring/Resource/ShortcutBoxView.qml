import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The two rows of buttons above the trees. What each button may do comes from the login
// user's rights and the window's state, all handed in by the monitoring view.
Rectangle {
    id: shortcutBox
    objectName: "shortcutBoxView"
    color: VantoraGui.contrast_10_dark
    implicitHeight: 90

    property QtObject userGroup: null
    property QtObject audioManager: null
    property QtObject localSettings: null
    property QtObject autoDiscovery: null
    property QtObject eventList: null
    property Item selectedViewingGrid: null
    property bool rightPanelHidden: false
    property bool fullScreenChecked: false

    readonly property int alertAlarmCount: eventList && eventList.eventListModel ? eventList.eventListModel.alertAlarmCount : 0
    readonly property bool eventTestVisible: eventList ? eventList.eventTestVisible === true : false
    readonly property bool audioOn: audioManager ? audioManager.enable && audioManager.volume > 0 : false

    readonly property alias eventSearchButton: eventSearchButton
    readonly property alias setupButton: setupButton
    readonly property alias registerButton: registerButton
    readonly property alias alertAlarmButton: alertAlarmButton
    readonly property alias volumeButton: volumeButton
    readonly property alias fullScreenButton: fullScreenButton
    readonly property alias clearScreenButton: clearScreenButton
    readonly property alias channelNameButton: channelNameButton
    readonly property alias videoStatusButton: videoStatusButton
    readonly property alias testButton: testButton
    readonly property alias registerMenu: registerMenu
    readonly property alias volumePopup: volumePopup

    signal eventSearchPopupOpen()
    signal openSetup()
    signal openInitializeDeviceCredential()
    signal openP2pRegister()
    signal showRightPanel()
    signal fullScreenToggled(bool onOff)

    function autoRegister() {
        if (localSettings && localSettings.autoRegister)
            autoDiscovery.startDiscoveryAndRegister("Nvr", localSettings.autoRegisterId, localSettings.autoRegisterPassword)
        else
            openInitializeDeviceCredential()
    }

    Grid {
        id: buttons
        anchors.centerIn: parent
        columns: 5
        spacing: 8

        ShortcutButton {
            id: eventSearchButton
            objectName: "eventSearchButton"
            iconName: "eventSearch"
            toolTipText: VantoraLinguist.eventSearch
            enabled: shortcutBox.userGroup ? shortcutBox.userGroup.playback : false
            onClicked: shortcutBox.eventSearchPopupOpen()
        }
        ShortcutButton {
            id: setupButton
            objectName: "setupButton"
            iconName: "settings"
            toolTipText: VantoraLinguist.settings
            enabled: shortcutBox.userGroup ? shortcutBox.userGroup.isAdmin : false
            onClicked: shortcutBox.openSetup()
        }
        ShortcutButton {
            id: registerButton
            objectName: "registerButton"
            iconName: "register"
            toolTipText: VantoraLinguist.register
            enabled: shortcutBox.userGroup ? shortcutBox.userGroup.isAdmin : false
            shownPressed: registerMenu.opened
            onClicked: registerMenu.popup(registerButton, 0, registerButton.height)

            Menu {
                id: registerMenu
                width: MenuWidth.widest(registerMenu)
                objectName: "registerMenu"
                VantoraMenuItem {
                    objectName: "autoRegisterEntry"
                    text: VantoraLinguist.autoRegister
                    onTriggered: shortcutBox.autoRegister()
                }
                VantoraMenuItem {
                    objectName: "p2pRegisterEntry"
                    text: VantoraLinguist.ddnsAndP2pRegister
                    onTriggered: shortcutBox.openP2pRegister()
                }
            }
        }
        ShortcutButton {
            id: alertAlarmButton
            objectName: "alertAlarmButton"
            iconName: "alertAlarm"
            toolTipText: VantoraLinguist.alertAlarm
            enabled: shortcutBox.alertAlarmCount > 0 && shortcutBox.rightPanelHidden
            onClicked: shortcutBox.showRightPanel()
        }
        ShortcutButton {
            id: volumeButton
            objectName: "volumeButton"
            iconName: shortcutBox.audioOn ? "volume" : "mute"
            toolTipText: VantoraLinguist.volume
            enabled: shortcutBox.userGroup ? shortcutBox.userGroup.audio : false
            shownPressed: volumePopup.opened
            onClicked: volumePopup.openBelow(volumeButton)
        }
        ShortcutButton {
            id: fullScreenButton
            objectName: "fullScreenButton"
            iconName: "fullScreen"
            toolTipText: VantoraLinguist.fullScreen
            checked: shortcutBox.fullScreenChecked
            onClicked: shortcutBox.fullScreenToggled(!shortcutBox.fullScreenChecked)
        }
        ShortcutButton {
            id: clearScreenButton
            objectName: "clearScreenButton"
            iconName: "clearScreen"
            toolTipText: VantoraLinguist.clearScreen
            onClicked: {
                if (shortcutBox.selectedViewingGrid)
                    shortcutBox.selectedViewingGrid.cleanUp()
            }
        }
        ShortcutButton {
            id: channelNameButton
            objectName: "channelNameButton"
            iconName: "channelName"
            toolTipText: VantoraLinguist.channelName
            checked: shortcutBox.selectedViewingGrid ? shortcutBox.selectedViewingGrid.itemNameAlwaysVisible : false
            onClicked: {
                var grid = shortcutBox.selectedViewingGrid
                if (grid)
                    grid.itemNameAlwaysVisible = !grid.itemNameAlwaysVisible
            }
        }
        ShortcutButton {
            id: videoStatusButton
            objectName: "videoStatusButton"
            iconName: "videoStatus"
            toolTipText: VantoraLinguist.videoStatus
            checked: shortcutBox.selectedViewingGrid ? shortcutBox.selectedViewingGrid.videoStatus : false
            onClicked: {
                var grid = shortcutBox.selectedViewingGrid
                if (grid)
                    grid.videoStatus = !grid.videoStatus
            }
        }
        ShortcutButton {
            id: testButton
            objectName: "testAlarmButton"
            iconName: "testAlarm"
            toolTipText: "gc()"
            visible: shortcutBox.eventTestVisible
            onClicked: {
                shortcutBox.eventList.testPriorityAlarm()
                gc()
            }
        }
    }

    VolumeControlView {
        id: volumePopup
        audioManager: shortcutBox.audioManager
    }
}
