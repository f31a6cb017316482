import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import VantoraStyle 1.0
import "qrc:/VantoraStyle/WindowPlacement.js" as Placement

TestCase {
    id: testCase
    name: "PopupWindowBase"
    when: windowShown

    Component {
        id: baseComponent
        VantoraPopupWindowBase {
            width: 600
            height: 400
            minimumWidth: 300
            minimumHeight: 200
            maximumWidth: 900
            maximumHeight: 700
            availableDesktopWidth: 1920
            availableDesktopHeight: 1080
        }
    }
    Component {
        id: dialogComponent
        VantoraMessageDialog {
            availableDesktopWidth: 1920
            availableDesktopHeight: 1080
        }
    }
    Component {
        id: ownerComponent
        Window {
            x: 40; y: 30; width: 500; height: 400
            flags: Qt.Window | Qt.FramelessWindowHint
        }
    }
    Component {
        id: ownedComponent
        VantoraMessageDialog {}
    }

    Component {
        id: askComponent
        VantoraSetupAskDialog {}
    }
    SignalSpy { id: applySpy; signalName: "applyButtonClicked" }
    SignalSpy { id: cancelSpy; signalName: "cancelButtonClicked" }

    property var window: null

    function init() {
        window = createTemporaryObject(baseComponent, testCase)
        applySpy.target = window
        cancelSpy.target = window
        applySpy.clear()
        cancelSpy.clear()
        showWindow(window)
    }

    // A window is ready once its content has taken the window's size.
    function showWindow(w) {
        w.show()
        tryVerify(function() { return w.visible && w.contentItem.width === w.width })
    }

    function button(name) {
        var b = findChild(window.contentItem, name)
        verify(b, name)
        return b
    }

    function test_defaults() {
        compare(window.minmaxButtonVisible, true)
        compare(window.resizeEnabled, true)
        compare(window.applyButtonVisible, true)
        compare(button("applyButton").text, "Apply")
        compare(button("cancelButton").text, "Cancel")
        verify(window.flags & Qt.FramelessWindowHint)
        compare(window.modality, Qt.ApplicationModal)
    }

    function test_applyStaysOpenCancelClosesFirst() {
        mouseClick(button("applyButton"))
        compare(applySpy.count, 1)
        verify(window.visible)
        var visibleWhenSignalled = null
        window.cancelButtonClicked.connect(function() { visibleWhenSignalled = window.visible })
        mouseClick(button("cancelButton"))
        compare(cancelSpy.count, 1)
        compare(visibleWhenSignalled, false)
    }

    function test_closeButtonClosesWithoutSignals() {
        mouseClick(button("closeButton"))
        verify(!window.visible)
        compare(applySpy.count, 0)
        compare(cancelSpy.count, 0)
    }

    function test_applyButtonHidden() {
        window.applyButtonVisible = false
        verify(!button("applyButton").visible)
        verify(button("cancelButton").visible)
    }

    function test_setTitleAndEllipsis() {
        window.setTitle("Device settings")
        compare(findChild(window.contentItem, "titleLabel").text, "Device settings")
        window.setTitle("A very long title ".repeat(20))
        verify(findChild(window.contentItem, "titleLabel").truncated)
    }

    // Centred over the owner, moved inside the screen that holds the owner's centre.
    function test_placementOverTheOwner_data() {
        var screens = [{ virtualX: 0, virtualY: 0, width: 1920, height: 1080 },
                       { virtualX: 1920, virtualY: 0, width: 1280, height: 1024 }]
        return [
            { tag: "centred", owner: { x: 100, y: 50, width: 1280, height: 720 }, screens: screens, ex: 530, ey: 310 },
            { tag: "on the owner's second screen", owner: { x: 2200, y: 100, width: 800, height: 600 },
              screens: screens, ex: 2390, ey: 300 },
            { tag: "kept on the screen at its right edge", owner: { x: 1700, y: 1000, width: 400, height: 100 },
              screens: screens, ex: 1500, ey: 880 },
            { tag: "kept on the second screen at its left edge", owner: { x: 1920, y: 0, width: 200, height: 100 },
              screens: screens, ex: 1920, ey: 0 },
            { tag: "without screens, only centred", owner: { x: -300, y: 0, width: 200, height: 200 }, screens: [],
              ex: -410, ey: 0 }
        ]
    }
    function test_placementOverTheOwner(data) {
        var screen = Placement.screenAt(data.screens, data.owner.x + data.owner.width / 2,
                                        data.owner.y + data.owner.height / 2)
        var at = Placement.centredOver(data.owner, 420, 200, screen)
        compare(at.x, data.ex)
        compare(at.y, data.ey)
    }

    // Below every title bar it would cover, while the screen has room; a window that belongs
    // to none (cascade) also moves right over a window at its own place.
    function test_clearOfTheTitleBars_data() {
        var screen = { x: 0, y: 0, width: 1920, height: 1080 }
        var main = { x: 320, y: 180, width: 1280, height: 720 }
        var cascaded = { x: 360, y: 220, width: 1280, height: 720 }
        return [
            { tag: "over the content only", at: Qt.point(750, 440), w: 420, h: 200, others: [main], cascade: false,
              screen: screen, ex: 750, ey: 440 },
            { tag: "below its owner's header", at: Qt.point(350, 210), w: 1220, h: 660, others: [main], cascade: false,
              screen: screen, ex: 350, ey: 220 },
            { tag: "taller than its owner", at: Qt.point(320, 140), w: 1280, h: 800, others: [main], cascade: false,
              screen: screen, ex: 320, ey: 220 },
            { tag: "cascaded over its like", at: Qt.point(320, 180), w: 1280, h: 720, others: [main], cascade: true,
              screen: screen, ex: 360, ey: 220 },
            { tag: "cascaded past two", at: Qt.point(320, 180), w: 1280, h: 720, others: [main, cascaded], cascade: true,
              screen: screen, ex: 400, ey: 260 },
            { tag: "no room below", at: Qt.point(320, 240), w: 1280, h: 800,
              others: [{ x: 470, y: 280, width: 1280, height: 720 }], cascade: false, screen: screen, ex: 320, ey: 240 },
            { tag: "above the header", at: Qt.point(320, 0), w: 400, h: 180, others: [main], cascade: false,
              screen: screen, ex: 320, ey: 0 },
            { tag: "beside the window", at: Qt.point(1600, 180), w: 300, h: 200, others: [main], cascade: false,
              screen: screen, ex: 1600, ey: 180 },
            { tag: "no other window", at: Qt.point(10, 20), w: 300, h: 200, others: [], cascade: true,
              screen: null, ex: 10, ey: 20 }
        ]
    }
    function test_clearOfTheTitleBars(data) {
        var at = Placement.clearOfTitleBars(data.at, data.w, data.h, data.others, data.screen, data.cascade)
        compare(at.x, data.ex)
        compare(at.y, data.ey)
    }

    // A dialog that belongs to no window (the second start's message) opens centred on its
    // screen instead of where the platform puts a new window.
    function test_aDialogWithoutOwnerOpensCentredOnItsScreen() {
        var d = createTemporaryObject(ownedComponent, null)
        verify(!d.transientParent)
        showWindow(d)
        var s = Qt.application.screens[0]
        compare(d.x, s.virtualX + Math.round((s.width - d.width) / 2))
        compare(d.y, s.virtualY + Math.round((s.height - d.height) / 2))
        d.close()
    }

    // Each showing opens over the owner, also after the dialog was moved away.
    function test_messageDialogOpensOverItsOwner() {
        var owner = createTemporaryObject(ownerComponent, testCase)
        owner.show()
        tryVerify(function() { return owner.visible })
        var d = createTemporaryObject(ownedComponent, testCase, { transientParent: owner })
        showWindow(d)
        compare(d.x, 40 + (500 - 420) / 2)
        compare(d.y, 30 + (400 - 200) / 2)
        d.close()
        d.x = 0
        owner.x = 100
        showWindow(d)
        compare(d.x, 100 + (500 - 420) / 2)
        d.close()
        owner.close()
    }

    function test_moveKeepsTenPixelsFromRightAndBottom_data() {
        return [
            { tag: "inside", x: 100, y: 80, ex: 100, ey: 80 },
            { tag: "past right", x: 1915, y: 80, ex: 1910, ey: 80 },
            { tag: "past bottom", x: 100, y: 1200, ex: 100, ey: 1070 },
            { tag: "exactly at margin", x: 1910, y: 1070, ex: 1910, ey: 1070 },
            { tag: "both", x: 5000, y: 5000, ex: 1910, ey: 1070 }
        ]
    }
    function test_moveKeepsTenPixelsFromRightAndBottom(data) {
        var p = window.clampedPosition(data.x, data.y)
        compare(p.x, data.ex)
        compare(p.y, data.ey)
    }

    function test_dragTitleBarMovesWindow() {
        window.x = 100
        window.y = 100
        var bar = findChild(window.contentItem, "titleDragArea")
        mousePress(bar, 50, 20)
        mouseMove(bar, 80, 35, -1, Qt.LeftButton)
        mouseRelease(bar, 80, 35)
        tryCompare(window, "x", 130)
        tryCompare(window, "y", 115)
    }

    function test_doubleClickMaximizesOnlyWithMinMax_data() {
        return [ { tag: "minmax", minmax: true, maximized: true },
                 { tag: "no minmax", minmax: false, maximized: false } ]
    }
    function test_doubleClickMaximizesOnlyWithMinMax(data) {
        window.minmaxButtonVisible = data.minmax
        compare(button("maximizeButton").visible, data.minmax)
        compare(button("minimizeButton").visible, data.minmax)
        mouseDoubleClickSequence(findChild(window.contentItem, "titleDragArea"), 50, 20)
        tryCompare(window, "maximized", data.maximized)
    }

    function test_maximizeToggles() {
        mouseClick(button("maximizeButton"))
        tryCompare(window, "maximized", true)
        mouseClick(button("maximizeButton"))
        tryCompare(window, "maximized", false)
    }

    function test_maximizedReturnsMaximized() {
        window.doMaximize()
        tryCompare(window, "maximized", true)
        window.close()
        showWindow(window)
        tryCompare(window, "maximized", true)
    }

    function test_resizeWithinLimits_data() {
        return [
            { tag: "right grows", edges: Qt.RightEdge, dx: 50, dy: 0, w: 650, h: 400, x: 100 },
            { tag: "right below minimum", edges: Qt.RightEdge, dx: -500, dy: 0, w: 300, h: 400, x: 100 },
            { tag: "bottom above maximum", edges: Qt.BottomEdge, dx: 0, dy: 900, w: 600, h: 700, x: 100 },
            { tag: "left keeps right edge", edges: Qt.LeftEdge, dx: -40, dy: 0, w: 640, h: 400, x: 60 },
            { tag: "left at minimum", edges: Qt.LeftEdge, dx: 400, dy: 0, w: 300, h: 400, x: 400 }
        ]
    }
    function test_resizeWithinLimits(data) {
        window.x = 100
        window.resizeEdges(data.edges, data.dx, data.dy)
        compare(window.width, data.w)
        compare(window.height, data.h)
        compare(window.x, data.x)
    }

    // The 5-pixel band along the right edge, dragged with the mouse.
    function test_rightBandResizes_data() {
        return [ { tag: "enabled", enabled: true, width: 650 },
                 { tag: "disabled", enabled: false, width: 600 } ]
    }
    function test_rightBandResizes(data) {
        window.resizeEnabled = data.enabled
        var item = window.contentItem
        mousePress(item, 598, 200)
        mouseMove(item, 648, 200, -1, Qt.LeftButton)
        mouseRelease(item, 648, 200)
        tryCompare(window, "width", data.width)
    }

    function test_noResizeWhenDisabledOrMaximized() {
        window.resizeEnabled = false
        window.resizeEdges(Qt.RightEdge, 50, 0)
        compare(window.width, 600)
        window.resizeEnabled = true
        window.doMaximize()
        tryCompare(window, "maximized", true)
        var w = window.width
        window.resizeEdges(Qt.RightEdge, 50, 0)
        compare(window.width, w)
    }

    function test_messageDialog_applyClose_data() {
        return [ { tag: "closes", applyClose: true, open: false },
                 { tag: "stays", applyClose: false, open: true } ]
    }
    function test_messageDialog_applyClose(data) {
        var d = createTemporaryObject(dialogComponent, testCase, { message: "Saved.", applyClose: data.applyClose })
        showWindow(d)
        compare(d.minmaxButtonVisible, false)
        compare(d.resizeEnabled, false)
        verify(!findChild(d.contentItem, "titleLabel").visible)
        var apply = findChild(d.contentItem, "applyButton")
        applySpy.target = d
        mouseClick(apply)
        compare(applySpy.count, 1)
        compare(d.visible, data.open)
    }

    function test_messageDialog_alignment_data() {
        return [ { tag: "one line", text: "Saved.", align: Text.AlignHCenter },
                 { tag: "wrapped", text: "The device could not be reached. ".repeat(6), align: Text.AlignLeft } ]
    }
    function test_messageDialog_alignment(data) {
        var d = createTemporaryObject(dialogComponent, testCase, { message: data.text })
        showWindow(d)
        tryCompare(findChild(d.contentItem, "messageText"), "horizontalAlignment", data.align)
    }

    function test_messageDialog_headerMovesWithEdgeRule() {
        var d = createTemporaryObject(dialogComponent, testCase, { message: "Saved." })
        showWindow(d)
        d.x = 1800
        d.y = 100
        var bar = findChild(d.contentItem, "titleDragArea")
        mousePress(bar, 50, 20)
        mouseMove(bar, 250, 20, -1, Qt.LeftButton)
        mouseRelease(bar, 250, 20)
        tryCompare(d, "x", 1910)
        mouseDoubleClickSequence(bar, 50, 20)
        compare(d.maximized, false)
    }

    function test_askDialog() {
        var d = createTemporaryObject(askComponent, testCase)
        showWindow(d)
        compare(d.msg, "Device delete confirm message")
        compare(findChild(d.contentItem, "messageText").text, d.msg)
        var box = findChild(d.contentItem, "dontAskAgainBox")
        compare(box.text, "Don't ask again.")
        compare(d.dontAskAgain, false)
        mouseClick(box)
        compare(d.dontAskAgain, true)
        d.dontAskVisible = false
        verify(!box.visible)
        // The question is answered by "OK" or "Cancel".
        compare(findChild(d.contentItem, "applyButton").text, "OK")
        compare(findChild(d.contentItem, "cancelButton").text, "Cancel")
        mouseClick(findChild(d.contentItem, "applyButton"))
        verify(!d.visible)
    }
}
