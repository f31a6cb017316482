// The viewing grid's state and rules: its tiles, adding with limits and placement, loading
// and merging layouts, removal with zoom targets, the media check, focus and the playback
// commands. One copy per grid (not a library): init() binds it to its grid.
.import "GridGeometry.js" as Geometry

var Type = { NullItem: 0, Camera: 1, ZoomTarget: 2, LocalResource: 3, Webpage: 4, Image: 5 }
var Open = { Channel: 0, Webpage: 1, LocalResource: 2, Layout: 3 }
var Stream = { LiveAuto: 0, PlaybackAuto: 1 }
var Status = { NoMedia: 0, Loaded: 2, Failed_PasswordRequired: 10 }
var Playback = { Playing: 0, Paused: 1 }

var grid = null
var items = []
var components = {}
var hoveredTile = null

function init(g) {
    grid = g
}

function log(text) {
    console.info("[ViewingGrid] " + text)
}

// ---- counting and lookup ------------------------------------------------------------------

function videoCount() {
    var n = 0
    for (var i = 0; i < items.length; ++i)
        if (items[i].isVideoItem) ++n
    return n
}

function webCount() {
    var n = 0
    for (var i = 0; i < items.length; ++i)
        if (items[i].isWebpage) ++n
    return n
}

function videoRoom() { return Math.max(0, grid.layout.maxVideoItems - videoCount()) }
function webRoom() { return Math.max(0, grid.layout.maxWebItems - webCount()) }

function findByItemId(itemId) {
    for (var i = 0; i < items.length; ++i)
        if (items[i].itemId === itemId) return items[i]
    return null
}

function publish() {
    grid.gridItems = items.slice()
    grid.itemCount = items.length
}

// ---- lock rule ----------------------------------------------------------------------------

// True when the layout may not be edited; shows why.
function checkLocked() {
    if (grid.isShared) {
        grid.showWarning(grid.texts.sharedWarning)
        return true
    }
    if (grid.isLocked) {
        grid.showWarning(grid.texts.lockedWarning)
        return true
    }
    return false
}

// ---- creating tiles ------------------------------------------------------------------------

function componentFor(type) {
    var source = grid.tileComponentSources[type]
    if (!source) return null
    var c = components[source]
    if (!c) {
        c = Qt.createComponent(source)
        components[source] = c
    }
    return c
}

// A new tile of a kind, bound to the grid's view; null (logged) when it cannot be made.
function makeTile(type) {
    var c = componentFor(type)
    if (!c || c.status !== 1 /* Component.Ready */) {
        log("tile not created, itemType=" + type + ", " + (c ? c.errorString() : "no component"))
        return null
    }
    var tile = c.createObject(grid.tileArea, { grid: grid })
    if (!tile) {
        log("tile not created, itemType=" + type + ", createObject failed")
        return null
    }
    tile.gridX = Qt.binding(function() { return grid.gridX })
    tile.gridY = Qt.binding(function() { return grid.gridY })
    tile.cellWidth = Qt.binding(function() { return grid.cellWidth })
    tile.cellHeight = Qt.binding(function() { return grid.cellHeight })
    tile.isFocusedWindow = Qt.binding(function() { return grid.isFocusedWindow })
    tile.itemNameAlwaysVisible = Qt.binding(function() { return grid.itemNameAlwaysVisible })
    return tile
}

function register(tile) {
    items.push(tile)
    grid.layout.addItem(tile.itemModel)
    publish()
}

// The connections, focus and fade-in every kind but the zoom target gets.
function finishTile(tile) {
    if (tile.isVideoItem) {
        tile.zoomTargetRequested.connect(createZoomTarget)
        tile.playerOpenResult.connect(function(t, error) { grid.onTileOpenResult(t, error) })
        tile.playerStatusChanged.connect(function(t, status) { grid.mediaStatusChanged(t, status) })
        tile.imageCaptured.connect(function(success, path) { grid.onVideoCaptured(success, path) })
        tile.tilePropertyChanged.connect(onTilePropertyChanged)
        if (tile.isCamera) {
            tile.localRecordingStopped.connect(function(path) { grid.onLocalRecordingStopped(path) })
            tile.localRecordingNotSaved.connect(function(empty) { grid.onLocalRecordingNotSaved(empty) })
            tile.presetDialogRequested.connect(function(t) { grid.openPresetDialog(t) })
            tile.presetListChanged.connect(function(t) { grid.onPresetListChanged(t) })
        }
    } else if (tile.isWebpage) {
        tile.contextMenuRequested.connect(function(t, x, y) { grid.webpageMenuRequested(t, x, y) })
    }
    if (grid.focusedItem === grid.nullItem && grid.selectedItems.length === 0)
        setSingleFocusedItem(tile)
    tile.itemClose.connect(onItemClose)
    tile.open()
}

function newTile(type, place) {
    var tile = makeTile(type)
    if (!tile) return null
    tile.setItem(type, place.x, place.y, 1, 1)
    if (tile.isVideoItem) {
        tile.setFillMode(grid.layout.layoutFillMode)
        tile.setProfile(grid.layout.layoutProfile)
        tile.setVideoStatus(grid.layout.videoStatus)
    }
    register(tile)
    return tile
}

function placeFor(hasStart, x, y) {
    return hasStart ? grid.layout.getNewItemPositionWithStartPos(1, 1, x, y) : grid.layout.getNewItemPosition(1, 1)
}

function newCameraTile(deviceId, channelId, isPlayback, startTime, overlappedId, place) {
    var tile = newTile(Type.Camera, place)
    if (!tile) return null
    tile.setCamearaParam(deviceId, channelId)
    if (isPlayback)
        tile.player.setCameraType(Stream.PlaybackAuto, "0", deviceId, channelId, grid.layout.uuid, "",
                                  startTime, 0, overlappedId)
    else
        tile.player.setCameraType(Stream.LiveAuto, "0", deviceId, channelId, grid.layout.uuid)
    finishTile(tile)
    return tile
}

