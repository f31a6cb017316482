import QtQuick 2.15
import VantoraStyle 1.0

// One cell of a log table: the row's text (stored and device text, never read as markup),
// an optional icon before it, the hovered row highlighted.
Rectangle {
    id: cell
    objectName: "logCell"

    property var viewModel: null
    property int cellRow: -1
    property int cellColumn: -1
    property string value: ""
    property bool hoveredRow: false
    property bool leftAligned: false
    property url icon: ""
    // The log table told how wide the cell's text is, so that its column keeps that width.
    property var widthsOf: null

    signal doubleClicked(int row, int column)

    function reportWidth() {
        // The description is cut at the right by design.
        if (!widthsOf || leftAligned || cellColumn < 0 || value.length === 0)
            return
        widthsOf.noteCellWidth(cellColumn, Math.ceil(cellText.implicitWidth) + 16
                               + (iconImage.visible ? iconImage.width + 6 : 0) + 2)
    }

    implicitHeight: 36
    Component.onCompleted: reportWidth()
    color: hoveredRow ? VantoraGui.contrast_08_dark_grey
                      : cellRow % 2 ? VantoraGui.contrast_10_dark : VantoraGui.contrast_11_bg

    Row {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: 6
        layoutDirection: Qt.LeftToRight
        Image {
            id: iconImage
            visible: cell.icon != ""
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(18, 18)
            source: cell.icon
        }
        VantoraTableCellText {
            id: cellText
            objectName: "logCellText"
            width: parent.width - (iconImage.visible ? iconImage.width + parent.spacing : 0)
            height: parent.height
            leftPadding: 0
            rightPadding: 0
            textFormat: Text.PlainText
            horizontalAlignment: cell.leftAligned || iconImage.visible ? Text.AlignLeft : Text.AlignHCenter
            text: cell.value
            onImplicitWidthChanged: cell.reportWidth()
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onContainsMouseChanged: if (cell.viewModel) cell.viewModel.setHoveredRow(cell.cellRow, containsMouse)
        onDoubleClicked: cell.doubleClicked(cell.cellRow, cell.cellColumn)
    }
}
