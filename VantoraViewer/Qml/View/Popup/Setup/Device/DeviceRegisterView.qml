import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The "Add Device" window: the automatic tab over its own discovery table and the manual tab.
// Every showing starts on the automatic tab, which then scans afresh.
VantoraPopupWindowBase {
    id: window
    objectName: "deviceRegisterView"

    property bool autoTab: true
    readonly property alias autoViewModel: autoViewModel
    readonly property alias autoPage: autoPage
    readonly property alias manualPage: manualPage
    readonly property alias autoTabButton: autoTabButton
    readonly property alias manualTabButton: manualTabButton
    readonly property alias refreshButton: refreshButton
    readonly property alias busyIndicator: busyIndicator

    title: VantoraLinguist.addDevice
    minmaxButtonVisible: false
    width: 1000
    height: 680
    minimumWidth: 900
    minimumHeight: 600
    applyButtonText: VantoraLinguist.register
    cancelButtonText: VantoraLinguist.close
    applyButtonVisible: autoPage.visible

    onVisibleChanged: autoTab = true
    onApplyButtonClicked: autoPage.register()

    AutoDiscoveryViewModel { id: autoViewModel }

    Item {
        id: tabRow
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
        height: 40

        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: 12
            VantoraTextButton {
                id: autoTabButton
                objectName: "autoTabButton"
                text: VantoraLinguist.auto
                checkable: true
                checked: window.autoTab
                font.bold: window.autoTab
                onClicked: window.autoTab = true
            }
            SetupTabLine { anchors.verticalCenter: parent.verticalCenter }
            VantoraTextButton {
                id: manualTabButton
                objectName: "manualTabButton"
                text: VantoraLinguist.manual
                checkable: true
                checked: !window.autoTab
                font.bold: !window.autoTab
                onClicked: window.autoTab = false
            }
        }
        VantoraTextButton {
            id: refreshButton
            objectName: "refreshButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: VantoraLinguist.refresh
            visible: autoPage.visible && !autoViewModel.scanningStatus
            onClicked: autoViewModel.startDiscovery(false)
        }
        VantoraBusyIndicator {
            id: busyIndicator
            objectName: "busyIndicator"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            running: visible
            visible: autoPage.visible && autoViewModel.scanningStatus
        }
    }

    AutoDiscoveryPageView {
        id: autoPage
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom }
        viewModel: autoViewModel
        visible: window.visible && window.autoTab
    }
    ManualDiscoveryPageView {
        id: manualPage
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom }
        visible: window.visible && !window.autoTab
    }
}
