import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0
import "GridFixture.js" as Fixture

// Adding tiles: the lock rule, the limits and their texts, drops, placement of groups.
TestCase {
    id: testCase
    name: "GridAdding"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: dragListComponent; DragItemListModel {} }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: draggerComponent
        Item {
            width: 4
            height: 4
            Drag.dragType: Drag.Internal
            Drag.hotSpot: Qt.point(2, 2)
        }
    }

    function makeGrid() {
        var grid = createTemporaryObject(gridComponent, testCase)
        verify(grid)
        return grid
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_lockTexts_data() {
        return [
            { tag: "locked", locked: true, owner: "", text: "Layout is locked." },
            { tag: "shared", locked: false, owner: "someone else", text: "Shared layout can not be edited." },
            { tag: "shared and locked", locked: true, owner: "someone else", text: "Shared layout can not be edited." },
        ]
    }
    function test_lockTexts(data) {
        var grid = makeGrid()
        grid.layout.locked = data.locked
        grid.layout.ownerId = data.owner
        var warnings = spy(grid.warningNotice, "shown")
        var added = spy(grid, "itemsAdded")
        grid.addNewVideoChannel("dev", "1")
        grid.addOpenItems(Fixture.channels(2))
        grid.addNewWebpage("page")
        compare(grid.itemCount, 0)
        compare(added.count, 0)
        compare(warnings.count, 3)
        compare(grid.warningNotice.text, data.text)
    }

    function test_videoLimitTextAndRoomLeftForImages() {
        var grid = makeGrid()
        grid.addOpenItems(Fixture.channels(64))
        compare(grid.itemCount, 64)
        var warnings = spy(grid.warningNotice, "shown")
        grid.addNewVideoChannel("dev", "65")
        compare(grid.itemCount, 64)
        compare(warnings.count, 1)
        compare(warnings.signalArguments[0][0], "A maximum of 64 videos can be added on a layout.")
        grid.addNewLocalFile(GridProbe.pictureUrl())
        compare(grid.itemCount, 65)
    }

    function test_webLimitText() {
        var grid = makeGrid()
        for (var i = 0; i < 8; ++i)
            grid.addNewWebpage("page" + i)
        var warnings = spy(grid.warningNotice, "shown")
        grid.addNewWebpage("page8")
        compare(grid.itemCount, 8)
        compare(warnings.count, 1)
        compare(warnings.signalArguments[0][0], "A maximum of 8 webpages can be added on a layout.")
    }

    function test_dropMoreCamerasThanRoom() {
        var grid = makeGrid()
        grid.addOpenItems(Fixture.channels(60, "other"))
        compare(grid.itemCount, 60)
        var payload = createTemporaryObject(dragListComponent, testCase)
        for (var i = 0; i < 10; ++i)
            payload.append("cam_" + i, 4)
        var added = spy(grid, "itemsAdded")
        var warnings = spy(grid.warningNotice, "shown")
        verify(grid.dropDragItems(payload, 0, 0))
        compare(grid.itemCount, 64)
        compare(added.count, 1)
        compare(added.signalArguments[0][0].length, 4)
        compare(warnings.count, 1)
        compare(warnings.signalArguments[0][0], "A maximum of 64 videos can be added on a layout.")
    }

    // The grid takes a tree's payload by the drag's key; the same payload under no key or
    // another key is refused before it is read.
    function test_dragsAreTakenByTheTreeKey_data() {
        return [
            { tag: "the tree key", keys: [DragKeys.treeItems], accepted: true, items: 1 },
            { tag: "no key", keys: [], accepted: false, items: 0 },
            { tag: "another key", keys: ["text/plain"], accepted: false, items: 0 },
        ]
    }
    function test_dragsAreTakenByTheTreeKey(data) {
        var grid = makeGrid()
        var payload = createTemporaryObject(dragListComponent, testCase)
        payload.append("cam_1", 4)
        var dragger = createTemporaryObject(draggerComponent, testCase, { x: 100, y: 100 })
        dragger.Drag.keys = data.keys
        dragger.Drag.source = payload
        dragger.Drag.active = true
        dragger.x += 1
        compare(dragger.Drag.drop() !== Qt.IgnoreAction, data.accepted)
        compare(grid.itemCount, data.items)
    }

    // A drag held over a grid with tiles keeps its guide lines while it moves.
    function test_aDragMovingOverTheGridShowsTheGuide() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var payload = createTemporaryObject(dragListComponent, testCase)
        payload.append("cam_2", 4)
        var dragger = createTemporaryObject(draggerComponent, testCase, { x: 100, y: 100 })
        dragger.Drag.keys = [DragKeys.treeItems]
        dragger.Drag.source = payload
        dragger.Drag.active = true
        dragger.x += 1
        for (var step = 0; step < 3; ++step) {
            grid.guideTimer.triggered()
            compare(grid.gridLineVisible, false)
            dragger.x += 200
            // The drag's move reaches the grid at the next turn of the event loop.
            tryVerify(function() { return grid.gridLineVisible }, 2000, "shown again by move " + step)
            verify(grid.guideTimer.running)
        }
        dragger.Drag.cancel()
    }

    function test_dropOfLayoutOnLockedGridIsAccepted() {
        var grid = makeGrid()
        grid.layout.locked = true
        var payload = createTemporaryObject(dragListComponent, testCase)
        payload.append("layout-1", 7)
        payload.append("cam_1", 4)
        var dropped = spy(grid, "layoutDropped")
        verify(grid.dropDragItems(payload, 0, 0))
        compare(dropped.count, 1)
        compare(dropped.signalArguments[0][0].length, 1)
        compare(grid.itemCount, 0)
    }

    function test_dropOfTextFileIsRefused_data() {
        return [
            { tag: "editable", locked: false, warnings: 0 },
            { tag: "locked", locked: true, warnings: 1 },
        ]
    }
    function test_dropOfTextFileIsRefused(data) {
        var grid = makeGrid()
        grid.layout.locked = data.locked
        var warnings = spy(grid.warningNotice, "shown")
        verify(!grid.dropUrls(["file:///tmp/notes.txt"], 0, 0))
        compare(grid.itemCount, 0)
        compare(warnings.count, data.warnings)
    }

    function test_groupOnEmptyGrid_data() {
        return [
            { tag: "five", count: 5, cells: [[0, 0], [1, 0], [2, 0], [0, 1], [1, 1]] },
            { tag: "four", count: 4, cells: [[0, 0], [1, 0], [0, 1], [1, 1]] },
        ]
    }
    function test_groupOnEmptyGrid(data) {
        var grid = makeGrid()
        var added = spy(grid, "itemsAdded")
        grid.addOpenItems(Fixture.channels(data.count))
        compare(added.count, 1)
        compare(Fixture.cells(grid.gridItems), data.cells)
    }

    function test_newTileOpensAtTheScaleTheFitAimsAt() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.addNewVideoChannel("dev", "2")
        var second = grid.gridItems[1]
        // Two cells side by side in 1000 x 500: the fit aims at scale 984 / 320.
        var calls = GridProbe.calls(second.player)
        verify(calls.indexOf("setOutputSize(492x277)") >= 0, calls)
        tryCompare(grid, "gridScale", 984 / 320)
        // Scale and position may reach their ends on different frames.
        tryCompare(grid, "viewAnimating", false)
        compare(grid.gridX, 8)
        compare(grid.gridY, 111.625)
    }

    function test_droppedPictureLandsOnTheDropCell() {
        var grid = makeGrid()
        var added = spy(grid, "itemsAdded")
        verify(grid.dropUrls([GridProbe.pictureUrl(), "file:///tmp/notes.txt"], 2, 1))
        compare(added.count, 1)
        compare(grid.itemCount, 1)
        compare([grid.gridItems[0].column, grid.gridItems[0].row], [2, 1])
        verify(grid.gridItems[0].isImage)
    }

    // A playing camera chooses its stream again at each media check, unless it has zoom areas.
    function test_mediaCheckOfLoadedCameras() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.addNewVideoChannel("dev", "2")
        var plain = grid.gridItems[0]
        var zoomed = grid.gridItems[1]
        zoomed.createZoomTarget(zoomed, Qt.rect(0.1, 0.1, 0.2, 0.2), "#FF0000")
        GridProbe.setStatus(plain.player, VantoraMediaPlayer.Loaded)
        GridProbe.setStatus(zoomed.player, VantoraMediaPlayer.Loaded)
        tryCompare(plain, "mediaStatus", VantoraMediaPlayer.Loaded)
        tryCompare(zoomed, "mediaStatus", VantoraMediaPlayer.Loaded)
        GridProbe.clearCalls(plain.player)
        GridProbe.clearCalls(zoomed.player)
        grid.setAutoFit(true)
        verify(GridProbe.calls(plain.player).indexOf("checkDualStream") >= 0, GridProbe.calls(plain.player))
        verify(GridProbe.calls(zoomed.player).indexOf("checkDualStream") < 0, GridProbe.calls(zoomed.player))
        verify(GridProbe.calls(zoomed.player).some(function(c) { return c.indexOf("setOutputSize") === 0 }))
    }
}
