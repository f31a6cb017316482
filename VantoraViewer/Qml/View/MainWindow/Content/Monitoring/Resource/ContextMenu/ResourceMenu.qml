import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "ResourceMenuRules.js" as Rules

// The menu of one row kind: the icon buttons, then the entries that kind shows for the values
// taken at opening. It reports what was chosen; ResourceContextMenu carries it out.
VantoraTreeContextMenu {
    id: menu

    property string kind: ""
    property var context: ({})
    // Groups offered by "Move to": the sorted list and the count of the list behind it.
    property var groupModel: null
    property int groupCount: 0

    signal chosen(string name, var value)

    objectName: kind + "Menu"

    function shown(name) { return Rules.shown(kind, name, context) }
    // An entry or button by its name, for the views' tests.
    function entry(name) {
        for (var i = 0; i < menu.count; ++i) {
            var it = menu.itemAt(i)
            if (it && it.objectName === name + "Entry")
                return it
        }
        return buttonRow.button(name)
    }
    function pick(name, value) {
        menu.close()
        menu.chosen(name, value)
    }

    delegate: ResourceMenuEntry {
        // Only the "Move to" submenu is built from the delegate.
        visible: subMenu ? subMenu.shown : true
        enabled: subMenu ? subMenu.allowed : true
        objectName: subMenu ? subMenu.name + "Entry" : ""
        Text {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            text: "\u203A"
            font.pixelSize: 15
            color: parent.enabled ? VantoraGui.contrast_03_light_grey : VantoraGui.contrast_07_grey
        }
    }

    Item {
        id: buttonRow
        objectName: "buttonRow"
        readonly property bool anyShown: Rules.buttons.some(function(b) { return menu.shown(b) })
        visible: anyShown
        width: 180
        height: visible ? 36 : 0
        function button(name) {
            for (var i = 0; i < buttons.count; ++i) {
                if (buttons.itemAt(i).name === name)
                    return buttons.itemAt(i)
            }
            return null
        }
        Row {
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 10
            Repeater {
                id: buttons
                model: Rules.buttons
                delegate: VantoraImageButton {
                    readonly property string name: modelData
                    objectName: modelData + "Button"
                    visible: menu.shown(modelData)
                    imageWidth: 20
                    imageHeight: 20
                    readonly property var icons: ({
                        open: VantoraImage.context_newtab, openInNewWindow: VantoraImage.context_newwindow,
                        edit: VantoraImage.context_edit, remove: VantoraImage.context_remove,
                        settings: VantoraImage.context_settings })
                    normalImage: icons[modelData]
                    opacity: hovered ? 1 : 0.8
                    readonly property string tip: modelData === "open" && menu.kind === "sequence"
                                                  ? VantoraLinguist.openInNewTab : VantoraLinguist[modelData]
                    ToolTip.visible: hovered
                    ToolTip.text: tip
                    ToolTip.delay: 300
                    onClicked: menu.pick(modelData)
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: VantoraGui.menuSeparatorColor
        }
    }

    ResourceMenuEntry { name: "addGroup"; text: VantoraLinguist.addGroup; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "addDevice"; text: VantoraLinguist.addDevice; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "addWebpage"; text: VantoraLinguist.addWebpage; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuSeparator { name: "registerSeparator"; visible: menu.shown(name) }
    ResourceMenuEntry { name: "autoRegister"; text: VantoraLinguist.autoRegister; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "ddnsAndP2pRegister"; text: VantoraLinguist.ddnsAndP2pRegister; visible: menu.shown(name); onTriggered: menu.pick(name) }

    Menu {
        id: moveToMenu
        readonly property string name: "moveTo"
        readonly property bool shown: menu.shown(name)
        readonly property bool allowed: menu.groupCount > 0
        title: VantoraLinguist.moveTo
        padding: 1
        background: Rectangle {
            implicitWidth: 180
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_07_grey
        }
        Instantiator {
            model: menu.groupModel
            delegate: ResourceMenuEntry {
                name: "group_" + model.groupId
                text: model.groupName
                onTriggered: menu.pick("moveTo", model.groupId)
            }
            onObjectAdded: moveToMenu.insertItem(index, object)
            onObjectRemoved: moveToMenu.removeItem(object)
        }
    }
    ResourceMenuEntry { name: "ungroup"; text: VantoraLinguist.ungroup; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "newGroupWithSelection"; text: VantoraLinguist.newGroupWithSelection; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "eventSearch"; text: VantoraLinguist.eventSearch; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "nvrSettings"; text: VantoraLinguist.nvrSettings; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "eventLog"; text: VantoraLinguist.eventLog; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "openFolder"; text: VantoraLinguist.openFolder; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "newLayout"; text: VantoraLinguist.newLayout; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry {
        name: "saveLayout"; text: VantoraLinguist.saveLayout; visible: menu.shown(name)
        enabled: menu.context.saved === false
        onTriggered: menu.pick(name)
    }
    ResourceMenuEntry { name: "saveLayoutAs"; text: VantoraLinguist.saveLayoutAs; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "lock"; text: VantoraLinguist.lock; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "unlock"; text: VantoraLinguist.unlock; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "newSequence"; text: VantoraLinguist.newSequence; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry {
        id: deleteEntry
        name: "deleteText"; text: VantoraLinguist.deleteText; visible: menu.shown(name)
        onTriggered: menu.pick(name)
        Text {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: "Del"
            font.pixelSize: 12
            color: VantoraGui.contrast_07_grey
        }
    }
    ResourceMenuSeparator { name: "expandSeparator"; visible: menu.shown(name) }
    ResourceMenuEntry { name: "expandAll"; text: VantoraLinguist.expandAll; visible: menu.shown(name); onTriggered: menu.pick(name) }
    ResourceMenuEntry { name: "collapseAll"; text: VantoraLinguist.collapseAll; visible: menu.shown(name); onTriggered: menu.pick(name) }
}
