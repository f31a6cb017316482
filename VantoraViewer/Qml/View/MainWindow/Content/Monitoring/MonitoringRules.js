.pragma library

// The monitoring screen's numbers, kept apart from the QML so tests can call them with tables.

var leftMinWidth = 240
var leftMaxWidth = 600
var rightMinWidth = 240
var rightMaxWidth = 350
var initialPanelWidth = 240
var barHeight = 34
var splitterHeight = 3
var resourceMinHeight = 90
var layoutMinHeight = 60
var screenModeLockMs = 1000

function clamp(value, low, high) { return Math.max(low, Math.min(high, value)) }

// A split bar moved by dx: the left panel grows with the pointer, the right one shrinks.
function draggedLeftWidth(width, dx) { return clamp(width + dx, leftMinWidth, leftMaxWidth) }
function draggedRightWidth(width, dx) { return clamp(width - dx, rightMinWidth, rightMaxWidth) }

// The height both trees share below their two bars and the splitter.
function treeRoom(areaHeight) { return areaHeight - 2 * barHeight - splitterHeight }

// The resource tree's height after the splitter moved by dy, or the old one when the move is
// refused: both trees must be shown and keep their least heights.
function splitterMoved(resourceHeight, areaHeight, dy, resourceShown, layoutShown) {
    if (!resourceShown || !layoutShown)
        return resourceHeight
    var next = resourceHeight + dy
    if (next < resourceMinHeight || treeRoom(areaHeight) - next < layoutMinHeight)
        return resourceHeight
    return next
}

// The resource tree's height after either tree was shown or hidden (resource tree shown).
function heightAfterToggle(rememberedHeight, areaHeight, layoutShown) {
    var room = treeRoom(areaHeight)
    if (!layoutShown)
        return room
    return Math.min(rememberedHeight, room - layoutMinHeight)
}

// The resource tree's height after the tree area was resized (resource tree shown).
function heightAfterResize(resourceHeight, areaHeight, layoutShown) {
    var room = treeRoom(areaHeight)
    if (resourceHeight < 0)
        return areaHeight * 2 / 3 - 30
    if (!layoutShown)
        return room
    return Math.min(resourceHeight, room - layoutMinHeight)
}

// The tile area every grid of the window uses.
function tileArea(leftBarX, rightBarX, rightBarWidth, viewHeight, controllerHeight) {
    return { "x": leftBarX, "y": 0, "width": rightBarX - leftBarX - rightBarWidth,
             "height": viewHeight - controllerHeight }
}

// The fold buttons show with the grid's guide lines, and always without a grid.
function foldButtonsVisible(grid) { return !grid || grid.gridLineVisible === true }
