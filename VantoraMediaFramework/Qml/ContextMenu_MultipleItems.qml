import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The menu of several selected tiles. Its fill mode and profile edit the layout's items, so
// like the single-tile menu's they are disabled on a layout that cannot be edited.
GridContextMenu {
    id: menu

    property var tiles: []
    readonly property var videoTiles: tiles.filter(function(t) { return t.isCamera || t.isLocalResource || t.isZoomTarget })
    readonly property var cameraTiles: tiles.filter(function(t) { return t.isCamera })
    readonly property var setupTiles: tiles.filter(function(t) {
        return t.isCamera || (t.isZoomTarget && t.itemModel.deviceId !== "")
    })
    readonly property bool cameraSettingShown: cameraTiles.length > 0 && !isStandAlone

    function show(target) {
        tiles = target
        openAtPointer()
    }
    function newLayoutModels() {
        return grid.getNewLayoutItemList(tiles).map(function(t) { return t.itemModel })
    }
    function setupModels() { return setupTiles.map(function(t) { return t.itemModel }) }
    function allHave(list, name, value) {
        return list.length > 0 && list.every(function(t) { return t.itemModel[name] === value })
    }
    function setFillMode(mode) {
        var changed = videoTiles.filter(function(t) { return t.itemModel.itemFillMode !== mode })
        for (var i = 0; i < changed.length; ++i)
            changed[i].itemModel.itemFillMode = mode
        if (changed.length > 0)
            grid.itemsUpdated(changed.map(function(t) { return t.itemModel }))
    }
    function setProfile(profile) {
        var changed = cameraTiles.filter(function(t) { return t.itemModel.itemProfile !== profile })
        for (var i = 0; i < changed.length; ++i) {
            changed[i].itemModel.itemProfile = profile
            grid.checkProfileOfChannelItem(changed[i])
        }
        if (changed.length > 0)
            grid.itemsUpdated(changed.map(function(t) { return t.itemModel }))
    }
    function openSetup(eventRules) {
        var models = setupModels()
        if (models.length === 0)
            return
        if (eventRules)
            grid.eventRulesSetupOpenTriggered(models)
        else
            grid.cameraSetupOpenTriggered(models)
    }

    GridMenuButtonRow {
        objectName: "buttons"
        newTabShown: !menu.isStandAlone
        newWindowShown: !menu.isStandAlone
        editShown: false
        removeShown: menu.editable
        settingsShown: menu.cameraSettingShown
        onNewTab: { menu.close(); menu.grid.openInNewTabTriggered(menu.newLayoutModels()) }
        onNewWindow: { menu.close(); menu.grid.openInNewWindowTriggered(menu.newLayoutModels()) }
        onRemove: { menu.close(); menu.grid.removeSelectedItems() }
        onSettings: { menu.close(); menu.openSetup(false) }
    }
    GridMenuEntry {
        objectName: "openInNewTab"
        text: VantoraLinguist.openInNewTab
        shown: !menu.isStandAlone
        onTriggered: menu.grid.openInNewTabTriggered(menu.newLayoutModels())
    }
    GridMenuEntry {
        objectName: "openInNewWindow"
        text: VantoraLinguist.openInNewWindow
        shown: !menu.isStandAlone
        onTriggered: menu.grid.openInNewWindowTriggered(menu.newLayoutModels())
    }
    GridMenuEntry {
        objectName: "remove"
        text: VantoraLinguist.remove
        shown: menu.editable
        onTriggered: menu.grid.removeSelectedItems()
    }
    GridSubMenu {
        objectName: "videoFillMode"
        title: VantoraLinguist.videoFillMode
        shown: menu.videoTiles.length > 0
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoFillMode_Stretch"
            text: VantoraLinguist.stretch
            checkMark: menu.allHave(menu.videoTiles, "itemFillMode", MediaLayoutItemViewModel.Stretch)
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.Stretch)
        }
        GridMenuEntry {
            objectName: "videoFillMode_PreserveAspectRatio"
            text: VantoraLinguist.preserveAspectioRatio
            checkMark: menu.allHave(menu.videoTiles, "itemFillMode", MediaLayoutItemViewModel.PreserveAspectRatio)
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.PreserveAspectRatio)
        }
    }
    GridSubMenu {
        objectName: "videoProfile"
        title: VantoraLinguist.videoProfile
        shown: menu.cameraTiles.length > 0
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoProfile_Auto"
            text: VantoraLinguist.auto
            checkMark: menu.allHave(menu.cameraTiles, "itemProfile", MediaLayoutItemViewModel.Auto)
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Auto)
        }
        GridMenuEntry {
            objectName: "videoProfile_High"
            text: VantoraLinguist.primaryProfile
            checkMark: menu.allHave(menu.cameraTiles, "itemProfile", MediaLayoutItemViewModel.High)
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.High)
        }
        GridMenuEntry {
            objectName: "videoProfile_Low"
            text: VantoraLinguist.secondaryProfile
            checkMark: menu.allHave(menu.cameraTiles, "itemProfile", MediaLayoutItemViewModel.Low)
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Low)
        }
    }
    GridMenuEntry {
        objectName: "cameraSetting"
        text: VantoraLinguist.cameraSetting
        shown: menu.cameraSettingShown
        onTriggered: menu.openSetup(false)
    }
    GridMenuEntry {
        objectName: "eventRules"
        text: VantoraLinguist.eventRules
        shown: menu.cameraSettingShown
        onTriggered: menu.openSetup(true)
    }
}
