import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import VantoraLanguage 1.0
import GridTest 1.0

// The grid's notices over a language switch. The engine translates every binding again then,
// the test case's own among them: the tests start from a timer rather than from the binding
// that tells the window is shown, which would be under evaluation all through the run.
TestCase {
    id: testCase
    name: "GridLanguage"
    width: 1000
    height: 500
    visible: true
    when: false

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }

    function cleanup() { GridProbe.useLanguage("en") }
    function makeGrid(props) {
        var grid = createTemporaryObject(gridComponent, testCase, props || {})
        verify(grid)
        return grid
    }

    // A notice shown in one language reads in the next one after a switch, without showing
    // it again: the saved snapshot, a warning, a refused save with the service's reason and
    // the password window's refusal.
    function test_noticesFollowALanguageSwitch() {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        grid.gridItems[0].player.imageSaved(true, "/tmp/snapshots")
        grid.warn("lockedWarning")
        grid.passwordWindow.openEmpty(true)
        compare(grid.savedNotice.text, "Image File Saved")
        compare(grid.warningNotice.text, "Layout is locked.")
        compare(grid.passwordWindow.message, "The password is incorrect.")
        verify(GridProbe.useLanguage("de"))
        compare(grid.savedNotice.text, "Bilddatei gespeichert")
        compare(grid.warningNotice.text, VantoraLinguist.warning_layoutLocked)
        verify(grid.warningNotice.text !== "Layout is locked.")
        compare(grid.passwordWindow.message, VantoraLinguist.pleaseCheckPassword)
        verify(grid.passwordWindow.message !== "The password is incorrect.")
        compare(grid.passwordWindow.title, VantoraLinguist.openMediaFile)
        grid.passwordWindow.close()
        grid.layout.saveRefused("Management database Error")
        compare(grid.warningNotice.text, "Das Layout konnte nicht gespeichert werden.\nFehler in der Verwaltungsdatenbank")
        verify(GridProbe.useLanguage("en"))
        compare(grid.savedNotice.text, "Image File Saved")
        compare(grid.warningNotice.text, "The layout could not be saved.\nManagement database Error")
    }

    // The preset list's header takes its number label whole from the text table, so that no
    // language shows an English full stop after its own abbreviation.
    function test_thePresetHeaderReadsEachLanguagesOwnLabel_data() {
        return [ { tag: "en", text: "No." }, { tag: "de", text: "Nr." }, { tag: "fr", text: "N°" },
                 { tag: "ja", text: "番号" } ]
    }
    function test_thePresetHeaderReadsEachLanguagesOwnLabel(data) {
        var grid = makeGrid()
        grid.addNewVideoChannel("dev", "1")
        var tile = grid.gridItems[0]
        tile.ptzPresetTriggered(tile)
        tryCompare(grid.presetDialog, "visible", true)
        var header = findChild(grid.presetDialog.contentItem, "presetNumberHeader")
        verify(header)
        verify(GridProbe.useLanguage(data.tag))
        compare(header.text, data.text)
        grid.presetDialog.close()
    }

    // A menu entry keeps its submenu's arrow and its shortcut clear of its name, however long
    // the language makes the name: the video menu's widest entries open submenus in Greek, the
    // layout menu's carry shortcuts.
    function test_arrowsAndShortcutsStandClearOfTheirNames_data() {
        return [ { tag: "en" }, { tag: "el" }, { tag: "hu" }, { tag: "hr" }, { tag: "de" }, { tag: "fr" } ]
    }
    function test_arrowsAndShortcutsStandClearOfTheirNames(data) {
        verify(GridProbe.useLanguage(data.tag))
        var grid = makeGrid()
        grid.showContextMenu(990, 490)
        checkEntries(grid.menus.layout, "shortcutLabel")
        grid.addNewVideoChannel("dev", "1")
        var tile = grid.gridItems[0]
        tryVerify(function() { return tile.width > 0 && tile.opacity === 1 })
        grid.showContextMenu(tile.x + tile.width / 2, tile.y + tile.height / 2)
        checkEntries(grid.menus.video, "arrow")
    }
    function checkEntries(menu, mark) {
        tryCompare(menu, "opened", true)
        var marks = 0
        for (var i = 0; i < menu.count; ++i) {
            var entry = menu.itemAt(i)
            if (!entry || !entry.visible)
                continue
            var item = mark === "arrow" ? (entry.subMenu ? entry.arrow : null) : findChild(entry, mark)
            if (!item || !item.visible)
                continue
            ++marks
            var nameEnd = entry.leftPadding + entry.contentItem.implicitWidth
            verify(nameEnd + 12 <= item.x, entry.text + ": " + nameEnd + " / " + item.x)
            verify(item.x + item.width <= entry.width, entry.text)
        }
        verify(marks > 0, mark)
        menu.close()
        tryCompare(menu, "visible", false)
    }
}