function newLocalTile(url, place) {
    var video = grid.layout.isVideoFile(url)
    var tile = newTile(video ? Type.LocalResource : Type.Image, place)
    if (!tile) return null
    tile.setLocalResourceParam(url)
    finishTile(tile)
    return tile
}

function newWebTile(webPageId, place) {
    var tile = newTile(Type.Webpage, place)
    if (!tile) return null
    tile.setWebpageParam(webPageId)
    finishTile(tile)
    return tile
}

// A tile from another layout's item model: same item id and look, always live.
function tileFromModel(model) {
    var tile = makeTile(model.itemType)
    if (!tile) return null
    tile.setItemFromModel(model)
    register(tile)
    if (model.itemType === Type.Camera) {
        tile.setCamearaParam(model.deviceId, model.channelId)
        tile.player.setCameraType(Stream.LiveAuto, "0", model.deviceId, model.channelId, grid.layout.uuid)
    } else if (model.itemType === Type.LocalResource || model.itemType === Type.Image) {
        tile.setLocalResourceParam(model.localResource)
    } else if (model.itemType === Type.Webpage) {
        tile.setWebpageParam(model.webPageId)
    }
    if (model.itemType !== Type.ZoomTarget)
        finishTile(tile)
    return tile
}

// Tiles for item models: the others first, then the zoom targets whose source is shown.
function tilesFromModels(models) {
    var made = []
    var zooms = []
    for (var i = 0; i < models.length; ++i) {
        var m = models[i]
        if (m.itemType === Type.ZoomTarget || m.itemType === Type.NullItem) continue
        var t = tileFromModel(m)
        if (t) made.push(t)
    }
    for (var j = 0; j < models.length; ++j) {
        var z = models[j]
        if (z.itemType !== Type.ZoomTarget) continue
        var source = findByItemId(z.zoomTargetId)
        if (!source || !source.isVideoItem) continue
        var zt = tileFromModel(z)
        if (!zt) continue
        setupZoomTarget(zt, source, z.viewPort, null, false)
        made.push(zt)
        zooms.push(zt)
    }
    return { tiles: made, zoomTargets: zooms }
}

function attachZoomTargets(zooms) {
    for (var i = 0; i < zooms.length; ++i)
        zooms[i].attachToSource()
}

// ---- zoom targets --------------------------------------------------------------------------

function setupZoomTarget(zoomTile, source, region, color, useAnim) {
    zoomTile.itemModel.zoomTargetId = source.itemId
    zoomTile.itemModel.viewPort = region
    zoomTile.itemModel.rotation = source.itemModel.rotation
    if (source.isCamera) {
        zoomTile.itemModel.deviceId = source.itemModel.deviceId
        zoomTile.itemModel.channelId = source.itemModel.channelId
    } else {
        zoomTile.itemModel.localResource = source.itemModel.localResource
    }
    var area = source.setZoomTargetArea(zoomTile, region, color)
    zoomTile.setTargetItem(source, region)
    zoomTile.itemClose.connect(onItemClose)
    zoomTile.tilePropertyChanged.connect(onTilePropertyChanged)
    zoomTile.imageCaptured.connect(function(success, path) { grid.onVideoCaptured(success, path) })
    zoomTile.open(source, area, useAnim)
}

function createZoomTarget(source, normalRect, rectColor) {
    if (!source || !source.isVideoItem) return
    var tile = newTile(Type.ZoomTarget, grid.layout.getNewItemPosition(1, 1))
    if (!tile) return
    setupZoomTarget(tile, source, normalRect, rectColor, true)
    tile.attachToSource()
    tile.openAnimationFinished.connect(function() { fitAndMediaCheck() })
    grid.itemsAdded([tile.itemModel])
}

// ---- loading and merging -------------------------------------------------------------------

function loadLayout(layoutModel) {
    // Tiles already shown go first: their item ids would clash with the new layout's, and
    // a tile whose model the layout refused would be left out of every save.
    if (items.length > 0)
        cleanUpTiles()
    grid.layout.updateProperty(layoutModel)
    var models = layoutModel.layoutItems
    var made = tilesFromModels(models)
    if (models.length > 0) {
        fitAndMediaCheck()
        attachZoomTargets(made.zoomTargets)
    }
    grid.layout.saveStatus = true
}

function updateLayout(newModel) {
    grid.layout.updateProperty(newModel)
    var models = newModel.layoutItems
    var unmatched = items.slice()
    var added = []
    var updated = []
    for (var i = 0; i < models.length; ++i) {
        var m = models[i]
        var found = -1
        for (var j = 0; j < unmatched.length; ++j) {
            if (unmatched[j].itemId === m.itemId) { found = j; break }
        }
        if (found >= 0) {
            updated.push({ tile: unmatched[found], model: m })
            unmatched.splice(found, 1)
        } else {
            added.push(m)
        }
    }
    var removedIds = []
    if (unmatched.length > 0) {
        var remaining = items.filter(function(t) { return unmatched.indexOf(t) < 0 })
        remaining = removeItemsWithZoomTargets(unmatched, remaining, removedIds)
        resetItems(remaining, false)
    }
    var made = tilesFromModels(added)
    for (var k = 0; k < updated.length; ++k)
        updated[k].tile.itemModel.updateProperty(updated[k].model)
    if (unmatched.length > 0 || added.length > 0 || updated.length > 0) {
        fitAndMediaCheck()
        attachZoomTargets(made.zoomTargets)
    }
    grid.layout.saveStatus = true
}

// ---- removing ------------------------------------------------------------------------------

function releaseTile(tile) {
    if (hoveredTile === tile) hoveredTile = null
    grid.layout.removeItem(tile.itemId)
    tile.close()
}

