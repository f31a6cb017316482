import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The menu of a picture tile.
GridContextMenu {
    id: menu

    property var tile: null
    readonly property var model: tile ? tile.itemModel : null

    function show(target) {
        tile = target
        openAtPointer()
    }

    GridMenuButtonRow {
        objectName: "buttons"
        newTabShown: !menu.isStandAlone
        newWindowShown: !menu.isStandAlone
        editShown: false
        removeShown: menu.editable
        settingsShown: false
        onNewTab: { menu.close(); menu.grid.openInNewTabTriggered([menu.model]) }
        onNewWindow: { menu.close(); menu.grid.openInNewWindowTriggered([menu.model]) }
        onRemove: { menu.close(); menu.grid.removeOneItem(menu.tile) }
    }
    GridMenuEntry {
        objectName: "fullScreen"
        text: VantoraLinguist.fullScreen
        shown: !menu.isStandAlone
        checkMark: menu.isFullScreen
        onTriggered: menu.grid.showFullscreen(!menu.isFullScreen)
    }
    GridMenuEntry {
        objectName: "setBackgroundImage"
        text: VantoraLinguist.setBackgroundImage
        enabled: menu.editable
        checkMark: menu.model !== null && menu.model.imageBackground
        onTriggered: menu.grid.setBackgroundImageItem(menu.tile, !menu.model.imageBackground)
    }
}
