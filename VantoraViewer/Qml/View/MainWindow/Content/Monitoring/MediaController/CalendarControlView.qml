import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The panel's calendar: the days the selection has recordings, and a picked day shown whole
// on the timeline. Hidden until the panel's calendar button shows it.
Popup {
    id: root
    objectName: "calendarControlView"

    property var panel: null
    readonly property alias calendar: calendar
    readonly property alias calendarModel: calendarModel
    readonly property alias contextMenu: contextMenu
    readonly property alias closeButton: closeButton

    padding: 0
    closePolicy: Popup.NoAutoClose
    width: calendar.implicitWidth
    height: calendar.implicitHeight + 28

    background: Rectangle {
        color: VantoraGui.contrast_10_dark
        border.width: 1
        border.color: VantoraGui.contrast_08_dark_grey
    }

    CalendarTimelineModel { id: calendarModel }

    function mediaModel() {
        return panel ? panel.mediaControlModel : null
    }
    function refreshLimits() {
        var model = mediaModel()
        if (!model)
            return
        calendar.minimumDate = new Date(model.recordingStartTime)
        calendar.maximumDate = new Date(model.recordingEndTime)
    }
    // The picked day, shown exactly; the timeline model clamps it to the recording period.
    function showDay(day) {
        var model = mediaModel()
        if (!model)
            return
        var start = calendarModel.getDayStartTimeMsec(day)
        var end = calendarModel.getDayEndTimeMsec(day)
        model.setVisibleTimeRange(start - model.visibleStartTime, (end - start) - model.visibleTimeRange)
    }

    Component.onCompleted: {
        var model = mediaModel()
        if (!model)
            return
        calendarModel.connectMediaControlModelSignals(model)
        model.visibleStartTime = model.visibleStartTime
        model.visibleEndTime = model.visibleEndTime
        calendar.minimumDate = new Date(model.recordingStartTime)
        calendar.maximumDate = new Date()
    }

    Connections {
        target: calendarModel
        function onTimelineUpdated() { root.refreshLimits() }
    }

    Item {
        anchors.fill: parent

        VantoraPopupCloseButton {
            id: closeButton
            objectName: "calendarCloseButton"
            anchors { top: parent.top; right: parent.right; margins: 4 }
            onClicked: root.close()
        }

        VantoraCalendar {
            id: calendar
            objectName: "calendar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: implicitHeight
            calendarModel: calendarModel
            onSelectedDateChanged: root.showDay(selectedDate)
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (root.panel && root.panel.focusedItemIsCamera)
                    contextMenu.popup()
            }
        }
    }

    Menu {
        id: contextMenu
        width: MenuWidth.widest(contextMenu)
        objectName: "calendarContextMenu"
        VantoraMenuItem {
            objectName: "eventSearchItem"
            text: VantoraLinguist.eventSearch
            onTriggered: root.panel.openEventSearch()
        }
        VantoraMenuItem {
            objectName: "eventLogItem"
            text: VantoraLinguist.eventLog
            visible: root.panel ? root.panel.userIsAdmin : false
            height: visible ? implicitHeight : 0
            onTriggered: root.panel.openEventLog()
        }
    }
}
