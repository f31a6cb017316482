.pragma library

// Where a window opens over the window it belongs to: centred on that window, and moved
// inside the screen that holds that window's centre where it would run over an edge, so that
// a dialog of a second window on a second screen opens there and not on the first screen.

// The screen (x, y, width, height in the virtual desktop) that holds the point, else the
// first one; null with no screens.
function screenAt(screens, px, py) {
    if (!screens || screens.length === 0)
        return null
    for (var i = 0; i < screens.length; ++i) {
        var s = screens[i]
        if (px >= s.virtualX && px < s.virtualX + s.width && py >= s.virtualY && py < s.virtualY + s.height)
            return { x: s.virtualX, y: s.virtualY, width: s.width, height: s.height }
    }
    var first = screens[0]
    return { x: first.virtualX, y: first.virtualY, width: first.width, height: first.height }
}

// The top-left corner of a window of the given size centred over `owner` ({x, y, width,
// height}) and kept on `screen` (same form, or null for no bound). A window larger than the
// screen keeps its top-left corner on it.
function centredOver(owner, width, height, screen) {
    var x = Math.round(owner.x + (owner.width - width) / 2)
    var y = Math.round(owner.y + (owner.height - height) / 2)
    if (screen) {
        x = Math.max(screen.x, Math.min(x, screen.x + screen.width - width))
        y = Math.max(screen.y, Math.min(y, screen.y + screen.height - height))
    }
    return Qt.point(x, y)
}

// Moves `window` over its transient parent before it shows; nothing without one.
function placeOverOwner(window, screens) {
    var owner = window.transientParent
    if (!owner || owner.width <= 0 || owner.height <= 0)
        return
    var frame = { x: owner.x, y: owner.y, width: owner.width, height: owner.height }
    var screen = screenAt(screens, frame.x + frame.width / 2, frame.y + frame.height / 2)
    var at = centredOver(frame, window.width, window.height, screen)
    window.x = at.x
    window.y = at.y
}
