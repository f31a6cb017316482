import QtQuick 2.15
import VantoraStyle 1.0

// The hover tip of a bookmark mark: the name in bold, the description below, at most 250
// pixels wide, centred over the mark but kept inside the timeline's width (its parent's:
// the timeline or the panel it spans, which lets the tip rise above the record bar).
Rectangle {
    id: tip
    objectName: "bookmarkTooltipView"

    property string name
    property string description
    readonly property int maximumWidth: 250
    readonly property int padding: 8

    // Where the tip stands: centred on markX, its bottom at bottomY (the parent's coordinates);
    // bound, so that the place follows the size the texts take.
    property real markX: 0
    property real bottomY: 0

    visible: false
    z: 100
    // One pixel more than measured, so that a name that fits does not wrap on rounding.
    width: Math.min(maximumWidth, Math.ceil(Math.max(nameMetrics.advanceWidth, descriptionMetrics.advanceWidth)) + 1 + 2 * padding)
    height: column.implicitHeight + 2 * padding
    x: Math.max(0, Math.min(markX - width / 2, (parent ? parent.width : width) - width))
    y: bottomY - height
    color: VantoraGui.contrast_08_dark_grey
    border.width: 1
    border.color: VantoraGui.contrast_07_grey
    radius: 2

    // Shows the tip above y, centred on markX, both in the parent's coordinates.
    function showAt(atX, atY, bookmarkName, bookmarkDescription) {
        name = bookmarkName
        description = bookmarkDescription
        markX = atX
        bottomY = atY
        visible = true
    }

    function hide() {
        visible = false
    }

    // The natural widths, measured apart from the wrapped texts so the width binds to no loop.
    TextMetrics { id: nameMetrics; font: nameText.font; text: tip.name }
    TextMetrics { id: descriptionMetrics; font: descriptionText.font; text: tip.description }

    Column {
        id: column
        x: tip.padding
        y: tip.padding
        width: tip.width - 2 * tip.padding
        spacing: 4
        Text {
            id: nameText
            objectName: "tooltipName"
            width: parent.width
            text: tip.name
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.bold: true
            color: VantoraGui.contrast_00_white
            wrapMode: Text.Wrap
        }
        Text {
            id: descriptionText
            objectName: "tooltipDescription"
            width: parent.width
            text: tip.description
            textFormat: Text.PlainText
            visible: text.length > 0
            font.pixelSize: 12
            color: VantoraGui.contrast_03_light_grey
            wrapMode: Text.Wrap
        }
    }
}
