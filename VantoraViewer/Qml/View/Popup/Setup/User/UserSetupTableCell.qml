import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// One cell of the user and user-group tables: the check column as a box, the permission
// column as icons (or the all-permissions text), any other column as plain text.
Rectangle {
    id: cell

    property var viewModel: null
    property int cellRow: -1
    property int cellColumn: -1
    property var value
    property bool highlighted: false
    property bool hoveredRow: false
    property int checkColumn: 1
    property int permissionColumn: -1
    // Turns a cell value into its shown text.
    property var textOf: function(value) { return value === undefined || value === null ? "" : String(value) }

    signal editRequested(int row)
    signal checkToggled(int row, bool checkedNow)

    // Names with an icon of their own; any other permission keeps its slot empty.
    readonly property var permissionIcons: ({
        "Playback": VantoraImage.mediaController_playback_normal,
        "Export video": VantoraImage.mediaController_export_normal,
        "Local recording": VantoraImage.recordType_manual,
        "Ptz control": VantoraImage.mediaController_zoomIn_normal,
        "Audio": VantoraImage.mediaController_speakerOn_normal
    })
    readonly property bool isCheck: cellColumn === checkColumn
    readonly property bool isPermission: cellColumn === permissionColumn
    readonly property var permissions: isPermission && value ? value : []
    readonly property bool allPermission: permissions.length === 1 && permissions[0] === "All permission"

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
        visible: !cell.isCheck && !(cell.isPermission && !cell.allPermission)
        anchors.fill: parent
        textFormat: Text.PlainText
        text: cell.isCheck ? "" : cell.allPermission ? VantoraLinguist.allPermission
                                                      : cell.isPermission ? "" : cell.textOf(cell.value)
    }
    Row {
        objectName: "permissionIcons"
        visible: cell.isPermission && !cell.allPermission
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        Repeater {
            model: cell.isPermission && !cell.allPermission ? cell.permissions : []
            delegate: Item {
                width: 20
                height: 20
                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(20, 20)
                    visible: source != ""
                    source: cell.permissionIcons[modelData] || ""
                }
            }
        }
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
        onDoubleClicked: {
            if (!cell.isCheck)
                cell.editRequested(cell.cellRow)
        }
        onContainsMouseChanged: {
            if (cell.viewModel)
                cell.viewModel.setHoveredRow(cell.cellRow, containsMouse)
        }
    }
}
