import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import "EventRule.js" as EventRule

// The "EventRules" setup page: the rule table with its check marks, "use" switches and the
// icons of each rule's triggers and actions; "Add" and a double click open the editor.
Rectangle {
    id: page

    readonly property alias rulesModel: rulesModel
    readonly property alias editor: editor
    readonly property alias table: table
    readonly property alias headerCheck: headerCheck
    readonly property alias deleteDialog: deleteDialog
    property string resultText: ""

    // Header texts in the page's own wording; width 0 hides the id column.
    readonly property var columnTitles: ["ID", "Check", "use", "Name", "Event Trigger", "Event action"]
    readonly property var columnWidths: [0, 48, 80, 260, 240, 160]
    property bool nameAscending: true

    color: VantoraGui.color_setup_Background

    function showResult(success) {
        resultText = success ? VantoraLinguist.success : VantoraLinguist.failed
        resultMessage.text = resultText
    }
    function openEditor(guid) {
        editor.open(guid)
    }
    function deleteChecked() {
        if (deleteDialog.dontAskAgain) {
            rulesModel.deleteRule()
            headerCheck.checked = false
        } else {
            deleteDialog.show()
        }
    }

    EventRulesViewModel {
        id: rulesModel
        onResultMessage: page.showResult(success)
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
            model: page.columnTitles
            delegate: Rectangle {
                width: page.columnWidths[index]
                height: header.height
                visible: width > 0
                color: VantoraGui.contrast_10_dark
                VantoraCheckBox {
                    id: headerBox
                    visible: index === 1
                    anchors.centerIn: parent
                    onClicked: rulesModel.setAllCheckState(checked)
                    Component.onCompleted: if (index === 1) headerCheck.box = headerBox
                }
                Text {
                    visible: index !== 1
                    objectName: "header_" + modelData
                    text: qsTranslate("VantoraLinguist", modelData) + (index === 3 ? (page.nameAscending ? " \u25b2" : " \u25bc") : "")
                    color: VantoraGui.contrast_03_light_grey
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    anchors { left: parent.left; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                }
                MouseArea {
                    // Only the name column sorts: ascending first, as reset() left it.
                    enabled: index === 3
                    anchors.fill: parent
                    onClicked: {
                        page.nameAscending = !page.nameAscending
                        rulesModel.sort(3, page.nameAscending ? Qt.AscendingOrder : Qt.DescendingOrder)
                    }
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

            VantoraCheckBox {
                visible: column === 1
                anchors.centerIn: parent
                checked: column === 1 ? display === true : false
                onClicked: {
                    rulesModel.setCheckState(cell.cellRow, !checked)
                    rulesModel.setHighlightRow(cell.cellRow, 0)
                    if (!rulesModel.data(rulesModel.index(cell.cellRow, 1)))
                        headerCheck.checked = false
                }
            }
            VantoraToggleButton {
                id: useSwitch
                objectName: "useSwitch"
                visible: column === 2
                row: cell.cellRow
                anchors.centerIn: parent
                checked: column === 2 ? display === true : false
                onClicked: {
                    checked = !checked
                    rulesModel.editRule(cell.cellRow, cell.cellColumn, checked)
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
            MouseArea {
                enabled: column >= 3
                anchors.fill: parent
                hoverEnabled: true
                onPressed: rulesModel.setHighlightRow(row, mouse.modifiers)
                onDoubleClicked: page.openEditor(rulesModel.getRuleId(row))
                onContainsMouseChanged: rulesModel.setHoveredRow(row, containsMouse)
            }
        }
    }

    VantoraSetupAskDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        msg: VantoraLinguist.deleteEventRuleConfirmMessage
        onApplyButtonClicked: {
            rulesModel.deleteRule()
            headerCheck.checked = false
            close()
        }
        onCancelButtonClicked: {
            dontAskAgain = false
            close()
        }
    }
}
