import QtQuick 2.15
import VantoraStyle 1.0
import "TimelineRules.js" as Rules

// The scroll bar over the recording period, with a paging button at each end: the thumb
// stands for the visible range (at least 20 pixels wide), a marker for a play position
// outside it.
Item {
    id: scrollArea
    objectName: "scrollAreaView"

    property var timeline: null
    property bool thumbGlides: false
    property real rawThumbWidth: 0
    readonly property alias bar: bar
    readonly property alias thumb: thumb
    readonly property alias thumbArea: thumbArea
    readonly property alias leftButton: leftButton
    readonly property alias rightButton: rightButton
    readonly property alias playMarker: playMarker

    // Puts the thumb where the visible range lies; a running drag keeps its own position.
    function update(animate) {
        if (!timeline)
            return
        var t = Rules.thumb(timeline.visibleStartTime, timeline.visibleRange, timeline.recordingStartTime,
                            timeline.recordingEndTime, bar.width)
        thumbGlides = animate && !thumbArea.drag.active
        rawThumbWidth = t.rawWidth
        thumb.width = t.width
        if (!thumbArea.drag.active)
            thumb.x = t.x
    }

    TimelineScrollButton {
        id: leftButton
        objectName: "scrollLeftButton"
        anchors.left: parent.left
        height: parent.height
        pointsLeft: true
        enabled: scrollArea.timeline !== null
                 && scrollArea.timeline.recordingStartTime < scrollArea.timeline.visibleStartTime
        highlighted: scrollArea.timeline !== null && scrollArea.timeline.playsBack
                     && scrollArea.timeline.playPosition > 0
                     && scrollArea.timeline.playPosition < scrollArea.timeline.visibleStartTime
        onClicked: scrollArea.timeline.pageBy(-1)
    }

    Item {
        id: bar
        objectName: "scrollBar"
        anchors.left: leftButton.right
        anchors.right: rightButton.left
        height: parent.height
        onWidthChanged: scrollArea.update(false)

        Rectangle {
            anchors.fill: parent
            color: VantoraGui.contrast_10_dark
        }
        Rectangle {
            id: thumb
            objectName: "scrollThumb"
            height: bar.height - 4
            y: 2
            radius: 2
            color: thumbArea.pressed ? VantoraGui.contrast_04_light_grey
                 : thumbArea.containsMouse ? VantoraGui.contrast_05_grey : VantoraGui.contrast_07_grey
            Behavior on x {
                enabled: scrollArea.thumbGlides
                NumberAnimation {
                    duration: scrollArea.timeline ? scrollArea.timeline.animationDuration : 0
                    easing.type: Easing.OutExpo
                }
            }
            MouseArea {
                id: thumbArea
                objectName: "scrollThumbArea"
                anchors.fill: parent
                hoverEnabled: true
                drag.target: thumb
                drag.axis: Drag.XAxis
                drag.minimumX: 0
                drag.maximumX: bar.width - thumb.width
                drag.threshold: 1
                property bool moved: false
                onPressed: {
                    moved = false
                    scrollArea.thumbGlides = false
                }
                onPositionChanged: {
                    if (drag.active) {
                        moved = true
                        scrollArea.timeline.scrollFromThumb(thumb.x, thumb.width, scrollArea.rawThumbWidth, bar.width)
                    }
                }
                onReleased: {
                    if (moved)
                        scrollArea.timeline.emitVisibleTimeChanged()
                    moved = false
                }
            }
        }
        Rectangle {
            id: playMarker
            objectName: "playPositionMarker"
            readonly property real period: scrollArea.timeline
                                           ? scrollArea.timeline.recordingEndTime - scrollArea.timeline.recordingStartTime : 0
            readonly property real position: scrollArea.timeline ? scrollArea.timeline.playPosition : 0
            x: period > 0 ? (position - scrollArea.timeline.recordingStartTime) / period * bar.width - width / 2 : 0
            width: 4
            height: bar.height
            radius: 1
            color: VantoraGui.color_primary
            visible: scrollArea.timeline !== null && scrollArea.timeline.playsBack && position > 0
                     && (position < scrollArea.timeline.visibleStartTime || position > scrollArea.timeline.visibleEndTime)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -2
                onClicked: scrollArea.timeline.centrePlayPosition()
            }
        }
    }

    TimelineScrollButton {
        id: rightButton
        objectName: "scrollRightButton"
        anchors.right: parent.right
        height: parent.height
        pointsLeft: false
        enabled: scrollArea.timeline !== null
                 && scrollArea.timeline.recordingEndTime > scrollArea.timeline.visibleEndTime
        highlighted: scrollArea.timeline !== null && scrollArea.timeline.playsBack
                     && scrollArea.timeline.playPosition > scrollArea.timeline.visibleEndTime
        onClicked: scrollArea.timeline.pageBy(1)
    }
}
