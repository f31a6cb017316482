import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// Live search entry. Each change of the shown text restarts a 200 ms wait, so a filter
// runs once per pause in typing; a text equal to the last one emitted is not sent again.
Rectangle {
    id: root

    property alias placeholderText: field.placeholderText
    property color bgColor: VantoraGui.contrast_10_dark
    property alias textFieldfocus: field.focus
    property string lastDisplayText: ""
    readonly property alias text: field.text
    readonly property alias textField: field
    readonly property alias searchTimer: searchTimer

    signal searchTextChanged(string text)

    // Clears the entry without emitting: the owner resets its own filter.
    function reset() {
        field.text = ""
        lastDisplayText = ""
        searchTimer.stop()
    }

    implicitWidth: 200
    implicitHeight: 32
    color: bgColor
    border.width: 1
    border.color: field.activeFocus && enabled ? VantoraGui.color_primary : VantoraGui.contrast_08_dark_grey

    Image {
        id: icon
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        source: VantoraImage.setup_search_normal
        sourceSize: Qt.size(16, 16)
        opacity: root.enabled ? 1 : VantoraGui.disabledOpacity
    }

    TextField {
        id: field
        // Never lower than its own text: a placeholder laid out in a box of no height (a tree
        // that shows its search later) would stay elided to nothing.
        anchors { left: icon.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 2 }
        height: Math.max(implicitHeight, root.height)
        placeholderText: VantoraLinguist.search
        font.pixelSize: 13
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        placeholderTextColor: enabled ? VantoraGui.contrast_06_grey : VantoraGui.disabledLineColor
        selectionColor: VantoraGui.textBoxSelectColor
        selectByMouse: true
        background: null
        validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
        onDisplayTextChanged: searchTimer.restart()
    }

    Timer {
        id: searchTimer
        interval: 200
        onTriggered: {
            if (field.displayText === root.lastDisplayText)
                return
            root.lastDisplayText = field.displayText
            root.searchTextChanged(field.displayText)
        }
    }
}
