import QtQuick 2.15

// Stands in for the timeline view until it lands; declares only what the panel uses.
Item {
    property var panel: null
    property real selectionStartTime: 0
    property real selectionEndTime: 0

    function actionZoomIn() {}
    function actionZoomOut() {}
    function clearSelection() {}
}
