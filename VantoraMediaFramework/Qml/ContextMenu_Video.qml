import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The menu of a camera, local video or zoom-target tile.
GridContextMenu {
    id: menu

    property var tile: null
    readonly property var model: tile ? tile.itemModel : null
    readonly property bool isCamera: tile !== null && tile.isCamera
    readonly property bool isZoomTarget: tile !== null && tile.isZoomTarget
    readonly property bool isCameraZoomTarget: isZoomTarget && model !== null && model.deviceId !== ""
    readonly property bool isLive: tile !== null && !tile.mediaSeekable
    readonly property bool supportPreset: tile !== null && tile.hasPlayer && tile.player.supportPreset
                                          && tile.player.permissionPtzControl
    readonly property bool supportFocusSetup: tile !== null && tile.supportFocusSetup === true

    function show(target) {
        tile = target
        openAtPointer()
    }
    function setRotation(value) {
        if (model.rotation === value)
            return
        tile.rotate(value)
        if (tile.zoomAreas) {
            for (var i = 0; i < tile.zoomAreas.length; ++i)
                tile.zoomAreas[i].zoomTile.rotate(value)
        }
        grid.itemsUpdated([model])
    }
    function setFillMode(mode) {
        if (model.itemFillMode === mode)
            return
        model.itemFillMode = mode
        grid.itemsUpdated([model])
    }
    function setProfile(profile) {
        if (model.itemProfile === profile)
            return
        model.itemProfile = profile
        grid.checkProfileOfChannelItem(tile)
        grid.itemsUpdated([model])
    }
    function newLayoutModels() {
        return grid.getNewLayoutItemList([tile]).map(function(t) { return t.itemModel })
    }

    GridMenuButtonRow {
        objectName: "buttons"
        newTabShown: !menu.isStandAlone
        newWindowShown: !menu.isStandAlone
        editShown: menu.isCamera && menu.editable && !menu.isStandAlone
        removeShown: menu.editable
        settingsShown: menu.isCamera && !menu.isStandAlone
        onNewTab: { menu.close(); menu.grid.openInNewTabTriggered(menu.newLayoutModels()) }
        onNewWindow: { menu.close(); menu.grid.openInNewWindowTriggered(menu.newLayoutModels()) }
        onEdit: { menu.close(); menu.grid.editNameTriggered(menu.tile) }
        onRemove: { menu.close(); menu.grid.removeOneItem(menu.tile) }
        onSettings: { menu.close(); menu.grid.cameraSetupOpenTriggered([menu.model]) }
    }
    GridMenuEntry {
        objectName: "fullScreen"
        text: VantoraLinguist.fullScreen
        shown: !menu.isStandAlone
        checkMark: menu.isFullScreen
        onTriggered: menu.grid.showFullscreen(!menu.isFullScreen)
    }
    GridMenuEntry {
        objectName: "brightnessContrast"
        text: VantoraLinguist.brightnessContrast
        enabled: menu.editable
        onTriggered: {
            if (typeof menu.tile.openBncControl === "function")
                menu.tile.openBncControl()
        }
    }
    GridSubMenu {
        objectName: "imageRotation"
        title: VantoraLinguist.imageRotation
        shown: !menu.isZoomTarget
        enabled: menu.editable
        GridMenuEntry {
            objectName: "imageRotation_0"
            text: "+0"
            checkMark: menu.model !== null && menu.model.rotation === 0
            onTriggered: menu.setRotation(0)
        }
        GridMenuEntry {
            objectName: "imageRotation_90"
            text: "+90"
            checkMark: menu.model !== null && menu.model.rotation === 90
            onTriggered: menu.setRotation(90)
        }
        GridMenuEntry {
            objectName: "imageRotation_180"
            text: "+180"
            checkMark: menu.model !== null && menu.model.rotation === 180
            onTriggered: menu.setRotation(180)
        }
        GridMenuEntry {
            objectName: "imageRotation_270"
            text: "+270"
            checkMark: menu.model !== null && menu.model.rotation === 270
            onTriggered: menu.setRotation(270)
        }
    }
    GridSubMenu {
        objectName: "videoFillMode"
        title: VantoraLinguist.videoFillMode
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoFillMode_Stretch"
            text: VantoraLinguist.stretch
            checkMark: menu.model !== null && menu.model.itemFillMode === MediaLayoutItemViewModel.Stretch
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.Stretch)
        }
        GridMenuEntry {
            objectName: "videoFillMode_PreserveAspectRatio"
            text: VantoraLinguist.preserveAspectioRatio
            checkMark: menu.model !== null && menu.model.itemFillMode === MediaLayoutItemViewModel.PreserveAspectRatio
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.PreserveAspectRatio)
        }
    }
    GridSubMenu {
        objectName: "videoProfile"
        title: VantoraLinguist.videoProfile
        shown: menu.isCamera
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoProfile_Auto"
            text: VantoraLinguist.auto
            checkMark: menu.model !== null && menu.model.itemProfile === MediaLayoutItemViewModel.Auto
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Auto)
        }
        GridMenuEntry {
            objectName: "videoProfile_High"
            text: VantoraLinguist.primaryProfile
            checkMark: menu.model !== null && menu.model.itemProfile === MediaLayoutItemViewModel.High
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.High)
        }
        GridMenuEntry {
            objectName: "videoProfile_Low"
            text: VantoraLinguist.secondaryProfile
            checkMark: menu.model !== null && menu.model.itemProfile === MediaLayoutItemViewModel.Low
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Low)
        }
    }
    GridMenuEntry {
        objectName: "ptzPreset"
        text: VantoraLinguist.ptzPreset
        shown: menu.isCamera && !menu.isStandAlone
        enabled: menu.supportPreset && menu.isLive
        onTriggered: menu.grid.openPresetDialog(menu.tile)
    }
    GridMenuEntry {
        objectName: "cameraFocusSettings"
        text: VantoraLinguist.cameraFocusSettings
        shown: menu.isCamera && !menu.isStandAlone
        enabled: menu.supportFocusSetup && menu.isLive
        onTriggered: {
            if (typeof menu.tile.openFocusControl === "function")
                menu.tile.openFocusControl()
        }
    }
    // Nothing handles the setup windows in standalone mode, so these stay hidden there.
    GridMenuEntry {
        objectName: "cameraSetting"
        text: VantoraLinguist.cameraSetting
        shown: (menu.isCamera || menu.isCameraZoomTarget) && !menu.isStandAlone
        onTriggered: menu.grid.cameraSetupOpenTriggered([menu.model])
    }
    GridMenuEntry {
        objectName: "eventRules"
        text: VantoraLinguist.eventRules
        shown: (menu.isCamera || menu.isCameraZoomTarget) && !menu.isStandAlone
        onTriggered: menu.grid.eventRulesSetupOpenTriggered([menu.model])
    }
    GridMenuEntry {
        objectName: "videoStatus"
        text: VantoraLinguist.videoStatusEntry
        shown: !menu.isZoomTarget
        checkMark: menu.model !== null && menu.model.videoStatus
        onTriggered: menu.model.videoStatus = !menu.model.videoStatus
    }
}
