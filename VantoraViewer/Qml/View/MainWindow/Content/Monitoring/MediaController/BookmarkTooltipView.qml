import QtQuick 2.15
import VantoraStyle 1.0

// The hover tip of a bookmark mark: the name in bold, the description below, at most 250
// pixels wide, centred over the mark but kept inside the timeline (its parent).
Rectangle {
    id: tip
    objectName: "bookmarkTooltipView"

    property string name
    property string description
    readonly property int maximumWidth: 250
    readonly property int padding: 8

    visible: false
    z: 100
    width: Math.min(maximumWidth, Math.ceil(Math.max(nameMetrics.advanceWidth, descriptionMetrics.advanceWidth)) + 2 * padding)
    height: column.implicitHeight + 2 * padding
    color: VantoraGui.contrast_08_dark_grey
    border.width: 1
    border.color: VantoraGui.contrast_07_grey
    radius: 2

    // Shows the tip above y, centred on markX, both in the parent's coordinates.
    function showAt(markX, y, bookmarkName, bookmarkDescription) {
        name = bookmarkName
        description = bookmarkDescription
        var bound = parent ? parent.width : width
        x = Math.max(0, Math.min(markX - width / 2, bound - width))
        tip.y = Math.max(0, y - height)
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
