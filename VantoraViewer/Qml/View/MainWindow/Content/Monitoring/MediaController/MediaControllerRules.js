.pragma library

// The media controller panel's rules, apart from the views so that Qt Quick Test tables can
// call them with plain objects standing in for tiles, players and models.

// VantoraMediaPlayer.PlaybackState.PausedState.
var pausedState = 1
// The fastest speed the slider offers either way: x128 (position 8).
var sliderLimit = 8
// Below these panel widths a simple timeline hides the item.
var simpleWidths = {
    mediaName: 530,
    date: 515,
    events: 405,
    time: 305,
    speedList: 305,
    frameButtons: 120,
    speedSlider: 685
}
// Items a simple timeline never shows.
var hiddenInSimple = ["calendar", "recordFilter", "liveButton"]

function hasPlayer(tile) {
    return !!(tile && tile.hasPlayer && tile.player)
}
function isCamera(tile) {
    return !!(tile && tile.isCamera)
}
function isVideo(tile) {
    return !!(tile && tile.isVideoItem && tile.player)
}
function canSeek(tile) {
    return isVideo(tile) && !!tile.mediaSeekable
}
function supportDuration(tile) {
    return hasPlayer(tile) && !!tile.player.supportDuration
}
function supportTimeline(tile) {
    return hasPlayer(tile) && !!tile.player.supportTimeline
}
function supportDateDisplay(tile) {
    return isCamera(tile) || supportTimeline(tile)
}
// "playing" unless the tile has no player or its player is paused.
function isPlaying(tile) {
    return hasPlayer(tile) && tile.player.playbackState !== pausedState
}
function speedOf(tile) {
    return hasPlayer(tile) ? tile.player.speed : 0
}
// The overlapped id the tile plays, -1 for none.
function trackOf(tile) {
    if (!hasPlayer(tile) || !tile.player.mediaParam)
        return -1
    var track = tile.player.mediaParam.trackId
    return track === undefined || track === null ? -1 : track
}

// The panel takes input when the user may play back, or the tile's player has a duration or
// a timeline of its own (a local file).
function panelEnabled(userCanPlayback, tile) {
    return !!userCanPlayback || supportDuration(tile) || supportTimeline(tile)
}

// A file with a duration is laid out from today's midnight, the recording start.
function playPosition(tile, recordingStartTime) {
    if (!tile)
        return 0
    var position = tile.mediaPlayPosition || 0
    return supportDuration(tile) ? position + recordingStartTime : position
}

// What the timeline follows for the focused tile: a camera's channel, a local file's own
// timeline, or nothing (the last 24 hours, no blocks).
function focusTarget(tile) {
    if (isCamera(tile) && tile.itemModel)
        return { kind: "camera", deviceId: tile.itemModel.deviceId, channelId: tile.itemModel.channelId,
                 trackId: trackOf(tile), position: tile.mediaPlayPosition || 0 }
    if (tile && tile.isLocalResource && hasPlayer(tile))
        return { kind: "local" }
    return { kind: "none" }
}

// The time to seek for `time` so that playback lands on recorded data: the time itself in a
// block, else the next block's start playing forward or the previous block's end playing
// backward; 0 when there is none. The type filter counts only while autoskip is on.
function recordedTimeFor(graph, time, speed, autoskip) {
    var forward = speed >= 0
    var ignoreFilter = !autoskip
    if (graph.getCurrentRecordBlockEndTime(time, forward, ignoreFilter) !== 0)
        return time
    return graph.getNextRecordBlockTime(time, forward, forward, ignoreFilter)
}

// Previous or next event: the neighbouring block's start playing forward, its end playing
// backward, the filter applied; 0 for none.
function blockJumpTarget(graph, position, speed, searchForward) {
    return graph.getNextRecordBlockTime(position, searchForward, speed >= 0, false)
}

// The moment of the play position's local date at the edited time.
function timeEntryTarget(positionMsec, hour, minute, second) {
    var d = new Date(positionMsec)
    d.setHours(hour, minute, second, 0)
    return d.getTime()
}