// Releases the tiles with their zoom targets; answers the remaining tiles and appends the
// ids of the zoom targets removed with them to removedIds.
function removeItemsWithZoomTargets(toRemove, remaining, removedIds) {
    for (var i = 0; i < toRemove.length; ++i) {
        var tile = toRemove[i]
        if (!tile.isVideoItem || tile.zoomAreas.length === 0) {
            releaseTile(tile)
            continue
        }
        tile.disconnectZoomTargetAreas()
        var areas = tile.zoomAreas.slice()
        for (var j = 0; j < areas.length; ++j) {
            var zoomTile = areas[j].zoomTile
            var at = remaining.indexOf(zoomTile)
            if (at >= 0) {
                releaseTile(zoomTile)
                remaining.splice(at, 1)
                removedIds.push(zoomTile.itemId)
            }
        }
        tile.clearZoomTargetAreas()
        releaseTile(tile)
    }
    return remaining
}

function resetItems(remaining, refit) {
    items = remaining
    if (remaining.length === 0) {
        cleanUpTiles()
        return
    }
    var selection = remaining.filter(function(t) { return t.selected || t.focusedTarget })
    if (selection.length === 0) selection = [remaining[0]]
    var focused = null
    for (var i = 0; i < remaining.length; ++i)
        if (remaining[i].focusedTarget) focused = remaining[i]
    setFocusedItem(focused ? focused : selection[0])
    grid.selectedItems = selection
    grid.cancelPointer()
    if (refit !== false)
        fitAndMediaCheck()
    publish()
}

function removeOneItem(tile) {
    var ids = [tile.itemId]
    var remaining = items.filter(function(t) { return t !== tile })
    remaining = removeItemsWithZoomTargets([tile], remaining, ids)
    resetItems(remaining)
    grid.itemsRemoved(ids)
}

function removeSelectedItems() {
    if (grid.selectedItems.length === 0) return
    var toRemove = items.filter(function(t) { return t.selected || t.focusedTarget || grid.selectedItems.indexOf(t) >= 0 })
    var ids = toRemove.map(function(t) { return t.itemId })
    var remaining = items.filter(function(t) { return toRemove.indexOf(t) < 0 })
    remaining = removeItemsWithZoomTargets(toRemove, remaining, ids)
    resetItems(remaining)
    if (ids.length > 0) grid.itemsRemoved(ids)
}

// Without a signal to the owner.
function removeItemsFromLayout(tiles) {
    var remaining = items.filter(function(t) { return tiles.indexOf(t) < 0 })
    remaining = removeItemsWithZoomTargets(tiles, remaining, [])
    resetItems(remaining)
}

function onItemClose(tile) {
    if (checkLocked()) return
    if (items.indexOf(tile) < 0) return
    removeOneItem(tile)
}

function cleanUpTiles() {
    var all = items
    items = []
    for (var i = 0; i < all.length; ++i) {
        if (all[i].isVideoItem) all[i].disconnectZoomTargetAreas()
        releaseTile(all[i])
    }
    setFocusedItem(null)
    grid.selectedItems = []
    grid.cancelPointer()
    fitAndMediaCheck(false)
    publish()
}

function checkRemovedDevice(deviceIDs) {
    var gone = items.filter(function(t) { return t.isCamera && deviceIDs.indexOf(t.itemModel.deviceId) >= 0 })
    if (gone.length === 0) return
    var ids = gone.map(function(t) { return t.itemId })
    var remaining = items.filter(function(t) { return gone.indexOf(t) < 0 })
    remaining = removeItemsWithZoomTargets(gone, remaining, ids)
    resetItems(remaining)
    grid.itemsRemoved(ids)
}

function checkWebpageSaved(webpageId) {
    for (var i = 0; i < items.length; ++i)
        if (items[i].isWebpage && items[i].itemModel.webPageId === webpageId)
            items[i].itemModel.updateWebpageInfo()
}

// ---- fit and media check -------------------------------------------------------------------

// Fits the view to a cell range; answers the origin and scale aimed at.
function fitTo(range, anim, delay, easing) {
    var target = Geometry.fit(range, grid.layout.cellRatioW, grid.layout.cellRatioH, grid.viewX, grid.viewY,
                              grid.viewWidth, grid.viewHeight, grid.isFullScreen ? 1 : 8)
    if (anim) {
        grid.startPtz(target.x, target.y, target.scale, delay || 0, easing, 400)
    } else {
        grid.stopPtz()
        grid.gridX = target.x
        grid.gridY = target.y
        grid.gridScale = target.scale
    }
    grid.refreshGuide()
    return target
}

function fitAll(anim, delay, easing) {
    return fitTo(Geometry.cellRange(items), anim, delay, easing)
}

function fitAndMediaCheck(checkMedia, anim, delayedTime) {
    if (checkMedia === undefined) checkMedia = true
    if (anim === undefined) anim = true
    if (grid.autoFit) {
        var target = fitAll(anim, delayedTime || 0)
        grid.oneTileZoom = false
        if (checkMedia) checkMediaStatus(target.scale)
    } else if (checkMedia) {
        checkMediaStatus(grid.gridScale)
    }
}

function outputSize(tile, scale) {
    return { width: Math.round(grid.layout.cellRatioW * scale * tile.columnCount),
             height: Math.round(grid.layout.cellRatioH * scale * tile.rowCount) }
}

function checkMediaStatus(gridScale, onlyUpdateOutputParam) {
    if (gridScale === undefined) gridScale = grid.gridScale
    for (var i = 0; i < items.length; ++i) {
        var tile = items[i]
        if (!tile.isVideoItem) continue
        var status = tile.mediaStatus
        if (status !== Status.NoMedia && status !== Status.Loaded) continue
        var size = outputSize(tile, gridScale)
        tile.player.updateOutputParam(grid.screenPixelRatio, size.width, size.height)
        if (onlyUpdateOutputParam) continue
        if (status === Status.NoMedia)
            tile.player.open()
        else if (tile.isCamera && tile.zoomAreas.length === 0)
            tile.player.checkDualStream()
    }
}

