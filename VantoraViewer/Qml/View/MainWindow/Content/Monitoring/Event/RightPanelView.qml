import QtQuick 2.15

// Stands in for the right panel until its view lands: the properties, signals and functions
// the monitoring screen uses, no behaviour.
Item {
    id: rightPanelView
    objectName: "rightPanelView"
    property Item selectedViewingGrid: null

    signal openBookmarkPopup(var bookmarkId)
    signal bookmarkSelected(var bookmarkId)

    function setVisibleTime(startTime, endTime) {}
    function setSelectedBookmarkId(bookmarkId) {}
    function closeFilterPopups() {}
}
