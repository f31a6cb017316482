import QtQuick 2.15

Item {
    property Item selectedViewingGrid: null
    property var focusedViewingGridItem: null
    property bool simpleTimeline: false
}