function checkProfileOfChannelItem(tile) {
    if (!tile.isCamera) return
    var status = tile.mediaStatus
    if (status !== Status.NoMedia && status !== Status.Loaded) return
    var size = outputSize(tile, grid.gridScale)
    tile.player.updateOutputParam(grid.screenPixelRatio, size.width, size.height)
    if (status === Status.NoMedia) tile.player.open()
    else tile.player.checkDualStream()
}

function setAutoFit(on) {
    grid.autoFit = on
    if (on) fitAndMediaCheck()
}

function sleepMode(isOn) {
    for (var i = 0; i < items.length; ++i)
        if (items[i].isVideoItem) items[i].sleep(isOn)
}

// ---- focus and selection -------------------------------------------------------------------

function setFocusedItem(tile) {
    var old = grid.focusedItem
    if (old && old !== grid.nullItem) {
        old.selected = false
        old.focusedTarget = false
    }
    if (tile) tile.focusedTarget = true
    grid.focusedItem = tile ? tile : grid.nullItem
}

function setSingleFocusedItem(tile) {
    if (grid.focusedItem === tile) return
    setFocusedItem(tile)
    tile.selected = false
    clearSelectedItems()
}

function clearSelectedItems() {
    for (var i = 0; i < items.length; ++i) items[i].selected = false
    grid.selectedItems = grid.focusedItem !== grid.nullItem ? [grid.focusedItem] : []
}

// ---- adding --------------------------------------------------------------------------------

function finishAdding(tiles) {
    if (tiles.length === 0) return
    fitAndMediaCheck()
    grid.itemsAdded(tiles.map(function(t) { return t.itemModel }))
}

function addNewVideoChannel(deviceId, channelId, isPlayback, startTime, overlappedId) {
    if (checkLocked()) return
    if (videoRoom() === 0) {
        grid.showWarning(grid.texts.videoLimitWarning)
        return
    }
    var tile = newCameraTile(deviceId, channelId, isPlayback, startTime, overlappedId,
                             grid.layout.getNewItemPosition(1, 1))
    if (tile) finishAdding([tile])
}

function checkNewVideoChannel(deviceId, channelId, isPlayback, startTime, overlappedId) {
    if (checkLocked()) return
    var tile = null
    for (var i = 0; i < items.length && !tile; ++i) {
        var t = items[i]
        if (t.isCamera && t.itemModel.deviceId === deviceId && t.itemModel.channelId === channelId) tile = t
    }
    if (!tile) {
        if (videoRoom() === 0) {
            grid.showWarning(grid.texts.videoLimitWarning)
            return
        }
        grid.autoFit = true
        tile = newCameraTile(deviceId, channelId, isPlayback, startTime, overlappedId,
                             grid.layout.getNewItemPosition(1, 1))
        if (!tile) return
        finishAdding([tile])
    } else {
        var track = (overlappedId !== undefined && overlappedId !== 0) ? overlappedId : -1
        if (!grid.autoFit) {
            grid.autoFit = true
            var target = fitAll(true)
            grid.oneTileZoom = false
            checkMediaStatus(target.scale, true)
        }
        var player = tile.player
        var live = !tile.mediaSeekable
        if (live && isPlayback)
            player.changeCameraStream(Stream.PlaybackAuto, "", startTime, 0, track)
        else if (!live && !isPlayback)
            player.changeCameraStream(Stream.LiveAuto, "", 0, 0, -1)
        else if (!live && isPlayback) {
            if (track !== player.mediaParam.trackId)
                player.changeCameraStream(Stream.PlaybackAuto, "", startTime, 0, track)
            else
                player.seek(startTime)
        }
    }
    if (grid.focusedItem === tile) tile.highlightFocus()
    else setSingleFocusedItem(tile)
}

function entryField(entry, name) {
    return entry[name]
}

function addOpenItems(openItems, hasBasePos, startX, startY) {
    if (checkLocked()) return
    var video = videoRoom()
    var web = webRoom()
    var videoFull = false, webFull = false
    var emptyGrid = items.length === 0
    var side = 1
    if (emptyGrid) {
        side = Geometry.squareSide(openItems.length)
        if (!hasBasePos) { startX = 0; startY = 0 }
        hasBasePos = true
    }
    var baseX = startX, x = startX, y = startY, inRow = 0
    var made = []
    for (var i = 0; i < openItems.length; ++i) {
        var e = openItems[i]
        var type = entryField(e, "itemTypeId")
        var tile = null
        if (type === Open.Channel) {
            if (video > 0) {
                tile = newCameraTile(entryField(e, "itemId"), entryField(e, "subId"), false, 0, -1, placeFor(hasBasePos, x, y))
                if (tile) --video
            } else videoFull = true
        } else if (type === Open.Webpage) {
            if (web > 0) {
                tile = newWebTile(entryField(e, "itemId"), placeFor(hasBasePos, x, y))
                if (tile) --web
            } else webFull = true
        } else if (type === Open.LocalResource) {
            var url = entryField(e, "itemId")
            if (grid.layout.isVideoFile(url)) {
                if (video > 0) {
                    tile = newLocalTile(url, placeFor(hasBasePos, x, y))
                    if (tile) --video
                } else videoFull = true
            } else {
                tile = newLocalTile(url, placeFor(hasBasePos, x, y))
            }
        }
        if (!tile) continue
        made.push(tile)
        if (emptyGrid) {
            ++x; ++inRow
            if (inRow === side) { inRow = 0; x = baseX; ++y }
        }
    }
    finishAdding(made)
    if (videoFull) grid.showWarning(grid.texts.videoLimitWarning)
    else if (webFull) grid.showWarning(grid.texts.webLimitWarning)
}

function addNewDragItems(dragItemListModel) {
    if (checkLocked()) return
    var entries = grid.layout.parseDragItemListModel(dragItemListModel)
    addOpenItems(entries.filter(function(e) { return e.itemTypeId !== Open.Layout }))
}

