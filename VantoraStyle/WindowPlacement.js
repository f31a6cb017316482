.pragma library

// Where a window opens: centred over the window it belongs to, or centred on its screen when
// it belongs to none; moved inside the screen that holds that window's centre where it would
// run over an edge, so that a dialog of a second window on a second screen opens there and
// not on the first screen; and moved down (and along, when it would sit right over another
// window) until it covers no other window's title bar, so that every window stays reachable
// by its header.

// Every window of the program carries its title bar, or its header, in its top 40 pixels.
var titleBarHeight = 40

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

// Whether a window at (x, y) of the given size lies over the title bar of `other`.
function coversTitleBar(x, y, width, height, other) {
    return x < other.x + other.width && x + width > other.x &&
           y < other.y + titleBarHeight && y + height > other.y
}

// `at` moved until a window of the given size there covers none of the title bars of
// `others` ([{x, y, width, height}]): below each one it covers; with `cascade` (a window that
// belongs to none, opening over its like) also as far to the right as it moves down when it
// would otherwise hide that window's left edge too. A move the screen has no room for is not
// made; the window then stays where it got.
function clearOfTitleBars(at, width, height, others, screen, cascade) {
    var x = at.x
    var y = at.y
    if (!others)
        return Qt.point(x, y)
    // Every move goes down, below one more title bar: at most one move per window.
    for (var moves = 0; moves < others.length; ++moves) {
        var covered = null
        for (var i = 0; i < others.length; ++i) {
            if (coversTitleBar(x, y, width, height, others[i])) {
                covered = others[i]
                break
            }
        }
        if (!covered)
            break
        var down = covered.y + titleBarHeight - y
        var nx = cascade && Math.abs(x - covered.x) < titleBarHeight ? x + down : x
        var ny = y + down
        if (screen && (ny + height > screen.y + screen.height || nx + width > screen.x + screen.width))
            break
        x = nx
        y = ny
    }
    return Qt.point(x, y)
}

// The frames of the window's owner, its owner's owner and so on.
function ownerFrames(window) {
    var frames = []
    for (var owner = window.transientParent; owner; owner = owner.transientParent)
        frames.push({ x: owner.x, y: owner.y, width: owner.width, height: owner.height })
    return frames
}

// The screen the window is on, in the form above, or null.
function screenOf(window, screens) {
    var s = window.screen
    if (s && s.width > 0)
        return screenAt(screens, s.virtualX + s.width / 2, s.virtualY + s.height / 2)
    return screenAt(screens, 0, 0)
}

// Moves `window` before it shows: centred over its transient parent, or on its screen without
// one (cascaded then over the windows it would hide), and clear of the title bars of `others`
// (the frames of the other windows shown; its owners' when not given).
function placeOverOwner(window, screens, others) {
    var owner = window.transientParent
    var owned = owner && owner.width > 0 && owner.height > 0
    var anchor
    var screen
    if (owned) {
        anchor = { x: owner.x, y: owner.y, width: owner.width, height: owner.height }
        screen = screenAt(screens, anchor.x + anchor.width / 2, anchor.y + anchor.height / 2)
    } else {
        screen = screenOf(window, screens)
        if (!screen)
            return
        anchor = screen
    }
    var at = centredOver(anchor, window.width, window.height, screen)
    at = clearOfTitleBars(at, window.width, window.height, others !== undefined ? others : ownerFrames(window), screen,
                          !owned)
    window.x = at.x
    window.y = at.y
}
