.pragma library
.import VantoraMediaFramework 1.0 as Media

// What both lists of the right panel ask of the selected viewing grid.

// "deviceId_channelId" of every camera tile of the grid.
function layoutChannels(grid) {
    var channels = []
    if (!grid || !grid.gridItems)
        return channels
    for (var i = 0; i < grid.gridItems.length; ++i) {
        var tile = grid.gridItems[i]
        if (tile && tile.isCamera && tile.itemModel)
            channels.push(Media.ChannelKeys.join(tile.itemModel.deviceId, tile.itemModel.channelId))
    }
    return channels
}

// The focused tile's channel, alone; none when the focus is on no camera.
function focusedChannels(grid) {
    var tile = grid ? grid.focusedItem : null
    if (!tile || !tile.isCamera || !tile.itemModel)
        return []
    return [Media.ChannelKeys.join(tile.itemModel.deviceId, tile.itemModel.channelId)]
}

// { valid, deviceId, channelId } of a row's source id, a channel key.
function channelOfSource(sourceId) {
    return Media.ChannelKeys.parse(String(sourceId))
}

// Local midnight of today less `days` days of 24 hours, in ms since 1970.
function daysBackFromMidnight(days, now) {
    var midnight = now ? new Date(now) : new Date()
    midnight.setHours(0, 0, 0, 0)
    return midnight.getTime() - days * 24 * 3600 * 1000
}