function addNewGroup(groupId) {
    if (checkLocked()) return
    addOpenItems(grid.layout.getChannelsInGroup(groupId))
}

function addNewLocalFile(url) {
    if (checkLocked()) return
    if (grid.layout.isVideoFile(url) && videoRoom() === 0) {
        grid.showWarning(grid.texts.videoLimitWarning)
        return
    }
    var tile = newLocalTile(url, grid.layout.getNewItemPosition(1, 1))
    if (tile) finishAdding([tile])
}

function addNewLocalFiles(urls, hasBasePos, startX, startY) {
    if (checkLocked()) return
    var video = videoRoom()
    var videoFull = false
    var made = []
    for (var i = 0; i < urls.length; ++i) {
        var url = urls[i]
        if (!grid.layout.isAcceptableUrl(url)) continue
        var isVideo = grid.layout.isVideoFile(url)
        if (isVideo && video === 0) { videoFull = true; continue }
        var tile = newLocalTile(url, placeFor(hasBasePos, startX, startY))
        if (!tile) continue
        if (isVideo) --video
        made.push(tile)
    }
    finishAdding(made)
    if (videoFull) grid.showWarning(grid.texts.videoLimitWarning)
}

function addNewWebpage(webPageId) {
    if (checkLocked()) return
    if (webRoom() === 0) {
        grid.showWarning(grid.texts.webLimitWarning)
        return
    }
    var tile = newWebTile(webPageId, grid.layout.getNewItemPosition(1, 1))
    if (tile) finishAdding([tile])
}

function addNewGridItems(viewItems) {
    if (checkLocked()) return
    if (!viewItems || viewItems.length === 0) return
    var made = tilesFromModels(viewItems)
    fitAndMediaCheck()
    attachZoomTargets(made.zoomTargets)
    grid.itemsAdded(viewItems)
}

// ---- drops ---------------------------------------------------------------------------------

// A drag from a tree dropped on a cell; answers whether the drop is accepted.
function dropDragItems(dragItemListModel, column, row) {
    var entries = grid.layout.parseDragItemListModel(dragItemListModel)
    if (entries.length === 0) {
        checkLocked()
        return false
    }
    if (entries[0].itemTypeId === Open.Layout) {
        grid.layoutDropped(entries)
        return true
    }
    if (!grid.isEditable) {
        checkLocked()
        return false
    }
    addOpenItems(entries, true, column, row)
    return true
}

function dropUrls(urls, column, row) {
    var accepted = []
    if (grid.isEditable) {
        for (var i = 0; i < urls.length; ++i)
            if (grid.layout.isAcceptableUrl(urls[i])) accepted.push(urls[i])
    }
    if (accepted.length === 0) {
        checkLocked()
        return false
    }
    addNewLocalFiles(accepted, true, column, row)
    return true
}

// ---- tile property changes -----------------------------------------------------------------

function onTilePropertyChanged(tile) {
    if (!grid.isLocked) grid.itemsUpdated([tile.itemModel])
}

// ---- playback commands ---------------------------------------------------------------------

function followSameRecorder(tile, playWait) {
    var player = tile.player
    var deviceId = player.mediaParam.deviceId
    for (var i = 0; i < items.length; ++i) {
        var other = items[i]
        if (other === tile || !other.isCamera || !other.mediaSeekable) continue
        if (other.player.mediaParam.deviceId !== deviceId) continue
        other.player.updatePlaybackStatus(player.playbackState, player.speed, player.mediaParam.trackId, playWait)
    }
}

function mediaSeek(tile, pos, trackId) {
    if (!tile || !tile.isVideoItem) return
    if (!tile.isCamera) { tile.player.seek(pos); return }
    if (!tile.mediaSeekable || tile.player.mediaParam.trackId !== trackId)
        tile.player.changeCameraStream(Stream.PlaybackAuto, "", pos, 0, trackId)
    else
        tile.player.seek(pos)
    followSameRecorder(tile, true)
}

// A camera tile reopened live or in playback through its own player: the focus, the view and
// the layout stay as they are, also on a layout that cannot be edited.
function mediaChangeStream(tile, isPlayback, startTime, overlappedId) {
    if (!tile || !tile.isCamera) return
    if (isPlayback)
        tile.player.changeCameraStream(Stream.PlaybackAuto, "", startTime, 0, overlappedId)
    else
        tile.player.changeCameraStream(Stream.LiveAuto, "", 0, 0, -1)
}

function mediaSetSpeed(tile, speed) {
    if (!tile || !tile.isVideoItem) return
    if (tile.player.playbackState === Playback.Paused) tile.player.play()
    tile.player.speed = speed
    if (tile.isCamera) followSameRecorder(tile, false)
}

function mediaPause(tile) {
    if (!tile || !tile.isVideoItem) return
    tile.player.pause()
    if (tile.isCamera) followSameRecorder(tile, false)
}

function mediaPlay(tile) {
    if (!tile || !tile.isVideoItem) return
    tile.player.play()
    if (tile.isCamera) followSameRecorder(tile, true)
}

function mediaStep(tile, isForward) {
    if (!tile || !tile.isVideoItem) return
    tile.player.step(isForward)
    if (tile.isCamera) followSameRecorder(tile, false)
}

// ---- password ------------------------------------------------------------------------------

function applyPassword(password) {
    for (var i = 0; i < items.length; ++i) {
        var t = items[i]
        if (t.isVideoItem && t.mediaStatus === Status.Failed_PasswordRequired) t.tryPassword(password)
    }
}

// ---- pointer helpers used by drops and later handlers --------------------------------------

function getMouseOverItem(x, y) {
    var order = items.filter(function(t) { return !t.isBackground }).concat(items.filter(function(t) { return t.isBackground }))
    for (var i = 0; i < order.length; ++i) {
        var t = order[i]
        if (x > t.x && x < t.x + t.width && y > t.y && y < t.y + t.height) return t
    }
    return null
}

