import QtQuick 2.15
import QtTest 1.15
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController/MediaControllerRules.js" as Rules

// The panel's rules over plain objects standing in for tiles and the timeline model.
TestCase {
    name: "PanelRules"

    function tile(kind, props) {
        var t = { isCamera: kind === "camera", isLocalResource: kind === "file", isWebpage: kind === "web",
                  isVideoItem: kind === "camera" || kind === "file", hasPlayer: kind === "camera" || kind === "file",
                  mediaSeekable: false, mediaPlayPosition: 0,
                  itemModel: { deviceId: "", channelId: "" },
                  player: { speed: 1, playbackState: 0, supportDuration: false, supportTimeline: false,
                            mediaParam: { trackId: -1 } } }
        for (var key in props) {
            if (key === "deviceId" || key === "channelId")
                t.itemModel[key] = props[key]
            else if (key === "supportDuration" || key === "supportTimeline")
                t.player[key] = props[key]
            else if (key === "trackId")
                t.player.mediaParam.trackId = props[key]
            else
                t[key] = props[key]
        }
        if (!t.hasPlayer)
            t.player = null
        return t
    }

    function test_panelEnabled_data() {
        return [
            { tag: "right, camera", right: true, tile: tile("camera", {}), enabled: true },
            { tag: "no right, camera", right: false, tile: tile("camera", {}), enabled: false },
            { tag: "no right, file with a duration", right: false, tile: tile("file", { supportDuration: true }), enabled: true },
            { tag: "no right, file with a timeline", right: false, tile: tile("file", { supportTimeline: true }), enabled: true },
            { tag: "no right, web page", right: false, tile: tile("web", {}), enabled: false },
            { tag: "right, no tile", right: true, tile: null, enabled: true }
        ]
    }
    function test_panelEnabled(data) {
        compare(Rules.panelEnabled(data.right, data.tile), data.enabled)
    }

    function test_focusTarget_data() {
        return [
            { tag: "playback camera", tile: tile("camera", { deviceId: "d1", channelId: "2", trackId: 4,
                                                              mediaPlayPosition: 5000 }),
              target: { kind: "camera", deviceId: "d1", channelId: "2", trackId: 4, position: 5000 } },
            { tag: "live camera", tile: tile("camera", { deviceId: "d1", channelId: "1" }),
              target: { kind: "camera", deviceId: "d1", channelId: "1", trackId: -1, position: 0 } },
            { tag: "local file", tile: tile("file", {}), target: { kind: "local" } },
            { tag: "web page", tile: tile("web", {}), target: { kind: "none" } },
            { tag: "empty", tile: null, target: { kind: "none" } }
        ]
    }
    function test_focusTarget(data) {
        compare(Rules.focusTarget(data.tile), data.target)
    }

    // A file with a duration is laid out from the recording start (today's midnight).
    function test_playPosition() {
        compare(Rules.playPosition(tile("camera", { mediaPlayPosition: 7000 }), 1000), 7000)
        compare(Rules.playPosition(tile("file", { mediaPlayPosition: 7000, supportDuration: true }), 1000), 8000)
        compare(Rules.playPosition(null, 1000), 0)
    }

    function test_simpleTimelineWidths_data() {
        return [
            { tag: "full panel shows everything", simple: false, width: 100, name: "calendar", shown: true },
            { tag: "simple hides the calendar", simple: true, width: 2000, name: "calendar", shown: false },
            { tag: "simple hides the filter", simple: true, width: 2000, name: "recordFilter", shown: false },
            { tag: "simple hides live/playback", simple: true, width: 2000, name: "liveButton", shown: false },
            { tag: "media name at 530", simple: true, width: 530, name: "mediaName", shown: true },
            { tag: "media name below 530", simple: true, width: 529, name: "mediaName", shown: false },
            { tag: "date below 515", simple: true, width: 514, name: "date", shown: false },
            { tag: "events at 405", simple: true, width: 405, name: "events", shown: true },
            { tag: "events below 405", simple: true, width: 404, name: "events", shown: false },
            { tag: "time below 305", simple: true, width: 304, name: "time", shown: false },
            { tag: "speed list at 305", simple: true, width: 305, name: "speedList", shown: true },
            { tag: "frame buttons below 120", simple: true, width: 119, name: "frameButtons", shown: false },
            { tag: "slider below 685", simple: true, width: 684, name: "speedSlider", shown: false },
            { tag: "slider at 685", simple: true, width: 685, name: "speedSlider", shown: true }
        ]
    }
    function test_simpleTimelineWidths(data) {
        compare(Rules.itemVisible(data.name, data.simple, data.width), data.shown)
    }

    function test_sliderPositions_data() {
        return [
            { tag: "0", speed: 0, position: 0 },
            { tag: "x1/8", speed: 0.125, position: 1 },
            { tag: "x1", speed: 1, position: 1 },
            { tag: "x2", speed: 2, position: 2 },
            { tag: "x128", speed: 128, position: 8 },
            { tag: "-x1/2", speed: -0.5, position: -1 },
            { tag: "-x4", speed: -4, position: -3 }
        ]
    }
    function test_sliderPositions(data) {
        compare(Rules.speedToPosition(data.speed), data.position)
    }

    function test_sliderSpeedsAndTips() {
        compare([-4, -1, 0, 1, 3, 8].map(Rules.positionToSpeed), [-8, -1, 0, 1, 4, 128])
        compare([0, 2, -16, 0.5, -0.25, 0.125].map(Rules.speedTooltip), ["x0", "x2", "-x16", "x1/2", "-x1/4", "x1/8"])
        // A recorder going to x256 still ends the slider at x128, also before any selection.
        compare(Rules.sliderRange(-256, 256), { from: -8, to: 8 })
        compare(Rules.sliderRange(-8, 16), { from: -4, to: 5 })
        compare(Rules.sliderRange(-1, 1), { from: -1, to: 1 })
    }

    // A stand-in timeline model: each recorder's default overlapped id and a live-to-playback
    // start five minutes back.
    readonly property var model: ({
        getDefaultOverlappedId: function(device, channel) { return device === "d1" ? 3 : device === "d2" ? 7 : -1 },
        getLiveToPlaybackTime: function(device, channel, overlapped, time) { return time - 300000 }
    })

    function test_allCamerasPlan_data() {
        return [
            { tag: "to playback: own recorder takes the focused id, another its own default",
              focusedTrack: -1, toLive: false,
              tiles: [["d1", "1", false, -1], ["d1", "2", false, -1], ["d2", "1", false, -1]],
              plan: ["playback d1/1 700000 3", "playback d1/2 700000 3", "playback d2/1 700000 7"] },
            { tag: "to playback: the focused tile's id wins over the default",
              focusedTrack: 5, toLive: false,
              tiles: [["d1", "1", false, 5], ["d1", "2", false, -1], ["d2", "1", false, 9]],
              plan: ["playback d1/1 700000 5", "playback d1/2 700000 5", "playback d2/1 700000 9"] },
            { tag: "to playback: tiles already playing back are skipped",
              focusedTrack: -1, toLive: false,
              tiles: [["d1", "1", false, -1], ["d1", "2", true, 3], ["d2", "1", true, 7]],
              plan: ["playback d1/1 700000 3"] },
            { tag: "to live: live tiles are skipped",
              focusedTrack: 3, toLive: true,
              tiles: [["d1", "1", true, 3], ["d1", "2", false, -1], ["d2", "1", true, 7]],
              plan: ["live d1/1 0 -1", "live d2/1 0 -1"] }
        ]
    }
    function test_allCamerasPlan(data) {
        var tiles = data.tiles.map(function(row) {
            return tile("camera", { deviceId: row[0], channelId: row[1], mediaSeekable: row[2], trackId: row[3] })
        })
        tiles.push(tile("web", {}))
        var plan = Rules.allCameraPlan(tiles, tiles[0], data.toLive, model, 1000000)
        compare(plan.map(function(p) {
            return (p.playback ? "playback " : "live ") + p.deviceId + "/" + p.channelId + " " + p.startTime + " "
                    + p.overlappedId
        }), data.plan)
    }

    // The time entry keeps the play position's local date.
    function test_timeEntryKeepsTheDate() {
        var position = new Date(2026, 2, 29, 1, 30, 0).getTime()
        compare(Rules.timeEntryTarget(position, 23, 5, 9), new Date(2026, 2, 29, 23, 5, 9).getTime())
    }
}
