import QtQuick 2.15
import VantoraStyle 1.0
import "DeviceRegister.js" as DeviceRegister

// One cell of the discovery tables: a check box in the check column, the status translated
// in its colour, any other column as plain text.
Rectangle {
    id: cell

    property var viewModel: null
    property int cellRow: -1
    property int cellColumn: -1
    property var value
    property bool highlighted: false
    property bool hoveredRow: false
    property int checkColumn: -1
    property int statusColumn: -1

    signal checkToggled(int row, bool checkedNow)

    readonly property bool isCheck: cellColumn === checkColumn
    readonly property bool isStatus: cellColumn === statusColumn
    readonly property string shownText: value === undefined || value === null ? "" : String(value)

    implicitHeight: 36
    color: highlighted ? VantoraGui.color_primary_deep_dark
                       : hoveredRow ? VantoraGui.contrast_08_dark_grey
                                    : cellRow % 2 ? VantoraGui.contrast_10_dark : VantoraGui.contrast_11_bg
    clip: true

    Image {
        objectName: "cellCheck"
        visible: cell.isCheck
        anchors.centerIn: parent
        sourceSize: Qt.size(18, 18)
        source: cell.value === true ? VantoraImage.check_on : VantoraImage.check_off
    }
    VantoraTableCellText {
        objectName: "cellText"
        visible: !cell.isCheck
        anchors.fill: parent
        textFormat: Text.PlainText
        text: cell.isCheck ? "" : cell.isStatus && cell.viewModel ? cell.viewModel.translate(cell.shownText) : cell.shownText
        color: cell.isStatus ? DeviceRegister.statusColor(cell.shownText) : VantoraGui.contrast_02_light_grey
    }
    VantoraTableCellLine {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
    MouseArea {
        objectName: "cellArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (!cell.viewModel)
                return
            if (cell.isCheck) {
                cell.viewModel.setCheckState(cell.cellRow, cell.value === true)
                cell.viewModel.setHighlightRow(cell.cellRow, mouse.modifiers)
                cell.checkToggled(cell.cellRow, cell.value === true)
            } else {
                cell.viewModel.setHighlightRow(cell.cellRow, mouse.modifiers)
            }
        }
        onContainsMouseChanged: {
            if (cell.viewModel)
                cell.viewModel.setHoveredRow(cell.cellRow, containsMouse)
        }
    }
}
