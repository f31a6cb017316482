import QtQuick 2.15
import QtTest 1.15
import Vantora.MediaController 1.0
import TimelineTest 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController/TimelineRules.js" as Rules

// The timeline control view over the real timeline models, with a stub panel that holds them
// and records what the view asks of it.
TestCase {
    id: testCase
    name: "Timeline"
    when: windowShown
    width: 1000
    height: 160
    visible: true

    readonly property real second: 1000
    readonly property real minute: 60000
    readonly property real hour: 3600000
    readonly property real day: 86400000
    // The recorder's period: two years, more than the largest visible range.
    readonly property real periodStart: new Date(2025, 0, 1).getTime()
    readonly property real periodEnd: new Date(2026, 11, 1).getTime()
    readonly property real morning: new Date(2026, 5, 15, 9, 0, 0).getTime()

    Component {
        id: fixtureComponent
        Item {
            id: fixture
            width: testCase.width
            height: testCase.height
            property alias panel: panel
            property alias view: view

            MediaControlModel { id: timelineModel }
            TimeAreaModel { id: ticks }
            DateAreaModel { id: dates }
            GraphAreaModel { id: blocks }

            // What the media controller panel offers the timeline.
            QtObject {
                id: panel
                property var mediaControlModel: timelineModel
                property var timeAreaModel: ticks
                property var dateAreaModel: dates
                property var graphAreaModel: blocks
                property var bookmarkModel: null
                property var focusedViewingGridItem: null
                property bool supportDateDisplay: true
                property real focusedMediaPlayPosition: 0
                property bool focusedItemIsCamera: true
                property bool userCanExport: true
                property bool userIsAdmin: true
                // The tile's play direction.
                property bool forward: true
                property var seekRequests: []
                property var exports: []
                property var bookmarks: []
                property int eventSearches: 0
                property int eventLogs: 0
                signal timelineVisibleTimeChanged(real startTime, real endTime)
                signal selectedBookmarkIdChanged(string bookmarkId)

                // As the panel does: the time itself inside a block, else the next block in the
                // play direction; 0 when there is none.
                function requestSeektoRecordExist(time) {
                    seekRequests = seekRequests.concat([time])
                    if (blocks.getCurrentRecordBlockEndTime(time, true, true) !== 0)
                        return time
                    return blocks.getNextRecordBlockTime(time, forward, forward, true)
                }
                function openEventSearch() { ++eventSearches }
                function openEventLog() { ++eventLogs }
                function openExportPopup(fromMsec, toMsec, fileName) {
                    exports = exports.concat([[fromMsec, toMsec, fileName]])
                }
                function openNewBookmark(deviceId, channelId, overlappedId, startMsec, endMsec) {
                    bookmarks = bookmarks.concat([[deviceId, channelId, overlappedId, startMsec, endMsec]])
                }
            }

            TimelineControlView {
                id: view
                y: 40
                width: parent.width
                height: 100
                panel: panel
            }
        }
    }

    Component {
        id: playerComponent
        Item {
            property QtObject player: QtObject {
                property bool seekable: true
                property string mediaName: "Gate"
            }
        }
    }

    Component {
        id: bookmarkListComponent
        ListModel {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var fixture: null
    property var view: null
    property var panel: null
    property var model: null

    function load(rows, overlappedIds) {
        fixture = createTemporaryObject(fixtureComponent, testCase)
        view = fixture.view
        panel = fixture.panel
        model = panel.mediaControlModel
        verify(TimelineProbe.loadRecorder(model, periodStart, periodEnd, rows || [], overlappedIds || []))
        // No glide: what is asserted is where the drawn range ends up.
        view.animationDuration = 0
    }

    // Shows [start, start + range] through the model, as a zoom would.
    function show(start, range) {
        model.setVisibleTimeRange(start - model.visibleStartTime, range - model.visibleTimeRange)
        compare(model.visibleStartTime, start)
        compare(model.visibleTimeRange, range)
        tryCompare(view, "timelineEndTime", start + range)
        tryCompare(view, "timelineStartTime", start)
        // The strips are redrawn for the range arrived at.
        tryCompare(view.rangeArea, "drawnEnd", start + range)
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function xOf(t) { return Rules.xOf(t, view.timelineStartTime, view.timelineEndTime, view.width) }

    function test_wheelZoomStopsAtTheLimits_data() {
        return [
            { tag: "in at 10 s does nothing", range: 10000, delta: 120, expected: 10000 },
            { tag: "out at 365 days does nothing", range: 365 * day, delta: -120, expected: 365 * day },
            { tag: "out from 364 days stops at 365", range: 364 * day, delta: -120, expected: 365 * day },
            { tag: "in from 10.5 s stops at 10 s", range: 10500, delta: 120, expected: 10000 },
            { tag: "a notch in is 10 %", range: hour, delta: 120, expected: 0.9 * hour },
            { tag: "half a notch out is 5 %", range: hour, delta: -60, expected: 1.05 * hour }
        ]
    }
    function test_wheelZoomStopsAtTheLimits(data) {
        load()
        var start = periodStart + 20 * day
        show(start, data.range)
        var changes = spyOn(model, "visibleTimeRangeChanged")
        mouseWheel(view.pointerArea, 500, 30, 0, data.delta)
        compare(model.visibleTimeRange, data.expected)
        compare(changes.count, data.expected === data.range ? 0 : 1)
    }

    function test_wheelZoomKeepsTheTimeUnderThePointer_data() {
        return [{ tag: "left edge", x: 0 }, { tag: "middle", x: 500 }, { tag: "near the right edge", x: 999 },
                { tag: "a third", x: 333 }]
    }
    function test_wheelZoomKeepsTheTimeUnderThePointer(data) {
        load()
        show(morning, hour)
        var before = view.timeAt(data.x)
        var announced = spyOn(panel, "timelineVisibleTimeChanged")
        mouseWheel(view.pointerArea, data.x, 30, 0, 120)
        compare(model.visibleTimeRange, 0.9 * hour)
        compare(announced.count, 1)
        compare(announced.signalArguments[0][0], model.visibleStartTime)
        compare(announced.signalArguments[0][1], model.visibleEndTime)
        if (data.x === 0)
            compare(model.visibleStartTime, morning)
        var after = model.visibleStartTime + data.x / view.width * model.visibleTimeRange
        verify(Math.abs(after - before) <= 1, "time under the pointer moved by " + (after - before))
    }

    function test_theWheelZoomsOverTheScrollBarToo() {
        load()
        show(morning, hour)
        mouseWheel(view.scrollArea.bar, 400, 5, 0, -120)
        compare(model.visibleTimeRange, 1.1 * hour)
        mouseWheel(view.scrollArea.thumbArea, 5, 5, 0, 120)
        compare(model.visibleTimeRange, 0.99 * hour)
    }

    function test_zoomRules_data() {
        return [
            { tag: "wheel at the right edge keeps the end", got: Rules.wheelZoom(hour, 120, 1000, 1000),
              expected: { startDelta: 360000, rangeDelta: -360000 } },
            { tag: "wheel at the left edge keeps the start", got: Rules.wheelZoom(hour, -120, 0, 1000),
              expected: { startDelta: 0, rangeDelta: 360000 } },
            { tag: "no vertical wheel", got: Rules.wheelZoom(hour, 0, 10, 1000), expected: null },
            { tag: "key zoom in keeps the centre", got: Rules.keyZoom(hour, true),
              expected: { startDelta: 180000, rangeDelta: -360000 } },
            { tag: "key zoom out is cut at 365 days", got: Rules.keyZoom(360 * day, false),
              expected: { startDelta: -2.5 * day, rangeDelta: 5 * day } },
            { tag: "key zoom in at 10 s", got: Rules.keyZoom(10000, true), expected: null },
            { tag: "zoom to a selection", got: Rules.zoomToSelection(5 * hour, 7 * hour, 4 * hour, 10 * hour),
              expected: { startDelta: hour, rangeDelta: -8 * hour } },
            { tag: "zoom to a short selection centres 10 s", got: Rules.zoomToSelection(100000, 104000, 0, hour),
              expected: { startDelta: 97000, rangeDelta: 10000 - hour } }
        ]
    }
    function test_zoomRules(data) {
        compare(data.got, data.expected)
    }

    function test_keyboardZoomKeepsTheCentre() {
        load()
        show(morning, hour)
        view.actionZoomIn()
        compare(model.visibleTimeRange, 0.9 * hour)
        compare(model.visibleStartTime, morning + 0.05 * hour)
        show(periodStart + 10 * day, 365 * day)
        view.actionZoomOut()
        compare(model.visibleTimeRange, 365 * day)
    }

    function test_scrollRules_data() {
        var s = 1000000, e = 2000000
        return [
            { tag: "inside the period", got: Rules.scrollRange(1200000, 100000, s, e), expected: { start: 1200000, end: 1300000 } },
            { tag: "raised to the period start", got: Rules.scrollRange(900000, 100000, s, e), expected: { start: s, end: 1100000 } },
            { tag: "held at the period end", got: Rules.scrollRange(1950000, 100000, s, e), expected: { start: 1900000, end: e } },
            { tag: "edge left of the view", got: Rules.edgeScroll(-5, 1000, 1100000, 100000, s, e),
              expected: { time: 1100000, start: 1100000, end: 1200000 } },
            { tag: "edge left cut at the period start", got: Rules.edgeScroll(-5, 1000, 990000, 100000, s, e),
              expected: { time: s, start: s, end: 1100000 } },
            { tag: "edge right of the view", got: Rules.edgeScroll(1005, 1000, 1500000, 100000, s, e),
              expected: { time: 1500000, start: 1400000, end: 1500000 } },
            { tag: "edge right cut at the period end", got: Rules.edgeScroll(1005, 1000, 2100000, 100000, s, e),
              expected: { time: e, start: 1900000, end: e } },
            { tag: "inside the view nothing", got: Rules.edgeScroll(500, 1000, 1500000, 100000, s, e), expected: null }
        ]
    }
    function test_scrollRules(data) {
        compare(data.got, data.expected)
    }

    function test_dragScrollsAndAQuickEndFlicks_data() {
        return [{ tag: "flick", settled: false }, { tag: "movement older than the flick window", settled: true }]
    }
    function test_dragScrollsAndAQuickEndFlicks(data) {
        load()
        view.flickWindow = 600000 // the window's end comes from resetFlick below, not from the clock
        show(morning, hour)
        var released = spyOn(panel, "timelineVisibleTimeChanged")
        mousePress(view.pointerArea, 600, 30)
        for (var x = 590; x >= 500; x -= 10)
            mouseMove(view.pointerArea, x, 30, -1, Qt.LeftButton)
        compare(model.visibleStartTime, morning + hour / 10)
        if (data.settled)
            view.resetFlick()
        mouseRelease(view.pointerArea, 500, 30)
        // A flick glides on by twice the last movement: 100 px of 1000 twice.
        compare(model.visibleStartTime, morning + hour / 10 + (data.settled ? 0 : 2 * hour / 10))
        compare(model.visibleEndTime, model.visibleStartTime + hour)
        compare(released.count, 1)
        compare(panel.seekRequests.length, 0)
    }

    function test_rightButtonDragsToo() {
        load()
        show(morning, hour)
        mousePress(view.pointerArea, 400, 30, Qt.RightButton)
        mouseMove(view.pointerArea, 450, 30, -1, Qt.RightButton)
        view.resetFlick()
        mouseRelease(view.pointerArea, 450, 30, Qt.RightButton)
        compare(model.visibleStartTime, morning - hour / 20)
        verify(!view.contextMenu.visible)
    }

    function test_ctrlClickEditsTheSelection_data() {
        var a = new Date(2026, 5, 15, 9, 10).getTime()
        var b = new Date(2026, 5, 15, 9, 50).getTime()
        return [
            { tag: "no selection: the start", start: 0, end: 0, x: 500, expected: ["t", 0] },
            { tag: "a whole selection: a new start", start: a, end: b, x: 500, expected: ["t", 0] },
            { tag: "before the start: swapped", start: b, end: 0, x: 500, expected: ["t", b] },
            { tag: "after the start: the end", start: a, end: 0, x: 500, expected: [a, "t"] }
        ]
    }
    function test_ctrlClickEditsTheSelection(data) {
        load()
        show(morning, hour)
        view.setSelection(data.start, data.end)
        var t = Math.round(view.timeAt(data.x))
        mouseClick(view.pointerArea, data.x, 30, Qt.LeftButton, Qt.ControlModifier)
        compare(view.selectionStartTime, data.expected[0] === "t" ? t : data.expected[0])
        compare(view.selectionEndTime, data.expected[1] === "t" ? t : data.expected[1])
        verify(!view.clickTimer.running)
    }

    function test_thumbRules_data() {
        return [
            { tag: "a day of two years is widened to 20 px",
              got: Rules.thumb(1000, 1, 1000, 1730, 1000), expected: { x: 0, width: 20, rawWidth: 1000 / 730 } },
            { tag: "position over the period", got: Rules.thumb(1365, 73, 1000, 1730, 1000),
              expected: { x: 500, width: 100, rawWidth: 100 } },
            { tag: "moved left at the bar's end", got: Rules.thumb(1729, 1, 1000, 1730, 1000),
              expected: { x: 980, width: 20, rawWidth: 1000 / 730 } },
            { tag: "thumb x maps to the start", got: Rules.thumbStart(500, 20, 2, 1000, 1000, 2000), expected: 1500 },
            { tag: "at the right end the unwidened width counts",
              got: Rules.thumbStart(980, 20, 2, 1000, 1000, 2000), expected: 1998 }
        ]
    }
    function test_thumbRules(data) {
        if (typeof data.expected === "number") {
            fuzzyCompare(data.got, data.expected, 1e-6)
            return
        }
        for (var key in data.expected)
            fuzzyCompare(data.got[key], data.expected[key], 1e-6, key)
    }

    function test_theScrollThumbIsAtLeast20PixelsAndMapsToThePeriod() {
        load()
        var period = periodEnd - periodStart
        var start = periodStart + 100 * day
        show(start, day)
        var bar = view.scrollArea.bar
        var thumb = view.scrollArea.thumb
        compare(thumb.width, 20)
        fuzzyCompare(thumb.x, (start - periodStart) / period * bar.width, 0.5)
        var released = spyOn(panel, "timelineVisibleTimeChanged")
        // To the bar's right end: the last day of the period.
        mouseDrag(view.scrollArea.thumbArea, 10, 5, bar.width, 0)
        compare(thumb.x, bar.width - 20)
        fuzzyCompare(model.visibleEndTime, periodEnd, 1)
        compare(model.visibleEndTime - model.visibleStartTime, day)
        compare(released.count, 1)
        // Back to a third of the bar.
        mouseDrag(view.scrollArea.thumbArea, 10, 5, bar.width / 3 - thumb.x, 0)
        fuzzyCompare(model.visibleStartTime, periodStart + thumb.x / bar.width * period, 1)
        compare(view.timelineStartTime, model.visibleStartTime)
    }

    function test_scrollButtonsPageByTheVisibleRange() {
        load()
        show(morning, hour)
        var left = view.scrollArea.leftButton
        var right = view.scrollArea.rightButton
        verify(left.enabled && right.enabled)
        mouseClick(left)
        compare(model.visibleStartTime, morning - hour)
        mouseClick(right)
        mouseClick(right)
        compare(model.visibleStartTime, morning + hour)
        show(periodStart, hour)
        verify(!left.enabled)
        verify(right.enabled)
        show(periodEnd - hour, hour)
        verify(left.enabled)
        verify(!right.enabled)
        // A play position beyond a side highlights that side while the tile plays back.
        show(morning, hour)
        verify(!left.highlighted && !right.highlighted)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning - minute
        verify(left.highlighted && !right.highlighted)
        panel.focusedMediaPlayPosition = morning + 2 * hour
        verify(!left.highlighted && right.highlighted)
        // The marker of a play position outside the thumb centres it.
        panel.focusedMediaPlayPosition = morning + 30 * day
        verify(view.scrollArea.playMarker.visible)
        mouseClick(view.scrollArea.playMarker)
        compare(model.visibleStartTime, morning + 30 * day - hour / 2)
    }

    // Playback keeps the play position in view: running out of the visible range pages the
    // range on in the play direction; a range the operator moved away stays where it is, and a
    // live tile moves nothing.
    function test_playbackKeepsThePlayPositionInView() {
        load()
        show(morning, hour)
        var tile = createTemporaryObject(playerComponent, testCase)
        panel.focusedViewingGridItem = tile
        panel.focusedMediaPlayPosition = morning + 30 * minute
        compare(model.visibleStartTime, morning)
        panel.focusedMediaPlayPosition = morning + hour + second
        compare(model.visibleStartTime, morning + hour + second)
        compare(model.visibleTimeRange, hour)
        // Backward past the start: the range ends at the position.
        panel.focusedMediaPlayPosition = morning + hour - second
        compare(model.visibleEndTime, morning + hour - second)
        compare(model.visibleTimeRange, hour)
        // The operator looks elsewhere: playback does not pull the range back.
        show(morning - 5 * hour, hour)
        panel.focusedMediaPlayPosition = morning + hour
        compare(model.visibleStartTime, morning - 5 * hour)
        // Live: nothing follows.
        show(morning, hour)
        tile.player.seekable = false
        panel.focusedMediaPlayPosition = morning + 10 * minute
        panel.focusedMediaPlayPosition = morning + 2 * hour
        compare(model.visibleStartTime, morning)
    }

    function test_contextMenuEntriesByState_data() {
        var a = new Date(2026, 5, 15, 9, 10).getTime()
        var b = new Date(2026, 5, 15, 9, 20).getTime()
        var all = ["overlappedData", "addBookmark", "exportVideo", "eventSearch", "eventLog"]
        return [
            { tag: "no selection", start: 0, end: 0, camera: true, export: true, admin: true,
              expected: ["markSelectionStart"].concat(all) },
            { tag: "a start", start: a, end: 0, camera: true, export: true, admin: true,
              expected: ["markSelectionEnd", "clearSelection"].concat(all) },
            { tag: "start and end", start: a, end: b, camera: true, export: true, admin: true,
              expected: ["markSelectionStart", "clearSelection", "zoomToSelection"].concat(all) },
            { tag: "no export right, no administrator", start: 0, end: 0, camera: true, export: false, admin: false,
              expected: ["markSelectionStart", "overlappedData", "addBookmark", "eventSearch"] },
            { tag: "not a camera", start: a, end: b, camera: false, export: true, admin: true,
              expected: ["markSelectionStart", "clearSelection", "zoomToSelection"] }
        ]
    }
    function test_contextMenuEntriesByState(data) {
        load()
        show(morning, hour)
        panel.focusedItemIsCamera = data.camera
        panel.userCanExport = data.export
        panel.userIsAdmin = data.admin
        view.setSelection(data.start, data.end)
        mouseClick(view.pointerArea, 700, 30, Qt.RightButton)
        var menu = view.contextMenu
        tryCompare(menu, "opened", true)
        var names = ["markSelectionStart", "markSelectionEnd", "clearSelection", "zoomToSelection", "overlappedData",
                     "addBookmark", "exportVideo", "eventSearch", "eventLog"]
        var shown = []
        for (var i = 0; i < names.length; ++i) {
            var entry = menu.entry(names[i])
            verify(entry !== null, names[i])
            if (entry.shown)
                shown.push(names[i])
        }
        compare(shown, data.expected)
        // The English wording of the menu's own entries.
        var words = { markSelectionStart: "Mark Selection Start", markSelectionEnd: "Mark Selection End",
                      clearSelection: "Clear Selection", zoomToSelection: "Zoom to Selection", addBookmark: "Add Bookmark" }
        for (var j = 0; j < shown.length; ++j) {
            if (words[shown[j]] !== undefined)
                compare(menu.entry(shown[j]).text, words[shown[j]])
        }
        compare(menu.entry(shown[0]).hint === "Ctrl+Click", shown[0].indexOf("mark") === 0)
        compare(menu.menuTime, view.timeAt(700))
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function test_menuSelectionEntries() {
        load()
        show(morning, hour)
        var menu = view.contextMenu
        var t = Math.round(view.timeAt(600))
        mouseClick(view.pointerArea, 600, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        menu.entry("markSelectionStart").triggered()
        compare(view.selectionStartTime, t)
        compare(view.selectionEndTime, 0)
        menu.close()
        // An end before the start swaps the two.
        var earlier = Math.round(view.timeAt(300))
        mouseClick(view.pointerArea, 300, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        menu.entry("markSelectionEnd").triggered()
        compare([view.selectionStartTime, view.selectionEndTime], [earlier, t])
        menu.close()
        mouseClick(view.pointerArea, 800, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        menu.entry("zoomToSelection").triggered()
        compare(model.visibleStartTime, earlier)
        compare(model.visibleTimeRange, t - earlier)
        menu.close()
        mouseClick(view.pointerArea, 800, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        menu.entry("clearSelection").triggered()
        compare([view.selectionStartTime, view.selectionEndTime], [0, 0])
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function test_exportAndBookmarkTakeTheSelection_data() {
        var start = new Date(2026, 5, 14, 6, 0).getTime()
        return [
            { tag: "30 hours export the first 24", start: start, end: start + 30 * 3600000, entry: "exportVideo",
              expected: [start, start + 86400000] },
            { tag: "a short selection exports whole", start: start, end: start + 3600000, entry: "exportVideo",
              expected: [start, start + 3600000] },
            { tag: "a bookmark takes the whole selection", start: start, end: start + 30 * 3600000,
              entry: "addBookmark", expected: [start, start + 30 * 3600000] }
        ]
    }
    function test_exportAndBookmarkTakeTheSelection(data) {
        load()
        show(new Date(2026, 5, 14).getTime(), 3 * day)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        view.setSelection(data.start, data.end)
        mouseClick(view.pointerArea, 900, 30, Qt.RightButton)
        tryCompare(view.contextMenu, "opened", true)
        view.contextMenu.entry(data.entry).triggered()
        view.contextMenu.close()
        if (data.entry === "exportVideo") {
            compare(panel.exports, [data.expected.concat(["Gate"])])
        } else {
            compare(panel.bookmarks, [["d1", "1", model.selectedOverlappedID].concat(data.expected)])
        }
        compare([view.selectionStartTime, view.selectionEndTime], [data.start, data.end])
        tryCompare(view.contextMenu, "visible", false)
    }

    function test_exportWithoutASelectionTakesATenthFromTheClick() {
        load()
        show(morning, hour)
        var t = Math.round(view.timeAt(400))
        mouseClick(view.pointerArea, 400, 30, Qt.RightButton)
        tryCompare(view.contextMenu, "opened", true)
        view.contextMenu.entry("exportVideo").triggered()
        view.contextMenu.close()
        compare(panel.exports, [[t, t + hour / 10, ""]])
        compare([view.selectionStartTime, view.selectionEndTime], [t, t + hour / 10])
        tryCompare(view.contextMenu, "visible", false)
    }

    function test_overlappedEntriesChooseTheList() {
        load([], [0, 1])
        show(morning, hour)
        var menu = view.contextMenu
        mouseClick(view.pointerArea, 400, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        var sub = menu.entry("overlappedData")
        compare(sub.count, 2)
        compare([sub.itemAt(0).text, sub.itemAt(1).text], ["Overlapped 0", "Overlapped 1"])
        compare([sub.itemAt(0).checkMark, sub.itemAt(1).checkMark], [true, false])
        sub.itemAt(1).triggered()
        compare(model.selectedOverlappedID, 1)
        compare([sub.itemAt(0).checkMark, sub.itemAt(1).checkMark], [false, true])
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function test_eventWindowsFromTheMenu() {
        load()
        show(morning, hour)
        var menu = view.contextMenu
        mouseClick(view.pointerArea, 400, 30, Qt.RightButton)
        tryCompare(menu, "opened", true)
        menu.entry("eventSearch").triggered()
        menu.entry("eventLog").triggered()
        menu.close()
        compare([panel.eventSearches, panel.eventLogs], [1, 1])
        tryCompare(menu, "visible", false)
    }

    function test_clickSeeksAndCentresTheSelection_data() {
        var d = function(h, m) { return new Date(2026, 5, 15, h, m).getTime() }
        // A 5-hour view: the selection spans a twentieth of it each side, 15 minutes.
        return [
            { tag: "in a block: the time itself", forward: true, at: d(10, 30), sought: d(10, 30),
              selection: [d(10, 15), d(10, 45)] },
            { tag: "in a gap forward: the next block's start", forward: true, at: d(11, 30), sought: d(12, 0),
              selection: [d(11, 45), d(12, 15)] },
            { tag: "in a gap backward: the previous block's end", forward: false, at: d(11, 30), sought: d(11, 0),
              selection: [d(10, 45), d(11, 15)] },
            { tag: "no block ahead: nothing sought, selection kept", forward: true, at: d(13, 30), sought: 0,
              selection: [d(9, 20), d(9, 40)] },
            { tag: "no block behind: nothing sought, selection kept", forward: false, at: d(9, 50), sought: 0,
              selection: [d(9, 20), d(9, 40)] }
        ]
    }
    function test_clickSeeksAndCentresTheSelection(data) {
        var d = function(h, m) { return new Date(2026, 5, 15, h, m).getTime() }
        load([[d(10, 0), d(11, 0), 0x1], [d(12, 0), d(13, 0), 0x1]])
        show(d(9, 0), 5 * hour)
        panel.forward = data.forward
        view.setSelection(d(9, 20), d(9, 40))
        var x = Math.round(xOf(data.at))
        var t = Math.round(view.timeAt(x))
        mouseClick(view.pointerArea, x, 30)
        // The click waits for a possible double click before it seeks.
        compare(panel.seekRequests.length, 0)
        tryCompare(view.clickTimer, "running", false)
        compare(panel.seekRequests, [t])
        if (data.sought !== 0 && data.at === data.sought) {
            compare(view.selectionStartTime, t - 15 * minute)
            compare(view.selectionEndTime, t + 15 * minute)
        } else {
            if (data.sought !== 0)
                verify(t !== data.sought)
            compare([view.selectionStartTime, view.selectionEndTime], data.selection)
        }
    }

    function test_clickSelectionIsCutAtThePeriod() {
        compare(Rules.clickSelection(1050, 2000, 1000, 5000), { start: 1000, end: 1150 })
        compare(Rules.clickSelection(4950, 2000, 1000, 5000), { start: 4850, end: 5000 })
    }

    function test_doubleClickCancelsTheSeekAndZoomsToTheDate() {
        load()
        show(new Date(2026, 5, 14, 12, 0).getTime(), 3 * day)
        // Every midnight starts a segment at this range; the second one is 15 June.
        var x = xOf(new Date(2026, 5, 15, 12, 0).getTime())
        mouseDoubleClickSequence(view.pointerArea, x, 10)
        tryCompare(view.clickTimer, "running", false)
        compare(panel.seekRequests.length, 0)
        compare(model.visibleStartTime, new Date(2026, 5, 15).getTime())
        compare(model.visibleTimeRange, day)
    }

    function test_resizingTheSelectionFromAnEdge() {
        load()
        show(morning, hour)
        var a = Math.round(view.timeAt(300))
        var b = Math.round(view.timeAt(500))
        view.setSelection(a, b)
        // The right edge follows the pointer, past the left one too.
        mousePress(view.pointerArea, 502, 30)
        mouseMove(view.pointerArea, 600, 30, -1, Qt.LeftButton)
        compare([view.selectionStartTime, view.selectionEndTime], [a, Math.round(view.timeAt(600))])
        mouseMove(view.pointerArea, 200, 30, -1, Qt.LeftButton)
        compare([view.selectionStartTime, view.selectionEndTime], [Math.round(view.timeAt(200)), a])
        mouseRelease(view.pointerArea, 200, 30)
        compare(model.visibleStartTime, morning)
        verify(!view.clickTimer.running)
    }

    function test_resizingPastAnEdgeScrollsAndStretchesTheSelection() {
        load()
        show(morning, hour)
        var a = Math.round(view.timeAt(300))
        view.setSelection(a, Math.round(view.timeAt(500)))
        mousePress(view.pointerArea, 500, 30)
        mouseMove(view.pointerArea, 400, 30, -1, Qt.LeftButton)
        mouseMove(view.pointerArea, -10, 30, -1, Qt.LeftButton)
        tryVerify(function() { return model.visibleStartTime < morning - 10 * minute }, 5000)
        mouseRelease(view.pointerArea, -10, 30)
        compare(model.visibleTimeRange, hour)
        compare(view.selectionEndTime, a)
        fuzzyCompare(view.selectionStartTime, model.visibleStartTime, 1)
    }

    function test_hoveringASelectionEdgeShowsItsTime() {
        load()
        show(morning, hour)
        var a = Math.round(view.timeAt(300))
        var b = Math.round(view.timeAt(500))
        view.setSelection(a, b)
        mouseMove(view.pointerArea, 303, 30)
        verify(view.rangeBubble.visible)
        compare(view.rangeBubble.time, a)
        compare(view.pointerArea.cursorShape, Qt.SizeHorCursor)
        compare(view.rangeBubble.clockText, Qt.formatTime(new Date(a), "hh:mm:ss"))
        compare(view.rangeBubble.dateText, localeManager.getDateFromMsec(a))
        verify(view.rangeBubble.dateText.length > 0)
        mouseMove(view.pointerArea, 497, 30)
        compare(view.rangeBubble.time, b)
        mouseMove(view.pointerArea, 700, 30)
        verify(!view.rangeBubble.visible)
        compare(view.pointerArea.cursorShape, Qt.ArrowCursor)
        // Tiles without dates show the clock time only.
        panel.supportDateDisplay = false
        compare(view.rangeBubble.dateText, "")
    }

    function test_draggingTheSeekHandleSeeksWhereItIsReleased() {
        load()
        show(morning, hour)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning + hour / 2
        compare(view.seekBar.lineX, 500)
        // The handle keeps the pointer while it moves, so positions are given in the view's terms.
        mousePress(view.pointerArea, 500, view.dateHeight)
        mouseMove(view.pointerArea, 600, view.dateHeight, -1, Qt.LeftButton)
        verify(view.seekBar.dragging)
        compare(view.seekBar.lineX, 600)
        mouseRelease(view.pointerArea, 600, view.dateHeight)
        compare(panel.seekRequests, [Math.round(view.timeAt(600))])
        compare(model.visibleStartTime, morning)
        // Past the right edge the timeline scrolls and the handle's time follows the edge.
        mousePress(view.pointerArea, 600, view.dateHeight)
        mouseMove(view.pointerArea, 700, view.dateHeight, -1, Qt.LeftButton)
        mouseMove(view.pointerArea, 1010, view.dateHeight, -1, Qt.LeftButton)
        tryVerify(function() { return model.visibleEndTime > morning + hour + 10 * minute }, 5000)
        mouseRelease(view.pointerArea, 1010, view.dateHeight)
        compare(panel.seekRequests.length, 2)
        fuzzyCompare(panel.seekRequests[1], model.visibleEndTime, 1)
        compare(view.seekBar.lineX, view.width - 1)
    }

    function test_aWidthChangeRedrawsTheStrips() {
        var d = function(h, m) { return new Date(2026, 5, 15, h, m).getTime() }
        load([[d(9, 30), d(10, 0), 0x1]])
        show(d(9, 0), hour)
        compare(view.graphArea.segments[0].x, 500)
        view.width = 600
        tryVerify(function() { return view.graphArea.segments[0].x === 300 }, 5000)
        var total = 0
        for (var i = 0; i < view.dateArea.segments.count; ++i)
            total += view.dateArea.segments.itemAt(i).width
        fuzzyCompare(total, 600, 0.01)
        compare(view.scrollArea.bar.width, 600 - 2 * view.scrollArea.leftButton.width)
    }

    function test_bookmarkMarksSelectAndSeek() {
        load()
        show(morning, hour)
        compare(view.graphArea.bookmarkMarks.count, 0)
        var bookmarks = createTemporaryObject(bookmarkListComponent, testCase)
        bookmarks.append({ id: "b1", name: "Gate", startTime: morning + 10 * minute, endTime: morning + 20 * minute,
                           selected: false })
        bookmarks.append({ id: "b2", name: "Yard", startTime: morning + 2 * hour, endTime: morning + 3 * hour,
                           selected: false })
        panel.bookmarkModel = bookmarks
        compare(view.graphArea.bookmarkMarks.count, 2)
        var mark = view.graphArea.bookmarkMarks.itemAt(0)
        fuzzyCompare(mark.x, 1000 / 6, 0.01)
        fuzzyCompare(mark.width, 1000 / 6, 0.01)
        verify(!view.graphArea.bookmarkMarks.itemAt(1).visible)
        var selected = spyOn(panel, "selectedBookmarkIdChanged")
        var y = view.dateHeight + view.graphArea.markY + view.graphArea.markHeight / 2
        mouseClick(view.pointerArea, 250, y)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], "b1")
        verify(!view.clickTimer.running)
        mouseDoubleClickSequence(view.pointerArea, 250, y)
        tryCompare(view.clickTimer, "running", false)
        compare(panel.seekRequests, [morning + 10 * minute])
        // Beside the marks a click seeks as before.
        mouseClick(view.pointerArea, 600, y + 20)
        tryVerify(function() { return panel.seekRequests.length === 2 }, 5000)
    }

    function test_seekBarFollowsThePlayPosition_data() {
        return [
            { tag: "inside", offset: 0.5, x: 500 },
            { tag: "at the drawn start", offset: 0, x: 1 },
            { tag: "just past the end", offset: 1.0005, x: 999 },
            { tag: "far outside: hidden", offset: 1.5, x: -1 }
        ]
    }
    function test_seekBarFollowsThePlayPosition(data) {
        load()
        show(morning, hour)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning + data.offset * hour
        compare(view.seekBar.lineX, data.x)
        compare(view.seekBar.visible, data.x >= 0)
        // Live tiles show no seek bar.
        panel.focusedViewingGridItem.player.seekable = false
        verify(!view.seekBar.visible)
    }

    // The ruler's label of a tick, found by the text it shows.
    function tickLabel(text) {
        for (var i = 0; i < view.timeArea.ticks.count; ++i) {
            var cell = view.timeArea.ticks.itemAt(i)
            for (var j = 0; j < cell.children.length; ++j) {
                var child = cell.children[j]
                if (child.objectName === "tickLabel" && child.text === text)
                    return child
            }
        }
        return null
    }

    // On 1000 pixels with 5-minute ticks, ten-minute labels need 34 pixels: at 15 px a tick
    // (5 h 33 min) they go, at 20 px (4 h 10 min) they come, the interval staying the same.
    function test_rulerLabelsFadeWithTheAnimation() {
        load()
        var text = Qt.formatTime(new Date(morning + 10 * minute), "hh:mm")
        show(morning, 15000000)
        var label = tickLabel(text)
        verify(label !== null, "no label " + text)
        compare(label.opacity, 1)
        // A fade far longer than the test: the label is caught on its way out.
        view.timeArea.animationDuration = 600000
        show(morning, 20000000)
        verify(label.visible, "the label vanished at once")
        compare(label.text, text)
        verify(label.opacity > 0 && label.opacity < 1, "opacity " + label.opacity)
        // Back in, it fades in again from where it was.
        view.timeArea.animationDuration = 0
        show(morning, 15000000)
        tryCompare(label, "opacity", 1)
        compare(label.text, text)
    }

    // The seek bubble stands above the timeline, clear of the handle, with its line down
    // through the date strip to the handle; with and without the date line.
    function test_theSeekBubbleReachesTheHandle_data() {
        return [{ tag: "clock only", date: false }, { tag: "with the date", date: true }]
    }
    function test_theSeekBubbleReachesTheHandle(data) {
        load()
        // As the panel gives it: a layer with room above the timeline.
        view.tooltipLayer = fixture
        show(morning, hour)
        panel.supportDateDisplay = data.date
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning + hour / 2
        // Held on the handle, the bubble shows.
        mousePress(view.pointerArea, 500, view.dateHeight)
        var bubble = view.seekBar.bubble
        verify(bubble.visible)
        waitForRendering(fixture)
        compare(bubble.parent, fixture)
        compare(bubble.lineHeight, view.dateHeight)
        // The box ends where the timeline begins; the line ends at the handle.
        compare(bubble.y + bubble.boxHeight, view.y)
        compare(bubble.y + bubble.height, view.y + view.seekBar.handleY)
        compare(bubble.dateText !== "", data.date)
        var image = grabImage(fixture)
        image.save(TimelineProbe.screenshotPath("timeline-seek-bubble" + (data.date ? "-date" : "") + ".png"))
        // The line's pixel in the date strip, in the seek bar's colour.
        compare(String(image.pixel(500, view.y + view.dateHeight / 2)), String(view.seekBar.handle.color))
        mouseRelease(view.pointerArea, 500, view.dateHeight)
        compare(panel.seekRequests.length, 0)
    }

    // The pointer resting on the handle shows the bubble, without a button held; leaving the
    // handle hides it.
    function test_theSeekBubbleShowsWhileThePointerRestsOnTheHandle() {
        load()
        view.tooltipLayer = fixture
        show(morning, hour)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning + hour / 2
        var bubble = view.seekBar.bubble
        mouseMove(view.pointerArea, 300, view.dateHeight)
        verify(!bubble.visible)
        mouseMove(view.pointerArea, 500, view.dateHeight)
        tryVerify(function() { return bubble.visible })
        compare(bubble.time, morning + hour / 2)
        mouseMove(view.pointerArea, 700, view.dateHeight)
        tryVerify(function() { return !bubble.visible })
        compare(panel.seekRequests.length, 0)
    }

    // A pointer passing over the handle without a button drags nothing: the bubble shows the
    // play position, goes with the pointer, and the seek bar goes on following the play.
    function test_thePointerPassingOverTheHandleDragsNothing() {
        load()
        view.tooltipLayer = fixture
        show(morning, hour)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = morning + hour / 2
        var seekBar = view.seekBar
        mouseMove(view.pointerArea, 300, view.dateHeight)
        for (var x = 497; x <= 503; ++x)
            mouseMove(view.pointerArea, x, view.dateHeight)
        tryVerify(function() { return seekBar.bubble.visible })
        verify(!seekBar.dragging)
        compare(seekBar.time, morning + hour / 2)
        mouseMove(view.pointerArea, 700, view.dateHeight)
        tryVerify(function() { return !seekBar.bubble.visible })
        panel.focusedMediaPlayPosition = morning + hour / 4
        compare(seekBar.time, morning + hour / 4)
        // A click on the handle where it stands seeks nothing either.
        mouseClick(view.pointerArea, 250, view.dateHeight)
        compare(panel.seekRequests.length, 0)
    }

    function test_timelineScreenshot() {
        var d = function(h, m) { return new Date(2026, 5, 15, h, m).getTime() }
        load([[d(9, 40), d(10, 50), 0x1], [d(10, 50), d(11, 20), 0x4], [d(11, 40), d(12, 30), 0x400],
              [d(12, 30), d(12, 50), 0x8], [d(13, 10), d(14, 10), 0x1]])
        view.animationDuration = 0
        // Motion recordings faded by the filter.
        panel.graphAreaModel.recordingTypeFilter = 0xFFFFFFFF & ~0x4
        show(d(9, 0), 6 * hour)
        panel.focusedViewingGridItem = createTemporaryObject(playerComponent, testCase)
        panel.focusedMediaPlayPosition = d(11, 55)
        view.setSelection(d(13, 20), d(13, 50))
        var bookmarks = createTemporaryObject(bookmarkListComponent, testCase)
        bookmarks.append({ id: "b1", name: "Gate", startTime: d(10, 0), endTime: d(10, 30), selected: false })
        bookmarks.append({ id: "b2", name: "Yard", startTime: d(12, 0), endTime: d(12, 10), selected: true })
        panel.bookmarkModel = bookmarks
        compare(view.graphArea.segments.length, 5)
        compare(view.graphArea.segments.map(function(s) { return s.type }),
                [GraphAreaModel.RecType_Normal, GraphAreaModel.RecType_EventFiltered, GraphAreaModel.RecType_Normal,
                 GraphAreaModel.RecType_Event, GraphAreaModel.RecType_Normal])
        waitForRendering(view)
        var image = grabImage(view)
        image.save(TimelineProbe.screenshotPath("timeline.png"))
        // A pixel of the bar inside the first normal block has the normal-recording colour.
        var barY = view.dateHeight + view.graphArea.height - 4
        compare(String(image.pixel(Math.round(xOf(d(10, 10))), barY)), "#8dc63f")
        compare(String(image.pixel(Math.round(xOf(d(12, 40))), barY)), "#ff0000")
    }
}
