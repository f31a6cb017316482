import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// One cell of the maintenance table: the check box, the Path cell (Upload, or the chosen file
// with its remove button), the Status cell (a progress bar for a number, else the translated
// text), any other column as plain text.
Rectangle {
    id: cell

    property var viewModel: null
    property int cellRow: -1
    property int cellColumn: -1
    property var value
    property bool highlighted: false
    property bool hoveredRow: false
    property int pathColumn: -1
    property int statusColumn: -1
    // The firmware and restore tabs show a numeric Status as a progress bar.
    property bool statusAsProgress: false
    // Asks the page for a file for this row.
    signal uploadRequested(int row)
    signal checkToggled(int row, bool checkedNow)

    readonly property bool isCheck: cellColumn === 1
    readonly property bool isPath: cellColumn === pathColumn
    readonly property bool isStatus: cellColumn === statusColumn
    readonly property string text: value === undefined || value === null ? "" : String(value)
    readonly property bool isProgress: statusAsProgress && isStatus && !isNaN(Number(text))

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
        visible: !cell.isCheck && !cell.isProgress && !(cell.isPath && cell.text === "-")
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom
                  right: cell.isPath ? removeButton.left : parent.right }
        textFormat: Text.PlainText
        text: cell.isStatus && cell.viewModel ? cell.viewModel.translate(cell.text) : cell.text
    }
    SetupProgress {
        objectName: "statusProgress"
        visible: cell.isProgress
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        value: cell.isProgress ? Number(cell.text) : 0
    }
    VantoraImageAndTextButton {
        objectName: "fileSelectButton"
        visible: cell.isPath && cell.text === "-"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        text: VantoraLinguist.upload
        normalImage: VantoraImage.image_file_normal
        hoverImage: VantoraImage.image_file_hover
        pressImage: VantoraImage.image_file_hover
        onButtonClicked: cell.uploadRequested(cell.cellRow)
    }
    VantoraImageButton {
        id: removeButton
        objectName: "fileRemoveButton"
        visible: cell.isPath && cell.text !== "-"
        width: visible ? 20 : 0
        height: 20
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        normalImage: VantoraImage.popup_close_default
        hoverImage: VantoraImage.popup_close_hover
        pressImage: VantoraImage.popup_close_press
        onClicked: if (cell.viewModel) cell.viewModel.deletePath(cell.cellRow)
    }
    VantoraTableCellLine {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
    MouseArea {
        objectName: "cellArea"
        anchors.fill: parent
        hoverEnabled: true
        z: -1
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
        onContainsMouseChanged: if (cell.viewModel) cell.viewModel.setHoveredRow(cell.cellRow, containsMouse)
    }
}
