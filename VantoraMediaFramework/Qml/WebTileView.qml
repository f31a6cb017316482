import QtQuick 2.15
import VantoraStyle 1.0

// Stands in for the web view until the web tile's own view joins: the page name on a dark field.
Rectangle {
    id: view

    property var itemModel: null
    property real zoomFactor: 1.0

    signal closeRequested()
    signal contextMenuRequested(real x, real y)

    color: VantoraGui.contrast_09_dark

    Text {
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: VantoraGui.contrast_02_light_grey
        font.pixelSize: 14
        text: view.itemModel ? view.itemModel.webPageName : ""
    }
}