// ---- view: zoom, one-tile zoom, guide ------------------------------------------------------

// Zooms by factor keeping (x, y) in place; a cell narrower than 16 px or wider than 40960 px is refused.
function zoom(x, y, factor, animated) {
    var scale = grid.gridScale * factor
    var cell = grid.layout.cellRatioW * scale
    if ((factor < 1 && cell < 16) || (factor > 1 && cell > 40960))
        return
    grid.autoFit = false
    var nx = grid.gridX + (x - grid.gridX) * (1 - factor)
    var ny = grid.gridY + (y - grid.gridY) * (1 - factor)
    if (animated) {
        grid.startPtz(nx, ny, scale, 0, grid.easings.outQuad, 500)
    } else {
        grid.stopPtz()
        grid.gridX = nx
        grid.gridY = ny
        grid.gridScale = scale
    }
}

function wheelTurned(x, y, angleDelta, pixelDelta, modifiers) {
    if (!inTileArea(x, y)) return
    refreshGuide()
    if ((modifiers & Qt.ShiftModifier) && (pixelDelta.x !== 0 || pixelDelta.y !== 0)) {
        grid.stopPtz()
        grid.gridX += pixelDelta.x
        grid.gridY += pixelDelta.y
        grid.autoFit = false
        return
    }
    var angle = angleDelta.y
    if (angle === 0) return
    var regular = pixelDelta.y === 0 || angle === 120 || angle === -120
    zoom(x, y, 1 + angle / 120 * 0.15, regular)
}

function toggleItemFullScreen(tile) {
    if (!tile || tile.isBackground) return
    grid.autoFit = true
    grid.oneTileZoom = !grid.oneTileZoom
    var range = grid.oneTileZoom
        ? { left: tile.column, right: tile.column + tile.columnCount, top: tile.row, bottom: tile.row + tile.rowCount }
        : Geometry.cellRange(items)
    var target = fitTo(range, true, 0, grid.easings.inBack)
    if (tile.isVideoItem && tile.mediaStatus === Status.Loaded) {
        var size = outputSize(tile, target.scale)
        tile.player.updateOutputParam(grid.screenPixelRatio, size.width, size.height)
        if (tile.isCamera) tile.player.checkDualStream()
    }
    mouseCanceled()
}

function showGuide(show) {
    grid.gridLineVisible = show
}

// Pointer activity: the guide shows, and hides again after a quiet while when there are tiles.
function refreshGuide() {
    if (items.length > 0) grid.guideTimer.restart()
    if (!grid.gridLineVisible) showGuide(true)
}

function inTileArea(x, y) {
    return x >= grid.viewX && x < grid.viewX + grid.viewWidth && y >= grid.viewY && y < grid.viewY + grid.viewHeight
}

// ---- pointer state -------------------------------------------------------------------------

var panStatus = { ready: false, panning: false, originX: 0, originY: 0, lastX: 0, lastY: 0 }
var resizingStatus = { ready: false, tile: null, left: false, right: false, top: false, bottom: false, lastX: 0, lastY: 0 }
var itemMoveStatus = { ready: false, updating: false, lastX: 0, lastY: 0, pressedIndex: -1 }
var selectStatus = { ready: false, startX: 0, startY: 0, tiles: [] }

function setCursor(shape) { grid.pointerCursor = shape }

function cursorFor(name) {
    switch (name) {
    case "diagonal": return Qt.SizeFDiagCursor
    case "backDiagonal": return Qt.SizeBDiagCursor
    case "vertical": return Qt.SizeVerCursor
    case "horizontal": return Qt.SizeHorCursor
    default: return Qt.ArrowCursor
    }
}

function resetPan() { panStatus = { ready: false, panning: false, originX: 0, originY: 0, lastX: 0, lastY: 0 } }
function resetResize() { resizingStatus = { ready: false, tile: null, left: false, right: false, top: false, bottom: false, lastX: 0, lastY: 0 } }
function resetMove() { itemMoveStatus = { ready: false, updating: false, lastX: 0, lastY: 0, pressedIndex: -1 } }
function resetSelect() {
    selectStatus = { ready: false, startX: 0, startY: 0, tiles: [] }
    grid.rubberBand.visible = false
}

// ---- hover ---------------------------------------------------------------------------------

function checkMouseOverItem(x, y) {
    if (!inTileArea(x, y)) return
    resetResize()
    var tile = getMouseOverItem(x, y)
    if (hoveredTile && hoveredTile !== tile) hoveredTile.mouseOver = false
    hoveredTile = tile
    if (tile) tile.mouseOver = true
    var edges = tile && grid.isEditable ? Geometry.borderEdges(tile.width, tile.height, x - tile.x, y - tile.y) : null
    if (edges) {
        resizingStatus = { ready: true, tile: tile, left: edges.left, right: edges.right, top: edges.top,
                           bottom: edges.bottom, lastX: x, lastY: y }
        setCursor(cursorFor(edges.cursor))
    } else {
        setCursor(Qt.ArrowCursor)
    }
}

// ---- presses -------------------------------------------------------------------------------

function rightPressed(x, y) {
    if (!inTileArea(x, y)) return false
    refreshGuide()
    panStatus = { ready: true, panning: false, originX: grid.gridX, originY: grid.gridY, lastX: x, lastY: y }
    grid.panTimer.restart()
    return true
}

function confirmPan() {
    if (!panStatus.ready || panStatus.panning) return
    panStatus.panning = true
    grid.stopPtz()
    grid.autoFit = false
    setCursor(Qt.ClosedHandCursor)
}

function leftPressed(x, y) {
    if (!inTileArea(x, y)) return false
    refreshGuide()
    if (resizingStatus.ready && resizingStatus.tile) {
        resizingStatus.lastX = x
        resizingStatus.lastY = y
        resizingStatus.started = true
        return true
    }
    var tile = getMouseOverItem(x, y)
    if (tile) {
        var at = grid.selectedItems.indexOf(tile)
        if (at < 0 || !grid.isEditable) {
            setSingleFocusedItem(tile)
            at = grid.selectedItems.indexOf(tile)
        }
        if (grid.isEditable) readyMove(x, y, at)
        return true
    }
    startRubberBand(x, y)
    return true
}

