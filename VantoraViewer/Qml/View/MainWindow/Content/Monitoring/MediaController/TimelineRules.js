.pragma library
// The timeline's arithmetic, apart from the views so that tests can drive it with tables.
// Times are ms since the epoch, positions pixels from the left edge of the timeline.

var minRange = 10000
var maxRange = 31536000000
var dayMsec = 86400000
var thumbMinWidth = 20

function timeAt(x, start, end, width) {
    if (x === 0 || width <= 0)
        return start
    return start + x / width * (end - start)
}

function xOf(time, start, end, width) {
    return end > start ? (time - start) / (end - start) * width : 0
}

// Keeps the new range between the least and the largest the timeline shows.
function clampRangeDelta(range, rangeDelta) {
    if (range + rangeDelta < minRange)
        return minRange - range
    if (range + rangeDelta > maxRange)
        return maxRange - range
    return rangeDelta
}

// A wheel turn of `wheelDelta` (120 a notch) with the pointer at x: the deltas for
// setVisibleTimeRange, keeping the time under the pointer in place; null when nothing moves.
function wheelZoom(range, wheelDelta, x, width) {
    if (wheelDelta === 0 || (wheelDelta > 0 && range <= minRange) || (wheelDelta < 0 && range >= maxRange))
        return null
    var rangeDelta = clampRangeDelta(range, range * (wheelDelta / 120) * -0.1)
    var startDelta = width > 0 ? -(x / width) * rangeDelta : 0
    return { startDelta: Math.round(startDelta), rangeDelta: Math.round(rangeDelta) }
}

// A zoom step from the keyboard keeps the centre.
function keyZoom(range, zoomIn) {
    if (zoomIn ? range <= minRange : range >= maxRange)
        return null
    var rangeDelta = Math.round(clampRangeDelta(range, range * (zoomIn ? -0.1 : 0.1)))
    return { startDelta: Math.round(-rangeDelta / 2), rangeDelta: rangeDelta }
}

// The visible range that starts at `start`, kept inside the recording period.
function scrollRange(start, range, recordingStart, recordingEnd) {
    var s = Math.max(start, recordingStart)
    var e = s + range
    if (e > recordingEnd) {
        e = recordingEnd
        s = e - range
    }
    return { start: s, end: e }
}

// Scrolling towards a pointer beyond an edge: the edge time reached and the new visible
// range; null while the pointer is inside the timeline.
function edgeScroll(x, width, timeAtX, range, recordingStart, recordingEnd) {
    if (x < 0) {
        var first = Math.max(timeAtX, recordingStart)
        return { time: first, start: first, end: first + range }
    }
    if (x > width) {
        var last = Math.min(timeAtX, recordingEnd)
        return { time: last, start: last - range, end: last }
    }
    return null
}

// A Ctrl-click at t edits the selection; 0 is an unset end.
function ctrlClick(selectionStart, selectionEnd, t) {
    if (!selectionStart || selectionEnd)
        return { start: t, end: 0 }
    if (selectionStart > t)
        return { start: t, end: selectionStart }
    return { start: selectionStart, end: t }
}

// "Mark Selection End": the earlier of the two times starts the selection.
function markEnd(selectionStart, t) {
    return t < selectionStart ? { start: t, end: selectionStart } : { start: selectionStart, end: t }
}

// The selection around a time a click sought: a twentieth of the visible range each side,
// cut at the recording period's ends.
function clickSelection(soughtTime, range, recordingStart, recordingEnd) {
    return { start: Math.max(soughtTime - range / 20, recordingStart),
             end: Math.min(soughtTime + range / 20, recordingEnd) }
}

// A selection for the bookmark and export entries when none is complete: from t, a tenth of
// the visible range long, cut at the recording end.
function ensureSelection(selectionStart, selectionEnd, t, range, recordingEnd) {
    if (selectionEnd)
        return { start: selectionStart, end: selectionEnd }
    return { start: t, end: Math.min(t + range / 10, recordingEnd) }
}

// An export covers at most one day from the selection start.
function exportRange(selectionStart, selectionEnd) {
    return { start: selectionStart, end: Math.min(selectionEnd, selectionStart + dayMsec) }
}

// "Zoom to Selection": the selection fills the view, or a 10-second window centred on it.
function zoomToSelection(selectionStart, selectionEnd, visibleStart, visibleRange) {
    var length = selectionEnd - selectionStart
    var rangeDelta = length - visibleRange
    var startDelta = selectionStart - visibleStart
    if (visibleRange + rangeDelta <= minRange) {
        rangeDelta = minRange - visibleRange
        startDelta = selectionStart - (minRange - length) / 2 - visibleStart
    }
    return { startDelta: Math.round(startDelta), rangeDelta: Math.round(rangeDelta) }
}

// The context menu's entries for the selection and the tile, in menu order.
function menuEntries(selectionStart, selectionEnd, isCamera, userCanExport, userIsAdmin) {
    var entries = []
    if (!selectionStart)
        entries.push("markSelectionStart")
    else if (!selectionEnd)
        entries.push("markSelectionEnd", "clearSelection")
    else
        entries.push("markSelectionStart", "clearSelection", "zoomToSelection")
    if (isCamera) {
        entries.push("overlappedData", "addBookmark")
        if (userCanExport)
            entries.push("exportVideo")
        entries.push("eventSearch")
        if (userIsAdmin)
            entries.push("eventLog")
    }
    return entries
}

// The scroll thumb over the recording period: at least thumbMinWidth wide, kept in the bar.
// `rawWidth` is the width before widening, which the right end maps back with.
function thumb(visibleStart, visibleRange, recordingStart, recordingEnd, barWidth) {
    var period = recordingEnd - recordingStart
    var rawWidth = period > 0 ? Math.min(visibleRange / period, 1) * barWidth : barWidth
    var width = Math.min(Math.max(rawWidth, thumbMinWidth), barWidth)
    var x = period > 0 ? (visibleStart - recordingStart) / period * barWidth : 0
    x = Math.max(0, Math.min(x, barWidth - width))
    return { x: x, width: width, rawWidth: rawWidth }
}

// The visible start a thumb at x stands for.
function thumbStart(x, width, rawWidth, barWidth, recordingStart, recordingEnd) {
    var at = x + width >= barWidth ? barWidth - rawWidth : x
    return recordingStart + Math.round(at / barWidth * (recordingEnd - recordingStart))
}

// The seek bar's x for a time, or -1 when it lies too far outside to be shown.
function seekBarX(time, start, end, width, dragging) {
    var x = time === start ? 0 : xOf(time, start, end, width)
    if ((x >= -1 && x <= 1) || (dragging && x < 1))
        return 1
    if ((x >= width - 1 && x <= width + 1) || (dragging && x > width - 1))
        return width - 1
    if (x < 1 || x > width - 1)
        return -1
    return x
}
