import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0
import "GridFixture.js" as Fixture

// The grid's context menus: which menu a right click opens, each entry's shown and enabled
// state on own, shared, locked and standalone layouts, and what the entries call.
TestCase {
    id: testCase
    name: "GridMenus"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: layoutComponent; MediaLayoutViewModel {} }
    Component { id: itemComponent; MediaLayoutItemViewModel {} }
    Component { id: spyComponent; SignalSpy {} }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function settle(grid) {
        tryVerify(function() {
            if (grid.viewAnimating || grid.refitPending) return false
            return grid.gridItems.every(function(t) { return !t.positionChanging && t.opacity === 1 })
        }, 3000)
    }
    function centre(tile) { return Qt.point(tile.x + tile.width / 2, tile.y + tile.height / 2) }
    // Inside a web page a right click belongs to the web engine, which asks for the menu
    // itself; the grid's pointer sees the tile's name bar.
    function pointOf(tile) { return tile.isWebpage ? Qt.point(tile.x + 6, tile.y + 3) : centre(tile) }

    // A camera with a zoom target, a picture and a web page, loaded as a stored layout.
    function makeGrid(state) {
        var layout = createTemporaryObject(layoutComponent, testCase)
        layout.addCameraItem("dev", "1")
        layout.addLocalImageItem(GridProbe.pictureUrl().toString())
        var page = createTemporaryObject(itemComponent, testCase)
        page.itemType = MediaLayoutItemViewModel.Webpage
        page.webPageId = "page-1"
        page.column = 2
        layout.addItem(page)
        var camera = layout.layoutItems.filter(function(m) { return m.itemType === MediaLayoutItemViewModel.Camera })[0]
        var zoom = createTemporaryObject(itemComponent, testCase)
        zoom.itemType = MediaLayoutItemViewModel.ZoomTarget
        zoom.zoomTargetId = camera.itemId
        zoom.viewPort = Qt.rect(0.25, 0.25, 0.5, 0.5)
        zoom.column = 1
        zoom.row = 1
        layout.addItem(zoom)
        var grid = createTemporaryObject(gridComponent, testCase, { standalone: state === "standalone" })
        grid.setLayout(layout)
        if (state === "shared") grid.layout.ownerId = "someone-else"
        if (state === "locked") grid.layout.locked = true
        grid.pointerSensitivity = 60000
        settle(grid)
        var tiles = {}
        grid.gridItems.forEach(function(t) {
            if (t.isCamera) tiles.camera = t
            else if (t.isImage) tiles.image = t
            else if (t.isWebpage) tiles.webpage = t
            else if (t.isZoomTarget) tiles.zoom = t
        })
        verify(tiles.camera && tiles.image && tiles.webpage && tiles.zoom, JSON.stringify(Object.keys(tiles)) + " " + grid.itemCount)
        return { grid: grid, tiles: tiles }
    }
    function rightClick(grid, at) {
        var shown = spy(grid, "contextMenuShown")
        mouseClick(grid, at.x, at.y, Qt.RightButton)
        compare(shown.count, 1)
        var menu = shown.signalArguments[0][0]
        tryCompare(menu, "opened", true, 2000)
        return menu
    }
    function entry(menu, name) {
        var found = findChild(menu, name)
        verify(found, "entry " + name)
        return found
    }
    // "E" shown and enabled, "D" shown and disabled, "H" hidden.
    function stateOf(item) {
        if (!item.shown) return "H"
        return item.enabled ? "E" : "D"
    }

    readonly property var states: ["own", "shared", "locked", "standalone"]
    // Per menu, each entry's state on an own, a shared, a locked and a standalone layout.
    readonly property var rules: ({
        layout: [
            ["autoFit", "EEEE"], ["fullScreen", "EEEH"], ["saveLayoutAs", "EEEE"], ["openMediaFiles", "EDDE"],
            ["lock", "EDEH"], ["videoFillMode", "EDDE"], ["videoProfile", "EDDE"], ["cellAspectRatio", "EDDE"],
            ["videoStatus", "EEEE"],
        ],
        camera: [
            ["buttonNewTab", "EEEH"], ["buttonNewWindow", "EEEH"], ["buttonEdit", "EHHH"], ["buttonRemove", "EHHE"],
            ["buttonSettings", "EEEH"], ["fullScreen", "EEEH"], ["brightnessContrast", "EDDE"],
            ["imageRotation", "EDDE"], ["videoFillMode", "EDDE"], ["videoProfile", "EDDE"], ["ptzPreset", "DDDH"],
            ["cameraFocusSettings", "DDDH"], ["cameraSetting", "EEEH"], ["eventRules", "EEEH"], ["videoStatus", "EEEE"],
        ],
        zoom: [
            ["buttonEdit", "HHHH"], ["buttonRemove", "EHHE"], ["buttonSettings", "HHHH"], ["imageRotation", "HHHH"],
            ["videoFillMode", "EDDE"], ["videoProfile", "HHHH"], ["ptzPreset", "HHHH"],
            ["cameraSetting", "EEEH"], ["eventRules", "EEEH"], ["videoStatus", "HHHH"],
        ],
        image: [
            ["buttonNewTab", "EEEH"], ["buttonEdit", "HHHH"], ["buttonRemove", "EHHE"], ["buttonSettings", "HHHH"],
            ["fullScreen", "EEEH"], ["setBackgroundImage", "EDDE"],
        ],
        webpage: [
            ["buttonNewTab", "EEEH"], ["buttonEdit", "EHHH"], ["buttonRemove", "EHHE"], ["buttonSettings", "EHHH"],
            ["fullScreen", "EEEH"], ["back", "DDDD"], ["forward", "DDDD"], ["reload", "EEEE"], ["zoom_200", "EEEE"],
        ],
        multiple: [
            ["buttonNewTab", "EEEH"], ["buttonRemove", "EHHE"], ["buttonSettings", "EEEH"], ["openInNewTab", "EEEH"],
            ["openInNewWindow", "EEEH"], ["remove", "EHHE"], ["videoFillMode", "EDDE"], ["videoProfile", "EDDE"],
            ["cameraSetting", "EEEH"], ["eventRules", "EEEH"],
        ],
    })

    function test_enableRules_data() {
        var rows = []
        states.forEach(function(s) { rows.push({ tag: s, state: s, column: states.indexOf(s) }) })
        return rows
    }
    function test_enableRules(data) {
        var made = makeGrid(data.state)
        var grid = made.grid, tiles = made.tiles
        var kinds = ["layout", "camera", "zoom", "image", "webpage", "multiple"]
        for (var k = 0; k < kinds.length; ++k) {
            var kind = kinds[k]
            var at
            if (kind === "layout") {
                at = Qt.point(990, 490)
                verify(!grid.getMouseOverItem(at.x, at.y))
            } else if (kind === "multiple") {
                // The band over the camera and the picture, then a right click on one of them.
                grid.setSingleFocusedItem(tiles.camera)
                mousePress(grid, 2, 2)
                mouseMove(grid, centre(tiles.image).x, 20, -1, Qt.LeftButton)
                mouseMove(grid, centre(tiles.image).x, centre(tiles.image).y, -1, Qt.LeftButton)
                mouseRelease(grid, centre(tiles.image).x, centre(tiles.image).y)
                compare(grid.selectedItems.length, 2)
                at = centre(tiles.camera)
            } else {
                at = pointOf(tiles[kind])
            }
            var menu = rightClick(grid, at)
            compare(menu, kind === "multiple" ? grid.menus.multipleItems : kind === "layout" ? grid.menus.layout
                        : kind === "image" ? grid.menus.image : kind === "webpage" ? grid.menus.webpage : grid.menus.video)
            if (kind !== "layout" && kind !== "multiple")
                compare(grid.focusedItem, tiles[kind])
            var rows = rules[kind]
            for (var r = 0; r < rows.length; ++r)
                compare(stateOf(entry(menu, rows[r][0])), rows[r][1][data.column], kind + " " + rows[r][0])
            if (data.state === "own" || data.state === "standalone")
                grabImage(testCase).save(GridProbe.screenshotPath("grid-menu-" + kind + "-" + data.state + ".png"))
            menu.close()
            tryCompare(menu, "visible", false, 2000)
        }
    }

    function test_standaloneLayoutMenuHasNoShortcutLabels() {
        var grid = makeGrid("standalone").grid
        var menu = rightClick(grid, Qt.point(990, 490))
        compare(entry(menu, "saveLayoutAs").shortcutText, "")
        compare(entry(menu, "openMediaFiles").shortcutText, "")
        menu.close()
        grid = makeGrid("own").grid
        menu = rightClick(grid, Qt.point(990, 490))
        compare(entry(menu, "openMediaFiles").shortcutText, "Ctrl+O")
        menu.close()
    }

    function test_presetAndFocusNeedSupportAndLive() {
        var made = makeGrid("own")
        GridProbe.setPtzSupport(made.tiles.camera.player, true, true)
        var menu = rightClick(made.grid, centre(made.tiles.camera))
        var preset = entry(menu, "ptzPreset")
        tryVerify(function() { return stateOf(preset) === "E" }, 2000)
        // The player passes the source's changes on through its event queue.
        GridProbe.setPtzSupport(made.tiles.camera.player, true, false)
        tryVerify(function() { return stateOf(preset) === "D" }, 2000)
        menu.close()
    }

    function test_rightClickOnAnUnselectedTileOpensItsOwnMenu() {
        var made = makeGrid("own")
        var grid = made.grid, tiles = made.tiles
        mousePress(grid, 2, 2)
        mouseMove(grid, centre(tiles.image).x, 20, -1, Qt.LeftButton)
        mouseMove(grid, centre(tiles.image).x, centre(tiles.image).y, -1, Qt.LeftButton)
        mouseRelease(grid, centre(tiles.image).x, centre(tiles.image).y)
        compare(grid.selectedItems.length, 2)
        var menu = rightClick(grid, pointOf(tiles.webpage))
        compare(menu, grid.menus.webpage)
        compare(grid.focusedItem, tiles.webpage)
        compare(grid.selectedItems, [tiles.webpage])
        menu.close()
    }

    function test_saveLayoutFollowsUnsavedChanges() {
        var made = makeGrid("own")
        var grid = made.grid
        var menu = rightClick(grid, Qt.point(990, 490))
        compare(stateOf(entry(menu, "saveLayout")), "D")
        menu.close()
        tryCompare(menu, "visible", false, 2000)
        var from = centre(made.tiles.image)
        mousePress(grid, from.x, from.y)
        grid.moveTimer.stop()
        mouseMove(grid, from.x, from.y + grid.cellHeight * 0.4, -1, Qt.LeftButton)
        mouseMove(grid, from.x, from.y + grid.cellHeight * 0.8, -1, Qt.LeftButton)
        mouseRelease(grid, from.x, from.y + grid.cellHeight * 0.8)
        settle(grid)
        menu = rightClick(grid, Qt.point(990, 490))
        compare(stateOf(entry(menu, "saveLayout")), "E")
        menu.close()
    }

    // What an entry does, against the grid's signals, the models and the players' recorded calls.
    function test_calls_data() {
        return [
            { tag: "cell ratio 4:3 and back", kind: "layout", entry: "cellAspectRatio_120" },
            { tag: "layout profile", kind: "layout", entry: "videoProfile_High" },
            { tag: "layout video status", kind: "layout", entry: "videoStatus" },
            { tag: "rotation with zoom target", kind: "camera", entry: "imageRotation_90" },
            { tag: "camera profile", kind: "camera", entry: "videoProfile_Low" },
            { tag: "camera fill mode", kind: "camera", entry: "videoFillMode_Stretch" },
            { tag: "zoom target new tab", kind: "zoom", entry: "buttonNewTab" },
            { tag: "zoom target camera setting", kind: "zoom", entry: "cameraSetting" },
            { tag: "camera event rules", kind: "camera", entry: "eventRules" },
            { tag: "camera remove", kind: "camera", entry: "buttonRemove" },
            { tag: "web page settings", kind: "webpage", entry: "buttonSettings" },
            { tag: "web page zoom", kind: "webpage", entry: "zoom_50" },
            { tag: "background off", kind: "image", entry: "setBackgroundImage" },
            { tag: "full screen", kind: "image", entry: "fullScreen" },
        ]
    }
    function test_calls(data) {
        var made = makeGrid("own")
        var grid = made.grid, tiles = made.tiles
        var spies = {}
        ;["layoutPropertyUpdated", "itemsUpdated", "itemsRemoved", "openInNewTabTriggered", "cameraSetupOpenTriggered",
          "eventRulesSetupOpenTriggered", "webpageSettingTriggered", "showFullscreen"].forEach(function(s) { spies[s] = spy(grid, s) })
        if (data.kind === "image") {
            // A 4 x 4 background picture over the camera.
            tiles.image.itemModel.imageBackground = true
            tiles.image.movePosition(0, 0, 4, 4)
            grid.fitAndMediaCheck(false, false)
            settle(grid)
        }
        var at = data.kind === "layout" ? Qt.point(990, 490) : pointOf(tiles[data.kind])
        if (data.kind === "image") at = Qt.point(tiles.image.x + 4, tiles.image.y + tiles.image.height - 4)
        GridProbe.setStatus(tiles.camera.player, 2 /* Loaded */)
        var menu = rightClick(grid, at)
        GridProbe.clearCalls(tiles.camera.player)
        var item = entry(menu, data.entry)
        if (data.entry.indexOf("button") === 0) item.clicked()
        else item.triggered()
        var camera = tiles.camera.itemModel, zoom = tiles.zoom.itemModel
        switch (data.tag) {
        case "cell ratio 4:3 and back":
            compare([grid.layout.cellRatioW, grid.layout.cellRatioH], [160, 120])
            compare(spies.layoutPropertyUpdated.count, 1)
            verify(grid.viewAnimating)
            entry(menu, "cellAspectRatio_120").triggered()
            compare(spies.layoutPropertyUpdated.count, 1)
            entry(menu, "cellAspectRatio_90").triggered()
            compare(grid.layout.cellRatioH, 90)
            compare(spies.layoutPropertyUpdated.count, 2)
            break
        case "layout profile":
            compare(grid.layout.layoutProfile, MediaLayoutItemViewModel.High)
            compare(spies.layoutPropertyUpdated.count, 1)
            verify(GridProbe.calls(tiles.camera.player).some(function(c) { return c.indexOf("setOutputSize") === 0 }))
            break
        case "layout video status":
            compare(grid.layout.videoStatus, true)
            break
        case "rotation with zoom target":
            compare([camera.rotation, zoom.rotation], [90, 90])
            compare(spies.itemsUpdated.count, 1)
            compare(spies.itemsUpdated.signalArguments[0][0], [camera])
            break
        case "camera profile":
            compare(camera.itemProfile, MediaLayoutItemViewModel.Low)
            compare(spies.itemsUpdated.signalArguments[0][0], [camera])
            verify(GridProbe.calls(tiles.camera.player).some(function(c) { return c.indexOf("setOutputSize") === 0 }))
            break
        case "camera fill mode":
            compare(camera.itemFillMode, MediaLayoutItemViewModel.Stretch)
            compare(spies.itemsUpdated.signalArguments[0][0], [camera])
            break
        case "zoom target new tab":
            compare(spies.openInNewTabTriggered.signalArguments[0][0], [zoom, camera])
            break
        case "zoom target camera setting":
            compare(spies.cameraSetupOpenTriggered.signalArguments[0][0], [zoom])
            break
        case "camera event rules":
            compare(spies.eventRulesSetupOpenTriggered.signalArguments[0][0], [camera])
            break
        case "camera remove":
            compare(grid.itemCount, 2)
            compare(spies.itemsRemoved.count, 1)
            break
        case "web page settings":
            compare(spies.webpageSettingTriggered.signalArguments[0][0], "page-1")
            break
        case "web page zoom":
            compare(tiles.webpage.webView.zoomFactor, 0.5)
            break
        case "background off":
            settle(grid)
            verify(!tiles.image.itemModel.imageBackground)
            compare([tiles.image.columnCount, tiles.image.rowCount], [1, 1])
            verify(grid.gridItems.every(function(t) {
                return t === tiles.image || t.column + t.columnCount <= tiles.image.column || tiles.image.column + 1 <= t.column
                    || t.row + t.rowCount <= tiles.image.row || tiles.image.row + 1 <= t.row
            }))
            compare(spies.itemsUpdated.signalArguments[0][0], [tiles.image.itemModel])
            break
        case "full screen":
            compare(spies.showFullscreen.signalArguments[0][0], true)
            break
        }
        menu.close()
    }

    // Multiple tiles: only the video tiles whose mode differs change, in one signal.
    function test_multipleItemsFillMode() {
        var made = makeGrid("own")
        var grid = made.grid, tiles = made.tiles
        tiles.zoom.itemModel.itemFillMode = MediaLayoutItemViewModel.Stretch
        grid.addOpenItems(Fixture.channels(1, "dev2"))
        settle(grid)
        var selection = [tiles.camera, tiles.zoom, tiles.image]
        selection.forEach(function(t) { t.selected = true })
        grid.selectedItems = selection
        var updated = spy(grid, "itemsUpdated")
        var menu = rightClick(grid, centre(tiles.camera))
        compare(menu, grid.menus.multipleItems)
        entry(menu, "videoFillMode_Stretch").triggered()
        compare(updated.count, 1)
        compare(updated.signalArguments[0][0], [tiles.camera.itemModel])
        menu.close()
    }

    // A real click on an entry closes the menu; the web page's own request opens its menu there.
    function test_clickedEntryClosesTheMenu() {
        var made = makeGrid("own")
        var grid = made.grid
        var full = spy(grid, "showFullscreen")
        var menu = rightClick(grid, Qt.point(990, 490))
        var item = entry(menu, "fullScreen")
        mouseClick(item)
        tryCompare(menu, "visible", false, 2000)
        compare(full.count, 1)
        grid.setSingleFocusedItem(made.tiles.camera)
        made.tiles.webpage.webView.contextMenuRequested(10, 10)
        tryCompare(grid.menus.webpage, "opened", true, 2000)
        compare(grid.focusedItem, made.tiles.camera)
        grid.menus.webpage.close()
    }
}