function readyMove(x, y, pressedIndex) {
    if (!grid.isEditable) return
    itemMoveStatus = { ready: true, updating: false, lastX: x, lastY: y, pressedIndex: pressedIndex }
    grid.moveTimer.restart()
}

// ---- moves with a button held --------------------------------------------------------------

function mouseMoved(x, y) {
    if (panStatus.ready) {
        if (!panStatus.panning && !grid.panTimer.running) confirmPan()
        if (panStatus.panning) {
            grid.gridX += x - panStatus.lastX
            grid.gridY += y - panStatus.lastY
        }
        panStatus.lastX = x
        panStatus.lastY = y
        return
    }
    if (resizingStatus.ready && resizingStatus.started) {
        resizeStep(x, y)
        return
    }
    if (itemMoveStatus.ready) {
        moveStep(x, y)
        return
    }
    if (selectStatus.ready) {
        refreshGuide()
        updateRubberBand(x, y)
    }
}

function startChanging(tile) {
    if (tile.positionChanging) return
    tile.stopSlide()
    tile.tempX = tile.x
    tile.tempY = tile.y
    tile.tempW = tile.width
    tile.tempH = tile.height
    tile.targetColumn = tile.column
    tile.targetRow = tile.row
    tile.targetColumnCount = tile.columnCount
    tile.targetRowCount = tile.rowCount
    tile.targetShown = true
    tile.positionChanging = true
}

function cellOf(x, y) { return Geometry.cellAt(x, y, grid.gridX, grid.gridY, grid.cellWidth, grid.cellHeight) }

function resizeStep(x, y) {
    var s = resizingStatus
    var tile = s.tile
    startChanging(tile)
    var dx = x - s.lastX, dy = y - s.lastY
    s.lastX = x
    s.lastY = y
    var r = Geometry.moveEdges(Qt.rect(tile.tempX, tile.tempY, tile.tempW, tile.tempH), s, dx, dy)
    if (r.width < 16 || r.height < 16) return
    if (tile.targetColumnCount === 1 && r.width < grid.cellWidth / 2) return
    if (tile.targetRowCount === 1 && r.height < grid.cellHeight / 2) return
    tile.tempX = r.x
    tile.tempY = r.y
    tile.tempW = r.width
    tile.tempH = r.height
    var first = cellOf(r.x + 2, r.y + 2)
    var last = cellOf(r.x + r.width - 2, r.y + r.height - 2)
    tile.targetColumn = first.x
    tile.targetRow = first.y
    tile.targetColumnCount = last.x - first.x + 1
    tile.targetRowCount = last.y - first.y + 1
    tile.fakeUpdaing = false
}

// The target cell of one axis: the edge past the centre of its cell snaps to that cell.
function snapAxis(start, length, origin, cell, target, count) {
    var first = Math.floor((start - origin) / cell)
    var last = Math.floor((start + length - origin) / cell)
    if (start < origin + (first + 0.5) * cell) return first
    if (start + length > origin + (last + 0.5) * cell) return last - count + 1
    return target
}

function moveStep(x, y) {
    var s = itemMoveStatus
    var dx = x - s.lastX, dy = y - s.lastY
    s.lastX = x
    s.lastY = y
    var real = !grid.moveTimer.running
    if (real) s.updating = true
    var tiles = grid.selectedItems
    for (var i = 0; i < tiles.length; ++i) {
        var t = tiles[i]
        startChanging(t)
        t.fakeUpdaing = !s.updating
        t.tempX += dx
        t.tempY += dy
        if (s.updating) {
            t.targetColumn = snapAxis(t.tempX, t.tempW, grid.gridX, grid.cellWidth, t.targetColumn, t.targetColumnCount)
            t.targetRow = snapAxis(t.tempY, t.tempH, grid.gridY, grid.cellHeight, t.targetRow, t.targetRowCount)
        }
    }
}

// ---- rubber band ---------------------------------------------------------------------------

function startRubberBand(x, y) {
    clearSelectedItems()
    selectStatus = { ready: true, startX: x, startY: y, tiles: [] }
    var band = grid.rubberBand
    band.x = x
    band.y = y
    band.width = 0
    band.height = 0
    band.visible = true
}

function updateRubberBand(x, y) {
    var s = selectStatus
    var left = Math.min(s.startX, x), top = Math.min(s.startY, y)
    var right = Math.max(s.startX, x), bottom = Math.max(s.startY, y)
    var band = grid.rubberBand
    band.x = left
    band.y = top
    band.width = right - left
    band.height = bottom - top
    var under = []
    for (var i = 0; i < items.length; ++i) {
        var t = items[i]
        var hit = t.x < right && t.x + t.width > left && t.y < bottom && t.y + t.height > top
        t.selected = hit
        if (hit) under.push(t)
    }
    s.tiles = under
}

function endRubberBand() {
    var under = selectStatus.tiles
    if (under.length === 0) {
        clearSelectedItems()
    } else {
        if (under.indexOf(grid.focusedItem) < 0) setFocusedItem(under[0])
        if (under.length === 1) under[0].selected = false
        else for (var i = 0; i < under.length; ++i) under[i].selected = true
        grid.selectedItems = under
    }
    resetSelect()
}

// ---- releases ------------------------------------------------------------------------------

function endPan() {
    var s = panStatus
    if (s.ready && !s.panning) {
        if (grid.autoFit) fitAndMediaCheck(false)
        else if (grid.gridX !== s.originX || grid.gridY !== s.originY)
            grid.startPtz(s.originX, s.originY, grid.gridScale)
    }
    grid.panTimer.stop()
    resetPan()
}

