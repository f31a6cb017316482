import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "TimelineRules.js" as Rules
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The timeline's right-click menu: the selection entries by the selection's state, then for
// a camera the overlapped recordings, bookmark, export and the event windows.
Menu {
    id: timelineMenu
    width: MenuWidth.widest(timelineMenu)
    objectName: "timelineContextMenu"

    property var timeline: null
    // Where the menu was opened, and the time there.
    property real menuX: 0
    property real menuTime: 0
    property var entries: []
    property var overlappedIds: []
    // Read when the menu opens: the model announces only the choices made through it.
    property int selectedOverlappedId: -1
    readonly property string clickHint: markShortcut.nativeText.slice(0, -1) + VantoraLinguist.click

    opacity: 0.95
    padding: 1
    delegate: TimelineMenuItem {
        shown: !subMenu || subMenu.shown
    }
    background: Rectangle {
        implicitWidth: 230
        color: VantoraGui.menuItemColor
        border.color: VantoraGui.contrast_07_grey
    }

    // Only read for its native text, never triggered.
    Shortcut {
        id: markShortcut
        sequence: "Ctrl+."
        enabled: false
    }

    function shows(key) { return entries.indexOf(key) >= 0 }
    // An entry by its key.
    function entry(key) {
        return ({ markSelectionStart: markSelectionStartEntry, markSelectionEnd: markSelectionEndEntry,
                  clearSelection: clearSelectionEntry, zoomToSelection: zoomToSelectionEntry,
                  overlappedData: overlappedMenu, addBookmark: addBookmarkEntry, exportVideo: exportVideoEntry,
                  eventSearch: eventSearchEntry, eventLog: eventLogEntry })[key] || null
    }

    function openAt(x) {
        if (!timeline)
            return
        var panel = timeline.panel
        menuX = x
        menuTime = timeline.timeAt(x)
        var model = timeline.mediaControlModel
        var ids = model ? model.getOverlappedIdList() : []
        if (JSON.stringify(ids) !== JSON.stringify(overlappedIds))
            overlappedIds = ids
        selectedOverlappedId = model ? model.selectedOverlappedID : -1
        entries = Rules.menuEntries(timeline.selectionStartTime, timeline.selectionEndTime,
                                    panel && panel.focusedItemIsCamera === true,
                                    panel && panel.userCanExport === true, panel && panel.userIsAdmin === true)
        if (visible)
            close()
        popup(timeline, x, timeline.menuY)
    }

    TimelineMenuItem {
        id: markSelectionStartEntry
        objectName: "markSelectionStart"
        text: VantoraLinguist.markSelectionStart
        hint: timelineMenu.clickHint
        shown: timelineMenu.shows("markSelectionStart")
        onTriggered: timelineMenu.timeline.markSelectionStart(timelineMenu.menuTime)
    }
    TimelineMenuItem {
        id: markSelectionEndEntry
        objectName: "markSelectionEnd"
        text: VantoraLinguist.markSelectionEnd
        hint: timelineMenu.clickHint
        shown: timelineMenu.shows("markSelectionEnd")
        onTriggered: timelineMenu.timeline.markSelectionEnd(timelineMenu.menuTime)
    }
    TimelineMenuItem {
        id: clearSelectionEntry
        objectName: "clearSelection"
        text: VantoraLinguist.clearSelection
        shown: timelineMenu.shows("clearSelection")
        onTriggered: timelineMenu.timeline.clearSelection()
    }
    TimelineMenuItem {
        id: zoomToSelectionEntry
        objectName: "zoomToSelection"
        text: VantoraLinguist.zoomToSelection
        shown: timelineMenu.shows("zoomToSelection")
        onTriggered: timelineMenu.timeline.zoomToSelection()
    }
    Menu {
        id: overlappedMenu
        width: MenuWidth.widest(overlappedMenu)
        objectName: "overlappedData"
        property bool shown: timelineMenu.shows("overlappedData")
        title: VantoraLinguist.overlappedData
        padding: 1
        delegate: TimelineMenuItem {}
        background: Rectangle {
            implicitWidth: 160
            color: VantoraGui.menuItemColor
            border.color: VantoraGui.contrast_07_grey
        }
        Instantiator {
            model: timelineMenu.overlappedIds
            delegate: TimelineMenuItem {
                objectName: "overlapped_" + index
                readonly property int overlappedId: modelData
                text: modelData === -1 ? VantoraLinguist.noData : VantoraLinguist.overlapped + " " + index
                checkMark: timelineMenu.selectedOverlappedId === overlappedId
                onTriggered: {
                    var model = timelineMenu.timeline.mediaControlModel
                    if (model.selectedOverlappedID !== overlappedId)
                        model.selectedOverlappedID = overlappedId
                    timelineMenu.selectedOverlappedId = model.selectedOverlappedID
                }
            }
            onObjectAdded: overlappedMenu.insertItem(index, object)
            // The instantiator destroys its own entries.
            onObjectRemoved: overlappedMenu.takeItem(index)
        }
    }
    TimelineMenuItem {
        id: addBookmarkEntry
        objectName: "addBookmark"
        text: VantoraLinguist.addBookmark
        shown: timelineMenu.shows("addBookmark")
        onTriggered: timelineMenu.timeline.addBookmark(timelineMenu.menuTime)
    }
    TimelineMenuItem {
        id: exportVideoEntry
        objectName: "exportVideo"
        text: VantoraLinguist.exportVideo
        shown: timelineMenu.shows("exportVideo")
        onTriggered: timelineMenu.timeline.exportVideo(timelineMenu.menuTime)
    }
    TimelineMenuItem {
        id: eventSearchEntry
        objectName: "eventSearch"
        text: VantoraLinguist.eventSearch
        shown: timelineMenu.shows("eventSearch")
        onTriggered: timelineMenu.timeline.panel.openEventSearch()
    }
    TimelineMenuItem {
        id: eventLogEntry
        objectName: "eventLog"
        text: VantoraLinguist.eventLog
        shown: timelineMenu.shows("eventLog")
        onTriggered: timelineMenu.timeline.panel.openEventLog()
    }
}
