import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Define 1.0

// One row of the resource or layout tree: the icon by kind and status (a turning ring while
// the row is loading), "*" before a layout with unsaved changes, the name (category roots
// translated), a device's address.
Item {
    id: resourceItem
    objectName: "resourceItem"

    // The row's payload (role "display").
    property var payload: null
    property bool selected: false
    property bool hovered: false
    // The login user's id: a layout owned by anyone else is shown as shared.
    property string userId: ""

    readonly property bool bright: selected || hovered
    readonly property int itemType: payload ? payload.itemType : -1
    readonly property string iconKey: iconKeyOf(payload)
    readonly property bool loading: !!payload && payload.itemStatus === ItemStatus.Loading
    readonly property alias text: resourceText.text
    readonly property alias addressText: resourceAddressText.text

    implicitHeight: 28

    function iconKeyOf(p) {
        if (!p)
            return ""
        switch (p.itemType) {
        case ItemType.MainRoot: return ""
        case ItemType.ResourceRoot: return "root_normal"
        case ItemType.Group: return "group_normal"
        case ItemType.Device: return p.itemStatus === ItemStatus.Normal ? "device_normal" : "device_disconnect"
        case ItemType.Camera:
        case ItemType.Channel:
            return p.itemStatus === ItemStatus.Normal ? "camera_normal"
                 : p.itemStatus === ItemStatus.Unused ? "camera_unused" : "camera_disconnect"
        case ItemType.LayoutRoot:
        case ItemType.SequenceRoot:
        case ItemType.Sequence:
        case ItemType.SequenceItem:
            return "layout"
        case ItemType.Layout: {
            var vm = p.layoutViewModel
            if (vm && vm.locked)
                return "layout_locked"
            if (vm && vm.ownerId !== userId)
                return "shared_layout"
            return "layout"
        }
        case ItemType.WebPageRoot:
        case ItemType.WebPage:
            return "webpage"
        case ItemType.LocalFileRoot: return "mediafile_root_normal"
        case ItemType.LocalFile: {
            var name = String(p.displayName)
            var ext = name.lastIndexOf(".") >= 0 ? name.substring(name.lastIndexOf(".") + 1).toLowerCase() : ""
            return ["jpg", "jpeg", "png", "bmp"].indexOf(ext) >= 0 ? "image_file_normal" : "video_file_normal"
        }
        default: return "root_normal"
        }
    }
    function brightKey(key) {
        if (key === "")
            return ""
        return /_normal$/.test(key) ? key.replace(/_normal$/, "_hover") : key + "_hover"
    }
    function nameOf(p) {
        if (!p)
            return ""
        switch (p.itemType) {
        case ItemType.ResourceRoot: return VantoraLinguist.root
        case ItemType.LayoutRoot: return VantoraLinguist.layouts
        case ItemType.SequenceRoot: return VantoraLinguist.sequences
        case ItemType.WebPageRoot: return VantoraLinguist.webPages
        case ItemType.LocalFileRoot: return VantoraLinguist.mediaFiles
        default: return String(p.displayName)
        }
    }

    Image {
        id: icon
        objectName: "resourceIcon"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: visible ? 18 : 0
        height: 18
        sourceSize: Qt.size(18, 18)
        visible: resourceItem.iconKey !== "" && !resourceItem.loading
        source: visible ? VantoraImage[resourceItem.bright ? resourceItem.brightKey(resourceItem.iconKey) : resourceItem.iconKey] : ""
    }
    VantoraBusyIndicator {
        id: busy
        objectName: "resourceBusy"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 18
        height: 18
        visible: resourceItem.loading
        running: visible
    }

    Text {
        id: resourceText
        objectName: "ResourceText"
        anchors { left: busy.visible ? busy.right : icon.right; leftMargin: icon.visible || busy.visible ? 6 : 0
                  verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, resourceItem.width - x - (resourceAddressText.visible ? resourceAddressText.implicitWidth + 4 : 0))
        // Names come from recorders and operators: never read as markup.
        textFormat: Text.PlainText
        text: (resourceItem.payload && resourceItem.itemType === ItemType.Layout && resourceItem.payload.saveStatus === false ? "*" : "")
              + resourceItem.nameOf(resourceItem.payload)
        font.pixelSize: 13
        color: resourceItem.bright ? VantoraGui.contrast_00_white : VantoraGui.treeTextColorNormal
        elide: Text.ElideRight
    }

    Text {
        id: resourceAddressText
        objectName: "ResourceAddressText"
        anchors { left: resourceText.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
        visible: resourceItem.itemType === ItemType.Device
        textFormat: Text.PlainText
        text: visible && resourceItem.payload ? "(" + resourceItem.payload.deviceAddress + ")" : ""
        font.pixelSize: 13
        color: resourceText.color
    }
}