function endResize() {
    var s = resizingStatus
    if (s.ready && s.started && s.tile && s.tile.positionChanging) {
        if (moveItemGeometry([s.tile])) fitAndMediaCheck(true, true, 160)
    }
    resetResize()
}

function endMove() {
    var s = itemMoveStatus
    if (!s.ready) return
    var tiles = grid.selectedItems.slice()
    if (!s.updating) {
        var pressed = s.pressedIndex >= 0 ? tiles[s.pressedIndex] : null
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i].positionChanging) tiles[i].slideTo(tiles[i].column, tiles[i].row, tiles[i].columnCount, tiles[i].rowCount)
        }
        if (tiles.length > 1 && pressed) {
            setFocusedItem(pressed)
            clearSelectedItems()
        }
    } else if (moveItemGeometry(tiles)) {
        fitAndMediaCheck(true, true, 160)
    }
    grid.moveTimer.stop()
    resetMove()
}

// Which release: 1 left, 2 right. Answers whether a context menu should open.
function mouseReleased(x, y, right) {
    var menu = right && inTileArea(x, y) && panStatus.ready && !panStatus.panning
    endPan()
    endResize()
    endMove()
    if (selectStatus.ready) endRubberBand()
    setCursor(Qt.ArrowCursor)
    return menu
}

function mouseCanceled() {
    grid.panTimer.stop()
    resetPan()
    if (resizingStatus.tile && resizingStatus.tile.positionChanging) {
        var t = resizingStatus.tile
        t.slideTo(t.column, t.row, t.columnCount, t.rowCount)
    }
    resetResize()
    if (itemMoveStatus.ready) {
        for (var i = 0; i < items.length; ++i)
            if (items[i].positionChanging) items[i].slideTo(items[i].column, items[i].row, items[i].columnCount, items[i].rowCount)
    }
    grid.moveTimer.stop()
    resetMove()
    if (selectStatus.ready) {
        for (var j = 0; j < items.length; ++j) items[j].selected = false
        clearSelectedItems()
    }
    resetSelect()
    setCursor(Qt.ArrowCursor)
}

// ---- committing moved or resized tiles -----------------------------------------------------

function overlaps(a, b) {
    return a.column < b.column + b.columnCount && b.column < a.column + a.columnCount
        && a.row < b.row + b.rowCount && b.row < a.row + a.rowCount
}

// Moved tiles take their target cells; tiles they land on find new places. Answers whether anything changed.
function moveItemGeometry(tiles) {
    var updated = []
    var moved = []
    for (var i = 0; i < tiles.length; ++i) {
        var t = tiles[i]
        if (!t.positionChanging) continue
        var changed = t.targetColumn !== t.column || t.targetRow !== t.row
            || t.targetColumnCount !== t.columnCount || t.targetRowCount !== t.rowCount
        t.slideTo(t.targetColumn, t.targetRow, t.targetColumnCount, t.targetRowCount)
        if (changed) {
            updated.push(t)
            moved.push(t)
        }
    }
    var queue = []
    for (var m = 0; m < moved.length; ++m) {
        if (moved[m].isBackground) continue
        for (var k = 0; k < items.length; ++k) {
            var o = items[k]
            if (o === moved[m] || o.positionChanging || o.itemModel.invalid || o.isBackground) continue
            if (overlaps(o, moved[m])) {
                o.itemModel.invalid = true
                queue.push(o)
            }
        }
    }
    for (var q = 0; q < queue.length; ++q) {
        var d = queue[q]
        var place = grid.layout.getNewItemPosition(d.columnCount, d.rowCount)
        d.itemModel.invalid = false
        startChanging(d)
        d.slideTo(place.x, place.y, d.columnCount, d.rowCount)
        updated.push(d)
    }
    if (updated.length === 0) return false
    grid.itemsUpdated(updated.map(function(u) { return u.itemModel }))
    return true
}

// ---- context menus -------------------------------------------------------------------------

// The menu for what lies under the pointer: the selection's, the tile's or the layout's.
function showContextMenu(x, y) {
    var tile = getMouseOverItem(x, y)
    var menu
    if (tile && grid.selectedItems.length > 1 && grid.selectedItems.indexOf(tile) >= 0) {
        menu = grid.menus.multipleItems
        menu.pointerX = x
        menu.pointerY = y
        menu.show(grid.selectedItems.slice())
    } else if (tile) {
        setSingleFocusedItem(tile)
        menu = tile.isImage ? grid.menus.image : tile.isWebpage ? grid.menus.webpage : grid.menus.video
        menu.pointerX = x
        menu.pointerY = y
        menu.show(tile)
    } else {
        menu = grid.menus.layout
        menu.pointerX = x
        menu.pointerY = y
        menu.show(grid.layout)
    }
    grid.contextMenuShown(menu)
}

// Tiles for a new tab or window: a zoom target brings its source along when the source is not among them.
function getNewLayoutItemList(tiles) {
    var list = tiles.slice()
    for (var i = 0; i < tiles.length; ++i) {
        var t = tiles[i]
        if (!t.isZoomTarget) continue
        var source = findByItemId(t.itemModel.zoomTargetId)
        if (source && list.indexOf(source) < 0) list.push(source)
    }
    return list
}

// A picture turned into the background pushes nothing aside; turned back, it leaves the tiles it covers.
function setBackgroundImageItem(tile, setOn) {
    tile.itemModel.imageBackground = setOn
    if (!setOn) {
        var covers = items.some(function(o) {
            return o !== tile && !o.positionChanging && !o.itemModel.invalid && !o.isBackground && overlaps(o, tile)
        })
        if (covers) {
            tile.itemModel.invalid = true
            var place = grid.layout.getNewItemPosition(1, 1)
            tile.itemModel.invalid = false
            startChanging(tile)
            tile.slideTo(place.x, place.y, 1, 1)
        }
    }
    grid.itemsUpdated([tile.itemModel])
}
