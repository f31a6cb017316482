import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The sequence editor: a name and one line per step, each a layout and an interval; the last
// line holds only the add button. OK sends the sequence and leaves the window open.
VantoraPopupWindowBase {
    id: editor
    objectName: "sequenceAddView"

    // The window's sequence editor ("sequenceAddViewModel").
    property var viewModel: typeof sequenceAddViewModel !== "undefined" ? sequenceAddViewModel : null
    readonly property alias nameBox: nameBox
    readonly property alias stepRepeater: stepRepeater
    readonly property alias messageDialog: messageDialog

    title: VantoraLinguist.newLayout
    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.cancel
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 520
    height: 480
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The resource panel's "New Sequence".
    function open() {
        if (!viewModel)
            return
        viewModel.reloadLayout()
        nameBox.text = viewModel.sequenceName
        show()
        requestActivate()
    }

    onApplyButtonClicked: if (viewModel) viewModel.saveLayout()

    Connections {
        target: editor.viewModel
        function onResultMessage(message) {
            messageDialog.message = message
            messageDialog.show()
        }
    }

    VantoraTextBox {
        id: nameBox
        objectName: "sequenceNameBox"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        placeholderText: VantoraLinguist.enterNameMessage
        onTextChanged: if (editor.viewModel) editor.viewModel.sequenceName = text
    }

    Flickable {
        id: steps
        anchors { left: parent.left; right: parent.right; top: nameBox.bottom; bottom: parent.bottom
                  leftMargin: 24; rightMargin: 24; topMargin: 20; bottomMargin: 12 }
        contentHeight: stepColumn.height
        clip: true
        ScrollBar.vertical: VantoraScrollBar {}

        Column {
            id: stepColumn
            width: steps.width
            spacing: 8

            // Not a ListView: a delegate that scrolled away and came back would write its
            // defaults over the step's values.
            Repeater {
                id: stepRepeater
                model: editor.viewModel ? editor.viewModel.sequenceListModel : null

                delegate: Row {
                    id: line
                    objectName: "sequenceStep"
                    readonly property bool isStep: !model.buttonDisplay
                    readonly property alias layoutBox: layoutBox
                    readonly property alias intervalBox: intervalBox
                    spacing: 12
                    height: 32

                    // A line that turns into a step sends what its boxes show.
                    function writeStep() {
                        if (!isStep)
                            return
                        model.selectedLayout = layoutBox.currentIndex
                        model.interval = intervalBox.value
                    }
                    // The combo box's own `model` is the layout list: reach the row's from here.
                    function writeLayout(position) {
                        model.selectedLayout = position
                    }
                    function writeInterval(value) {
                        model.interval = value
                    }
                    onIsStepChanged: writeStep()
                    Component.onCompleted: writeStep()

                    VantoraButton2 {
                        objectName: line.isStep ? "removeStepButton" : "addStepButton"
                        width: 80
                        height: 32
                        text: line.isStep ? VantoraLinguist.remove : VantoraLinguist.add
                        onClicked: {
                            if (line.isStep)
                                editor.viewModel.removeSequenceItem(index)
                            else
                                editor.viewModel.addSequenceItem()
                        }
                    }
                    VantoraComboBox {
                        id: layoutBox
                        objectName: "layoutBox"
                        visible: line.isStep
                        width: 240
                        model: editor.viewModel ? editor.viewModel.layoutList : []
                        onActivated: line.writeLayout(currentIndex)
                    }
                    VantoraSpinBox {
                        id: intervalBox
                        objectName: "intervalBox"
                        visible: line.isStep
                        from: 0
                        to: 99
                        value: 50
                        onValueModified: line.writeInterval(value)
                    }
                }
            }
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "sequenceMessageDialog"
        applyButtonText: VantoraLinguist.ok
    }
}
