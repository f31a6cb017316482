import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The menu of a selected bookmark on the timeline. It works on the bookmark model's current
// bookmark; the timeline carries out the requests it signals.
Menu {
    id: menu
    width: MenuWidth.widest(menu)
    objectName: "bookmarkContextMenu"

    // The panel's bookmark model (a BookmarkModel; the timeline's tests give a list model).
    property var bookmarkModel: null
    property bool exportAllowed: false
    property bool isAdministrator: false
    readonly property int minimumZoomMsec: 10000
    readonly property int dayMsec: 86400000
    readonly property alias deleteDialog: deleteDialog

    signal zoomRequested(var startMsec, var endMsec)
    signal editRequested(string bookmarkId, var startMsec, var endMsec)
    signal exportRequested(var startMsec, var endMsec)
    signal eventSearchRequested(var startMsec, var endMsec)
    signal eventLogRequested()

    // The span the timeline shows for "Zoom to bookmark": the bookmark's own, or 10 s
    // centred on it when it is shorter.
    function zoomRange(startMsec, endMsec) {
        var span = endMsec - startMsec
        if (span > minimumZoomMsec)
            return { "start": startMsec, "end": endMsec }
        var start = startMsec - Math.floor((minimumZoomMsec - span) / 2)
        return { "start": start, "end": start + minimumZoomMsec }
    }

    // What "Export video" hands over: at most a day from the start.
    function exportRange(startMsec, endMsec) {
        return { "start": startMsec, "end": Math.min(endMsec, startMsec + dayMsec) }
    }

    function openAt(x, y) {
        popup(x, y)
    }

    background: Rectangle {
        implicitWidth: 180
        color: VantoraGui.menuItemColor
        border.width: 1
        border.color: VantoraGui.contrast_08_dark_grey
    }

    VantoraMenuItem {
        objectName: "zoomToBookmark"
        text: VantoraLinguist.zoomToBookmark
        onTriggered: {
            var range = menu.zoomRange(menu.bookmarkModel.startTime, menu.bookmarkModel.endTime)
            menu.zoomRequested(range.start, range.end)
        }
    }
    VantoraMenuItem {
        objectName: "editBookmark"
        text: VantoraLinguist.editBookmark
        onTriggered: menu.editRequested(menu.bookmarkModel.id, menu.bookmarkModel.startTime, menu.bookmarkModel.endTime)
    }
    VantoraMenuItem {
        objectName: "deleteBookmark"
        text: VantoraLinguist.deleteBookmark
        onTriggered: {
            deleteDialog.message = VantoraLinguist.deleteBookmark + " " + menu.bookmarkModel.name + "\n"
                                   + VantoraLinguist.deleteWarning
            deleteDialog.show()
        }
    }
    VantoraMenuItem {
        objectName: "exportVideo"
        text: VantoraLinguist.exportVideo
        visible: menu.exportAllowed
        height: visible ? implicitHeight : 0
        onTriggered: {
            var range = menu.exportRange(menu.bookmarkModel.startTime, menu.bookmarkModel.endTime)
            menu.exportRequested(range.start, range.end)
        }
    }
    VantoraMenuItem {
        objectName: "eventSearch"
        text: VantoraLinguist.eventSearch
        onTriggered: menu.eventSearchRequested(menu.bookmarkModel.startTime, menu.bookmarkModel.endTime)
    }
    VantoraMenuItem {
        objectName: "eventLog"
        text: VantoraLinguist.eventLog
        visible: menu.isAdministrator
        height: visible ? implicitHeight : 0
        onTriggered: menu.eventLogRequested()
    }

    VantoraMessageDialog {
        id: deleteDialog
        objectName: "deleteBookmarkDialog"
        // A window declared in a menu has no owner of its own: it belongs to the menu's window.
        transientParent: menu.parent ? menu.parent.Window.window : null
        applyButtonText: VantoraLinguist.ok
        onApplyButtonClicked: menu.bookmarkModel.removeBookmark(menu.bookmarkModel.id)
    }
}
