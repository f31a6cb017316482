import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// The busy indicator of a log search: it opens only when the search has not ended within
// its delay, over the whole window, and nothing but the search's end closes it. The table
// starts it with its search: a page searching while it is still being made would otherwise
// start before this item listens.
Item {
    id: progress

    property int delay: 200
    // Between the search's start and its end.
    property bool searching: false
    readonly property alias timer: delayTimer
    readonly property alias indicator: indicatorPopup

    function started() {
        searching = true
        delayTimer.restart()
    }
    function finished() {
        searching = false
        delayTimer.stop()
        indicatorPopup.close()
    }

    Timer {
        id: delayTimer
        objectName: "busyDelayTimer"
        interval: progress.delay
        repeat: false
        onTriggered: indicatorPopup.open()
    }

    Popup {
        id: indicatorPopup
        objectName: "logBusyIndicator"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: parent
        width: 64
        height: 64
        background: Item {}
        contentItem: VantoraBusyIndicator { running: indicatorPopup.visible }
    }
}
