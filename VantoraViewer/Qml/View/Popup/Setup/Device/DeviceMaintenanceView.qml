import QtQuick 2.15
import QtQuick.Layouts 1.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The setup page "Maintenance" of the device section: firmware update, restore, backup and
// password change over one shared table. Leaving the firmware tab while an update runs asks
// first, whether to another tab, another setup page or out of the setup window.
Rectangle {
    id: page
    objectName: "deviceMaintenanceView"
    color: VantoraGui.contrast_10_dark

    readonly property alias viewModel: deviceConfigViewModel
    readonly property alias tabs: tabStack
    readonly property alias firmwareTab: firmwareTab
    readonly property alias restoreTab: restoreTab
    readonly property alias backupTab: backupTab
    readonly property alias passwordTab: passwordTab
    readonly property var tabTexts: [VantoraLinguist.firmwareUpdate, VantoraLinguist.restore, VantoraLinguist.backup,
                                     VantoraLinguist.passwordChange]

    // Runs `proceed` when the firmware tab agrees to be left, else `stay`.
    function askCancelFirmwareUpdate(proceed, stay) {
        firmwareTab.askCancel(proceed, stay || function() {})
    }

    function showTab(index) {
        if (index === tabStack.currentIndex)
            return
        if (index === 0) {
            tabStack.currentIndex = 0
            return
        }
        askCancelFirmwareUpdate(function() { tabStack.currentIndex = index })
    }

    // The shown tab rebuilds the shared table with its columns, check marks cleared.
    function resetCurrent() {
        var tab = [firmwareTab, restoreTab, backupTab, passwordTab][tabStack.currentIndex]
        if (tab)
            tab.reset()
    }

    onVisibleChanged: {
        if (visible) {
            tabStack.currentIndex = 0
            resetCurrent()
        }
    }
    Component.onCompleted: resetCurrent()

    DeviceConfigViewModel { id: deviceConfigViewModel }

    Row {
        id: tabBar
        objectName: "maintenanceTabBar"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        height: 32
        spacing: 12
        Repeater {
            model: page.tabTexts.length
            delegate: Row {
                spacing: 12
                anchors.verticalCenter: parent.verticalCenter
                SetupTabLine { visible: index > 0; anchors.verticalCenter: parent.verticalCenter }
                VantoraTextButton {
                    objectName: "maintenanceTabButton" + index
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.tabTexts[index]
                    font.pixelSize: 15
                    font.bold: tabStack.currentIndex === index
                    onClicked: page.showTab(index)
                }
            }
        }
    }

    StackLayout {
        id: tabStack
        objectName: "maintenanceTabs"
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom; topMargin: 8 }
        currentIndex: 0
        onCurrentIndexChanged: page.resetCurrent()
        DeviceFirmwareRestorePageView { id: firmwareTab; objectName: "firmwareTab"; viewModel: deviceConfigViewModel }
        DeviceFirmwareRestorePageView {
            id: restoreTab
            objectName: "restoreTab"
            viewModel: deviceConfigViewModel
            restoreView: true
        }
        DeviceConfigBackupPageView { id: backupTab; objectName: "backupTab"; viewModel: deviceConfigViewModel }
        DeviceChangePasswordPageView { id: passwordTab; objectName: "passwordTab"; viewModel: deviceConfigViewModel }
    }
}
