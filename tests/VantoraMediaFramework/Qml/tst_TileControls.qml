import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0
import VantoraLanguage 1.0
import GridTest 1.0

// A video tile's bottom bar, title bar and panels, its overlays and snapshots, in a grid over
// a scripted player.
TestCase {
    id: testCase
    name: "TileControls"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    Component { id: gridComponent; ViewingGrid { width: 1000; height: 500 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: statusBoxComponent; VideoItemStatus {} }
    Component { id: errorStatusComponent; VideoItemErrorStatus { width: 300; height: 200 } }

    property var grid: null
    property var tile: null

    function cleanup() { GridProbe.setRecordingFolder("") }
    // A bar's row places its buttons again when one shows or hides, at the next polish.
    function laidOut(button) { verify(waitForItemPolished(button.parent, 3000)) }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function callsStartingWith(prefix) {
        return GridProbe.calls(tile.player).filter(function(c) { return c.indexOf(prefix) === 0 })
    }
    function openTile(playback) {
        grid = createTemporaryObject(gridComponent, testCase)
        if (playback)
            grid.addNewVideoChannel("dev", "1", true, 1000, 2)
        else
            grid.addNewVideoChannel("dev", "1")
        tile = grid.gridItems[0]
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Loaded)
        // The player passes its source's news on queued.
        tryCompare(tile.errorStatus, "videoPlayStatus", VantoraMediaPlayer.Loaded)
        tryCompare(tile, "opacity", 1)
        // The pointer may still rest where an earlier test left it, over the new tile: each
        // test starts with the pointer off the tile and hovers when it means to.
        tile.mouseOver = false
        GridProbe.clearCalls(tile.player)
        return tile
    }
    // Waits for the player's news and for the bars to lay their buttons out again.
    function setAbilities(abilities, settled) {
        GridProbe.setAbilities(tile.player, abilities)
        tryVerify(settled)
        laidOut(tile.bottomBar.snapshotButton)
    }
    function hover() {
        tile.mouseOver = true
        tryCompare(tile.controlLayer, "opacity", 1, 2000)
    }

    function test_bottomBarButtonsFollowTheCameraAndItsRights_data() {
        var all = { permissionPtzControl: true, supportPanTilt: true, supportFocus: true,
                    supportDualStreamLive: true, supportDualStreamPlayback: true, permissionLocalRecording: true }
        return [
            { tag: "live, every right", playback: false, locked: false, abilities: all,
              shown: ["ptz", "focus", "bnc", "zoom", "profile", "recording", "snapshot"] },
            { tag: "live, PTZ right without pan, tilt or zoom", playback: false, locked: false,
              abilities: { permissionPtzControl: true, supportFocus: true },
              shown: ["focus", "bnc", "zoom", "snapshot"] },
            { tag: "playback, every right", playback: true, locked: false, abilities: all,
              shown: ["bnc", "zoom", "profile", "snapshot"] },
            { tag: "locked layout", playback: false, locked: true, abilities: { supportDualStreamLive: true },
              shown: ["profile", "snapshot"] },
        ]
    }
    function test_bottomBarButtonsFollowTheCameraAndItsRights(data) {
        openTile(data.playback)
        tile.itemModel.locked = data.locked
        GridProbe.setAbilities(tile.player, data.abilities)
        hover()
        var bar = tile.bottomBar
        var buttons = { ptz: bar.ptzButton, focus: bar.focusButton, bnc: bar.bncButton, zoom: bar.zoomButton,
                        profile: bar.profileButton, recording: bar.localRecordingButton, snapshot: bar.snapshotButton }
        function shown() {
            var list = []
            for (var name in buttons)
                if (buttons[name].visible) list.push(name)
            return list
        }
        tryVerify(function() { return JSON.stringify(shown()) === JSON.stringify(data.shown) }, 2000,
                  JSON.stringify(shown()))
    }

    function test_barsUnderThePointerAreSavedForALook() {
        openTile(false)
        GridProbe.setMediaName(tile.player, "Front Gate")
        hover()
        setAbilities({ permissionPtzControl: true, supportPanTilt: true, supportFocus: true, supportDualStreamLive: true,
                       permissionLocalRecording: true }, function() { return tile.bottomBar.ptzButton.visible })
        tryCompare(tile.topControl, "displayName", "Front Gate")
        grabImage(tile).save(GridProbe.screenshotPath("tile-bottom-bar.png"))
    }

    function test_pictureFadesInAtTheFirstFrame() {
        openTile(false)
        compare(tile.pictureOpacity, 0)
        GridProbe.presentFrame(tile.player, 64, 36, "gray")
        tryCompare(tile, "pictureOpacity", 1, 3000)
    }

    function test_zoomTargetOffersBrightnessContrastAndSnapshotOnly() {
        openTile(false)
        GridProbe.setAbilities(tile.player, { permissionPtzControl: true, supportPanTilt: true, supportDualStreamLive: true })
        tile.requestZoomTarget()
        var zoom = grid.gridItems[grid.gridItems.length - 1]
        verify(zoom.isZoomTarget)
        tryCompare(zoom.bottomBar, "videoPlayStatus", VantoraMediaPlayer.Loaded)
        zoom.mouseOver = true
        tryVerify(function() { return zoom.bottomBar.visible })
        var bar = zoom.bottomBar
        compare([bar.ptzButton.visible, bar.focusButton.visible, bar.bncButton.visible, bar.zoomButton.visible,
                 bar.profileButton.visible, bar.localRecordingButton.visible, bar.snapshotButton.visible],
                [false, false, true, false, false, false, true])
        compare(zoom.topControl.displayName, zoom.titleText)
        var changed = spy(zoom, "tilePropertyChanged")
        zoom.openBncControl()
        verify(!bar.visible)
        zoom.bncControl.stepContrast(1)
        zoom.bncControl.controlClosed()
        fuzzyCompare(zoom.itemModel.contrast, 0.1, 1e-9)
        compare(changed.count, 1)
        verify(bar.visible)
    }

    function test_bottomBarOnlyOverALoadedPicture() {
        openTile(false)
        hover()
        verify(tile.bottomBar.visible)
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Loading)
        tryCompare(tile.bottomBar, "visible", false)
    }

    function test_titleBarBadgeAndCloseButton() {
        openTile(true)
        verify(!tile.topControl.visible)
        hover()
        verify(tile.topControl.visible)
        verify(tile.topControl.isPlayback)
        verify(tile.topControl.closeButton.visible)
        var closed = spy(tile, "itemClose")
        mouseClick(tile.topControl.closeButton)
        compare(closed.count, 1)
    }

    function test_selectingUnderThePointerKeepsTheControls() {
        openTile(false)
        hover()
        tile.selected = true
        verify(tile.controlVisible)
        tile.mouseOver = false
        tile.mouseOver = true
        verify(!tile.controlVisible)
    }

    function test_profileCyclesAndReportsEachChange() {
        openTile(false)
        hover()
        setAbilities({ supportDualStreamLive: true }, function() { return tile.bottomBar.profileButton.visible })
        var changed = spy(tile, "tilePropertyChanged")
        var seen = []
        for (var i = 0; i < 3; ++i) {
            mouseClick(tile.bottomBar.profileButton)
            seen.push(tile.itemModel.itemProfile)
        }
        compare(seen, [VantoraMediaPlayer.High, VantoraMediaPlayer.Low, VantoraMediaPlayer.Auto])
        compare(tile.player.itemProfile, VantoraMediaPlayer.Auto)
        compare(changed.count, 3)
        // The camera switches to the stream each profile asks for.
        compare(callsStartingWith("changeStreamType"), ["changeStreamType(3)", "changeStreamType(2)", "changeStreamType(0)"])
    }

    function test_brightnessAndContrastStepsAndWhatCloseStores_data() {
        return [
            { tag: "closed at once", start: [0, 0], steps: [], stored: [0, 0], emitted: 0 },
            { tag: "brightness up three", start: [0, 0], steps: [["b", 1], ["b", 1], ["b", 1]], stored: [0.3, 0], emitted: 1 },
            { tag: "plus stops at the top", start: [0.75, 0], steps: [["b", 1]], stored: [0.8, 0], emitted: 1 },
            { tag: "minus stops at the bottom", start: [0, -0.75], steps: [["c", -1], ["c", -1]], stored: [0, -0.8], emitted: 1 },
            { tag: "up and back down is no change", start: [0.2, 0.1], steps: [["c", 1], ["c", -1]], stored: [0.2, 0.1], emitted: 0 },
            { tag: "reset", start: [0.5, -0.4], steps: [["reset"]], stored: [0, 0], emitted: 1 },
        ]
    }
    function test_brightnessAndContrastStepsAndWhatCloseStores(data) {
        openTile(false)
        tile.itemModel.brightness = data.start[0]
        tile.itemModel.contrast = data.start[1]
        var changed = spy(tile, "tilePropertyChanged")
        hover()
        tile.openBncControl()
        verify(tile.bncControl.visible)
        verify(!tile.bottomBar.visible)
        var bnc = tile.bncControl
        for (var i = 0; i < data.steps.length; ++i) {
            var s = data.steps[i]
            if (s[0] === "b") bnc.stepBrightness(s[1])
            else if (s[0] === "c") bnc.stepContrast(s[1])
            else bnc.reset()
        }
        mouseClick(bnc.closeButton)
        fuzzyCompare(tile.itemModel.brightness, data.stored[0], 1e-9)
        fuzzyCompare(tile.itemModel.contrast, data.stored[1], 1e-9)
        compare(changed.count, data.emitted)
        verify(!bnc.visible)
        verify(tile.bottomBar.visible)
    }

    function test_oneSliderDragStoresItsValue() {
        openTile(false)
        hover()
        var changed = spy(tile, "tilePropertyChanged")
        mouseClick(tile.bottomBar.bncButton)
        verify(tile.bncControl.visible)
        tile.bncControl.brightness = 0.3
        tile.bncControl.controlClosed()
        fuzzyCompare(tile.itemModel.brightness, 0.3, 1e-9)
        compare(changed.count, 1)
    }

    function test_focusControlDiscardsTheSliders() {
        openTile(false)
        hover()
        tile.openBncControl()
        tile.bncControl.brightness = 0.4
        tile.openFocusControl()
        verify(!tile.bncOpened)
        verify(tile.focusControl.visible)
        verify(!tile.bncControl.visible)
        compare(tile.itemModel.brightness, 0)
    }

    function test_openingAPanelClosesThePtzControl_data() {
        return [ { tag: "brightness and contrast", open: "bnc" }, { tag: "focus", open: "focus" } ]
    }
    function test_openingAPanelClosesThePtzControl(data) {
        openTile(false)
        hover()
        setAbilities({ permissionPtzControl: true, supportPanTilt: true, supportFocus: true },
                     function() { return tile.bottomBar.ptzButton.visible })
        mouseClick(tile.bottomBar.ptzButton)
        verify(tile.ptzControl.visible)
        if (data.open === "bnc") tile.openBncControl()
        else tile.openFocusControl()
        verify(!tile.ptzControl.visible)
        var panel = data.open === "bnc" ? tile.bncControl : tile.focusControl
        verify(panel.visible)
        panel.controlClosed()
        verify(tile.bottomBar.visible)
        verify(!tile.ptzControl.visible)
    }

    function test_focusButtonsSendTheirCommands() {
        openTile(false)
        hover()
        setAbilities({ permissionPtzControl: true, supportFocus: true, supportSimpleFocus: true,
                       supportAutoFocus: true, supportResetFocus: true },
                     function() { return tile.bottomBar.focusButton.visible })
        mouseClick(tile.bottomBar.focusButton)
        var f = tile.focusControl
        verify(f.visible)
        laidOut(f.nearButton)
        laidOut(f.resetButton)
        mousePress(f.nearButton)
        mouseRelease(f.nearButton)
        mousePress(f.farButton)
        mouseRelease(f.farButton)
        mouseClick(f.simpleFocusButton)
        mouseClick(f.autoFocusButton)
        mouseClick(f.resetButton)
        compare(callsStartingWith("deviceFocus"), ["deviceFocusContinuous(1)", "deviceFocusContinuous(0)",
                                                  "deviceFocusContinuous(2)", "deviceFocusContinuous(0)",
                                                  "deviceFocusModeControl(0)", "deviceFocusModeControl(2)",
                                                  "deviceFocusModeControl(1)"])
        mouseClick(f.closeButton)
        verify(!f.visible)
        verify(tile.bottomBar.visible)
    }

    function test_onlyAStopByTheButtonIsReported() {
        openTile(false)
        GridProbe.setRecordingFolder(GridProbe.makeTemporaryFolder())
        GridProbe.setMediaName(tile.player, "Gate")
        hover()
        setAbilities({ permissionLocalRecording: true }, function() { return tile.bottomBar.localRecordingButton.visible })
        var stopped = spy(tile, "localRecordingStopped")
        var button = tile.bottomBar.localRecordingButton
        mouseClick(button)
        verify(button.lit)
        GridProbe.endRecordingByTimeLimit(tile.player)
        tryCompare(button, "lit", false)
        compare(stopped.count, 0)
        mouseClick(button)
        verify(button.lit)
        mouseClick(button)
        verify(!button.lit)
        compare(stopped.count, 1)
        compare(stopped.signalArguments[0][0], tile.player.localRecordingPath)
        compare(callsStartingWith("setLocalRecording").map(function(c) { return c.split(",")[0] }),
                ["setLocalRecording(1", "setLocalRecording(1", "setLocalRecording(0"])
    }

    // The button's stop tells of a saved file only when one was written; a recording that saved
    // nothing is a warning, also when the time limit ended it.
    function test_aStopTellsWhatTheRecordingLeft_data() {
        return [
            { tag: "saved", outcome: 0, byTimeLimit: false, saved: 1, warning: "" },
            { tag: "stopped before the first key frame", outcome: 1, byTimeLimit: false, saved: 0,
              warning: VantoraLinguist.localRecordingEmpty },
            { tag: "writing failed", outcome: 2, byTimeLimit: false, saved: 0, warning: VantoraLinguist.localRecordingFailed },
            { tag: "saved, by the time limit", outcome: 0, byTimeLimit: true, saved: 0, warning: "" },
            { tag: "writing failed, by the time limit", outcome: 2, byTimeLimit: true, saved: 0,
              warning: VantoraLinguist.localRecordingFailed },
        ]
    }
    function test_aStopTellsWhatTheRecordingLeft(data) {
        openTile(false)
        GridProbe.setRecordingFolder(GridProbe.makeTemporaryFolder())
        GridProbe.setMediaName(tile.player, "Gate")
        hover()
        setAbilities({ permissionLocalRecording: true }, function() { return tile.bottomBar.localRecordingButton.visible })
        var stopped = spy(tile, "localRecordingStopped")
        var notSaved = spy(tile, "localRecordingNotSaved")
        var button = tile.bottomBar.localRecordingButton
        mouseClick(button)
        verify(button.lit)
        GridProbe.setRecordingOutcome(tile.player, data.outcome)
        if (data.byTimeLimit)
            GridProbe.endRecordingByTimeLimit(tile.player)
        else
            mouseClick(button)
        tryCompare(button, "lit", false)
        tryCompare(notSaved, "count", data.warning === "" ? 0 : 1)
        compare(stopped.count, data.saved)
        if (data.saved)
            compare(grid.savedNotice.text, VantoraLinguist.videoFileSaved)
        if (data.warning !== "") {
            tryVerify(function() { return grid.warningNotice.visible })
            compare(grid.warningNotice.text, data.warning)
        } else {
            verify(!grid.warningNotice.visible)
        }
    }

    function test_overlayMessagePerStatus_data() {
        var P = VantoraMediaPlayer
        return [
            { tag: "loading", status: P.Loading, playback: false, icon: "", message: "", busy: true },
            { tag: "password", status: P.Failed_PasswordRequired, playback: false, icon: "", message: "", busy: false },
            { tag: "end of media", status: P.EndOfMedia, playback: true, icon: "", message: "", busy: false },
            { tag: "media disconnected, live", status: P.Failed_MediaDisconnected, playback: false,
              icon: "liveVideoLoss", message: "Media session disconnected" },
            { tag: "invalid media, playback", status: P.Failed_InvalidMedia, playback: true,
              icon: "playbackVideoLoss", message: "Media session disconnected" },
            { tag: "channel disconnected", status: P.Failed_ChannelDisconnected, playback: false,
              icon: "disconnected", message: "Disconnected" },
            { tag: "invalid format", status: P.Failed_InvalidFormat, playback: false,
              icon: "playbackVideoLoss", message: "Cannot open the video file." },
            { tag: "no permission", status: P.Failed_NoPermission, playback: true,
              icon: "noPermission", message: "No permission" },
            { tag: "session full", status: P.Failed_SessionFull, playback: true,
              icon: "userFull", message: "The number of users with playback permissions exceeded" },
            { tag: "firmware", status: P.Failed_FirmwareUpdating, playback: false,
              icon: "liveVideoLoss", message: "Firmware update in progress." },
            { tag: "timed out, live", status: P.Failed_Timedout, playback: false,
              icon: "liveVideoLoss", message: "Live video lost" },
            { tag: "timed out, playback", status: P.Failed_Timedout, playback: true,
              icon: "playbackVideoLoss", message: "No recorded video" },
        ]
    }
    function test_overlayMessagePerStatus(data) {
        openTile(data.playback)
        compare(tile.errorStatus.isPlayback, data.playback)
        verify(!tile.errorStatus.visible)
        GridProbe.setStatus(tile.player, data.status)
        tryCompare(tile.errorStatus, "videoPlayStatus", data.status)
        verify(tile.errorStatus.visible)
        compare(tile.errorStatus.iconKind, data.icon)
        compare(tile.errorStatus.message, data.message)
        compare(tile.errorStatus.backdrop.visible, data.icon !== "")
        compare(tile.errorStatus.busyIndicator.visible, !!data.busy)
    }

    // A local file that is not media cannot be opened; a camera's stream that fails is a lost
    // session.
    function test_invalidMediaOfAFileIsAnUnreadableFile() {
        grid = createTemporaryObject(gridComponent, testCase)
        grid.addNewLocalFile("file:///tmp/not-media.mp4")
        var file = grid.gridItems[0]
        GridProbe.setStatus(file.player, VantoraMediaPlayer.Failed_InvalidMedia)
        tryCompare(file.errorStatus, "message", "Cannot open the video file.")
        compare(file.errorStatus.iconKind, "playbackVideoLoss")
    }

    function test_disconnectedThenLoadingShowsTheBusyIndicator() {
        openTile(false)
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Failed_ChannelDisconnected)
        tryCompare(tile.errorStatus, "message", "Disconnected")
        verify(tile.errorStatus.visible)
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Loading)
        tryCompare(tile.errorStatus, "message", "")
        verify(tile.errorStatus.busyIndicator.visible)
        verify(!tile.errorStatus.backdrop.visible)
    }

    function test_passwordInputByTileHeight_data() {
        return [ { tag: "100 px", height: 100, shown: false }, { tag: "200 px", height: 200, shown: true } ]
    }
    function test_passwordInputByTileHeight(data) {
        var overlay = createTemporaryObject(errorStatusComponent, testCase, { height: data.height })
        var entered = spy(overlay, "filePasswordEntered")
        overlay.videoPlayStatus = VantoraMediaPlayer.Failed_PasswordRequired
        compare(overlay.passwordInput.visible, data.shown)
        if (!data.shown) return
        var field = overlay.passwordInput.field
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(entered.signalArguments[0][0], "")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_QuoteLeft)
        keyClick(Qt.Key_B)
        compare(field.text, "ab")
        for (var i = 0; i < 40; ++i) keyClick(Qt.Key_X)
        compare(field.text.length, 32)
        keyClick(Qt.Key_Enter)
        compare(entered.count, 2)
        compare(entered.signalArguments[1][0], field.text)
        overlay.videoPlayStatus = VantoraMediaPlayer.Loading
        verify(!overlay.passwordInput.visible)
    }

    function test_statusBoxModeByTileSize_data() {
        return [
            { tag: "500 x 300", w: 500, h: 300, mode: VideoItemStatus.Normal },
            { tag: "480 x 270", w: 480, h: 270, mode: VideoItemStatus.Normal },
            { tag: "479 x 300", w: 479, h: 300, mode: VideoItemStatus.ValueOnly },
            { tag: "300 x 200", w: 300, h: 200, mode: VideoItemStatus.ValueOnly },
            { tag: "160 x 159", w: 160, h: 159, mode: VideoItemStatus.Simple },
            { tag: "150 x 60", w: 150, h: 60, mode: VideoItemStatus.Simple },
            { tag: "119 x 60", w: 119, h: 60, mode: VideoItemStatus.Hide },
            { tag: "100 x 30", w: 100, h: 30, mode: VideoItemStatus.Hide },
        ]
    }
    function test_statusBoxModeByTileSize(data) {
        var box = createTemporaryObject(statusBoxComponent, testCase, {
            resolution: Qt.size(1920, 1080), fps: 30, kbps: 2047.6, vcodec: "H264", acodec: "None",
            profile: "High", buffering: 3, visibleProfileInfo: true, visibleBufferingInfo: true })
        box.tileWidth = data.w
        box.tileHeight = data.h
        compare(box.displayMode, data.mode)
        if (data.mode === VideoItemStatus.Simple) compare(box.text, "1920x1080, 30.00")
        if (data.mode === VideoItemStatus.Hide) compare([box.width, box.height], [1, 1])
        if (data.mode === VideoItemStatus.Normal)
            compare(box.text.split("\n"), ["Resolution : 1920 x 1080", "FrameRate : 30.00 fps", "Bitrate : 2048 kbps",
                                           "Video Codec : H264", "Audio Codec : None", "Video Profile : High",
                                           "Buffering : 3 frames"])
        if (data.mode === VideoItemStatus.ValueOnly)
            compare(box.text.split("\n")[0], "1920 x 1080")
    }

    function test_statusBoxRowsOfAFileAndOfPlayback() {
        var box = createTemporaryObject(statusBoxComponent, testCase, { tileWidth: 500, tileHeight: 300 })
        box.visibleProfileInfo = false
        box.visibleBufferingInfo = false
        compare(box.text.split("\n").length, 5)
        box.visibleProfileInfo = true
        compare(box.text.split("\n").length, 6)
    }

    function test_statusBoxFollowsTheTilesVideoStatus() {
        openTile(false)
        verify(!tile.videoStatusBox.visible)
        tile.setVideoStatus(true)
        verify(tile.videoStatusBox.visible)
        compare(tile.videoStatusBox.displayMode, VideoItemStatus.Normal)
        tile.positionChanging = true
        verify(!tile.videoStatusBox.visible)
    }

    function test_timeDisplayAfterAJumpThenFades() {
        openTile(true)
        GridProbe.presentFrame(tile.player, 64, 36, "gray", 1000)
        var shown = tile.timeDisplay
        GridProbe.presentFrame(tile.player, 64, 36, "gray", 3601000)
        tryCompare(shown, "controlVisible", true)
        verify(shown.visible)
        compare(shown.timeText, tile.player.getDateTime24h(3601000))
        GridProbe.presentFrame(tile.player, 64, 36, "gray", 3602000)
        compare(shown.timeText, tile.player.getDateTime24h(3602000))
        tryCompare(shown, "controlVisible", false, 6000)
        compare(shown.timeText, "")
        // Playing on without jumps shows nothing.
        GridProbe.presentFrame(tile.player, 64, 36, "gray", 3603000)
        verify(!shown.controlVisible)
    }

    // The backdrop darkens a bright picture to 30 % once the tile fails.
    function test_failedTileShowsTheDarkBackdrop() {
        openTile(false)
        GridProbe.presentFrame(tile.player, 160, 90, "white")
        var x = Math.round(tile.width / 2), y = Math.round(tile.height * 0.2)
        tryVerify(function() { return grabImage(tile).red(x, y) > 240 }, 3000, "the white picture")
        GridProbe.setStatus(tile.player, VantoraMediaPlayer.Failed_Timedout)
        tryCompare(tile.errorStatus.backdrop, "visible", true)
        tryVerify(function() { return Math.abs(grabImage(tile).red(x, y) - 77) <= 8 }, 3000, "the backdrop")
        grabImage(tile).save(GridProbe.screenshotPath("failed-tile-overlay.png"))
    }

    function test_snapshotHoldsThePictureAloneInTheRecordingFolder_data() {
        return [
            { tag: "plain name", name: "Gate", component: "Gate", size: Qt.size(320, 90) },
            { tag: "slash", name: "a/b", component: "a_b", size: Qt.size(320, 90) },
            { tag: "dot dot", name: "../../up", component: "_.._up", size: Qt.size(320, 90) },
            // The frames come scaled to the tile; the image has the stream's own resolution.
            { tag: "stream resolution", name: "Gate", component: "Gate", size: Qt.size(1280, 360),
              videoSize: Qt.size(1280, 360) },
        ]
    }
    function test_snapshotHoldsThePictureAloneInTheRecordingFolder(data) {
        openTile(false)
        var folder = GridProbe.makeTemporaryFolder()
        GridProbe.setRecordingFolder(folder)
        GridProbe.setMediaName(tile.player, data.name)
        if (data.videoSize)
            GridProbe.setVideoSize(tile.player, data.videoSize.width, data.videoSize.height)
        // A wide picture in a tile of another shape leaves bars beside it.
        // A live source keeps sending frames; the picture takes its shape from one of them.
        tryVerify(function() {
            GridProbe.presentFrame(tile.player, 320, 90, "#20C040")
            return tile.pictureRect.width > 0 && tile.pictureRect.height < tile.height - 10
        }, 5000, "the picture's shape")
        var captured = spy(tile, "imageCaptured")
        hover()
        mouseClick(tile.bottomBar.snapshotButton)
        captured.wait(5000)
        GridProbe.setRecordingFolder("")
        compare(captured.signalArguments[0][0], true)
        compare(captured.signalArguments[0][1], folder)
        var files = GridProbe.filesBelow(folder)
        compare(files.length, 1)
        var pattern = new RegExp("^" + data.component.replace(/\./g, "\\.") + "_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{3}\\.png$")
        verify(pattern.test(files[0]), files[0])
        compare(GridProbe.imageSize(folder + "/" + files[0]), data.size)
        compare(GridProbe.imageCorner(folder + "/" + files[0]), "#20c040")
    }
}
