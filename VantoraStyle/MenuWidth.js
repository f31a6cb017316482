.pragma library

// A menu as wide as its widest shown entry, so that no entry is cut; never narrower than the
// menu's own least width (its background's).
function widest(menu) {
    var widestEntry = 0
    for (var i = 0; i < menu.count; ++i) {
        var entry = menu.itemAt(i)
        if (entry && entry.visible && entry.implicitWidth > widestEntry)
            widestEntry = entry.implicitWidth
    }
    return Math.max(menu.implicitWidth, widestEntry + menu.leftPadding + menu.rightPadding)
}
