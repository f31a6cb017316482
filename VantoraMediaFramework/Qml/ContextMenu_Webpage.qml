import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The menu of a web page tile: its buttons, the page's history and zoom.
GridContextMenu {
    id: menu

    property var tile: null
    readonly property var model: tile ? tile.itemModel : null
    // The tile's page component keeps the zoom (it re-applies it as the content changes); the
    // engine's view inside it keeps the history.
    readonly property var page: tile ? tile.webView : null
    readonly property var view: page ? (page.webView ? page.webView : page) : null

    function show(target) {
        tile = target
        openAtPointer()
    }
    function call(name) {
        if (view && typeof view[name] === "function")
            view[name]()
    }

    GridMenuButtonRow {
        objectName: "buttons"
        newTabShown: !menu.isStandAlone
        newWindowShown: !menu.isStandAlone
        editShown: menu.editable && !menu.isStandAlone
        removeShown: menu.editable
        settingsShown: menu.editable && !menu.isStandAlone
        onNewTab: { menu.close(); menu.grid.openInNewTabTriggered([menu.model]) }
        onNewWindow: { menu.close(); menu.grid.openInNewWindowTriggered([menu.model]) }
        onEdit: { menu.close(); menu.grid.editNameTriggered(menu.tile) }
        onRemove: { menu.close(); menu.grid.removeOneItem(menu.tile) }
        onSettings: { menu.close(); menu.grid.webpageSettingTriggered(menu.model.webPageId) }
    }
    GridMenuEntry {
        objectName: "fullScreen"
        text: VantoraLinguist.fullScreen
        shown: !menu.isStandAlone
        checkMark: menu.isFullScreen
        onTriggered: menu.grid.showFullscreen(!menu.isFullScreen)
    }
    VantoraMenuSeparator {}
    GridMenuEntry {
        objectName: "back"
        text: VantoraLinguist.back
        enabled: menu.view !== null && menu.view.canGoBack === true
        onTriggered: menu.call("goBack")
    }
    GridMenuEntry {
        objectName: "forward"
        text: VantoraLinguist.forward
        enabled: menu.view !== null && menu.view.canGoForward === true
        onTriggered: menu.call("goForward")
    }
    GridMenuEntry {
        objectName: "reload"
        text: VantoraLinguist.reload
        onTriggered: menu.call("reload")
    }
    VantoraMenuSeparator {}
    GridMenuEntry {
        objectName: "zoom_200"
        text: "200%"
        checkMark: menu.page !== null && menu.page.zoomFactor === 2.0
        onTriggered: menu.page.zoomFactor = 2.0
    }
    GridMenuEntry {
        objectName: "zoom_100"
        text: "100%"
        checkMark: menu.page !== null && menu.page.zoomFactor === 1.0
        onTriggered: menu.page.zoomFactor = 1.0
    }
    GridMenuEntry {
        objectName: "zoom_75"
        text: "75%"
        checkMark: menu.page !== null && menu.page.zoomFactor === 0.75
        onTriggered: menu.page.zoomFactor = 0.75
    }
    GridMenuEntry {
        objectName: "zoom_50"
        text: "50%"
        checkMark: menu.page !== null && menu.page.zoomFactor === 0.5
        onTriggered: menu.page.zoomFactor = 0.5
    }
}