// One step of the automatic skip for a play position: the block end to remember and the
// time to seek to (0 for none).
function autoskipStep(graph, blockEnd, position, speed) {
    var result = { blockEnd: blockEnd, seekTo: 0 }
    var stale = (speed !== 0 && blockEnd === 0) || (speed > 0 && position > blockEnd)
                || (speed < 0 && position < blockEnd)
    if (!stale)
        return result
    var forward = speed >= 0
    result.blockEnd = graph.getCurrentRecordBlockEndTime(position, forward, false)
    if (result.blockEnd === 0)
        result.seekTo = graph.getNextRecordBlockTime(position, forward, forward, false)
    return result
}

// Switching every camera of the grid between live and playback. The start time and overlapped
// id come from the focused camera; a camera of another recorder keeps its own overlapped id or
// takes its recorder's default. Tiles already in the wanted mode are left alone.
// Returns [{ tile, deviceId, channelId, playback, startTime, overlappedId }].
function allCameraPlan(tiles, focused, toLive, model, focusedPosition) {
    var plan = []
    if (!isCamera(focused))
        return plan
    var device = focused.itemModel.deviceId
    var channel = focused.itemModel.channelId
    var overlapped = trackOf(focused)
    if (overlapped === -1)
        overlapped = model.getDefaultOverlappedId(device, channel)
    var start = toLive ? 0 : model.getLiveToPlaybackTime(device, channel, overlapped, focusedPosition)
    for (var i = 0; i < tiles.length; ++i) {
        var t = tiles[i]
        if (!isCamera(t) || !t.itemModel)
            continue
        var seekable = !!t.mediaSeekable
        if (toLive) {
            if (!seekable)
                continue
            plan.push({ tile: t, deviceId: t.itemModel.deviceId, channelId: t.itemModel.channelId,
                        playback: false, startTime: 0, overlappedId: -1 })
            continue
        }
        if (seekable)
            continue
        var id = overlapped
        if (t.itemModel.deviceId !== device) {
            id = trackOf(t)
            if (id === -1)
                id = model.getDefaultOverlappedId(t.itemModel.deviceId, t.itemModel.channelId)
        }
        plan.push({ tile: t, deviceId: t.itemModel.deviceId, channelId: t.itemModel.channelId,
                    playback: true, startTime: start, overlappedId: id })
    }
    return plan
}

// Whether a panel item shows at this width.
function itemVisible(name, simpleTimeline, panelWidth) {
    if (!simpleTimeline)
        return true
    if (hiddenInSimple.indexOf(name) >= 0)
        return false
    var limit = simpleWidths[name]
    return limit === undefined || panelWidth >= limit
}

// ---- speed slider --------------------------------------------------------------------------

function speedToPosition(speed) {
    if (speed === 0)
        return 0
    var sign = speed < 0 ? -1 : 1
    var m = Math.abs(speed)
    if (m < 1 || m === 1)
        return sign
    return sign * (Math.round(Math.log(m) / Math.LN2) + 1)
}
function positionToSpeed(position) {
    if (position === 0)
        return 0
    var sign = position < 0 ? -1 : 1
    return sign * Math.pow(2, Math.abs(position) - 1)
}
// The slider's range from the recorder's fastest speeds, each at most x128.
function sliderRange(maximumBackwardSpeed, maximumForwardSpeed) {
    return { from: Math.max(-sliderLimit, speedToPosition(maximumBackwardSpeed)),
             to: Math.min(sliderLimit, speedToPosition(maximumForwardSpeed)) }
}
function magnitudeText(m) {
    if (m === 0.125) return "1/8"
    if (m === 0.25) return "1/4"
    if (m === 0.5) return "1/2"
    return String(m)
}
function speedTooltip(speed) {
    if (speed === 0)
        return "x0"
    return (speed < 0 ? "-x" : "x") + magnitudeText(Math.abs(speed))
}
// The speed the fast backward or forward button asks for while playing: one slider position
// slower or faster; from the other direction or past the range's end, x-1 or x1.
function fastButtonSpeed(sliderValue, speed, forwardButton, from, to) {
    if (forwardButton) {
        if (speed < 0)
            return 1
        var up = Math.ceil(sliderValue) + 1
        return up > to ? 1 : positionToSpeed(up)
    }
    if (speed > 0)
        return -1
    var down = Math.floor(sliderValue) - 1
    return down < from ? -1 : positionToSpeed(down)
}
