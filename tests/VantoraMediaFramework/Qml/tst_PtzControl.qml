import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0

// The PTZ control of a live camera tile: arrows, the dragged cross and the wheel turned into
// the player's continuous-move and stop calls, paced by the control's timer.
TestCase {
    id: testCase
    name: "PtzControl"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: spyComponent; SignalSpy {} }

    property var grid: null
    property var tile: null
    property var ptz: null

    // A 600 x 400 tile with its PTZ control open.
    function init() {
        grid = createTemporaryObject(gridComponent, testCase)
        grid.addNewVideoChannel("dev", "1")
        tile = grid.gridItems[0]
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Loaded)
        GridProbe.setAbilities(tile.player, { permissionPtzControl: true, supportPanTilt: true, supportZoom: true,
                                              supportPreset: true })
        tryVerify(function() { return tile.supportPtzSetup && tile.player.status === VantoraMediaPlayer.Loaded })
        tryCompare(tile, "opacity", 1)
        resize(600, 400)
        tile.mouseOver = true
        tryCompare(tile.controlLayer, "opacity", 1, 2000)
        laidOut(tile.bottomBar.ptzButton)
        mouseClick(tile.bottomBar.ptzButton)
        ptz = tile.ptzControl
        verify(ptz.visible)
        laidOut(ptz.closeButton)
        GridProbe.clearCalls(tile.player)
    }
    function resize(w, h) {
        tile.tempX = 0
        tile.tempY = 0
        tile.tempW = w
        tile.tempH = h
        tile.positionChanging = true
    }
    // A bar's row places its buttons again when one shows or hides, at the next polish.
    function laidOut(button) { verify(waitForItemPolished(button.parent, 3000)) }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function ptzCalls() {
        return GridProbe.calls(tile.player).filter(function(c) { return c.indexOf("devicePtz") === 0 })
    }
    function awaitCalls(expected) {
        tryVerify(function() { return JSON.stringify(ptzCalls()) === JSON.stringify(expected) }, 3000,
                  JSON.stringify(ptzCalls()))
    }
    function hoverOn(item) { mouseMove(item, item.width / 2, item.height / 2) }
    function move(x, y) { mouseMove(ptz, x, y, -1, Qt.LeftButton) }

    function test_arrowsSendTwentyOnEachMovedAxisAndStopOnRelease_data() {
        return [
            { tag: "left", direction: PtzControl.Left, call: "devicePtzContinuous(-20,0,0)" },
            { tag: "up-left", direction: PtzControl.UpLeft, call: "devicePtzContinuous(-20,20,0)" },
            { tag: "up", direction: PtzControl.Up, call: "devicePtzContinuous(0,20,0)" },
            { tag: "up-right", direction: PtzControl.UpRight, call: "devicePtzContinuous(20,20,0)" },
            { tag: "right", direction: PtzControl.Right, call: "devicePtzContinuous(20,0,0)" },
            { tag: "down-right", direction: PtzControl.DownRight, call: "devicePtzContinuous(20,-20,0)" },
            { tag: "down", direction: PtzControl.Down, call: "devicePtzContinuous(0,-20,0)" },
            { tag: "down-left", direction: PtzControl.DownLeft, call: "devicePtzContinuous(-20,-20,0)" },
        ]
    }
    function test_arrowsSendTwentyOnEachMovedAxisAndStopOnRelease(data) {
        hoverOn(ptz.cross)
        compare(ptz.ptzMode, PtzControl.ArrowButtonMode)
        var arrow = null
        for (var i = 0; i < ptz.arrows.count; ++i)
            if (ptz.arrows.itemAt(i).direction === data.direction) arrow = ptz.arrows.itemAt(i)
        verify(arrow.visible)
        hoverOn(arrow)
        compare(ptz.ptzMode, PtzControl.ArrowButtonMode)
        mousePress(arrow)
        compare(ptzCalls(), [data.call])
        mouseRelease(arrow)
        compare(ptzCalls(), [data.call, "devicePtzStop"])
    }

    function test_arrowsAndDirectionLineAreSavedForALook() {
        hoverOn(ptz.cross)
        grabImage(tile).save(GridProbe.screenshotPath("ptz-control-arrows.png"))
        mousePress(ptz.cross)
        move(450, 120)
        grabImage(tile).save(GridProbe.screenshotPath("ptz-control-drag.png"))
        mouseRelease(ptz.cross)
    }

    function test_leavingTheArrowsSquareReturnsToReady() {
        hoverOn(ptz.cross)
        compare(ptz.ptzMode, PtzControl.ArrowButtonMode)
        mouseMove(ptz, 20, 20)
        compare(ptz.ptzMode, PtzControl.Ready)
        verify(!ptz.arrows.itemAt(0).visible)
    }

    // 600 x 400: pan = (dx + 360) * 200 / 720 - 100, tilt = (-dy + 240) * 200 / 480 - 100.
    function test_dragOffsetsToSpeeds_data() {
        return [
            { tag: "60 right", to: [360, 200], call: "devicePtzContinuous(16,0,0)" },
            { tag: "60 up", to: [300, 140], call: "devicePtzContinuous(0,25,0)" },
            { tag: "left and down", to: [120, 320], call: "devicePtzContinuous(-50,-50,0)" },
            { tag: "at the dead border", to: [580, 200], call: "devicePtzContinuous(77,0,0)" },
        ]
    }
    function test_dragOffsetsToSpeeds(data) {
        mousePress(ptz.cross)
        compare(ptz.ptzMode, PtzControl.ArrowLineMode)
        move(data.to[0], data.to[1])
        compare(ptzCalls(), [data.call])
        mouseRelease(ptz.cross)
        compare(ptz.ptzMode, PtzControl.Ready)
        compare(ptzCalls(), [data.call, "devicePtzStop"])
        compare([tile.lastPan, tile.lastTilt, tile.lastZoom], [0, 0, 0])
    }

    // The pointer comes back onto the tile and drags the cross at once, before the controls
    // have faded in: the camera pans, and the tile stays where it is.
    function test_aQuickDragFromOffTheTilePansAndLeavesTheTile() {
        mouseMove(grid, 900, 450)
        tryCompare(tile, "mouseOver", false)
        tryCompare(tile.controlLayer, "visible", false, 2000)
        GridProbe.clearCalls(tile.player)
        var centre = tile.mapToItem(grid, 300, 200)
        mouseMove(grid, centre.x, centre.y)
        mousePress(grid, centre.x, centre.y)
        mouseMove(grid, centre.x + 30, centre.y, -1, Qt.LeftButton)
        mouseMove(grid, centre.x + 60, centre.y, -1, Qt.LeftButton)
        mouseRelease(grid, centre.x + 60, centre.y)
        compare(ptzCalls(), ["devicePtzContinuous(8,0,0)", "devicePtzStop"])
        compare([tile.tempX, tile.tempY, tile.fakeUpdaing], [0, 0, false])
        compare(tile.itemModel.column, 0)
    }

    function test_dragIsPacedWithTheLatestOffsetAndRepeatsAreNotSent() {
        mousePress(ptz.cross)
        move(360, 200)
        move(420, 200)
        move(480, 200)
        compare(ptzCalls(), ["devicePtzContinuous(16,0,0)"])
        awaitCalls(["devicePtzContinuous(16,0,0)", "devicePtzContinuous(50,0,0)"])
        tryCompare(ptz.commandTimer, "running", false, 3000)
        // Same integer speeds, and the dead border: nothing new.
        move(481, 200)
        move(599, 200)
        tryCompare(ptz.commandTimer, "running", false, 3000)
        compare(ptzCalls(), ["devicePtzContinuous(16,0,0)", "devicePtzContinuous(50,0,0)"])
        mouseRelease(ptz.cross)
        compare(ptzCalls(), ["devicePtzContinuous(16,0,0)", "devicePtzContinuous(50,0,0)", "devicePtzStop"])
        verify(!ptz.commandTimer.running)
    }

    function test_wheelZoomsThenStops_data() {
        return [
            { tag: "one notch forward", steps: [120], zoom: 10 },
            { tag: "two notches at once", steps: [120, 120], zoom: 20 },
            { tag: "one notch back", steps: [-120], zoom: -10 },
            { tag: "trackpad steps add fractions", steps: [12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12], zoom: 15 },
            { tag: "within the limit", steps: [1200, 1200], zoom: 100 },
        ]
    }
    function test_wheelZoomsThenStops(data) {
        for (var i = 0; i < data.steps.length; ++i)
            mouseWheel(ptz, 100, 100, 0, data.steps[i])
        compare(ptzCalls(), [])
        verify(ptz.commandTimer.running)
        var zoom = "devicePtzContinuous(0,0," + data.zoom + ")"
        awaitCalls([zoom])
        awaitCalls([zoom, "devicePtzStop"])
        verify(!ptz.commandTimer.running)
        compare(ptz.zoomValue, 0)
    }

    function test_wheelDuringADragWaitsForTheDragsOffsets() {
        mousePress(ptz.cross)
        move(360, 200)
        move(420, 200)
        mouseWheel(ptz, 420, 200, 0, 120, Qt.LeftButton)
        awaitCalls(["devicePtzContinuous(16,0,0)", "devicePtzContinuous(33,0,0)", "devicePtzContinuous(0,0,10)"])
        mouseRelease(ptz.cross)
        compare(ptzCalls().slice(-1), ["devicePtzStop"])
    }

    function test_arrowPressClearsAPendingZoomWithoutAStop() {
        mouseWheel(ptz, 100, 100, 0, 120)
        hoverOn(ptz.cross)
        var up = ptz.arrows.itemAt(0)
        mousePress(up)
        verify(!ptz.commandTimer.running)
        compare(ptzCalls(), ["devicePtzContinuous(0,20,0)"])
        mouseRelease(up)
        compare(ptzCalls(), ["devicePtzContinuous(0,20,0)", "devicePtzStop"])
    }

    function test_closeReturnsToTheBarWithoutAStop() {
        verify(!tile.topControl.closeButton.visible)
        verify(!tile.bottomBar.visible)
        mouseClick(ptz.closeButton)
        verify(!ptz.visible)
        verify(tile.bottomBar.visible)
        verify(tile.topControl.closeButton.visible)
        compare(ptzCalls(), [])
    }

    function test_presetOpensThePresetDialogForTheTile() {
        verify(ptz.presetButton.visible)
        mouseClick(ptz.presetButton)
        tryCompare(grid.presetDialog, "visible", true)
        compare(grid.presetDialog.tile, tile)
    }

    function test_tooSmallAControlShowsAndSendsNothing() {
        resize(160, 90)
        verify(!ptz.usable)
        verify(!ptz.cross.visible)
        mouseWheel(tile, 80, 45, 0, 120)
        verify(!ptz.commandTimer.running)
        verify(!tile.bottomBar.visible)
        resize(600, 400)
        verify(ptz.cross.visible)
    }
}
