import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0

// The panel's buttons as a person uses them, the grid stand-in recording what reaches it.
TestCase {
    id: testCase
    name: "PanelButtons"
    width: 1200
    height: 560
    visible: true
    when: windowShown

    Component { id: stageComponent; PanelStage {} }
    Component { id: tileComponent; TileStub {} }
    Component { id: playerComponent; VantoraMediaPlayer {} }
    Component { id: spyComponent; SignalSpy {} }

    readonly property real minute: 60000
    // Blocks A t0 to +10 min, B +20 to +30 (motion), C +40 to +50, in a recording period of
    // t0 - 1 h to t0 + 2 h that lies inside the timeline's last day and inside one calendar
    // day, clear of the hours a daylight-saving change moves: today from 04:00 once that
    // period has passed, else yesterday from 21:00.
    readonly property real t0: {
        var d = new Date()
        if (d.getHours() * 60 + d.getMinutes() >= 6 * 60 + 30) {
            d.setHours(4, 0, 0, 0)
        } else {
            d.setDate(d.getDate() - 1)
            d.setHours(21, 0, 0, 0)
        }
        return d.getTime()
    }

    property var stage: null
    property var panel: null
    property var grid: null

    function setRecordings(device, lists) {
        panelFixture.setRecordings(device, "1", t0 - 60 * minute, t0 + 120 * minute, lists)
    }
    function standardBlocks() {
        return [[t0, t0 + 10 * minute, 1], [t0 + 20 * minute, t0 + 30 * minute, 16],
                [t0 + 40 * minute, t0 + 50 * minute, 1]]
    }
    function makeTile(props) {
        var tile = createTemporaryObject(tileComponent, testCase)
        for (var key in props) {
            if (key === "deviceId" || key === "channelId")
                tile.itemModel[key] = props[key]
            else if (key === "speed" || key === "playbackState" || key === "supportDuration" || key === "mediaName")
                tile.player[key] = props[key]
            else if (key === "realPlayer")
                tile.player = createTemporaryObject(playerComponent, testCase)
            else if (key === "trackId")
                tile.player.mediaParam.trackId = props[key]
            else
                tile[key] = props[key]
        }
        return tile
    }
    function camera(device, channel, seekable, position) {
        return makeTile({ isCamera: true, deviceId: device, channelId: channel, mediaSeekable: seekable,
                          mediaPlayPosition: position })
    }
    // Focuses the tile and waits until the recorder's blocks reached the record bar.
    function focusAndLoad(tile, firstBlock) {
        panel.focusedViewingGridItem = tile
        verify(panelFixture.settle())
        tryVerify(function() { return panel.graphAreaModel.firstRecordTime === firstBlock }, 5000)
    }
    function init() {
        setRecordings("d1", { "1": standardBlocks() })
        stage = createTemporaryObject(stageComponent, testCase)
        panel = stage.panel
        grid = stage.grid
        waitForRendering(stage)
    }
    function buttons() {
        return panel.buttonArea
    }

    // ---- enabling -----------------------------------------------------------------------

    function test_buttonsEnabledByTileAndStatus_data() {
        return [
            { tag: "live camera", tile: { isCamera: true, deviceId: "d1", channelId: "1" },
              play: false, back: false, fwd: false, events: false, box: false, slider: false, live: "Live" },
            { tag: "playback camera playing", tile: { isCamera: true, deviceId: "d1", channelId: "1", mediaSeekable: true },
              play: true, back: true, fwd: true, events: true, box: true, slider: true, live: "Playback",
              backTip: "Fast backward", fwdTip: "Fast forward", playTip: "Pause", boxText: " x1" },
            { tag: "playback camera paused", tile: { isCamera: true, deviceId: "d1", channelId: "1", mediaSeekable: true,
                                                     playbackState: 1 },
              play: true, back: true, fwd: true, events: false, box: false, slider: true, live: "Playback",
              backTip: "Previous frame", fwdTip: "Next frame", playTip: "Play" },
            { tag: "local file paused", tile: { isLocalResource: true, realPlayer: true, mediaSeekable: true,
                                                playbackState: 1 },
              play: true, back: true, fwd: true, events: false, box: false, slider: true, live: "" },
            // Without a player there is no speed: the box reads " x0".
            { tag: "web page", tile: { isWebpage: true },
              play: false, back: false, fwd: false, events: false, box: false, slider: false, live: "", boxText: " x0" },
            { tag: "no tile", tile: null,
              play: false, back: false, fwd: false, events: false, box: false, slider: false, live: "", boxText: " x0" }
        ]
    }
    function test_buttonsEnabledByTileAndStatus(data) {
        panel.focusedViewingGridItem = data.tile ? makeTile(data.tile) : null
        var b = buttons()
        compare(b.playPauseButton.enabled, data.play, "play/pause")
        compare(b.backwardButton.enabled, data.back, "backward")
        compare(b.forwardButton.enabled, data.fwd, "forward")
        compare(b.previousEventButton.enabled, data.events, "previous event")
        compare(b.nextEventButton.enabled, data.events, "next event")
        compare(b.speedBox.enabled, data.box, "speed list")
        compare(b.speedSlider.enabled, data.slider, "speed slider")
        compare(b.liveButton.visible, data.live !== "", "live/playback shown")
        if (data.live !== "")
            compare(b.liveButton.label, data.live)
        if (data.backTip) {
            compare(b.backwardButton.tip, data.backTip)
            compare(b.forwardButton.tip, data.fwdTip)
        }
        if (data.playTip)
            compare(b.playPauseButton.tip, data.playTip)
        if (data.boxText)
            compare(b.speedBox.displayText, data.boxText, "speed box text")
    }

    // A simple timeline 400 pixels wide keeps the time, the list and the frame buttons only.
    function test_simpleTimelineHidesItemsByWidth() {
        panel.focusedViewingGridItem = camera("d1", "1", true, t0 + 5 * minute)
        panel.anchors.right = undefined
        panel.width = 400
        panel.simpleTimeline = true
        var b = buttons()
        compare([b.calendarButton.visible, b.recordFilterButton.visible, b.liveButton.visible, b.speedSlider.visible,
                 b.previousEventButton.visible, b.dateText.visible, b.speedBox.visible, b.backwardButton.visible,
                 b.playPauseButton.visible],
                [false, false, false, false, false, false, true, true, true])
        verify(b.timeText.parent.visible)
        waitForRendering(stage)
        grabImage(panel).save(panelFixture.screenshotPath("media-controller-simple.png"))
    }

    // ---- focus ----------------------------------------------------------------------------

    function test_focusFollowsCameraThenWebPageResetsToTheLastDay() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        focusAndLoad(cam, t0)
        compare(panel.mediaControlModel.selectedDeviceID, "d1")
        compare(panel.mediaControlModel.selectedChannelID, "1")
        verify(panel.supportDateDisplay)
        compare(panel.focusedMediaPlayPosition, t0 + 5 * minute)

        panel.focusedViewingGridItem = makeTile({ isWebpage: true })
        compare(panel.mediaControlModel.selectedDeviceID, "")
        compare(panel.graphAreaModel.firstRecordTime, 0)
        var range = panel.mediaControlModel.visibleEndTime - panel.mediaControlModel.visibleStartTime
        verify(range >= 23 * 60 * minute && range <= 25 * 60 * minute, "visible range " + range)
        verify(Math.abs(panel.mediaControlModel.visibleEndTime - Date.now()) < 60 * minute)
    }

    // A local file is laid out from today's midnight over its duration, once its player knows it.
    function test_focusFollowsALocalFileOnItsOwnTimeline() {
        var url = panelFixture.mediaFileUrl()
        verify(url.toString() !== "", "ffmpeg could not make the file")
        var file = makeTile({ isLocalResource: true, realPlayer: true })
        file.player.setLocalResourceType(url)
        file.player.open()
        panel.focusedViewingGridItem = file
        tryCompare(panel, "supportDuration", true, 10000)
        var today = new Date()
        var midnight = new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime()
        tryVerify(function() { return panel.graphAreaModel.firstRecordTime === midnight }, 5000)
        compare(panel.graphAreaModel.lastRecordTime, midnight + file.player.duration)
        compare(panel.mediaControlModel.selectedDeviceID, "")
        compare(panel.focusedMediaPlayPosition, midnight + file.mediaPlayPosition)
        verify(!panel.supportDateDisplay)
        // Seeks reach the player in the file's own time.
        panel.requestSeek(midnight + 1000)
        compare(grid.calls, ["seek / 1000 -1"])
        file.player.close()
    }

    // ---- play, pause, steps and fast play ------------------------------------------------------

    function test_playPauseMovesTheSliderAndShowsTheSpeed() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        cam.player.speed = 4
        panel.focusedViewingGridItem = cam
        var b = buttons()
        compare(b.speedSlider.value, 3)
        mouseClick(b.playPauseButton)
        compare(grid.calls, ["pause d1/1"])
        compare(b.speedSlider.value, 0)
        verify(b.speedTipTimer.running)
        compare(b.playPauseButton.tip, "Play")
        mouseClick(b.playPauseButton)
        compare(grid.calls, ["pause d1/1", "play d1/1"])
        compare(b.speedSlider.value, 3)
    }

    function test_fastButtonsAndFrameSteps_data() {
        return [
            { tag: "x1 faster", speed: 1, state: 0, forward: true, call: "speed d1/1 2" },
            { tag: "x-16 past the end goes to x-1", speed: -16, state: 0, forward: false, call: "speed d1/1 -1" },
            { tag: "x1 backward jumps to x-1", speed: 1, state: 0, forward: false, call: "speed d1/1 -1" },
            { tag: "x-1 forward jumps to x1", speed: -1, state: 0, forward: true, call: "speed d1/1 1" },
            { tag: "x-2 faster backward", speed: -2, state: 0, forward: false, call: "speed d1/1 -4" },
            { tag: "x16 past the end goes to x1", speed: 16, state: 0, forward: true, call: "speed d1/1 1" },
            { tag: "paused steps back", speed: 1, state: 1, forward: false, call: "step d1/1 false" },
            { tag: "paused steps on", speed: 1, state: 1, forward: true, call: "step d1/1 true" }
        ]
    }
    function test_fastButtonsAndFrameSteps(data) {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        cam.player.speed = data.speed
        cam.player.playbackState = data.state
        panel.focusedViewingGridItem = cam
        mouseClick(data.forward ? buttons().forwardButton : buttons().backwardButton)
        compare(grid.calls, [data.call])
    }

    function test_speedListFollowsTheDirectionAndAsksTheChosenSpeed() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        cam.player.speed = 2
        panel.focusedViewingGridItem = cam
        var box = buttons().speedBox
        // The recorder's own speeds, not the fixed lists.
        compare(box.model, [" x16", " x8", " x4", " x2", " x1"])
        compare(box.currentText, " x2")
        compare(buttons().speedSlider.from, -5)
        compare(buttons().speedSlider.to, 5)
        cam.player.speed = -1
        compare(box.model, ["-x16", "-x8", "-x4", "-x2", "-x1"])
        compare(box.currentText, "-x1")
        cam.player.speed = -2
        compare(box.model[0], "-x16")
        compare(box.currentText, "-x2")
        box.activated(box.model.indexOf("-x8"))
        compare(grid.calls, ["speed d1/1 -8"])
    }

    // ---- seeking -------------------------------------------------------------------------------

    function test_blockJumps_data() {
        return [
            { tag: "next playing forward", speed: 1, position: 25, forward: true, seek: 40 },
            { tag: "previous playing forward", speed: 1, position: 25, forward: false, seek: 0 },
            { tag: "previous playing backward", speed: -1, position: 45, forward: false, seek: 30 },
            { tag: "next playing backward", speed: -1, position: 5, forward: true, seek: 30 }
        ]
    }
    function test_blockJumps(data) {
        var cam = camera("d1", "1", true, t0 + data.position * minute)
        cam.player.speed = data.speed
        focusAndLoad(cam, t0)
        mouseClick(data.forward ? buttons().nextEventButton : buttons().previousEventButton)
        compare(grid.calls, ["seek d1/1 " + (t0 + data.seek * minute) + " " + panel.mediaControlModel.selectedOverlappedID])
    }

    function test_seekToRecordedData_data() {
        return [
            { tag: "in a block", speed: 1, time: 5, answer: 5 },
            { tag: "gap forward", speed: 1, time: 15, answer: 20 },
            { tag: "gap backward", speed: -1, time: 35, answer: 30 },
            { tag: "after the last block forward", speed: 1, time: 55, answer: -1 },
            { tag: "before the first block backward", speed: -1, time: -5, answer: -1 }
        ]
    }
    function test_seekToRecordedData(data) {
        var cam = camera("d1", "1", true, t0 + minute)
        cam.player.speed = data.speed
        focusAndLoad(cam, t0)
        var answer = panel.requestSeektoRecordExist(t0 + data.time * minute)
        if (data.answer < 0) {
            compare(answer, 0)
            compare(grid.calls, [])
            return
        }
        compare(answer, t0 + data.answer * minute)
        compare(grid.calls.length, 1)
        compare(grid.calls[0].split(" ")[2], String(t0 + data.answer * minute))
    }

    function test_timeEntryInAGapSeeksToTheNextBlock() {
        var cam = camera("d1", "1", true, t0 + 25 * minute)
        focusAndLoad(cam, t0)
        var b = buttons()
        var hour = new Date(t0).getHours()
        var shown = (hour < 10 ? "0" : "") + hour + ":25:00"
        compare(b.timeText.text, shown)
        mouseClick(b.timeText)
        verify(b.timeEditor.visible)
        compare(b.timeEditor.getTimeText(), shown)
        b.timeEditor.setTimeText(hour, 35, 0)
        b.timeEditor.leave()
        verify(!b.timeEditor.visible)
        compare(grid.calls, ["seek d1/1 " + (t0 + 40 * minute) + " " + panel.mediaControlModel.selectedOverlappedID])
    }

    // ---- automatic skip ------------------------------------------------------------------------

    function test_autoskipJumpsOverAFilteredKind() {
        var cam = camera("d1", "1", true, t0 + 9 * minute)
        focusAndLoad(cam, t0)
        panel.graphAreaModel.recordingTypeFilter = 4294967295 - 16
        panel.changeAutoskipMode(true)
        compare(panel.currentBlockEndTime, t0 + 10 * minute)
        cam.mediaPlayPosition = t0 + 9.5 * minute
        compare(grid.calls, [])
        // Past the block's end: the motion block is skipped for the next one that passes.
        cam.mediaPlayPosition = t0 + 11 * minute
        compare(grid.calls, ["seek d1/1 " + (t0 + 40 * minute) + " " + panel.mediaControlModel.selectedOverlappedID])
        compare(panel.currentBlockEndTime, t0 + 50 * minute)
        panel.changeAutoskipMode(false)
        compare(panel.currentBlockEndTime, 0)
    }

    // ---- all cameras -----------------------------------------------------------------------------

    function test_allCamerasToPlaybackAndBack() {
        var now = Date.now()
        var end = now - 60000
        panelFixture.setRecordings("d1", "1", now - 7200000, end, { "3": [[now - 7200000, end, 1]] })
        panelFixture.setRecordings("d2", "1", now - 7200000, end, { "7": [[now - 7200000, end, 1]] })
        var position = now - 3 * minute
        var gate = camera("d1", "1", false, position)
        var yard = makeTile({ isCamera: true, deviceId: "d1", channelId: "2" })
        var dock = camera("d2", "1", false, position)
        var web = makeTile({ isWebpage: true })
        grid.gridItems = [gate, yard, dock, web]
        // The second recorder's overlapped ids are known once its tile had the focus.
        focusAndLoad(dock, now - 7200000)
        focusAndLoad(gate, now - 7200000)
        compare(buttons().liveButton.label, "Live")
        compare(buttons().liveButton.tip, "Switch to playback")
        mouseClick(buttons().liveButton)
        var start = position - 5 * minute
        compare(grid.calls, ["playback d1/1 " + start + " 3", "playback d1/2 " + start + " 3",
                             "playback d2/1 " + start + " 7"])

        grid.calls = []
        gate.mediaSeekable = true
        dock.mediaSeekable = true
        compare(buttons().liveButton.label, "Playback")
        mouseClick(buttons().liveButton)
        // The live yard tile is left alone.
        compare(grid.calls, ["live d1/1 0 -1", "live d2/1 0 -1"])
    }

    // Two tiles of one channel are two players: both switch, and the focus stays where it was.
    function test_allCamerasSwitchEveryTileOfAChannel() {
        var now = Date.now()
        var end = now - 60000
        panelFixture.setRecordings("d1", "1", now - 7200000, end, { "3": [[now - 7200000, end, 1]] })
        var position = now - 3 * minute
        var gate = camera("d1", "1", false, position)
        var gateAgain = camera("d1", "1", false, position)
        grid.gridItems = [gate, gateAgain]
        focusAndLoad(gate, now - 7200000)
        mouseClick(buttons().liveButton)
        var start = position - 5 * minute
        compare(grid.calls, ["playback d1/1 " + start + " 3", "playback d1/1 " + start + " 3"])
        compare(panel.focusedViewingGridItem, gate)
    }

    // ---- popups --------------------------------------------------------------------------------

    function test_calendarPopupOpensAndShowsAPickedDay() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        focusAndLoad(cam, t0)
        var b = buttons()
        compare(b.calendarButton.tip, "Show calendar")
        mouseClick(b.calendarButton)
        var popup = panel.calendarPopup
        tryCompare(popup, "opened", true)
        compare(b.calendarButton.tip, "Hide calendar")
        var day = new Date(t0)
        var cell = findChild(popup.calendar, "day_" + Qt.formatDate(day, "yyyy-MM-dd"))
        verify(cell)
        mouseClick(cell)
        // The picked day is shown, clamped to the recording period.
        compare(panel.mediaControlModel.visibleStartTime, t0 - 60 * minute)
        compare(panel.mediaControlModel.visibleEndTime, t0 + 120 * minute)
        // The timeline glides there before the picture is kept: the first block drawn a third
        // of the way in.
        var timeline = panel.timeline
        tryVerify(function() {
            var segments = timeline.graphArea.segments
            return segments.length === 3 && Math.abs(segments[0].x - timeline.width / 3) < 1
        }, 5000)
        waitForRendering(stage)
        grabImage(testCase).save(panelFixture.screenshotPath("calendar.png"))
        mouseClick(popup.closeButton)
        tryCompare(popup, "visible", false)
    }

    function test_recordFilterPopupListsKindsAndWritesTheMask() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        focusAndLoad(cam, t0)
        mouseClick(buttons().recordFilterButton)
        var popup = panel.recordTypeFilterPopup
        tryCompare(popup, "opened", true)
        compare(popup.rows.count, 4)
        var labels = []
        for (var i = 0; i < popup.rows.count; ++i)
            labels.push(popup.rows.itemAt(i).text)
        compare(labels, ["Continuous recording", "Motion detection", "Manual recording", "Unknown"])
        compare(popup.allBox.checkState, Qt.Checked)

        // The rows are laid out on a later frame than the one that made them.
        tryVerify(function() { return popup.rows.itemAt(3).y === 3 * popup.rows.itemAt(0).height })
        waitForRendering(stage)
        mouseClick(popup.rows.itemAt(1))
        compare(panel.graphAreaModel.recordingTypeFilter, 4294967295 - 16)
        compare(popup.allBox.checkState, Qt.PartiallyChecked)
        waitForRendering(stage)
        grabImage(testCase).save(panelFixture.screenshotPath("record-filter.png"))
        mouseClick(popup.allBox)
        compare(panel.graphAreaModel.recordingTypeFilter, 4294967295)
        compare(popup.allBox.checkState, Qt.Checked)

        mouseClick(popup.playFilteredSwitch)
        verify(panel.autoskip)
        compare(panel.currentBlockEndTime, t0 + 10 * minute)

        // The switch's label as long as a language may make it: the popup widens, the label
        // stands whole beside the switch.
        var label = findChild(popup.contentItem, "playFilteredLabel")
        verify(label)
        label.text = "Reproduciraj samo odabrane vrste snimanja u filtriranom odjeljku"
        tryVerify(function() { return !label.truncated })
        var right = label.mapToItem(popup.contentItem, label.implicitWidth, 0).x
        verify(right + 12 <= popup.playFilteredSwitch.mapToItem(popup.contentItem, 0, 0).x)
        verify(popup.playFilteredSwitch.mapToItem(popup.contentItem, popup.playFilteredSwitch.width, 0).x
               <= popup.availableWidth)
    }

    // Choosing another overlapped recording (the timeline's menu) reopens the playback tile on
    // it at its first block, and the timeline glides to its blocks.
    function test_playbackFollowsTheSelectedOverlappedRecording() {
        setRecordings("d1", { "5": standardBlocks(),
                              "3": [[t0 + 60 * minute, t0 + 70 * minute, 1], [t0 + 80 * minute, t0 + 90 * minute, 1]] })
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        cam.player.mediaParam.trackId = 5
        focusAndLoad(cam, t0)
        compare(panel.mediaControlModel.selectedOverlappedID, 5)
        compare(grid.calls, [])
        panel.mediaControlModel.selectedOverlappedID = 3
        compare(grid.calls, ["seek d1/1 " + (t0 + 60 * minute) + " 3"])
        verify(panel.zoomGlide.running)
        tryCompare(panel.zoomGlide, "running", false)
        compare(panel.mediaControlModel.visibleStartTime, t0 + 60 * minute)
        compare(panel.mediaControlModel.visibleEndTime, t0 + 90 * minute)
    }

    // The slider is a spring-back jog: held it plays at its position, released it returns.
    function test_speedSliderSpringsBack() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        cam.player.speed = 2
        panel.focusedViewingGridItem = cam
        var slider = buttons().speedSlider
        compare(slider.value, 2)
        var step = slider.availableWidth / (slider.to - slider.from)
        var handleX = slider.leftPadding + (slider.value - slider.from) * step
        mousePress(slider, handleX, slider.height / 2)
        mouseMove(slider, handleX + 2 * step, slider.height / 2)
        compare(slider.value, 4)
        mouseRelease(slider, handleX + 2 * step, slider.height / 2)
        compare(grid.calls, ["speed d1/1 8", "speed d1/1 2"])
        compare(slider.value, 2)

        // Pressed at 0 (paused), it narrows to x4 either way and pauses again on release.
        grid.calls = []
        cam.player.playbackState = 1
        compare(slider.value, 0)
        var zeroX = slider.leftPadding + (0 - slider.from) * step
        mousePress(slider, zeroX, slider.height / 2)
        compare(slider.from, -3)
        compare(slider.to, 3)
        mouseRelease(slider, zeroX, slider.height / 2)
        compare(slider.from, -5)
        compare(slider.to, 5)
        compare(grid.calls, ["pause d1/1"])
        compare(slider.value, 0)
    }

    function test_tabHidesAndShowsThePanel() {
        var tab = panel.timelineTab
        compare(tab.tip, "Hide timeline")
        mouseClick(tab)
        compare(panel.state, "hide")
        tryCompare(panel, "height", 0)
        compare(tab.tip, "Show timeline")
        mouseClick(tab)
        tryCompare(panel, "height", panel.fullHeight)
    }

    function test_calendarMenuOpensTheEventSearchForTheCamera() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        focusAndLoad(cam, t0)
        var spy = createTemporaryObject(spyComponent, testCase, { target: panel, signalName: "eventSearchRequested" })
        panel.toggleCalendar()
        var popup = panel.calendarPopup
        tryCompare(popup, "opened", true)
        mouseClick(popup.calendar, 20, 20, Qt.RightButton)
        tryCompare(popup.contextMenu, "opened", true)
        var item = findChild(popup.contextMenu, "eventSearchItem")
        verify(item)
        mouseClick(item)
        compare(spy.count, 1)
        var today = new Date()
        compare(spy.signalArguments[0][0], "d1_1")
        compare(spy.signalArguments[0][1], new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime())
        compare(spy.signalArguments[0][2],
                new Date(today.getFullYear(), today.getMonth(), today.getDate(), 23, 59, 59).getTime())
        popup.close()
    }

    function test_exportPopupOpensWithTheRange() {
        var cam = camera("d1", "1", true, t0 + 5 * minute)
        focusAndLoad(cam, t0)
        panel.openExportPopup(t0, t0 + 10 * minute, "Gate")
        var dialog = panel.exportPopup
        verify(dialog)
        tryCompare(dialog, "visible", true)
        compare(dialog.exportModel.fromDateTime.getTime(), t0)
        compare(dialog.exportModel.toDateTime.getTime(), t0 + 10 * minute)
        dialog.close()
    }

    // Held on the handle, the seek bubble rises above the panel, over what lies above it,
    // with its line down through the date strip to the handle.
    function test_theSeekBubbleRisesAboveThePanel() {
        var cam = camera("d1", "1", true, t0 + 25 * minute)
        focusAndLoad(cam, t0)
        var timeline = panel.timeline
        tryVerify(function() { return timeline.seekBar.visible && timeline.seekBar.lineX > 0 }, 5000)
        var handle = timeline.seekBar.handle
        var at = handle.mapToItem(timeline.pointerArea, handle.width / 2, handle.height / 2)
        mousePress(timeline.pointerArea, at.x, at.y)
        var bubble = timeline.seekBar.bubble
        verify(bubble.visible)
        waitForRendering(stage)
        compare(bubble.parent, panel)
        var top = timeline.mapToItem(panel, 0, 0).y
        compare(bubble.y + bubble.boxHeight, top)
        compare(bubble.y + bubble.height, top + timeline.dateHeight)
        grabImage(stage).save(panelFixture.screenshotPath("media-controller-seek-bubble.png"))
        mouseRelease(timeline.pointerArea, at.x, at.y)
        compare(grid.calls, [])
    }

    function test_panelScreenshot() {
        var cam = camera("d1", "1", true, t0 + 25 * minute)
        cam.player.mediaName = "Gate"
        focusAndLoad(cam, t0)
        // The timeline glides to the blocks before the picture is kept.
        var timeline = panel.timeline
        var model = panel.mediaControlModel
        tryVerify(function() {
            return timeline.graphArea.segments.length === 3
                    && timeline.graphArea.drawnStart === Math.round(model.visibleStartTime)
                    && timeline.graphArea.drawnEnd === Math.round(model.visibleEndTime)
        }, 5000)
        waitForRendering(stage)
        grabImage(panel).save(panelFixture.screenshotPath("media-controller.png"))
    }
}
