import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraLanguage 1.0

// Search entry that searches only when asked: Return, Enter or its search button.
Rectangle {
    id: root

    property alias placeholderText: field.placeholderText
    readonly property alias text: field.text
    readonly property alias textField: field

    signal searchFilterTextChanged(string text)

    function reset() {
        field.text = ""
    }

    implicitWidth: 200
    implicitHeight: 32
    color: VantoraGui.contrast_10_dark
    border.width: 1
    border.color: field.activeFocus && enabled ? VantoraGui.color_primary : VantoraGui.contrast_08_dark_grey

    TextField {
        id: field
        anchors { left: parent.left; right: searchButton.left; top: parent.top; bottom: parent.bottom; leftMargin: 4 }
        placeholderText: VantoraLinguist.search
        font.pixelSize: 13
        color: enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.disabledTextColor
        placeholderTextColor: enabled ? VantoraGui.contrast_06_grey : VantoraGui.disabledLineColor
        selectionColor: VantoraGui.textBoxSelectColor
        selectByMouse: true
        background: null
        validator: RegularExpressionValidator { regularExpression: /[^`]*/ }
        // Covers both Return and Enter.
        onAccepted: root.searchFilterTextChanged(text)
    }

    VantoraImageButton {
        id: searchButton
        objectName: "searchButton"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        imageWidth: 16
        imageHeight: 16
        normalImage: VantoraImage.setup_search_normal
        onClicked: root.searchFilterTextChanged(field.text)
    }
}
