import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0

// The grid's tiles and the layout behind them: loading and merging without the layout
// signals, removal with zoom targets, removed devices, sleep, notices and the password window.
TestCase {
    id: testCase
    name: "GridTiles"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: layoutComponent; MediaLayoutViewModel {} }
    Component { id: itemComponent; MediaLayoutItemViewModel {} }
    Component { id: spyComponent; SignalSpy {} }

    readonly property var layoutSignals: ["itemsAdded", "itemsRemoved", "itemsUpdated", "layoutPropertyUpdated"]

    function makeGrid(props) {
        var grid = createTemporaryObject(gridComponent, testCase, props || {})
        verify(grid)
        return grid
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function layoutSpies(grid) {
        return layoutSignals.map(function(s) { return spy(grid, s) })
    }
    function signalCounts(spies) {
        return spies.map(function(s) { return s.count })
    }
    function itemIds(grid) {
        return grid.gridItems.map(function(t) { return t.itemId })
    }

    // A stored layout: two cameras, a picture and a zoom target on the first camera.
    function storedLayout() {
        var layout = createTemporaryObject(layoutComponent, testCase)
        layout.addCameraItem("dev", "1")
        layout.addCameraItem("dev", "2")
        layout.addLocalImageItem(GridProbe.pictureUrl().toString())
        var camera = null
        var items = layout.layoutItems
        for (var i = 0; i < items.length; ++i)
            if (items[i].itemType === MediaLayoutItemViewModel.Camera && items[i].channelId === "1") camera = items[i]
        var zoom = createTemporaryObject(itemComponent, testCase)
        zoom.itemType = MediaLayoutItemViewModel.ZoomTarget
        zoom.zoomTargetId = camera.itemId
        zoom.viewPort = Qt.rect(0.25, 0.25, 0.5, 0.5)
        zoom.column = 3
        layout.addItem(zoom)
        layout.name = "Stored"
        return { layout: layout, camera: camera, zoom: zoom }
    }

    function test_loadEmitsNoLayoutSignalAndMarksSaved() {
        var grid = makeGrid()
        var spies = layoutSpies(grid)
        var stored = storedLayout()
        grid.setLayout(stored.layout)
        compare(grid.itemCount, 4)
        compare(grid.layout.name, "Stored")
        verify(grid.layout.saveStatus)
        compare(signalCounts(spies), [0, 0, 0, 0])
        var zoomTile = grid.gridItems[3]
        verify(zoomTile.isZoomTarget)
        compare(zoomTile.sourceTile.itemId, stored.camera.itemId)
        compare(zoomTile.sourceTile.zoomAreas.length, 1)
        compare(zoomTile.itemModel.viewPort, Qt.rect(0.25, 0.25, 0.5, 0.5))
    }

    function test_loadSkipsZoomTargetWithoutSource() {
        var grid = makeGrid()
        var layout = createTemporaryObject(layoutComponent, testCase)
        layout.addCameraItem("dev", "1")
        var zoom = createTemporaryObject(itemComponent, testCase)
        zoom.itemType = MediaLayoutItemViewModel.ZoomTarget
        zoom.zoomTargetId = "missing"
        layout.addItem(zoom)
        grid.setLayout(layout)
        compare(grid.itemCount, 1)
        verify(grid.gridItems[0].isCamera)
    }

    // A second load replaces the tiles shown: none is left outside the grid's layout.
    function test_setLayoutOnAGridWithTilesReplacesThem() {
        var grid = makeGrid()
        var stored = storedLayout()
        grid.setLayout(stored.layout)
        grid.setLayout(stored.layout)
        compare(grid.itemCount, 4)
        compare(grid.layout.layoutItems.length, 4)
        var ids = itemIds(grid).sort()
        var registered = grid.layout.layoutItems.map(function(m) { return m.itemId }).sort()
        compare(registered, ids)
    }

    // An item of a kind no tile shows stays in the grid's own model, which its saves write,
    // through a load and a merge; a merged layout without it drops it.
    function test_itemsNoTileShowsStayInTheGridsModel() {
        var grid = makeGrid()
        var layout = createTemporaryObject(layoutComponent, testCase)
        layout.addCameraItem("dev", "1")
        var unknown = createTemporaryObject(itemComponent, testCase)
        unknown.column = 3
        layout.addItem(unknown)
        var registered = function() { return grid.layout.layoutItems.map(function(m) { return m.itemId }).sort() }
        grid.setLayout(layout)
        compare(grid.itemCount, 1)
        compare(registered(), [grid.gridItems[0].itemId, unknown.itemId].sort())
        verify(grid.layout.saveStatus)
        var merged = createTemporaryObject(layoutComponent, testCase)
        merged.syncAddedItems(layout.layoutItems)
        grid.layout.layoutModelUpdated(merged)
        compare(grid.itemCount, 1)
        compare(registered(), [grid.gridItems[0].itemId, unknown.itemId].sort())
        merged.removeItem(unknown.itemId)
        grid.layout.layoutModelUpdated(merged)
        compare(registered(), [grid.gridItems[0].itemId])
    }

    function test_mergeMovesAddsAndRemovesWithoutLayoutSignals() {
        var grid = makeGrid()
        var stored = storedLayout()
        grid.setLayout(stored.layout)
        var spies = layoutSpies(grid)
        // The stored layout after another view saved it: the zoom target moved, the second
        // camera gone, a web page added.
        var merged = createTemporaryObject(layoutComponent, testCase)
        var kept = stored.layout.layoutItems.filter(function(m) {
            return !(m.itemType === MediaLayoutItemViewModel.Camera && m.channelId === "2")
        })
        merged.syncAddedItems(kept)
        merged.addWebpageItem("page")
        var mergedItems = merged.layoutItems
        for (var i = 0; i < mergedItems.length; ++i)
            if (mergedItems[i].itemId === stored.zoom.itemId) mergedItems[i].column = 5
        grid.layout.layoutModelUpdated(merged)
        compare(grid.itemCount, 4)
        compare(signalCounts(spies), [0, 0, 0, 0])
        verify(grid.layout.saveStatus)
        var tiles = grid.gridItems
        verify(tiles.some(function(t) { return t.isWebpage }))
        verify(!tiles.some(function(t) { return t.isCamera && t.itemModel.channelId === "2" }))
        var zoomTile = tiles.filter(function(t) { return t.isZoomTarget })[0]
        compare(zoomTile.column, 5)
    }

    // A zoom area moved in another view reaches this grid in the merged layout: the zoom
    // tile's view port and the rectangle on its source tile move together.
    function test_mergedViewPortMovesTheZoomAreaOnItsSource() {
        var grid = makeGrid()
        var stored = storedLayout()
        grid.setLayout(stored.layout)
        var zoomTile = grid.gridItems.filter(function(t) { return t.isZoomTarget })[0]
        var area = zoomTile.zoomArea
        compare(area.region, Qt.rect(0.25, 0.25, 0.5, 0.5))
        var merged = createTemporaryObject(layoutComponent, testCase)
        merged.syncAddedItems(stored.layout.layoutItems)
        var items = merged.layoutItems
        for (var i = 0; i < items.length; ++i)
            if (items[i].itemId === stored.zoom.itemId) items[i].viewPort = Qt.rect(0.1, 0.2, 0.3, 0.4)
        grid.layout.layoutModelUpdated(merged)
        compare(zoomTile.itemModel.viewPort, Qt.rect(0.1, 0.2, 0.3, 0.4))
        compare(area.region, Qt.rect(0.1, 0.2, 0.3, 0.4))
        compare(zoomTile.sourceTile.zoomAreas[0], area)
    }

    function test_closingACameraTakesItsZoomTargetsInOneSignal() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.addNewLocalFile(GridProbe.pictureUrl())
        var camera = grid.gridItems[0]
        camera.createZoomTarget(camera, Qt.rect(0.1, 0.1, 0.2, 0.2), "#FF0000")
        camera.createZoomTarget(camera, Qt.rect(0.5, 0.5, 0.2, 0.2), "#00FF00")
        compare(grid.itemCount, 4)
        compare(camera.zoomAreas.length, 2)
        var zoomIds = grid.gridItems.filter(function(t) { return t.isZoomTarget }).map(function(t) { return t.itemId })
        var removed = spy(grid, "itemsRemoved")
        camera.itemClose(camera)
        compare(removed.count, 1)
        compare(removed.signalArguments[0][0], [camera.itemId].concat(zoomIds))
        compare(grid.itemCount, 1)
        verify(grid.gridItems[0].isImage)
        compare(grid.layout.layoutItems.length, 1)
    }

    function test_closingAZoomTargetDropsItsArea() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var camera = grid.gridItems[0]
        camera.createZoomTarget(camera, Qt.rect(0.1, 0.1, 0.2, 0.2), "#FF0000")
        var zoomTile = grid.gridItems[1]
        var removed = spy(grid, "itemsRemoved")
        zoomTile.itemClose(zoomTile)
        compare(removed.signalArguments[0][0], [zoomTile.itemId])
        compare(camera.zoomAreas.length, 0)
    }

    function test_removedDeviceTakesItsCamerasAndTheirZoomTargets() {
        var grid = makeGrid()
        grid.addNewVideoChannel("gone", "1")
        grid.addNewVideoChannel("stays", "1")
        grid.addNewLocalFile("file:///tmp/clip.mp4")
        var camera = grid.gridItems[0]
        camera.createZoomTarget(camera, Qt.rect(0.1, 0.1, 0.2, 0.2), "#FF0000")
        var zoomId = grid.gridItems[3].itemId
        var removed = spy(grid, "itemsRemoved")
        grid.layout.deviceRemoved(["gone"])
        compare(removed.count, 1)
        compare(removed.signalArguments[0][0], [camera.itemId, zoomId])
        compare(grid.itemCount, 2)
        verify(grid.gridItems[1].isLocalResource)
    }

    function test_removingTheLastTileEmptiesFocusAndSelection() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var camera = grid.gridItems[0]
        compare(grid.focusedItem, camera)
        camera.itemClose(camera)
        compare(grid.itemCount, 0)
        compare(grid.focusedItem, grid.nullItem)
        compare(grid.selectedItems.length, 0)
    }

    function test_lockedCloseButtonKeepsTheTile() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.layout.locked = true
        grid.layout.ownerId = "someone else"
        var warnings = spy(grid.warningNotice, "shown")
        var camera = grid.gridItems[0]
        camera.itemClose(camera)
        compare(grid.itemCount, 1)
        compare(warnings.signalArguments[0][0], "Shared layout can not be edited.")
    }

    function sleepCalls(player) {
        return GridProbe.calls(player).filter(function(c) { return c.indexOf("sleep(") === 0 })
    }

    function test_sleepsOnlyAfterTheHiddenPeriod() {
        var grid = makeGrid({ sleepModeDuration: 100 })
        grid.addNewVideoChannel("dev", "1")
        var player = grid.gridItems[0].player
        verify(GridProbe.opened(player))
        grid.visible = false
        compare(sleepCalls(player), [])
        tryVerify(function() { return sleepCalls(player).length === 1 }, 5000, "sleep after the hidden period")
        compare(sleepCalls(player), ["sleep(1)"])
        grid.visible = true
        compare(sleepCalls(player), ["sleep(1)", "sleep(0)"])
    }

    function test_shownAgainBeforeThePeriodNeverSleeps() {
        var grid = makeGrid({ sleepModeDuration: 60000 })
        grid.addNewVideoChannel("dev", "1")
        var player = grid.gridItems[0].player
        grid.visible = false
        grid.visible = true
        compare(sleepCalls(player), ["sleep(0)"])
    }

    function test_sleepModeOffIgnoresVisibility() {
        var grid = makeGrid({ sleepModeDuration: 0 })
        grid.addNewVideoChannel("dev", "1")
        var player = grid.gridItems[0].player
        grid.visible = false
        grid.visible = true
        grid.visible = false
        compare(sleepCalls(player), [])
    }

    function test_snapshotNoticeFollowsThePlayersResult_data() {
        return [
            { tag: "saved", success: true, saved: 1, warnings: 0 },
            { tag: "failed", success: false, saved: 0, warnings: 1 },
        ]
    }
    function test_snapshotNoticeFollowsThePlayersResult(data) {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var warnings = spy(grid.warningNotice, "shown")
        grid.gridItems[0].player.imageSaved(data.success, "/tmp/snapshots")
        compare(warnings.count, data.warnings)
        if (data.saved) {
            tryCompare(grid.savedNotice, "visible", true)
            compare(grid.savedNotice.text, "Image File Saved")
            compare(grid.savedNotice.path, "/tmp/snapshots")
        } else {
            compare(grid.savedNotice.visible, false)
            compare(warnings.signalArguments[0][0], "The image file could not be saved.")
        }
    }

    // Every password answer opens the grid's window with an empty field; a tile large enough
    // for its own input shows it as well, and either way of answering reaches the player. A
    // refused password opens the window again, empty, with the refusal.
    function test_passwordWindowOpensForEveryAnswer_data() {
        return [ { tag: "large tile, window and its own input", height: 500, input: true, byWindow: true },
                 { tag: "large tile answered in the tile", height: 500, input: true, byWindow: false },
                 { tag: "small tile, the window alone", height: 100, input: false, byWindow: true } ]
    }
    function test_passwordWindowOpensForEveryAnswer(data) {
        var grid = makeGrid({ height: data.height })
        grid.addNewLocalFile("file:///tmp/locked.vzm")
        grid.addNewLocalFile("file:///tmp/open.mp4")
        var lockedTile = grid.gridItems[0]
        var locked = lockedTile.player
        var open = grid.gridItems[1].player
        var results = spy(grid, "mediaOpenResult")
        GridProbe.setStatus(locked, VantoraMediaPlayer.Failed_PasswordRequired)
        GridProbe.reportOpenResult(locked, VantoraMediaPlayer.PasswordRequired)
        tryCompare(results, "count", 1)
        var input = lockedTile.errorStatus.passwordInput
        tryCompare(input, "visible", data.input)
        compare(grid.passwordWindow.visible, true)
        compare(grid.passwordWindow.password, "")
        compare(grid.passwordWindow.message, "")
        if (data.byWindow) {
            grid.passwordWindow.passwordField.text = "secret"
            grid.passwordWindow.accept()
        } else {
            grid.passwordWindow.close()
            lockedTile.errorStatus.filePasswordEntered("secret")
        }
        verify(GridProbe.calls(locked).indexOf("checkPassword(secret)") >= 0)
        verify(GridProbe.calls(open).every(function(c) { return c.indexOf("checkPassword") < 0 }))
        verify(!input.refusalText.visible)

        // The file answers that it is still locked.
        grid.passwordWindow.passwordField.text = "typed before"
        GridProbe.reportOpenResult(locked, VantoraMediaPlayer.PasswordRequired)
        tryCompare(results, "count", 2)
        tryCompare(grid.passwordWindow, "visible", true)
        compare(grid.passwordWindow.password, "")
        compare(grid.passwordWindow.message, "The password is incorrect.")
        if (data.input)
            tryCompare(input.refusalText, "visible", true)
        waitForRendering(grid.passwordWindow.contentItem)
        grabImage(grid.passwordWindow.contentItem).save(GridProbe.screenshotPath("vzm-password-window.png"))
        if (data.input && !data.byWindow) {
            waitForRendering(lockedTile)
            grabImage(lockedTile).save(GridProbe.screenshotPath("vzm-password-tile.png"))
        }
        grid.passwordWindow.close()
    }

    // A save the service refused is told on the grid with the service's reason; the layout
    // stays unsaved.
    function test_aRefusedLayoutSaveIsTold() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var warnings = spy(grid.warningNotice, "shown")
        grid.layout.saveRefused("Management database Error")
        compare(warnings.count, 1)
        compare(warnings.signalArguments[0][0], "The layout could not be saved.\nManagement database Error")
        tryCompare(grid.warningNotice, "visible", true)
        compare(grid.layout.saveStatus, false)
    }

    function test_tileThatCannotBeMadeIsSkipped() {
        var grid = makeGrid()
        var sources = grid.tileComponentSources
        sources[5] = Qt.resolvedUrl("MissingTile.qml")
        grid.tileComponentSources = sources
        var layout = createTemporaryObject(layoutComponent, testCase)
        layout.addLocalImageItem(GridProbe.pictureUrl().toString())
        layout.addCameraItem("dev", "1")
        grid.setLayout(layout)
        compare(grid.itemCount, 1)
        verify(grid.gridItems[0].isCamera)
    }

    function test_editedZoomAreaUpdatesItsTileUnlessLocked_data() {
        return [
            { tag: "editable", locked: false, updates: 1 },
            { tag: "locked", locked: true, updates: 0 },
        ]
    }
    function test_editedZoomAreaUpdatesItsTileUnlessLocked(data) {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var camera = grid.gridItems[0]
        camera.createZoomTarget(camera, Qt.rect(0.1, 0.1, 0.2, 0.2), "#FF0000")
        var zoomTile = grid.gridItems[1]
        grid.layout.locked = data.locked
        var updated = spy(grid, "itemsUpdated")
        zoomTile.setViewPort(Qt.rect(0.3, 0.3, 0.2, 0.2))
        compare(zoomTile.itemModel.viewPort, Qt.rect(0.3, 0.3, 0.2, 0.2))
        compare(zoomTile.player.viewPort, Qt.rect(0.3, 0.3, 0.2, 0.2))
        compare(updated.count, data.updates)
        if (data.updates)
            compare(updated.signalArguments[0][0][0], zoomTile.itemModel)
    }

    // The notices stand at the tile area's top right corner, below the Auto Fit button while
    // it shows, the warning below the file-saved notice.
    function test_noticesStandBelowTheAutoFitButton_data() {
        return [ { tag: "fitted", autoFit: true }, { tag: "zoomed", autoFit: false } ]
    }
    function test_noticesStandBelowTheAutoFitButton(data) {
        var grid = makeGrid({ viewX: 100, viewWidth: 800 })
        grid.addNewVideoChannel("dev", "1")
        if (!data.autoFit)
            grid.zoom(500, 250, 1.15, false)
        tryCompare(grid.autoFitButton, "opacity", data.autoFit ? 0 : 0.9)
        grid.onVideoCaptured(true, "/tmp/snapshots")
        grid.showWarning(grid.texts.lockedWarning)
        tryCompare(grid.savedNotice, "opacity", 0.8)
        tryCompare(grid.warningNotice, "opacity", 0.8)
        var button = grid.autoFitButton.mapToItem(grid, 0, 0)
        var saved = grid.savedNotice.mapToItem(grid, 0, 0)
        var warning = grid.warningNotice.mapToItem(grid, 0, 0)
        var top = data.autoFit ? 15 : button.y + grid.autoFitButton.height + 8
        compare(saved.y, top)
        compare(saved.x + grid.savedNotice.width, 900 - 15)
        verify(warning.y >= saved.y + grid.savedNotice.height)
        compare(warning.x + grid.warningNotice.width, 900 - 15)
        if (!data.autoFit) {
            compare(button.x + grid.autoFitButton.width, 900 - 15)
            waitForRendering(grid)
            grabImage(grid).save(GridProbe.screenshotPath("grid-notices-below-auto-fit.png"))
        }
    }

    function test_fullScreenHintShowsAndGoesAtOnce() {
        var grid = makeGrid({ fullScreenShortcutText: "F11" })
        grid.isFullScreen = true
        tryCompare(grid.fullScreenHint, "visible", true)
        compare(grid.fullScreenHintText, "Press the key to exit fullscreen : F11")
        grid.isFullScreen = false
        compare(grid.fullScreenHint.visible, false)
    }

    function test_hidingTheGridClosesThePresetDialogAlsoWithoutSleep() {
        var grid = makeGrid({ sleepModeDuration: 0 })
        grid.addNewVideoChannel("dev", "1")
        var camera = grid.gridItems[0]
        camera.ptzPresetTriggered(camera)
        tryCompare(grid.presetDialog, "visible", true)
        grid.visible = false
        compare(grid.presetDialog.visible, false)
    }
}
