import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// What stands above a tree of the left panel: the search box, which filters the rows by name
// as it is typed, and the two buttons that sort them by name; the current order's is framed.
Item {
    id: searchRow

    property int sortOrder: Qt.AscendingOrder
    property string boxName: ""
    readonly property alias searchBox: searchBox

    signal searchTextChanged(string text)
    signal sortRequested(int order)

    implicitHeight: 32

    VantoraSearchBox {
        id: searchBox
        objectName: searchRow.boxName
        anchors { left: parent.left; right: sortButtons.left; rightMargin: 4; top: parent.top; bottom: parent.bottom }
        onSearchTextChanged: searchRow.searchTextChanged(text)
    }

    Row {
        id: sortButtons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        spacing: 2
        Repeater {
            model: [
                { order: Qt.AscendingOrder, name: "sortAscendingButton", icon: VantoraImage.calendar_up_normal,
                  tip: VantoraLinguist.sortAscending },
                { order: Qt.DescendingOrder, name: "sortDescendingButton", icon: VantoraImage.calendar_down_normal,
                  tip: VantoraLinguist.sortDescending }
            ]
            delegate: AbstractButton {
                id: sortButton
                objectName: modelData.name
                readonly property bool current: searchRow.sortOrder === modelData.order
                width: 24
                height: sortButtons.height
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                background: Rectangle {
                    color: sortButton.hovered ? VantoraGui.contrast_08_dark_grey : VantoraGui.contrast_10_dark
                    border.width: 1
                    border.color: sortButton.current ? VantoraGui.color_primary : VantoraGui.contrast_08_dark_grey
                }
                contentItem: Image {
                    source: modelData.icon
                    sourceSize: Qt.size(20, 20)
                    fillMode: Image.Pad
                    opacity: sortButton.current || sortButton.hovered ? 1 : 0.6
                }
                ToolTip.visible: hovered
                ToolTip.text: modelData.tip
                ToolTip.delay: 300
                onClicked: searchRow.sortRequested(modelData.order)
            }
        }
    }
}
