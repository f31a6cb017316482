// Shared by the grid's tests: entries for addOpenItems and the cells of tiles.
.pragma library

function channels(count, device) {
    var list = []
    for (var i = 0; i < count; ++i)
        list.push({ itemTypeId: 0, itemId: device || "dev", subId: String(i + 1) })
    return list
}

function cells(tiles) {
    return tiles.map(function(t) { return [t.column, t.row] })
}
