import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0
import "MediaControllerRules.js" as Rules

// The panel's button row: calendar, filter, media name, date and time entry, event jumps,
// frame steps and fast play, play/pause, the speed slider and list, live/playback.
Rectangle {
    id: root
    objectName: "controlButtonAreaView"

    property var panel: null
    readonly property var tile: panel ? panel.focusedViewingGridItem : null
    readonly property bool simple: panel ? panel.simpleTimeline : false
    readonly property real playPosition: panel ? panel.focusedMediaPlayPosition : 0
    readonly property bool seekable: Rules.canSeek(tile)
    readonly property bool playing: Rules.isPlaying(tile)
    readonly property real speed: Rules.speedOf(tile)
    readonly property bool canStep: seekable && (Rules.isCamera(tile) || !!(tile && tile.isLocalResource))
    readonly property var sliderRange: Rules.sliderRange(speedModel.maximumBackwardSpeed, speedModel.maximumForwardSpeed)
    property bool editingTime: false
    property real editedPosition: 0
    // The speed the slider had when pressed; it springs back to it on release.
    property real pressedSpeed: 0
    property real lastSpeed: 0
    property var speedEntries: speedModel.getSupportedPlaybackSpeeds(true)

    readonly property alias speedModel: speedModel
    readonly property alias calendarButton: calendarButton
    readonly property alias recordFilterButton: recordFilterButton
    readonly property alias mediaNameText: mediaNameText
    readonly property alias dateText: dateText
    readonly property alias timeText: timeText
    readonly property alias timeEditor: timeEditor
    readonly property alias previousEventButton: previousEventButton
    readonly property alias nextEventButton: nextEventButton
    readonly property alias backwardButton: backwardButton
    readonly property alias playPauseButton: playPauseButton
    readonly property alias forwardButton: forwardButton
    readonly property alias speedSlider: speedSlider
    readonly property alias speedBox: speedBox
    readonly property alias liveButton: liveButton
    readonly property alias speedTipTimer: speedTipTimer

    implicitHeight: 40
    color: VantoraGui.contrast_10_dark

    function shown(name) {
        return Rules.itemVisible(name, root.simple, root.width)
    }

    PlaybackSpeedModel { id: speedModel }

    Component.onCompleted: {
        if (panel)
            speedModel.connectMediaControlModelSignals(panel.mediaControlModel)
        syncSpeed()
    }

    // The box follows the tile's speed; its entries change with the play direction.
    function syncSpeed() {
        var s = root.speed
        if ((s > 0 && lastSpeed <= 0) || (s < 0 && lastSpeed >= 0))
            speedEntries = speedModel.getSupportedPlaybackSpeeds(s >= 0)
        lastSpeed = s
        speedBox.currentIndex = speedModel.speedToIndex(s)
        if (!speedSlider.pressed)
            speedSlider.value = root.playing ? Rules.speedToPosition(s) : 0
    }
    onSpeedChanged: syncSpeed()
    onPlayingChanged: if (!speedSlider.pressed) speedSlider.value = playing ? Rules.speedToPosition(speed) : 0
    Connections {
        target: speedModel
        function onSelectedDeviceChanged() {
            root.speedEntries = speedModel.getSupportedPlaybackSpeeds(root.speed >= 0)
            speedBox.currentIndex = speedModel.speedToIndex(root.speed)
        }
    }

    function beginTimeEdit() {
        if (!panel || playPosition === 0)
            return
        editedPosition = playPosition
        var d = new Date(editedPosition)
        editingTime = true
        timeEditor.setTimeText(d.getHours(), d.getMinutes(), d.getSeconds())
    }
    function finishTimeEdit() {
        if (!editingTime)
            return
        editingTime = false
        panel.requestSeektoRecordExist(Rules.timeEntryTarget(editedPosition, timeEditor.hour, timeEditor.minute,
                                                             timeEditor.second))
    }
    function jumpToBlock(forward) {
        var t = Rules.blockJumpTarget(panel.graphAreaModel, playPosition, speed, forward)
        if (t !== 0)
            panel.requestSeek(t)
    }
    function fastOrStep(forward) {
        if (playing)
            panel.requestSpeed(Rules.fastButtonSpeed(speedSlider.value, speed, forward, sliderRange.from, sliderRange.to))
        else
            panel.requestStep(forward)
    }
    function togglePlay() {
        if (playing) {
            panel.requestPause()
            speedSlider.value = 0
        } else {
            panel.requestPlay()
            speedSlider.value = Rules.speedToPosition(speed)
        }
        speedTipTimer.restart()
    }

    // A picture button of the row with its tooltip.
    component RowButton: VantoraImageButton {
        property string tip: ""
        imageWidth: 24
        imageHeight: 24
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        ToolTip.visible: hovered && tip !== ""
        ToolTip.text: tip
        ToolTip.delay: 500
    }

    Row {
        id: leftRow
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8

        RowButton {
            id: calendarButton
            objectName: "calendarButton"
            visible: root.shown("calendar")
            readonly property bool open: root.panel ? root.panel.calendarOpen : false
            tip: open ? VantoraLinguist.hideCalendar : VantoraLinguist.showCalendar
            normalImage: VantoraImage.mediaController_calendar_normal
            hoverImage: VantoraImage.mediaController_calendar_hover
            pressImage: VantoraImage.mediaController_calendar_press
            onClicked: root.panel.toggleCalendar()
        }
        RowButton {
            id: recordFilterButton
            objectName: "recordFilterButton"
            visible: root.shown("recordFilter")
            tip: VantoraLinguist.recordTypeFilter
            normalImage: VantoraImage.mediaController_recordTypeFilter_normal
            hoverImage: VantoraImage.mediaController_recordTypeFilter_hover
            pressImage: VantoraImage.mediaController_recordTypeFilter_press
            onClicked: root.panel.openRecordTypeFilter()
        }
        Text {
            id: mediaNameText
            objectName: "mediaNameText"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shown("mediaName") && text !== ""
            width: Math.min(implicitWidth, 160)
            elide: Text.ElideRight
            text: root.tile && root.tile.player && root.tile.player.mediaName ? root.tile.player.mediaName : ""
            font.pixelSize: 12
            color: VantoraGui.contrast_03_light_grey
        }
        Text {
            id: dateText
            objectName: "dateText"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shown("date") && root.playPosition !== 0 && root.panel && root.panel.supportDateDisplay
            text: visible ? root.panel.dateTextOf(root.playPosition) : ""
            font.pixelSize: 12
            color: VantoraGui.contrast_03_light_grey
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shown("time") && root.playPosition !== 0
            width: root.editingTime ? timeEditor.width : timeText.implicitWidth
            height: 28
            Text {
                id: timeText
                objectName: "timeText"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.editingTime
                text: Qt.formatTime(new Date(root.playPosition), "hh:mm:ss")
                font.pixelSize: 13
                font.bold: true
                color: VantoraGui.contrast_00_white
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.beginTimeEdit()
                }
            }
            VantoraTimeEditor {
                id: timeEditor
                objectName: "timeEditor"
                anchors.verticalCenter: parent.verticalCenter
                height: 28
                visible: root.editingTime
                onControlFocusChanged: if (!controlFocus) root.finishTimeEdit()
            }
        }
    }

    Row {
        id: centerRow
        anchors.centerIn: parent
        spacing: 10

        RowButton {
            id: previousEventButton
            objectName: "previousEventButton"
            visible: root.shown("events")
            enabled: root.seekable && root.playing
            tip: VantoraLinguist.previousEvent
            normalImage: VantoraImage.mediaController_previousEvent_normal
            hoverImage: VantoraImage.mediaController_previousEvent_hover
            pressImage: VantoraImage.mediaController_previousEvent_press
            onClicked: root.jumpToBlock(false)
        }
        RowButton {
            id: backwardButton
            objectName: "backwardButton"
            visible: root.shown("frameButtons")
            enabled: root.playing ? root.seekable : root.canStep
            tip: root.playing ? VantoraLinguist.fastBackward : VantoraLinguist.previousFrame
            normalImage: root.playing ? VantoraImage.mediaController_fastBackward_normal : VantoraImage.mediaController_previousFrame_normal
            hoverImage: root.playing ? VantoraImage.mediaController_fastBackward_hover : VantoraImage.mediaController_previousFrame_hover
            pressImage: root.playing ? VantoraImage.mediaController_fastBackward_press : VantoraImage.mediaController_previousFrame_press
            onClicked: root.fastOrStep(false)
        }
        RowButton {
            id: playPauseButton
            objectName: "playPauseButton"
            enabled: root.seekable
            imageWidth: 30
            imageHeight: 30
            tip: root.playing ? VantoraLinguist.pause : VantoraLinguist.play
            normalImage: root.playing ? VantoraImage.mediaController_pause_normal : VantoraImage.mediaController_play_normal
            hoverImage: root.playing ? VantoraImage.mediaController_pause_hover : VantoraImage.mediaController_play_hover
            pressImage: root.playing ? VantoraImage.mediaController_pause_press : VantoraImage.mediaController_play_press
            onClicked: root.togglePlay()
        }
        RowButton {
            id: forwardButton
            objectName: "forwardButton"
            visible: root.shown("frameButtons")
            enabled: root.playing ? root.seekable : root.canStep
            tip: root.playing ? VantoraLinguist.fastForward : VantoraLinguist.nextFrame
            normalImage: root.playing ? VantoraImage.mediaController_fastForward_normal : VantoraImage.mediaController_nextFrame_normal
            hoverImage: root.playing ? VantoraImage.mediaController_fastForward_hover : VantoraImage.mediaController_nextFrame_hover
            pressImage: root.playing ? VantoraImage.mediaController_fastForward_press : VantoraImage.mediaController_nextFrame_press
            onClicked: root.fastOrStep(true)
        }
        RowButton {
            id: nextEventButton
            objectName: "nextEventButton"
            visible: root.shown("events")
            enabled: root.seekable && root.playing
            tip: VantoraLinguist.nextEvent
            normalImage: VantoraImage.mediaController_nextEvent_normal
            hoverImage: VantoraImage.mediaController_nextEvent_hover
            pressImage: VantoraImage.mediaController_nextEvent_press
            onClicked: root.jumpToBlock(true)
        }
    }

    Row {
        id: rightRow
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8

        VantoraSlider {
            id: speedSlider
            objectName: "speedSlider"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shown("speedSlider")
            width: 150
            enabled: root.seekable
            stepSize: 1
            snapMode: Slider.SnapAlways
            from: root.sliderRange.from
            to: root.sliderRange.to
            readonly property string tipText: Rules.speedTooltip(Rules.positionToSpeed(Math.round(value)))
            ToolTip.visible: pressed || hovered || speedTipTimer.running
            ToolTip.text: tipText

            // A spring-back jog: held, it plays at its position; released, it returns.
            onPressedChanged: {
                if (pressed) {
                    root.pressedSpeed = root.playing ? Rules.positionToSpeed(Math.round(value)) : 0
                    if (root.pressedSpeed === 0) {
                        from = -3
                        to = 3
                    }
                    return
                }
                from = Qt.binding(function() { return root.sliderRange.from })
                to = Qt.binding(function() { return root.sliderRange.to })
                if (root.pressedSpeed !== 0) {
                    root.panel.requestSpeed(root.pressedSpeed)
                    value = Rules.speedToPosition(root.pressedSpeed)
                } else {
                    root.panel.requestPause()
                    value = 0
                }
            }
            onMoved: root.panel.requestSpeed(Rules.positionToSpeed(Math.floor(value)))
        }
        VantoraComboBox {
            id: speedBox
            objectName: "speedBox"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shown("speedList")
            width: 84
            height: 28
            enabled: root.seekable && root.playing
            model: root.speedEntries
            // A tile without a player has no speed: " x0", as a paused one.
            displayText: root.speed === 0 ? " x0" : currentText
            onActivated: root.panel.requestSpeed(speedModel.indexToSpeed(index))
        }
        AbstractButton {
            id: liveButton
            objectName: "liveButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: Rules.isCamera(root.tile) && root.shown("liveButton")
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            implicitWidth: liveRow.implicitWidth
            implicitHeight: 28
            readonly property bool playbackShown: root.seekable
            readonly property string label: playbackShown ? VantoraLinguist.playback : VantoraLinguist.live
            readonly property string tip: playbackShown ? VantoraLinguist.switchToLive : VantoraLinguist.switchToPlayback
            contentItem: Row {
                id: liveRow
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(24, 24)
                    source: liveButton.playbackShown
                            ? (liveButton.pressed ? VantoraImage.mediaController_playback_press
                               : liveButton.hovered ? VantoraImage.mediaController_playback_hover
                               : VantoraImage.mediaController_playback_normal)
                            : (liveButton.pressed ? VantoraImage.mediaController_live_press
                               : liveButton.hovered ? VantoraImage.mediaController_live_hover
                               : VantoraImage.mediaController_live_normal)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: liveButton.label
                    font.pixelSize: 12
                    color: liveButton.hovered ? VantoraGui.contrast_00_white : VantoraGui.contrast_03_light_grey
                }
            }
            ToolTip.visible: hovered
            ToolTip.text: tip
            onClicked: root.panel.switchLiveOrPlayback()
        }
    }

    Timer { id: speedTipTimer; interval: 3000 }
}
