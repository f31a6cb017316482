import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// One tab of the strip: its text ("* " before it while its layout has unsaved changes, for
// every tab but a sequence), cut at the right with the whole text in a tooltip, a close
// button under the pointer, and its menu.
Item {
    id: tab

    property var navigator: null      // the LayoutNavigationView
    property var tabListModel: null
    property int modelRow: -1
    property int visualIndex: -1
    property string uuid: ""
    property string tabText: ""
    property int itemType: ItemType.Layout
    // The layout behind the tab (its own, or the one a saved layout brought).
    property var layoutModel: null

    readonly property bool isCurrent: navigator !== null && navigator.currentUuid === uuid && uuid !== ""
    readonly property bool unsaved: layoutModel !== null && layoutModel !== undefined && !layoutModel.saveStatus
    readonly property string shownText: (unsaved && itemType !== ItemType.Sequence ? "* " : "") + tabText

    signal dragMoved(real sceneX)

    implicitHeight: 38

    Connections {
        target: layoutNavigationViewModel
        function onLayoutNameChanged(layoutId, layoutName) {
            if (layoutId !== tab.uuid)
                return
            tab.tabText = layoutName
            tab.tabListModel.setData(tab.tabListModel.index(tab.modelRow, 0), layoutName, 258)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: tab.isCurrent ? VantoraGui.contrast_10_dark
             : mouseArea.containsMouse ? VantoraGui.contrast_08_dark_grey : VantoraGui.layoutTabColor
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 10; bottomMargin: 10 }
        width: 1
        color: VantoraGui.contrast_07_grey
    }
    Rectangle {
        objectName: "currentMark"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        visible: tab.isCurrent
        color: VantoraGui.color_primary
    }

    MouseArea {
        id: mouseArea
        objectName: "tabMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property bool dragging: false
        property real pressX: 0
        onPressed: {
            pressX = mouse.x
            dragging = false
            if (mouse.button === Qt.LeftButton)
                tab.navigator.selectUuid(tab.uuid)
        }
        onPositionChanged: {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            if (!dragging && Math.abs(mouse.x - pressX) > 8)
                dragging = true
            if (dragging)
                tab.dragMoved(mapToItem(null, mouse.x, mouse.y).x)
        }
        onClicked: {
            if (mouse.button === Qt.RightButton)
                tabMenu.popup()
        }
    }

    Text {
        id: label
        objectName: "tabText"
        anchors { left: parent.left; leftMargin: 10; right: closeButton.left; rightMargin: 4
                  verticalCenter: parent.verticalCenter }
        text: tab.shownText
        elide: Text.ElideRight
        font.pixelSize: 13
        color: tab.isCurrent || mouseArea.containsMouse ? VantoraGui.selectedLayoutTextColor : VantoraGui.layoutTextColor
    }
    ToolTip {
        objectName: "tabToolTip"
        visible: label.truncated && mouseArea.containsMouse
        text: tab.shownText
        delay: 500
    }

    VantoraImageButton {
        id: closeButton
        objectName: "tabCloseButton"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        imageWidth: 16
        imageHeight: 16
        visible: mouseArea.containsMouse || hovered
        normalImage: VantoraImage.popup_close_default
        hoverImage: VantoraImage.popup_close_hover
        pressImage: VantoraImage.popup_close_press
        onClicked: tab.navigator.closeTab(tab.uuid)
    }

    Menu {
        id: tabMenu
        width: MenuWidth.widest(tabMenu)
        objectName: "tabMenu"
        LayoutMenuItem {
            objectName: "newTabEntry"
            text: VantoraLinguist.newTab
            onTriggered: tab.navigator.newTab()
        }
        LayoutMenuItem {
            text: VantoraLinguist.newWindow
            onTriggered: windowHandler.initializeNewWindow(false)
        }
        VantoraMenuSeparator {}
        LayoutMenuItem {
            objectName: "closeEntry"
            text: VantoraLinguist.close
            shortcutText: "Ctrl+W"
            onTriggered: tab.navigator.closeTab(tab.uuid)
        }
        LayoutMenuItem {
            objectName: "closeAllButThisEntry"
            text: VantoraLinguist.closeAllButThis
            onTriggered: tab.navigator.closeAllButThis(tab.uuid)
        }
        VantoraMenuSeparator {}
        LayoutMenuItem {
            objectName: "saveLayoutEntry"
            text: VantoraLinguist.saveLayout
            shortcutText: "Ctrl+S"
            enabled: tab.unsaved
            onTriggered: tab.navigator.saveLayout(tab.uuid)
        }
        LayoutMenuItem {
            objectName: "saveLayoutAsEntry"
            text: VantoraLinguist.saveLayoutAs
            shortcutText: Qt.platform.os === "windows" ? "F12" : "Ctrl+Shift+S"
            onTriggered: tab.navigator.saveLayoutAs(tab.uuid)
        }
    }
}
