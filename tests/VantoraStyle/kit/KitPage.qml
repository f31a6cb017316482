import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VantoraStyle 1.0
import VantoraStyleTest 1.0

// One sample of every control of the kit, as a person sees them side by side.
Rectangle {
    id: page
    width: 1400
    height: 1120
    color: VantoraGui.contrast_11_bg

    readonly property alias popupWindow: popupWindow
    readonly property alias messageDialog: messageDialog
    readonly property alias askDialog: askDialog

    TestTableModel {
        id: tableModel
    }
    TestTreeProxyModel {
        id: deviceModel
    }
    TestTreeProxyModel {
        id: eventModel
    }
    TestTreeProxyModel {
        id: userModel
    }
    QtObject {
        id: calendarModel
        property bool refreshFlag: false
        property date selectionStartDate: new Date()
        property date selectionEndDate: new Date(1970, 0, 1)
        function hasRecordForDate(date) { return date.getDate() % 3 === 0 }
    }

    // The models first, then what the trees show of them.
    Component.onCompleted: {
        tableModel.setRows([["", "Front door", "Camera", "127.0.0.1"],
                            ["", "Parking", "Recorder", "127.0.0.2"],
                            ["", "Lobby", "Camera", "127.0.0.3"]])
        deviceModel.load([{ id: "root", name: "Resources", itemType: 1, selectable: false, children: [
            { id: "d1", name: "Recorder A", itemType: 3, itemStatus: 1, selectable: false, children: [
                { id: "d1_1", name: "Front door", itemType: 5, itemStatus: 1 },
                { id: "d1_2", name: "Lobby", itemType: 5, itemStatus: 3 } ] },
            { id: "d2", name: "Camera B", itemType: 3, itemStatus: 2, selectable: false } ] }])
        eventModel.load([{ id: "e", name: "Events", itemType: 19, selectable: false, children: [
            { id: "MotionDetection", name: "Motion detection", itemType: 18 },
            { id: "Tampering", name: "Tampering detection", itemType: 18 },
            { id: "DoorOpened", name: "DoorOpened", itemType: 18 } ] }])
        userModel.load([{ id: "g", name: "Users", itemType: 13, selectable: false, children: [
            { id: "u1", name: "Service", itemType: 15 }, { id: "u2", name: "operator", itemType: 15 } ] }])
        deviceTree.expandAll()
        deviceTree.selectChannels(["d1_1"])
        disabledTree.expandAll()
        disabledTree.selectChannels(["d1_1"])
        eventTree.expandAll()
        userTree.expandAll()
    }

    component Sample: Column {
        property string caption
        default property alias content: holder.data
        spacing: 4
        Text {
            text: caption
            font.pixelSize: 11
            color: VantoraGui.contrast_06_grey
        }
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    Flow {
        id: flow
        anchors { fill: parent; margins: 16 }
        spacing: 18

        Sample { caption: "VantoraOrangeButton"; VantoraOrangeButton { objectName: "kitOrangeButton"; text: "Apply" } }
        Sample { caption: "VantoraGrayButton"; VantoraGrayButton { text: "Cancel" } }
        Sample { caption: "VantoraButton"; VantoraButton { text: "Button" } }
        Sample { caption: "VantoraButton2"; VantoraButton2 { text: "Button 2" } }
        Sample { caption: "VantoraTransparentButton"; VantoraTransparentButton { text: "Transparent" } }
        Sample { caption: "VantoraTextButton"; VantoraTextButton { text: "Text button" } }
        Sample { caption: "VantoraSetupTextButton"; VantoraSetupTextButton { text: "Setup text" } }
        Sample { caption: "VantoraImageButton"; VantoraImageButton { normalImage: VantoraImage.setup_add_normal } }
        Sample { caption: "VantoraStateImageButton"; VantoraStateImageButton { normalImage: VantoraImage.tree_side_device; selectedImage: VantoraImage.tree_side_device_hover; selected: true } }
        Sample { caption: "VantoraImageAndTextButton"; VantoraImageAndTextButton {} }
        Sample { caption: "VantoraSetupAddButton"; VantoraSetupAddButton {} }
        Sample { caption: "VantoraSetupDeleteButton"; VantoraSetupDeleteButton {} }
        Sample { caption: "VantoraCopyButton"; VantoraCopyButton {} }
        Sample { caption: "VantoraPopupCloseButton"; VantoraPopupCloseButton {} }
        Sample { caption: "VantoraPasswordRuleButton"; VantoraPasswordRuleButton {} }
        Sample { caption: "VantoraSaveCheckQuestionButton"; VantoraSaveCheckQuestionButton {} }
        Sample { caption: "VantoraToggleButton"; Row { spacing: 6; VantoraToggleButton { checked: true } VantoraToggleButton {} } }
        Sample { caption: "VantoraCheckBox"; VantoraCheckBox { text: "Check"; checked: true } }
        Sample { caption: "VantoraCheckBox2"; VantoraCheckBox2 { width: 150; text: "With icon"; showImage: true; imageSource: VantoraImage.camera_normal } }
        Sample { caption: "VantoraAllDeviceCheckBox"; VantoraAllDeviceCheckBox { width: 150; checked: true } }
        Sample { caption: "VantoraColorLabel"; VantoraColorLabel { text: "Motion"; selected: true } }
        Sample { caption: "VantoraLabel / VantoraText"; Column { VantoraLabel { text: "Label" } VantoraText { text: "Text" } } }
        Sample { caption: "VantoraTabButton"; Row { VantoraTabButton { text: "Live"; checked: true; width: 70 } VantoraTabButton { text: "Playback"; width: 80 } } }
        Sample { caption: "VantoraTabIconButton"; VantoraTabIconButton { normalImage: VantoraImage.tree_side_event; selectedImage: VantoraImage.tree_side_event_hover; checked: true } }
        Sample { caption: "VantoraComboBox"; VantoraComboBox { width: 150; model: ["English", "Korean"] } }
        Sample { caption: "VantoraSpinBox"; VantoraSpinBox { value: 5 } }
        Sample { caption: "VantoraSlider"; VantoraSlider { width: 150; value: 0.4 } }
        Sample { caption: "VantoraBusyIndicator"; VantoraBusyIndicator { running: true } }
        Sample { caption: "VantoraTextBox"; VantoraTextBox { width: 150; text: "Front door" } }
        Sample { caption: "VantoraTextField"; VantoraTextField { width: 150; placeholderText: "Name" } }
        Sample { caption: "VantoraEditBox"; VantoraEditBox { width: 150; text: "Edit" } }
        Sample { caption: "VantoraPasswordBox"; VantoraPasswordBox { width: 150; text: "secret" } }
        Sample { caption: "VantoraPasswordImageBox"; VantoraPasswordImageBox { width: 150; text: "secret" } }
        Sample { caption: "VantoraSearchBox"; VantoraSearchBox { width: 170 } }
        Sample { caption: "VantoraSearchFilter"; VantoraSearchFilter { width: 170 } }
        Sample { caption: "VantoraIpTextInput"; VantoraIpTextInput { ip: "192.168.0.10" } }
        Sample { caption: "VantoraDateEditor"; VantoraDateEditor { dateFormat: "yyyy-MM-dd" } }
        Sample { caption: "VantoraTimeEditor"; VantoraTimeEditor { buttonVisible: true } }
        Sample { caption: "VantoraDialogButtonBox"; VantoraDialogButtonBox {} }
        Sample { caption: "VantoraSetupApplyResultMessage"; VantoraSetupApplyResultMessage { Component.onCompleted: { showMessage("Applied."); holdTimer.stop() } } }
        Sample {
            caption: "VantoraCell, VantoraCellItem(Title), VantoraSetupTable cells, VantoraTableCellText/Line"
            Column {
                Row { VantoraCellItemTitle { text: "Title" } VantoraCellItem { text: "Item" } }
                Row {
                    VantoraSetupTableCheckRectangle { checkedValue: true }
                    VantoraSetupTableDefaultRect { text: "Default" }
                    VantoraCell { width: 120; text: "Cell"; selected: true }
                }
                VantoraTableCellText { text: "Cell text" }
                VantoraTableCellLine { width: 290 }
            }
        }
        Sample {
            caption: "VantoraRowLayoutHeadText, VantoraRowLayoutLine, VantoraPaddingRect, VantoraDivider"
            ColumnLayout {
                width: 300
                RowLayout { VantoraRowLayoutHeadText { text: "Device name" } VantoraPaddingRect {} VantoraText { text: "Recorder A" } }
                VantoraRowLayoutLine {}
                VantoraDivider { Layout.fillWidth: true }
            }
        }
        Sample {
            caption: "VantoraMenuItem, VantoraMenuSeparator (VantoraTreeContextMenu)"
            Column {
                width: 180
                VantoraMenuItem { width: 180; text: "Open" }
                VantoraMenuSeparator { width: 180 }
                VantoraMenuItem { width: 180; text: "Remove"; highlighted: true }
                VantoraTreeContextMenu { id: contextMenu; VantoraMenuItem { text: "Expand all" } }
            }
        }
        Sample {
            caption: "VantoraScrollBar"
            ListView {
                width: 120
                height: 90
                clip: true
                model: 20
                delegate: VantoraText { text: "Row " + index }
                ScrollBar.vertical: VantoraScrollBar { policy: ScrollBar.AlwaysOn }
            }
        }
        Sample {
            caption: "VantoraTable"
            VantoraTable {
                width: 460
                height: 150
                tableModel: tableModel
                columns: [ { title: "Check", width: 48, sortState: 3, filterType: 0, splitter: false },
                           { title: "Name", width: 150, sortState: 1, filterType: 2 },
                           { title: "Type", width: 110, sortState: 0, filterType: 1 },
                           { title: "Address", width: 150, sortState: 3, filterType: 0 } ]
            }
        }
        Sample { caption: "VantoraCalendar"; VantoraCalendar { calendarModel: calendarModel; minimumDate: new Date(2020, 0, 1) } }
        Sample {
            caption: "VantoraDeviceSelectionTree (VantoraTreeViewStyle)"
            VantoraDeviceSelectionTree {
                id: deviceTree
                width: 240
                height: 230
                treeModel: deviceModel
            }
        }
        Sample {
            caption: "VantoraEventFilterTree"
            VantoraEventFilterTree { id: eventTree; width: 220; height: 200; treeModel: eventModel }
        }
        Sample {
            caption: "VantoraUserFilterTree"
            VantoraUserFilterTree { id: userTree; width: 220; height: 200; treeModel: userModel }
        }
        Sample {
            caption: "Disabled"
            Row {
                objectName: "kitDisabled"
                enabled: false
                spacing: 12
                Column {
                    spacing: 6
                    VantoraTextBox { objectName: "kitDisabledTextBox"; width: 150; text: "Front door" }
                    VantoraPasswordBox { width: 150; text: "secret" }
                    VantoraEditBox { width: 150; text: "Edit" }
                    VantoraComboBox { objectName: "kitDisabledComboBox"; width: 150; model: ["administrator"] }
                    VantoraSpinBox { value: 5 }
                    VantoraSearchBox { width: 150 }
                }
                Column {
                    spacing: 6
                    VantoraIpTextInput { ip: "192.168.0.10" }
                    VantoraDateEditor { dateFormat: "yyyy-MM-dd" }
                    VantoraTimeEditor { buttonVisible: true }
                    VantoraCheckBox { text: "Check"; checked: true }
                    VantoraToggleButton { checked: true }
                    VantoraImageButton { normalImage: VantoraImage.calendar_up_normal }
                }
                VantoraDeviceSelectionTree {
                    id: disabledTree
                    objectName: "kitDisabledTree"
                    width: 240
                    height: 230
                    treeModel: deviceModel
                }
            }
        }
    }

    VantoraPopupWindowBase {
        id: popupWindow
        width: 640
        height: 400
        modality: Qt.NonModal
        Component.onCompleted: setTitle("Add device")
        VantoraText {
            anchors.centerIn: parent
            text: "Window content"
        }
    }
    VantoraMessageDialog {
        id: messageDialog
        modality: Qt.NonModal
        message: "The settings were saved."
    }
    VantoraSetupAskDialog {
        id: askDialog
        modality: Qt.NonModal
    }
}
