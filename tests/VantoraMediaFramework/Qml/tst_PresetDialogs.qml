import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import GridTest 1.0

// The PTZ preset dialog and its add dialog, opened by the grid for a camera tile.
TestCase {
    id: testCase
    name: "PresetDialogs"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }

    property var grid: null
    property var tile: null

    function init() {
        grid = createTemporaryObject(gridComponent, testCase)
        grid.addNewVideoChannel("dev", "1")
        tile = grid.gridItems[0]
        tile.ptzPresetTriggered(tile)
        tryCompare(grid.presetDialog, "visible", true)
        GridProbe.setPresets(tile.player, 8, [[1, "Gate"], [3, "Door"]])
        // The player passes the new list on queued.
        tryVerify(function() { return grid.presetDialog.model.rows.length === 2 })
    }

    function presetCalls() {
        return GridProbe.calls(tile.player).filter(function(c) { return c.indexOf("devicePtzPreset") === 0 })
    }

    function test_opensForTheTileAndListsItsPresets() {
        compare(grid.presetDialog.tile, tile)
        compare(presetCalls(), ["devicePtzPresetGet"])
        compare(grid.presetDialog.model.rows.map(function(r) { return [r.presetNo, r.presetName] }),
                [[1, "Gate"], [3, "Door"]])
    }

    function test_doubleClickMovesAndDeleteNeedsASelection() {
        var dialog = grid.presetDialog
        dialog.deleteSelected()
        compare(presetCalls(), ["devicePtzPresetGet"])
        dialog.moveTo(1)
        dialog.model.select(0)
        dialog.deleteSelected()
        compare(presetCalls(), ["devicePtzPresetGet", "devicePtzPresetMove(3)", "devicePtzPresetDelete(1)"])
    }

    function test_addDialogOffersEveryNumberAndPreselectsTheFirstFree() {
        var dialog = grid.presetDialog
        dialog.openAddDialog()
        var add = dialog.addDialog
        tryCompare(add, "visible", true)
        compare(add.model.entries, ["1:Gate", "2:", "3:Door", "4:", "5:", "6:", "7:", "8:"])
        compare(add.numberBox.currentIndex, 1)
        // The number box in the dark interface's own colours, like the name box beside it.
        waitForRendering(add.contentItem)
        var shot = grabImage(add.contentItem)
        shot.save(GridProbe.screenshotPath("add-preset-dialog.png"))
        var box = add.numberBox.mapToItem(add.contentItem, add.numberBox.width / 2, add.numberBox.height / 2)
        verify(Qt.colorEqual(shot.pixel(box.x, box.y), add.numberBox.background.color),
               "the number box is drawn in " + shot.pixel(box.x, box.y))
        add.nameField.text = "Porch"
        add.apply()
        compare(add.visible, false)
        compare(presetCalls(), ["devicePtzPresetGet", "devicePtzPresetAdd(2,Porch)"])
    }

    function test_emptyNameAddsNothing() {
        var dialog = grid.presetDialog
        dialog.openAddDialog()
        dialog.addDialog.apply()
        compare(dialog.addDialog.visible, false)
        compare(presetCalls(), ["devicePtzPresetGet"])
    }

    function test_hidingTheGridClosesTheDialog() {
        grid.visible = false
        compare(grid.presetDialog.visible, false)
        compare(grid.presetDialog.model.rows.length, 0)
    }
}
