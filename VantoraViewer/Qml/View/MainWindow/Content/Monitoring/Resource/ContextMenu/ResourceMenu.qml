import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "ResourceMenuRules.js" as Rules
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The menu of one row kind: the icon buttons, then the entries that kind shows for the values
// taken at opening. It reports what was chosen; ResourceContextMenu carries it out.
VantoraTreeContextMenu {
    // Not "menu": inside an entry that name is the MenuItem's own property, its menu.
    id: resourceMenu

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
        for (var i = 0; i < resourceMenu.count; ++i) {
            var it = resourceMenu.itemAt(i)
            if (it && it.objectName === name + "Entry")
                return it
        }
        return buttonRow.button(name)
    }
    function pick(name, value) {
        resourceMenu.close()
        resourceMenu.chosen(name, value)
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
        readonly property bool anyShown: Rules.buttons.some(function(b) { return resourceMenu.shown(b) })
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
                    visible: resourceMenu.shown(modelData)
                    imageWidth: 20
                    imageHeight: 20
                    readonly property var icons: ({
                        open: VantoraImage.context_newtab, openInNewWindow: VantoraImage.context_newwindow,
                        edit: VantoraImage.context_edit, remove: VantoraImage.context_remove,
                        settings: VantoraImage.context_settings })
                    normalImage: icons[modelData]
                    opacity: hovered ? 1 : 0.8
                    readonly property string tip: modelData === "open" && resourceMenu.kind === "sequence"
                                                  ? VantoraLinguist.openInNewTab : VantoraLinguist[modelData]
                    ToolTip.visible: hovered
                    ToolTip.text: tip
                    ToolTip.delay: 300
                    onClicked: resourceMenu.pick(modelData)
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: VantoraGui.menuSeparatorColor
        }
    }

    ResourceMenuEntry { name: "addGroup"; text: VantoraLinguist.addGroup; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "addDevice"; text: VantoraLinguist.addDevice; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "addWebpage"; text: VantoraLinguist.addWebpage; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuSeparator { name: "registerSeparator"; visible: resourceMenu.shown(name) }
    ResourceMenuEntry { name: "autoRegister"; text: VantoraLinguist.autoRegister; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "ddnsAndP2pRegister"; text: VantoraLinguist.ddnsAndP2pRegister; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }

    Menu {
        id: moveToMenu
        width: MenuWidth.widest(moveToMenu)
        readonly property string name: "moveTo"
        readonly property bool shown: resourceMenu.shown(name)
        readonly property bool allowed: resourceMenu.groupCount > 0
        title: VantoraLinguist.moveTo
        padding: 1
        background: Rectangle {
            implicitWidth: 180
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_07_grey
        }
        Instantiator {
            model: resourceMenu.groupModel
            delegate: ResourceMenuEntry {
                name: "group_" + model.groupId
                text: model.groupName
                onTriggered: resourceMenu.pick("moveTo", model.groupId)
            }
            onObjectAdded: moveToMenu.insertItem(index, object)
            onObjectRemoved: moveToMenu.removeItem(object)
        }
    }
    ResourceMenuEntry { name: "ungroup"; text: VantoraLinguist.ungroup; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "newGroupWithSelection"; text: VantoraLinguist.newGroupWithSelection; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "eventSearch"; text: VantoraLinguist.eventSearch; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "nvrSettings"; text: VantoraLinguist.nvrSettings; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "eventLog"; text: VantoraLinguist.eventLog; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "openFolder"; text: VantoraLinguist.openFolder; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "newLayout"; text: VantoraLinguist.newLayout; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry {
        name: "saveLayout"; text: VantoraLinguist.saveLayout; visible: resourceMenu.shown(name)
        enabled: resourceMenu.context.saved === false
        onTriggered: resourceMenu.pick(name)
    }
    ResourceMenuEntry { name: "saveLayoutAs"; text: VantoraLinguist.saveLayoutAs; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "lock"; text: VantoraLinguist.lock; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "unlock"; text: VantoraLinguist.unlock; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "newSequence"; text: VantoraLinguist.newSequence; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry {
        id: deleteEntry
        name: "deleteText"; text: VantoraLinguist.deleteText; visible: resourceMenu.shown(name)
        onTriggered: resourceMenu.pick(name)
        // The key's name in the language, with room beside the entry's name.
        rightPadding: deleteKeyLabel.implicitWidth + 36
        Shortcut { id: deleteKey; sequence: "Del"; enabled: false }
        Text {
            id: deleteKeyLabel
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: deleteKey.nativeText
            font.pixelSize: 12
            color: VantoraGui.contrast_07_grey
        }
    }
    ResourceMenuSeparator { name: "expandSeparator"; visible: resourceMenu.shown(name) }
    ResourceMenuEntry { name: "expandAll"; text: VantoraLinguist.expandAll; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
    ResourceMenuEntry { name: "collapseAll"; text: VantoraLinguist.collapseAll; visible: resourceMenu.shown(name); onTriggered: resourceMenu.pick(name) }
}
