import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import VantoraStyle 1.0
import GridTest 1.0
import "GridFixture.js" as Fixture
import "qrc:/VantoraMediaFramework/GridGeometry.js" as GridGeometry

// The grid's pointer in a real window: zoom, pan, moves with snapping and pushing aside,
// resizing, the rubber band, the one-tile zoom, the keys and the guide's pixels.
TestCase {
    id: testCase
    name: "GridPointer"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: sideComponent; MouseArea { hoverEnabled: true } }

    function makeGrid(count) {
        var grid = createTemporaryObject(gridComponent, testCase)
        verify(grid)
        if (count > 0)
            grid.addOpenItems(Fixture.channels(count))
        settle(grid)
        return grid
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    // The view and the tiles at rest.
    function settle(grid) {
        tryVerify(function() {
            if (grid.viewAnimating || grid.refitPending) return false
            for (var i = 0; i < grid.gridItems.length; ++i) {
                var t = grid.gridItems[i]
                if (t.positionChanging || t.opacity !== 1) return false
            }
            return true
        }, 3000)
    }
    function centre(tile) { return Qt.point(tile.x + tile.width / 2, tile.y + tile.height / 2) }
    // A drag in steps so that every move is seen; expire() stands for the press sensitivity running out.
    function drag(grid, from, to, button, expire) {
        mousePress(grid, from.x, from.y, button)
        if (expire) expire()
        var steps = 5
        for (var i = 1; i <= steps; ++i)
            mouseMove(grid, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, -1, button)
        mouseRelease(grid, to.x, to.y, button)
    }
    function cells(tiles) { return Fixture.cells(tiles) }
    function backgroundImage(grid) {
        grid.addNewLocalFile(GridProbe.pictureUrl())
        var image = grid.gridItems[grid.gridItems.length - 1]
        verify(image.isImage)
        image.itemModel.imageBackground = true
        return image
    }

    // ---- view -----------------------------------------------------------------------------

    function test_fitOfTwoTiles() {
        var grid = makeGrid(2)
        compare(cells(grid.gridItems), [[0, 0], [1, 0]])
        fuzzyCompare(grid.gridScale, 984 / 320, 1e-9)
        fuzzyCompare(grid.gridX, 8, 1e-9)
        fuzzyCompare(grid.gridY, 111.625, 1e-9)
        verify(grid.autoFit)
    }

    function test_wheelZoomsAroundThePointer() {
        var grid = makeGrid(2)
        var x0 = grid.gridX, y0 = grid.gridY, s0 = grid.gridScale
        mouseWheel(grid, 300, 200, 0, 120)
        verify(!grid.autoFit)
        verify(grid.viewAnimating)
        compare(grid.gridPtzDuration, 500)
        settle(grid)
        fuzzyCompare(grid.gridScale, s0 * 1.15, 1e-9)
        fuzzyCompare(grid.gridX, x0 + (300 - x0) * (1 - 1.15), 1e-9)
        fuzzyCompare(grid.gridY, y0 + (200 - y0) * (1 - 1.15), 1e-9)
        // The Auto Fit button brings the fit back.
        tryCompare(grid.autoFitButton, "visible", true, 1000)
        mouseClick(grid.autoFitButton)
        verify(grid.autoFit)
        settle(grid)
        fuzzyCompare(grid.gridScale, s0, 1e-9)
    }

    // Cells of 16 px and 40960 px are the limits: zooming past them changes nothing.
    function test_zoomLimits_data() {
        return [
            { tag: "narrowest cell", scale: 16 / 160, angle: -120, moves: false },
            { tag: "above the narrowest", scale: 20 / 160, angle: -120, moves: true },
            { tag: "widest cell", scale: 40960 / 160, angle: 120, moves: false },
            { tag: "below the widest", scale: 35000 / 160, angle: 120, moves: true },
        ]
    }
    function test_zoomLimits(data) {
        var grid = makeGrid(1)
        grid.autoFit = false
        grid.gridScale = data.scale
        grid.wheelTurned(500, 250, Qt.point(0, data.angle), Qt.point(0, 0), Qt.NoModifier)
        settle(grid)
        compare(grid.gridScale !== data.scale, data.moves)
    }

    function test_shiftTrackpadPans() {
        var grid = makeGrid(1)
        var x0 = grid.gridX, y0 = grid.gridY, s0 = grid.gridScale
        grid.wheelTurned(500, 250, Qt.point(0, 30), Qt.point(12, -7), Qt.ShiftModifier)
        compare(grid.gridScale, s0)
        fuzzyCompare(grid.gridX, x0 + 12, 1e-9)
        fuzzyCompare(grid.gridY, y0 - 7, 1e-9)
        verify(!grid.autoFit)
        // A trackpad turn of other than one notch zooms at once.
        grid.wheelTurned(500, 250, Qt.point(0, 60), Qt.point(0, 4), Qt.NoModifier)
        verify(!grid.viewAnimating)
        fuzzyCompare(grid.gridScale, s0 * 1.075, 1e-9)
    }

    function test_wheelOutsideTheTileAreaIsIgnored() {
        var grid = makeGrid(1)
        grid.viewWidth = 600
        settle(grid)
        var s0 = grid.gridScale
        mouseWheel(grid, 800, 250, 0, 120)
        compare(grid.gridScale, s0)
        verify(grid.autoFit)
    }

    // ---- right button: pan versus menu ----------------------------------------------------

    function test_rightDrag_data() {
        return [
            { tag: "quick click", expire: false, pans: false },
            { tag: "drag after the sensitivity", expire: true, pans: true },
        ]
    }
    function test_rightDrag(data) {
        var grid = makeGrid(2)
        var menus = spy(grid, "contextMenuShown")
        var x0 = grid.gridX, y0 = grid.gridY
        if (!data.expire) grid.pointerSensitivity = 60000
        drag(grid, Qt.point(500, 50), Qt.point(560, 80), Qt.RightButton,
             data.expire ? function() { grid.panTimer.stop() } : null)
        compare(grid.autoFit, !data.pans)
        compare(menus.count, data.pans ? 0 : 1)
        if (data.pans) {
            fuzzyCompare(grid.gridX, x0 + 60, 1e-9)
            fuzzyCompare(grid.gridY, y0 + 30, 1e-9)
        } else {
            settle(grid)
            fuzzyCompare(grid.gridX, x0, 1e-9)
            fuzzyCompare(grid.gridY, y0, 1e-9)
        }
    }

    function test_rightReleaseOutsideTheTileAreaEndsThePan() {
        var grid = makeGrid(2)
        grid.viewWidth = 600
        settle(grid)
        var menus = spy(grid, "contextMenuShown")
        var x0 = grid.gridX
        grid.pointerSensitivity = 60000
        mousePress(grid, 300, 50, Qt.RightButton)
        mouseMove(grid, 800, 60, -1, Qt.RightButton)
        mouseRelease(grid, 800, 60, Qt.RightButton)
        grid.panTimer.stop()
        mouseMove(grid, 850, 100)
        mouseMove(grid, 400, 100)
        settle(grid)
        compare(grid.gridX, x0)
        compare(menus.count, 0)
    }

    // ---- moving and resizing --------------------------------------------------------------

    // A drags half a cell and more to the right onto B's cell.
    function test_moveSnapsAndPushesAside_data() {
        return [
            { tag: "camera onto camera", moverBackground: false, otherBackground: false, other: [2, 0] },
            { tag: "background onto camera", moverBackground: true, otherBackground: false, other: [1, 0] },
            { tag: "camera onto background", moverBackground: false, otherBackground: true, other: [1, 0] },
        ]
    }
    function test_moveSnapsAndPushesAside(data) {
        var grid = makeGrid(data.moverBackground ? 0 : 1)
        var mover = data.moverBackground ? backgroundImage(grid) : grid.gridItems[0]
        var other = data.otherBackground ? backgroundImage(grid) : null
        if (!other) {
            grid.addOpenItems(Fixture.channels(1, "other"))
            other = grid.gridItems[grid.gridItems.length - 1]
            other.movePosition(1, 0, 1, 1)
            grid.fitAndMediaCheck(false, false)
        }
        settle(grid)
        compare(cells([mover, other]), [[0, 0], [1, 0]])
        grid.setSingleFocusedItem(mover)
        var updated = spy(grid, "itemsUpdated")
        var from = centre(mover)
        mousePress(grid, from.x, from.y)
        grid.moveTimer.stop()
        mouseMove(grid, from.x + grid.cellWidth * 0.3, from.y, -1, Qt.LeftButton)
        compare(mover.targetColumn, 0)
        compare(mover.opacity, 0.5)
        mouseMove(grid, from.x + grid.cellWidth * 0.6, from.y, -1, Qt.LeftButton)
        compare(mover.targetColumn, 1)
        if (!data.moverBackground && !data.otherBackground) {
            // The target cell is tinted where the moving tile does not cover it.
            var shot = grabImage(grid)
            shot.save(GridProbe.screenshotPath("grid-tile-moving.png"))
            var target = Qt.point(grid.gridX + grid.cellWidth * 1.9, grid.gridY + grid.cellHeight * 0.5)
            verify(shot.red(target.x, target.y) > shot.blue(target.x, target.y) + 40, "target tint")
        }
        mouseRelease(grid, from.x + grid.cellWidth * 0.6, from.y)
        settle(grid)
        compare(cells([mover, other]), [[1, 0], data.other])
        compare(updated.count, 1)
        var models = updated.signalArguments[0][0]
        compare(models[0], mover.itemModel)
        compare(models.length, data.other[0] === 2 ? 2 : 1)
    }

    function test_quickReleasePutsTheTileBack() {
        var grid = makeGrid(3)
        grid.pointerSensitivity = 60000
        // Select all three with the band, then press the second and let go at once.
        drag(grid, Qt.point(10, 10), Qt.point(990, 490), Qt.LeftButton)
        compare(grid.selectedItems.length, 3)
        var pressed = grid.gridItems[1]
        var updated = spy(grid, "itemsUpdated")
        var from = centre(pressed)
        mousePress(grid, from.x, from.y)
        mouseMove(grid, from.x + grid.cellWidth, from.y, -1, Qt.LeftButton)
        compare(pressed.opacity, 1)
        mouseRelease(grid, from.x + grid.cellWidth, from.y)
        settle(grid)
        compare(cells(grid.gridItems), [[0, 0], [1, 0], [0, 1]])
        compare(updated.count, 0)
        compare(grid.focusedItem, pressed)
        compare(grid.selectedItems, [pressed])
    }

    function test_lockedLayoutNeitherMovesNorResizes() {
        var grid = makeGrid(2)
        grid.layout.locked = true
        var a = grid.gridItems[0]
        var from = centre(a)
        drag(grid, from, Qt.point(from.x + grid.cellWidth, from.y), Qt.LeftButton, function() { grid.moveTimer.stop() })
        mouseMove(grid, a.x + a.width - 2, from.y)
        drag(grid, Qt.point(a.x + a.width - 2, from.y), Qt.point(a.x + a.width + 100, from.y), Qt.LeftButton)
        settle(grid)
        compare(cells(grid.gridItems), [[0, 0], [1, 0]])
        compare(a.columnCount, 1)
    }

    function test_resizeSnapsToCellsAndPushesAside() {
        var grid = makeGrid(2)
        var a = grid.gridItems[0], b = grid.gridItems[1]
        var updated = spy(grid, "itemsUpdated")
        var edge = Qt.point(a.x + a.width - 2, a.y + a.height / 2)
        mouseMove(grid, edge.x - 20, edge.y)
        mouseMove(grid, edge.x, edge.y)
        compare(grid.pointerCursor, Qt.SizeHorCursor)
        mousePress(grid, edge.x, edge.y)
        // Narrower than half a cell is refused; the tile keeps its last accepted width.
        var w = a.width
        mouseMove(grid, edge.x - w * 0.7, edge.y, -1, Qt.LeftButton)
        fuzzyCompare(a.width, w, 1e-6)
        mouseMove(grid, edge.x - w * 0.8, edge.y, -1, Qt.LeftButton)
        fuzzyCompare(a.width, w * 0.9, 1)
        compare(a.opacity, 0.5)
        var end = edge.x - w * 0.8 + w * 0.6
        mouseMove(grid, end, edge.y, -1, Qt.LeftButton)
        compare(a.targetColumnCount, 2)
        mouseRelease(grid, end, edge.y)
        settle(grid)
        // B is pushed to the first free cell searched from the top-left of the others.
        compare([a.column, a.row, a.columnCount, a.rowCount], [0, 0, 2, 1])
        compare(cells([b]), [[0, 1]])
        compare(updated.count, 1)
        compare(updated.signalArguments[0][0], [a.itemModel, b.itemModel])
    }

    // ---- rubber band and focus ------------------------------------------------------------

    // Three tiles in a square, the third focused: two on the top row, one below; the left strip is empty.
    function test_rubberBand_data() {
        return [
            { tag: "top row", from: Qt.point(10, 10), to: Qt.point(600, 100), selected: [0, 1], focused: 0, tinted: [0, 1] },
            { tag: "the focused tile alone", from: Qt.point(10, 400), to: Qt.point(200, 420), selected: [2], focused: 2, tinted: [] },
            { tag: "nothing", from: Qt.point(10, 10), to: Qt.point(40, 400), selected: [2], focused: 2, tinted: [] },
        ]
    }
    function test_rubberBand(data) {
        var grid = makeGrid(3)
        var tiles = grid.gridItems
        grid.setSingleFocusedItem(tiles[2])
        mousePress(grid, data.from.x, data.from.y)
        mouseMove(grid, (data.from.x + data.to.x) / 2, (data.from.y + data.to.y) / 2, -1, Qt.LeftButton)
        verify(grid.rubberBand.visible)
        mouseMove(grid, data.to.x, data.to.y, -1, Qt.LeftButton)
        if (data.tag === "top row")
            grabImage(grid).save(GridProbe.screenshotPath("grid-rubber-band.png"))
        mouseRelease(grid, data.to.x, data.to.y)
        compare(grid.selectedItems.map(function(t) { return tiles.indexOf(t) }), data.selected)
        compare(grid.focusedItem, tiles[data.focused])
        compare(tiles.filter(function(t) { return t.selected }).map(function(t) { return tiles.indexOf(t) }), data.tinted)
        verify(!grid.rubberBand.visible)
    }

    // A tile's hover ends where the pointer leaves the grid, or its tile area; the tile's own
    // controls under the pointer keep it.
    function test_hoverEndsWhereThePointerLeavesTheGrid_data() {
        return [ { tag: "onto a panel beside the grid", toSide: true },
                 { tag: "onto the grid outside its tile area", toSide: false } ]
    }
    function test_hoverEndsWhereThePointerLeavesTheGrid(data) {
        var grid = createTemporaryObject(gridComponent, testCase, { width: 800, viewX: 100, viewWidth: 700 })
        var side = createTemporaryObject(sideComponent, testCase, { x: 800, width: 200, height: 500 })
        grid.addNewVideoChannel("dev", "1")
        settle(grid)
        var tile = grid.gridItems[0]
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Loaded)
        tryCompare(tile.errorStatus, "videoPlayStatus", VantoraMediaPlayer.Loaded)
        mouseMove(grid, centre(tile).x, centre(tile).y)
        verify(tile.mouseOver)
        tryCompare(tile.controlLayer, "opacity", 1, 2000)
        var button = tile.bottomBar.snapshotButton
        verify(waitForItemPolished(button.parent, 3000))
        var on = button.mapToItem(grid, button.width / 2, button.height / 2)
        mouseMove(grid, on.x, on.y)
        verify(button.hovered)
        verify(tile.mouseOver)
        if (data.toSide) {
            mouseMove(testCase, 900, on.y)
            verify(side.containsMouse)
        } else {
            mouseMove(grid, 50, on.y)
        }
        verify(!tile.mouseOver)
        tryCompare(tile.controlLayer, "visible", false, 2000)
    }

    function test_pressOnATileFocusesIt() {
        var grid = makeGrid(2)
        var b = grid.gridItems[1]
        mouseClick(grid, centre(b).x, centre(b).y)
        compare(grid.focusedItem, b)
        compare(grid.selectedItems, [b])
        verify(grid.activeFocus)
    }

    // ---- one-tile zoom --------------------------------------------------------------------

    function test_doubleClickFitsOneTileAndBack() {
        var grid = makeGrid(2)
        var big = grid.gridItems[1]
        big.movePosition(1, 1, 2, 2)
        grid.fitAndMediaCheck(false, false)
        settle(grid)
        var all = GridGeometry.fit({ left: 0, right: 3, top: 0, bottom: 3 }, 160, 90, 0, 0, 1000, 500, 8)
        var one = GridGeometry.fit({ left: 1, right: 3, top: 1, bottom: 3 }, 160, 90, 0, 0, 1000, 500, 8)
        var steps = [one, all]
        for (var i = 0; i < steps.length; ++i) {
            var c = centre(big)
            mouseDoubleClickSequence(grid, c.x, c.y)
            compare(grid.oneTileZoom, i === 0)
            settle(grid)
            fuzzyCompare(grid.gridScale, steps[i].scale, 1e-9)
            fuzzyCompare(grid.gridX, steps[i].x, 1e-9)
            fuzzyCompare(grid.gridY, steps[i].y, 1e-9)
            verify(grid.autoFit)
            compare(big.columnCount, 2)
        }
    }

    function test_doubleClickOnABackgroundImageDoesNothing() {
        var grid = makeGrid(0)
        var image = backgroundImage(grid)
        settle(grid)
        var c = centre(image)
        mouseDoubleClickSequence(grid, c.x, c.y)
        verify(!grid.oneTileZoom)
    }

    // ---- keys -----------------------------------------------------------------------------

    function test_keys_data() {
        return [
            { tag: "Delete", key: Qt.Key_Delete, locked: false, left: 1, warning: false },
            { tag: "Backspace", key: Qt.Key_Backspace, locked: false, left: 1, warning: false },
            { tag: "Delete on a locked layout", key: Qt.Key_Delete, locked: true, left: 2, warning: true },
        ]
    }
    function test_keys(data) {
        var grid = makeGrid(2)
        grid.layout.locked = data.locked
        var warnings = spy(grid.warningNotice, "shown")
        mouseClick(grid, centre(grid.gridItems[0]).x, centre(grid.gridItems[0]).y)
        keyClick(data.key)
        compare(grid.itemCount, data.left)
        compare(warnings.count, data.warning ? 1 : 0)
    }

    function test_escapeLeavesFullScreen_data() {
        return [{ tag: "full screen", full: true, emitted: 1 }, { tag: "windowed", full: false, emitted: 0 }]
    }
    function test_escapeLeavesFullScreen(data) {
        var grid = makeGrid(1)
        grid.isFullScreen = data.full
        var full = spy(grid, "showFullscreen")
        mouseClick(grid, 5, 5)
        keyClick(Qt.Key_Escape)
        compare(full.count, data.emitted)
        if (data.emitted) compare(full.signalArguments[0][0], false)
    }

    // ---- the guide's pixels ---------------------------------------------------------------

    function pixel(image, x, y) { return image.pixel(Math.floor(x), Math.floor(y)) }

    function test_guideLinesAreDrawnInTheirColour() {
        var grid = makeGrid(0)
        grid.autoFit = false
        grid.gridX = 100.25
        grid.gridY = 50.25
        grid.gridScale = 1
        tryVerify(function() {
            var image = grabImage(grid)
            return Qt.colorEqual(pixel(image, 100, 220), "#313131") && Qt.colorEqual(pixel(image, 300, 50), "#313131")
                && Qt.colorEqual(pixel(image, 150, 60), VantoraGui.contrast_11_bg)
        }, 2000)
        grabImage(grid).save(GridProbe.screenshotPath("grid-guide-lines.png"))
        // Hidden, the lines fade out.
        grid.showGuide(false)
        tryVerify(function() { return Qt.colorEqual(pixel(grabImage(grid), 100, 220), VantoraGui.contrast_11_bg) }, 2000)
    }

    function test_focusedFrameFollowsTheGuide() {
        var grid = makeGrid(2)
        var a = grid.gridItems[0]
        compare(grid.focusedItem, a)
        var at = Qt.point(a.x + 1, a.y + a.height / 2)
        tryVerify(function() { return Qt.colorEqual(pixel(grabImage(grid), at.x, at.y), VantoraGui.color_primary) }, 2000)
        grabImage(grid).save(GridProbe.screenshotPath("grid-focus-frame.png"))
        grid.showGuide(false)
        tryVerify(function() { return Qt.colorEqual(pixel(grabImage(grid), at.x, at.y), VantoraGui.contrast_06_grey) }, 2000)
        // The next pointer activity shows it again.
        mouseMove(grid, 500, 30)
        verify(grid.gridLineVisible)
    }

    function test_guideHidesAfterQuietWhileWithTiles_data() {
        return [{ tag: "tiles", count: 1, visible: false }, { tag: "empty", count: 0, visible: true }]
    }
    function test_guideHidesAfterQuietWhileWithTiles(data) {
        var grid = makeGrid(data.count)
        grid.guideTimer.triggered()
        compare(grid.gridLineVisible, data.visible)
    }
}
