import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0

// Showing a channel from the event and bookmark panels, and the media controller's commands
// with the other channels of the same recorder following.
TestCase {
    id: testCase
    name: "GridPlayback"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: spyComponent; SignalSpy {} }

    function makeGrid() {
        var grid = createTemporaryObject(gridComponent, testCase)
        verify(grid)
        return grid
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function streamCalls(player) {
        return GridProbe.calls(player).filter(function(c) {
            return c.indexOf("switchingOpen") === 0 || c.indexOf("seek") === 0
        })
    }

    // switchingOpen(stream type, track): 0 live, 1 recorded video.
    function test_checkNewVideoChannel_data() {
        return [
            { tag: "live shown, playback asked, track 0 means the default", playback: false,
              ask: { playback: true, start: 5000, track: 0 }, calls: ["switchingOpen(1,-1)"] },
            { tag: "live shown, playback asked on a track", playback: false,
              ask: { playback: true, start: 5000, track: 3 }, calls: ["switchingOpen(1,3)"] },
            { tag: "playback shown, live asked", playback: true,
              ask: { playback: false, start: 0, track: -1 }, calls: ["switchingOpen(0,-1)"] },
            { tag: "playback shown, same track", playback: true,
              ask: { playback: true, start: 9000, track: 2 }, calls: ["seek(9000)"] },
            { tag: "playback shown, other track", playback: true,
              ask: { playback: true, start: 9000, track: 4 }, calls: ["switchingOpen(1,4)"] },
            { tag: "live shown, live asked", playback: false,
              ask: { playback: false, start: 0, track: -1 }, calls: [] },
        ]
    }
    function test_checkNewVideoChannel(data) {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1", data.playback, 1000, 2)
        grid.addNewVideoChannel("dev", "2")
        var tile = grid.gridItems[0]
        grid.setSingleFocusedItem(grid.gridItems[1])
        GridProbe.clearCalls(tile.player)
        var added = spy(grid, "itemsAdded")
        grid.checkNewVideoChannel("dev", "1", data.ask.playback, data.ask.start, data.ask.track)
        compare(added.count, 0)
        compare(grid.itemCount, 2)
        compare(streamCalls(tile.player), data.calls)
        compare(grid.focusedItem, tile)
    }

    function test_checkNewVideoChannelAddsAChannelNotShown() {
        var grid = makeGrid()
        grid.setAutoFit(false)
        var added = spy(grid, "itemsAdded")
        grid.checkNewVideoChannel("dev", "7", true, 4000, 1)
        compare(added.count, 1)
        verify(grid.autoFit)
        var tile = grid.gridItems[0]
        compare(grid.focusedItem, tile)
        verify(tile.mediaSeekable)
        compare(tile.player.mediaParam.trackId, 1)
    }

    function test_checkNewVideoChannelAtTheLimitOnlyWarns() {
        var grid = makeGrid()
        var entries = []
        for (var i = 0; i < 64; ++i) entries.push({ itemTypeId: 0, itemId: "dev", subId: String(i + 1) })
        grid.addOpenItems(entries)
        var added = spy(grid, "itemsAdded")
        var warnings = spy(grid.warningNotice, "shown")
        grid.checkNewVideoChannel("other", "1")
        compare(added.count, 0)
        compare(grid.itemCount, 64)
        compare(warnings.count, 1)
    }

    // The media controller's live/playback switch of one tile: its own player only, on a
    // locked layout too, with neither focus, fit nor warning changing.
    function test_mediaChangeStreamLeavesFocusFitAndLockAlone() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.addNewVideoChannel("dev", "1")
        grid.setSingleFocusedItem(grid.gridItems[1])
        grid.setAutoFit(false)
        grid.layout.locked = true
        var warnings = spy(grid.warningNotice, "shown")
        var first = grid.gridItems[0]
        GridProbe.clearCalls(first.player)
        GridProbe.clearCalls(grid.gridItems[1].player)
        grid.mediaChangeStream(first, true, 7000, 3)
        compare(streamCalls(first.player), ["switchingOpen(1,3)"])
        compare(streamCalls(grid.gridItems[1].player), [])
        compare(grid.focusedItem, grid.gridItems[1])
        verify(!grid.autoFit)
        compare(warnings.count, 0)
        GridProbe.clearCalls(first.player)
        grid.mediaChangeStream(first, false, 0, -1)
        compare(streamCalls(first.player), ["switchingOpen(0,-1)"])
    }

    function followCalls(player) {
        return GridProbe.calls(player).filter(function(c) { return c.indexOf("updatePlaybackStatus") === 0 })
    }

    function test_pauseFollowsOnTheSameRecorderOnly() {
        var grid = makeGrid()
        grid.addNewVideoChannel("rec", "1", true, 1000, -1)
        grid.addNewVideoChannel("rec", "2", true, 1000, -1)
        grid.addNewVideoChannel("rec", "3")
        grid.addNewVideoChannel("other", "1", true, 1000, -1)
        var tiles = grid.gridItems
        for (var i = 0; i < tiles.length; ++i) GridProbe.clearCalls(tiles[i].player)
        grid.mediaPause(tiles[0])
        verify(GridProbe.calls(tiles[0].player).indexOf("pause") >= 0)
        // The follower gets the state without a command of its own.
        compare(GridProbe.calls(tiles[1].player).filter(function(c) { return c === "pause" }), [])
        verify(followCalls(tiles[1].player).length > 0)
        compare(followCalls(tiles[2].player), [])
        compare(followCalls(tiles[3].player), [])
    }

    function test_seekOnALiveCameraSwitchesToPlayback() {
        var grid = makeGrid()
        grid.addNewVideoChannel("rec", "1")
        var tile = grid.gridItems[0]
        GridProbe.clearCalls(tile.player)
        grid.mediaSeek(tile, 7000, 2)
        compare(streamCalls(tile.player), ["switchingOpen(1,2)"])
    }
}
