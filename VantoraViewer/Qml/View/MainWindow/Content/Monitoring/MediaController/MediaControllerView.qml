import QtQuick 2.15

// Stands in for the media controller panel until its view lands: the properties, signals and
// functions the monitoring screen uses, no behaviour. Each action does nothing while its
// button is disabled.
Item {
    id: mediaControllerView
    objectName: "mediaControllerView"
    property Item selectedViewingGrid: null
    property var focusedViewingGridItem: null
    property bool simpleTimeline: false

    state: "show"
    height: state === "show" ? 120 : 0

    signal timelineVisibleTimeChanged(var startTime, var endTime)
    signal selectedBookmarkIdChanged(var bookmarkId)

    function showAndHide(show) { state = show ? "show" : "hide" }
    function openBookmarkPopup(bookmarkId) {}
    function setSelectedBookmarkId(bookmarkId) {}
    function actionPlayPause() {}
    function actionBackward() {}
    function actionForward() {}
    function actionZoomIn() {}
    function actionZoomOut() {}
    function actionPreviousEvent() {}
    function actionNextEvent() {}
}
