import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The menu of an empty spot of the grid: the view, saving, the lock and the layout's looks.
GridContextMenu {
    id: menu

    property var layoutModel: null
    property bool layoutShared: false
    editable: !layoutLocked && !layoutShared

    function show(target) {
        layoutModel = target
        openAtPointer()
    }
    function setFillMode(mode) {
        if (layoutModel.layoutFillMode === mode)
            return
        layoutModel.layoutFillMode = mode
        grid.layoutPropertyUpdated(layoutModel)
    }
    function setProfile(profile) {
        if (layoutModel.layoutProfile === profile)
            return
        layoutModel.layoutProfile = profile
        grid.layoutPropertyUpdated(layoutModel)
        grid.checkMediaStatus()
    }
    function setCellRatio(h) {
        if (layoutModel.cellRatioH === h)
            return
        layoutModel.cellRatioW = 160
        layoutModel.cellRatioH = h
        if (grid.autoFit)
            grid.fitAndMediaCheck()
        grid.layoutPropertyUpdated(layoutModel)
    }

    // Only named for its label; the window handles the key.
    Shortcut { id: refreshKey; sequence: StandardKey.Refresh; enabled: false }

    GridMenuEntry {
        objectName: "autoFit"
        text: VantoraLinguist.autoFit
        shortcutText: menu.label(refreshKey.nativeText)
        onTriggered: menu.grid.setAutoFit(true)
    }
    GridMenuEntry {
        objectName: "fullScreen"
        text: VantoraLinguist.fullScreen
        shown: !menu.isStandAlone
        checkMark: menu.isFullScreen
        shortcutText: menu.label(menu.grid ? menu.grid.fullScreenShortcutText : "")
        onTriggered: menu.grid.showFullscreen(!menu.isFullScreen)
    }
    VantoraMenuSeparator { visible: !menu.isStandAlone; height: visible ? implicitHeight : 0 }
    GridMenuEntry {
        objectName: "saveLayout"
        text: VantoraLinguist.saveLayout
        enabled: menu.layoutModel !== null && !menu.layoutModel.saveStatus
        shortcutText: menu.label("Ctrl+S")
        onTriggered: menu.grid.saveLayout()
    }
    GridMenuEntry {
        objectName: "saveLayoutAs"
        text: VantoraLinguist.saveLayoutAs
        shortcutText: menu.label(Qt.platform.os === "windows" ? "F12" : "Ctrl+Shift+S")
        onTriggered: menu.grid.saveAsDialog()
    }
    VantoraMenuSeparator {}
    GridMenuEntry {
        objectName: "openMediaFiles"
        text: VantoraLinguist.openMediaFiles
        enabled: menu.editable
        shortcutText: menu.label("Ctrl+O")
        onTriggered: menu.grid.openMediaDialog()
    }
    VantoraMenuSeparator {}
    GridMenuEntry {
        objectName: "lock"
        text: VantoraLinguist.lock
        shown: !menu.isStandAlone
        enabled: !menu.layoutShared
        checkMark: menu.layoutModel !== null && menu.layoutModel.locked
        onTriggered: {
            menu.layoutModel.locked = !menu.layoutModel.locked
            menu.layoutModel.saveToCoreService()
        }
    }
    GridSubMenu {
        objectName: "videoFillMode"
        title: VantoraLinguist.videoFillMode
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoFillMode_Stretch"
            text: VantoraLinguist.stretch
            checkMark: menu.layoutModel !== null && menu.layoutModel.layoutFillMode === MediaLayoutItemViewModel.Stretch
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.Stretch)
        }
        GridMenuEntry {
            objectName: "videoFillMode_PreserveAspectRatio"
            text: VantoraLinguist.preserveAspectioRatio
            checkMark: menu.layoutModel !== null && menu.layoutModel.layoutFillMode === MediaLayoutItemViewModel.PreserveAspectRatio
            onTriggered: menu.setFillMode(MediaLayoutItemViewModel.PreserveAspectRatio)
        }
    }
    GridSubMenu {
        objectName: "videoProfile"
        title: VantoraLinguist.videoProfile
        enabled: menu.editable
        GridMenuEntry {
            objectName: "videoProfile_Auto"
            text: VantoraLinguist.auto
            checkMark: menu.layoutModel !== null && menu.layoutModel.layoutProfile === MediaLayoutItemViewModel.Auto
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Auto)
        }
        GridMenuEntry {
            objectName: "videoProfile_High"
            text: VantoraLinguist.primaryProfile
            checkMark: menu.layoutModel !== null && menu.layoutModel.layoutProfile === MediaLayoutItemViewModel.High
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.High)
        }
        GridMenuEntry {
            objectName: "videoProfile_Low"
            text: VantoraLinguist.secondaryProfile
            checkMark: menu.layoutModel !== null && menu.layoutModel.layoutProfile === MediaLayoutItemViewModel.Low
            onTriggered: menu.setProfile(MediaLayoutItemViewModel.Low)
        }
    }
    GridSubMenu {
        objectName: "cellAspectRatio"
        title: VantoraLinguist.cellAspectRatio
        enabled: menu.editable
        GridMenuEntry {
            objectName: "cellAspectRatio_90"
            text: "16:9"
            checkMark: menu.layoutModel !== null && menu.layoutModel.cellRatioH === 90
            onTriggered: menu.setCellRatio(90)
        }
        GridMenuEntry {
            objectName: "cellAspectRatio_120"
            text: "4:3"
            checkMark: menu.layoutModel !== null && menu.layoutModel.cellRatioH === 120
            onTriggered: menu.setCellRatio(120)
        }
    }
    GridMenuEntry {
        objectName: "videoStatus"
        text: VantoraLinguist.videoStatusEntry
        checkMark: menu.layoutModel !== null && menu.layoutModel.videoStatus
        onTriggered: menu.layoutModel.videoStatus = !menu.layoutModel.videoStatus
    }
}
