import QtQuick 2.15
import QtQuick.Window 2.15

// A small message window: no title, no minimise, maximise or resizing; its header only
// moves it (with the window base's edge rule) and holds the close button.
VantoraPopupWindowBase {
    id: dialog

    property string message
    property bool applyClose: true

    minmaxButtonVisible: false
    resizeEnabled: false
    titleVisible: false
    width: 420
    height: 200
    minimumWidth: 420
    minimumHeight: 200
    maximumWidth: 420
    maximumHeight: 200

    onApplyButtonClicked: {
        if (applyClose)
            close()
    }

    Text {
        id: messageText
        objectName: "messageText"
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        text: dialog.message
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 14
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        // One line is centred; a wrapped message reads better left-aligned.
        horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
    }
}
