import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1
import QtQml.Models 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/VantoraStyle/WindowPlacement.js" as Placement
import Vantora.Setup 1.0
import "qrc:/Qml/View/Popup/Setup"
import "qrc:/Qml/View/Popup/Setup/System"
import "qrc:/Qml/View/Popup/Setup/User"
import "qrc:/Qml/View/Popup/Setup/EventRule"
import "qrc:/Qml/View/Popup/Setup/Device"
import "qrc:/Qml/View/Popup/Setup/Log"

// The setup window: the navigation tree on the left, the chosen page on the right. Its
// visibility is the window manager's isSettingsOpened, so one is shown in the whole process.
Window {
    id: setupWindow
    objectName: "setupWindow"
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 700
    title: VantoraLinguist.setup
    color: VantoraGui.contrast_10_dark

    readonly property alias pageStack: pageStack
    readonly property alias treeView: treeView
    readonly property alias proxyModel: proxyModel
    readonly property alias selection: selectionModel
    readonly property alias deviceListPage: deviceListPage
    readonly property alias deviceMaintenancePage: deviceMaintenancePage
    readonly property alias eventLogPage: eventLogPage

    // The device list page's Add: the owner opens its Add-Device window.
    signal addDeviceRequested()

    onVisibleChanged: {
        windowHandler.isSettingsOpened = visible
        // Each showing opens over the window it belongs to, clear of the other windows' title bars.
        if (visible)
            Placement.placeOverOwner(setupWindow, Qt.application.screens, windowHandler.windowFrames(setupWindow))
    }

    // The window's objects were built again: so is the device list's tree.
    function initializeTree() {
        deviceListPage.readTree()
    }

    // Another view asks for the event log: the page shows and searches today.
    // Showing the page searches by itself; a page already shown searches again.
    function searchEventLog() {
        var wasShown = eventLogPage.shown
        openAt(VantoraSetupTree.EventLog)
        if (wasShown)
            eventLogPage.search()
    }

    function openAt(page) {
        show()
        raise()
        requestActivate()
        selectTree(page)
    }

    // The page index of a source row: the pages of the sections above plus its own row.
    function pageIndexOf(sourceIndex) {
        var section = sourceIndex.parent
        var total = 0
        for (var s = 0; s < section.row; ++s)
            total += treeModel.rowCount(treeModel.index(s, 0))
        return total + sourceIndex.row
    }

    function selectTree(subIndexRow) {
        var total = 0
        for (var s = 0; s < treeModel.rowCount(); ++s) {
            var section = treeModel.index(s, 0)
            var pages = treeModel.rowCount(section)
            if (subIndexRow < total + pages) {
                pageStack.currentIndex = subIndexRow
                var row = proxyModel.mapFromSource(treeModel.index(subIndexRow - total, 0, section))
                selectionModel.clear()
                selectionModel.setCurrentIndex(row, ItemSelectionModel.ClearAndSelect)
                return
            }
            total += pages
        }
    }

    // A page change waits for the maintenance page's firmware tab: while an update runs it
    // asks, and a refusal brings the tree back to the maintenance item.
    function askCancelFirmwareUpdate(index) {
        deviceMaintenancePage.askCancelFirmwareUpdate(function() { changePage(index) },
                                                      function() { selectTree(VantoraSetupTree.DeviceMainteance) })
    }

    function changePage(index) {
        if (index === VantoraSetupTree.SetupQuit)
            setupWindow.hide()
        else
            selectTree(index)
    }

    function expandAll() {
        for (var i = 0; i < proxyModel.rowCount(); ++i)
            treeView.expand(proxyModel.index(i, 0))
    }

    SetupTreeModel { id: treeModel }

    TreeProxyModel {
        id: proxyModel
        sourceModel: treeModel
    }

    ItemSelectionModel {
        id: selectionModel
        model: proxyModel
    }

    Rectangle {
        id: titleBar
        objectName: "setupTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        color: VantoraGui.contrast_09_dark

        MouseArea {
            anchors.fill: parent
            property point pressPoint
            onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                setupWindow.x += mouse.x - pressPoint.x
                setupWindow.y += mouse.y - pressPoint.y
            }
        }
        Text {
            objectName: "setupTitle"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: setupWindow.title
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 15
        }
        VantoraImageButton {
            objectName: "setupCloseButton"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            normalImage: VantoraImage.popup_close_default
            hoverImage: VantoraImage.popup_close_hover
            pressImage: VantoraImage.popup_close_press
            onClicked: setupWindow.askCancelFirmwareUpdate(VantoraSetupTree.SetupQuit)
        }
    }

    Rectangle {
        id: sidePanel
        anchors { left: parent.left; top: titleBar.bottom; bottom: parent.bottom }
        width: 240
        color: VantoraGui.contrast_11_bg

        VantoraSearchBox {
            id: searchBox
            objectName: "setupSearchBox"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            height: 32
            onSearchTextChanged: {
                proxyModel.setFilterText(text)
                setupWindow.expandAll()
            }
        }

        C1.TreeView {
            id: treeView
            objectName: "setupTreeView"
            anchors { left: parent.left; right: parent.right; top: searchBox.bottom; bottom: parent.bottom; topMargin: 8 }
            model: proxyModel
            selection: selectionModel
            headerVisible: false
            alternatingRowColors: false
            // The whole tree fits in the window's minimum height.
            verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
            style: VantoraTreeViewStyle {
                rowDelegate: Rectangle {
                    height: 32
                    color: VantoraGui.contrast_11_bg
                }
            }
            Component.onCompleted: setupWindow.expandAll()
            onClicked: {
                var node = proxyModel.data(index, 0)
                if (!node)
                    return
                if (node.status === VantoraSetupTree.Main) {
                    if (isExpanded(index))
                        collapse(index)
                    else
                        expand(index)
                    // The press selected the section: the open page's row is selected again.
                    setupWindow.selectTree(pageStack.currentIndex)
                    return
                }
                setupWindow.askCancelFirmwareUpdate(setupWindow.pageIndexOf(proxyModel.mapToSource(index)))
            }

            C1.TableViewColumn {
                role: "displayRole"
                width: treeView.viewport.width
                delegate: Item {
                    readonly property var node: styleData.value
                    readonly property bool isSection: node ? node.status === VantoraSetupTree.Main : false
                    // The open page is drawn brighter, whatever row a press or a key selected.
                    readonly property bool isOpenPage: !isSection && !!node && styleData.index.valid
                        && setupWindow.pageIndexOf(proxyModel.mapToSource(styleData.index)) === pageStack.currentIndex
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Image {
                            visible: isSection
                            anchors.verticalCenter: parent.verticalCenter
                            sourceSize: Qt.size(18, 18)
                            source: isSection ? node.icon : ""
                        }
                        Text {
                            objectName: "setupTreeRowText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: node ? node.display : ""
                            font.pixelSize: isSection ? 14 : 13
                            font.bold: isSection
                            color: isOpenPage ? VantoraGui.contrast_00_white : VantoraGui.treeTextColorNormal
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // The pages in page-index order (VantoraSetupTree's page numbers).
    StackLayout {
        id: pageStack
        objectName: "setupPageStack"
        anchors { left: sidePanel.right; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        currentIndex: VantoraSetupTree.EventLog

        DeviceListView { id: deviceListPage; objectName: "deviceListPage"; onAddDeviceRequested: setupWindow.addDeviceRequested() }
        DeviceMaintenanceView { id: deviceMaintenancePage; objectName: "deviceMaintenancePage" }
        UserListView { objectName: "userListPage" }
        UserGroupView { objectName: "userGroupPage" }
        EventRulesView { objectName: "eventRulesPage" }
        EventLogView { id: eventLogPage; objectName: "eventLogPage" }
        SystemLogView { objectName: "systemLogPage" }
        AuditLogView { objectName: "auditLogPage" }
        SystemLocalSettingsView {}
        SystemMaintenanceView {}
    }
}
