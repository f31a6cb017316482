.pragma library

// Pure geometry and text rules of the viewing grid, shared by its script and its tiles.

// The cell range over tiles (right and bottom exclusive); one cell at (0, 0) for none.
function cellRange(tiles) {
    if (!tiles || tiles.length === 0)
        return { left: 0, right: 1, top: 0, bottom: 1 }
    var r = { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity }
    for (var i = 0; i < tiles.length; ++i) {
        var t = tiles[i]
        r.left = Math.min(r.left, t.column)
        r.right = Math.max(r.right, t.column + t.columnCount)
        r.top = Math.min(r.top, t.row)
        r.bottom = Math.max(r.bottom, t.row + t.rowCount)
    }
    return r
}

// The origin and scale that show a cell range inside the tile area, less a margin on
// every side, centred along the side that does not fill it.
function fit(range, cellRatioW, cellRatioH, viewX, viewY, viewWidth, viewHeight, margin) {
    var w = (range.right - range.left) * cellRatioW
    var h = (range.bottom - range.top) * cellRatioH
    var areaW = viewWidth - 2 * margin
    var areaH = viewHeight - 2 * margin
    var width, height, dx = 0, dy = 0
    if (viewWidth / viewHeight <= w / h) {
        width = areaW
        height = areaW / w * h
        dy = (areaH - height) / 2
    } else {
        height = areaH
        width = areaH / h * w
        dx = (areaW - width) / 2
    }
    var scale = width / w
    return {
        x: viewX + margin + dx - range.left * scale * cellRatioW,
        y: viewY + margin + dy - range.top * scale * cellRatioH,
        scale: scale
    }
}

// Where a zoom region (normalised to the unrotated picture) is drawn on a picture of
// W x H shown turned by `rotation` degrees.
function zoomAreaToPixels(region, rotation, W, H) {
    var x = region.x, y = region.y, w = region.width, h = region.height
    switch (normalRotation(rotation)) {
    case 90: return Qt.rect(y * W, H - (x + w) * H, h * W, w * H)
    case 180: return Qt.rect(W - (x + w) * W, H - (y + h) * H, w * W, h * H)
    case 270: return Qt.rect(W - (y + h) * W, x * H, h * W, w * H)
    default: return Qt.rect(x * W, y * H, w * W, h * H)
    }
}

// The zoom region (normalised to the unrotated picture) of a rectangle drawn on the turned picture.
function pixelsToZoomArea(rect, rotation, W, H) {
    var px = rect.x, py = rect.y, pw = rect.width, ph = rect.height
    var w, h
    switch (normalRotation(rotation)) {
    case 90:
        w = ph / H; h = pw / W
        return Qt.rect(1 - w - py / H, px / W, w, h)
    case 180:
        w = pw / W; h = ph / H
        return Qt.rect(1 - w - px / W, 1 - h - py / H, w, h)
    case 270:
        w = ph / H; h = pw / W
        return Qt.rect(py / H, 1 - h - px / W, w, h)
    default:
        return Qt.rect(px / W, py / H, pw / W, ph / H)
    }
}

// A new zoom target's region: the centred third of the shown picture.
function newZoomRegion(rotation, W, H) {
    return pixelsToZoomArea(Qt.rect(W / 3, H / 3, W / 3, H / 3), rotation, W, H)
}

function normalRotation(rotation) {
    return ((Math.round(rotation / 90) * 90) % 360 + 360) % 360
}

// A limit text with the limit in force put in for "%1"; a text without it stays as it is.
function limitText(text, limit) {
    return text.indexOf("%1") >= 0 ? text.replace("%1", String(limit)) : text
}

// Side of the square that a group of n entries fills on an empty grid.
function squareSide(n) {
    return Math.max(1, Math.ceil(Math.sqrt(n)))
}

// The cell under a grid point.
function cellAt(x, y, gridX, gridY, cellWidth, cellHeight) {
    return Qt.point(Math.floor((x - gridX) / cellWidth), Math.floor((y - gridY) / cellHeight))
}
