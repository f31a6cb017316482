.pragma library

// What both lists of the right panel ask of the selected viewing grid.

// "deviceId_channelId" of every camera tile of the grid.
function layoutChannels(grid) {
    var channels = []
    if (!grid || !grid.gridItems)
        return channels
    for (var i = 0; i < grid.gridItems.length; ++i) {
        var tile = grid.gridItems[i]
        if (tile && tile.isCamera && tile.itemModel)
            channels.push(tile.itemModel.deviceId + "_" + tile.itemModel.channelId)
    }
    return channels
}

// The focused tile's channel, alone; none when the focus is on no camera.
function focusedChannels(grid) {
    var tile = grid ? grid.focusedItem : null
    if (!tile || !tile.isCamera || !tile.itemModel)
        return []
    return [tile.itemModel.deviceId + "_" + tile.itemModel.channelId]
}

// [deviceId, channelId] of a row's source id. Channel ids are numbers, so the last "_"
// is the one that joined them.
function splitSourceId(sourceId) {
    var at = String(sourceId).lastIndexOf("_")
    if (at < 0)
        return [String(sourceId), ""]
    return [sourceId.substring(0, at), sourceId.substring(at + 1)]
}

// Local midnight of today less `days` days of 24 hours, in ms since 1970.
function daysBackFromMidnight(days, now) {
    var midnight = now ? new Date(now) : new Date()
    midnight.setHours(0, 0, 0, 0)
    return midnight.getTime() - days * 24 * 3600 * 1000
}
