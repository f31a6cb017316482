import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0

// The save and save-as dialogs of the grid: the proposed names and what accepting does.
TestCase {
    id: testCase
    name: "GridSaving"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }

    function test_saveOfANewLayoutProposesLayout() {
        var grid = createTemporaryObject(gridComponent, testCase)
        verify(grid.layout.isNewLayout())
        grid.saveLayout()
        var dialog = grid.saveDialog
        tryCompare(dialog, "visible", true)
        verify(!dialog.saveAs)
        compare(dialog.nameField.text, "Layout")
        compare(dialog.nameField.selectedText, "Layout")
        dialog.nameField.text = "Lobby"
        dialog.accept()
        compare(dialog.visible, false)
        compare(grid.layout.name, "Lobby")
    }

    function test_saveAsProposalIsCutToTheFieldsLength() {
        var grid = createTemporaryObject(gridComponent, testCase)
        var name = "abcdefghijklmnopqrstuvwxyz`12345"
        compare(name.length, 32)
        grid.layout.name = name
        grid.saveAsDialog()
        var dialog = grid.saveDialog
        tryCompare(dialog, "visible", true)
        verify(dialog.saveAs)
        compare(dialog.nameField.text, "abcdefghijklmnopqrstuvwxyz12345#")
        dialog.close()
    }

    function test_emptyNameSavesNothing() {
        var grid = createTemporaryObject(gridComponent, testCase)
        grid.layout.name = "Kept"
        grid.saveLayout()
        grid.saveDialog.nameField.text = ""
        grid.saveDialog.accept()
        compare(grid.layout.name, "Kept")
    }
}
