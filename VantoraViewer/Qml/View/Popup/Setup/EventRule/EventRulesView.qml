import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import "EventRule.js" as EventRule

// The "EventRules" setup page: the rule table with its check marks, "use" switches and the
// icons of each rule's triggers and actions; "Add" and a double click open the editor. Every
// cell is drawn from the model's roles, so a cell that the table reuses for another rule
// shows that rule.
Rectangle {
    id: page

    readonly property alias rulesModel: rulesModel
    readonly property alias editor: editor
    readonly property alias table: table
    readonly property alias headerCheck: headerCheck
    readonly property alias deleteDialog: deleteDialog
    readonly property alias resultMessage: resultMessage
    property string resultText: ""
    // Set by an accepted question with "Don't ask again." ticked; lives as long as the page.
    property bool dontAskAgain: false

    // The header keys name the header items; width 0 hides the id column.
    readonly property var columnKeys: ["ID", "Check", "use", "Name", "EventTrigger", "EventAction"]
    readonly property var columnTitles: ["ID", "", VantoraLinguist.use, VantoraLinguist.name,
                                         VantoraLinguist.eventTrigger, VantoraLinguist.eventAction]
    // The "use" column takes the switch in every language. The table reaches the page's right
    // edge: the last column takes what the others leave, and in a narrow window the name, then
    // the trigger column give up width down to their least.
    readonly property var baseWidths: [0, 48, 104, 260, 240, 160]
    readonly property var leastWidths: [0, 48, 104, 160, 160, 160]
    readonly property var columnWidths: {
        var widths = baseWidths.slice()
        var used = 0
        for (var i = 0; i < widths.length; ++i)
            used += widths[i]
        var room = width - 40
        var last = widths.length - 1
        if (room >= used) {
            widths[last] += room - used
            return widths
        }
        var missing = used - room
        for (var column of [3, 4]) {
            var given = Math.min(missing, widths[column] - leastWidths[column])
            widths[column] -= given
            missing -= given
        }
        return widths
    }
    // The name column's order as shown, and whether its header was clicked since the last
    // reload: reset() sorts ascending, and the first click asks for that order again.
    property bool nameAscending: true
    property bool nameSortClicked: false
    property bool _sorting: false

    color: VantoraGui.color_setup_Background
    // The table asks for its widths only when laid out, and its own width may change before the
    // widths do: the cells follow the header once the widths are new.
    onColumnWidthsChanged: Qt.callLater(table.forceLayout)

    function showResult(success) {
        resultText = success ? VantoraLinguist.success : VantoraLinguist.failed
        resultMessage.showMessage(resultText)
    }
    function openEditor(guid) {
        editor.open(guid)
    }
    function deleteNow() {
        rulesModel.deleteRule()
        headerCheck.checked = false
    }
    function deleteChecked() {
        if (dontAskAgain) {
            deleteNow()
            return
        }
        deleteDialog.dontAskAgain = false
        deleteDialog.show()
    }
    function sortByName() {
        var ascending = nameSortClicked ? !nameAscending : true
        nameSortClicked = true
        nameAscending = ascending
        _sorting = true
        rulesModel.sort(3, ascending ? Qt.AscendingOrder : Qt.DescendingOrder)
        _sorting = false
    }

    EventRulesViewModel {
        id: rulesModel
        onResultMessage: page.showResult(success)
        // Any reload but the header's own sort shows the rules by name again.
        onModelReset: {
            if (!page._sorting) {
                page.nameAscending = true
                page.nameSortClicked = false
            }
        }
    }

    AddEventRuleView {
        id: editor
        objectName: "eventRuleEditor"
        x: (Screen.width - width) / 2
        y: (Screen.height - height) / 2
        Connections {
            target: editor.viewModel
            function onResultMessage(success, msg) { page.showResult(success) }
        }
    }

    onVisibleChanged: if (visible) rulesModel.reset()
    Component.onCompleted: if (visible) rulesModel.reset()

    Text {
        id: heading
        objectName: "pageHeading"
        text: VantoraLinguist.eventRules
        color: VantoraGui.contrast_00_white
        font.pixelSize: 18
        font.bold: true
        anchors { left: parent.left; top: parent.top; margins: 20 }
    }

    VantoraSetupApplyResultMessage {
        id: resultMessage
        objectName: "resultMessage"
        anchors { left: heading.right; leftMargin: 16; verticalCenter: heading.verticalCenter }
        z: 2
    }

    Row {
        id: buttons
        spacing: 8
        anchors { right: parent.right; top: parent.top; margins: 16 }
        VantoraButton {
            objectName: "addRuleButton"
            text: VantoraLinguist.add
            onClicked: {
                headerCheck.checked = false
                page.openEditor("")
            }
        }
        VantoraButton {
            objectName: "deleteRuleButton"
            text: VantoraLinguist.deleteText
            enabled: rulesModel.selectedRowCount > 0
            onClicked: page.deleteChecked()
        }
    }

    Row {
        id: header
        anchors { left: parent.left; right: parent.right; top: heading.bottom; margins: 20 }
        height: 36
        Repeater {
            model: page.columnKeys
            delegate: Rectangle {
                width: page.columnWidths[index]
                height: header.height
                visible: width > 0
                color: VantoraGui.contrast_10_dark
                VantoraCheckBox {
                    id: headerBox
                    objectName: "headerCheckBox"
                    visible: index === 1
                    anchors.centerIn: parent
                    onClicked: rulesModel.setAllCheckState(checked)
                    Component.onCompleted: if (index === 1) headerCheck.box = headerBox
                }
                Text {
                    visible: index !== 1
                    objectName: "header_" + modelData
                    text: page.columnTitles[index] + (index === 3 ? (page.nameAscending ? " \u2191" : " \u2193") : "")
                    color: VantoraGui.contrast_03_light_grey
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    anchors { left: parent.left; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                }
                MouseArea {
                    // Only the name column sorts.
                    objectName: "headerSortArea_" + modelData
                    enabled: index === 3
                    anchors.fill: parent
                    onClicked: page.sortByName()
                }
            }
        }
    }

    QtObject {
        id: headerCheck
        property var box: null
        property bool checked: box ? box.checked : false
        onCheckedChanged: if (box) box.checked = checked
    }

    TableView {
        id: table
        objectName: "ruleTable"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                  leftMargin: 20; rightMargin: 20; bottomMargin: 20 }
        clip: true
        model: rulesModel
        columnWidthProvider: function(column) { return page.columnWidths[column] }
        rowHeightProvider: function(row) { return 36 }
        delegate: Rectangle {
            id: cell
            implicitHeight: 36
            color: highlightRole ? VantoraGui.color_primary_deep_dark
                 : hoveredRole ? VantoraGui.contrast_08_dark_grey : VantoraGui.contrast_11_bg
            readonly property bool isIcons: column === 4 || column === 5
            readonly property int cellRow: row
            readonly property int cellColumn: column

            // Every cell reports the pointer, so the whole row takes the hover colour; the
            // check mark and the switch sit inside it and take their own clicks.
            MouseArea {
                objectName: "cellArea"
                anchors.fill: parent
                hoverEnabled: true
                onPressed: {
                    if (cell.cellColumn >= 3)
                        rulesModel.setHighlightRow(cell.cellRow, mouse.modifiers)
                }
                onDoubleClicked: {
                    if (cell.cellColumn >= 3)
                        page.openEditor(rulesModel.getRuleId(cell.cellRow))
                }
                onContainsMouseChanged: rulesModel.setHoveredRow(cell.cellRow, containsMouse)

                VantoraSetupTableCheckRectangle {
                    objectName: "ruleCheck"
                    visible: cell.cellColumn === 1
                    anchors.fill: parent
                    color: "transparent"
                    row: cell.cellRow
                    checkedValue: cell.cellColumn === 1 && display === true
                    onClicked: {
                        rulesModel.setCheckState(cell.cellRow, checkedValue)
                        rulesModel.setHighlightRow(cell.cellRow, modifier)
                        if (!rulesModel.data(rulesModel.index(cell.cellRow, 1)))
                            headerCheck.checked = false
                    }
                }
                VantoraToggleButton {
                    objectName: "useSwitch"
                    visible: cell.cellColumn === 2
                    anchors.centerIn: parent
                    toggleOnClick: false
                    row: cell.cellRow
                    checked: cell.cellColumn === 2 && display === true
                    // The model shows the new state at once; a failed save shows the stored one.
                    onClicked: rulesModel.editRule(cell.cellRow, cell.cellColumn, !checked)
                }
            }
            Text {
                visible: column === 3
                objectName: "ruleName"
                text: column === 3 ? display : ""
                color: VantoraGui.contrast_02_light_grey
                font.pixelSize: 13
                elide: Text.ElideRight
                anchors { left: parent.left; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
            }
            VantoraTableCellLine {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            }
            Row {
                objectName: "ruleIcons"
                visible: cell.isIcons
                spacing: 6
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                Repeater {
                    model: cell.isIcons ? display : []
                    delegate: Image {
                        objectName: "ruleIcon"
                        source: EventRule.getResourceIcon(modelData)
                        width: 16
                        height: 16
                        sourceSize: Qt.size(16, 16)
                    }
                }
            }
        }
    }

    VantoraSetupAskDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        msg: VantoraLinguist.deleteEventRuleConfirmMessage
        applyClose: false
        // Only OK keeps the mark; Cancel and the close button answer no, and the next
        // question starts with it cleared.
        onApplyButtonClicked: {
            page.dontAskAgain = dontAskAgain
            page.deleteNow()
            close()
        }
    }
}
