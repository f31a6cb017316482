import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.MediaController 1.0
import "MediaControllerRules.js" as Rules

// The record-type filter: which recording kinds the timeline treats as wanted, and the switch
// that makes playback skip the others.
Popup {
    id: root
    objectName: "recordTypeFilterView"

    property var panel: null
    readonly property alias filterModel: filterModel
    readonly property alias allBox: allBox
    readonly property alias rows: rows
    readonly property alias playFilteredSwitch: playFilteredSwitch
    readonly property int checkedCount: {
        var n = 0
        for (var i = 0; i < rows.count; ++i)
            if (rows.itemAt(i) && rows.itemAt(i).checked)
                ++n
        return n
    }

    // Each kind's label (a text id, or the text itself) and icon key.
    readonly property var kinds: ({
        1: ["normalRecording", "recordType_continuous"],
        2: ["event", "recordType_dummy"],
        4: ["alarmInput", "recordType_alarmIn"],
        8: ["iva", "recordType_iva"],
        16: ["motionDetection", "recordType_motion"],
        32: ["=NetworkDisconnect", "recordType_dummy"],
        64: ["faceDetection", "recordType_face"],
        128: ["tamperingDetection", "recordType_tampering"],
        256: ["audioDetection", "recordType_audio"],
        512: ["autoTracking", "recordType_tracking"],
        1024: ["manualRecording", "recordType_manual"],
        2048: ["=UserInput", "recordType_dummy"],
        4096: ["defocusDetection", "recordType_defocus"],
        8192: ["fogDetection", "recordType_fog"],
        16384: ["soundClassification", "recordType_soundClassification"],
        32768: ["=QueueEvent", "recordType_dummy"],
        65536: ["videoloss", "recordType_videoLoss"],
        131072: ["=EmergencyTrigger", "recordType_dummy"],
        262144: ["=InternalHDDWarmup", "recordType_dummy"],
        524288: ["=GSensorEvent", "recordType_dummy"],
        1048576: ["=ShockDetection", "recordType_shock"],
        2097152: ["=TemperatureChangeDetection", "recordType_temperature"],
        4194304: ["=BoxTemperatureDetection", "recordType_boxTemperature"],
        8388608: ["objectDetectionVehicle", "recordType_objectVehicle"],
        16777216: ["objectDetectionFace", "recordType_objectFace"],
        33554432: ["objectDetectionPerson", "recordType_objectPerson"],
        67108864: ["faceRecognition", "recordType_faceRecognition"],
        134217728: ["objectDetectionLicensePlate", "recordType_objectLPR"]
    })

    function labelOf(type) {
        var kind = kinds[type]
        if (!kind)
            return VantoraLinguist.unknown
        return kind[0].charAt(0) === "=" ? kind[0].substring(1) : VantoraLinguist[kind[0]]
    }
    function iconOf(type) {
        var kind = kinds[type]
        return VantoraImage[kind ? kind[1] : "recordType_dummy"]
    }

    // One row's choice: the new mask goes to the record blocks, the visible range is redrawn
    // and the automatic skip looks again from the play position.
    function saveRow(index, checked) {
        if (!visible || !panel)
            return
        var graph = panel.graphAreaModel
        var mask = filterModel.saveRecordTypeFilter(index, checked)
        if (mask === graph.recordingTypeFilter)
            return
        graph.recordingTypeFilter = mask
        graph.refreshGraphDataList(panel.mediaControlModel.visibleStartTime, panel.mediaControlModel.visibleEndTime,
                                   panel.timeline.width)
        panel.refreshBlockEnd(panel.focusedMediaPlayPosition, Rules.speedOf(panel.focusedViewingGridItem))
    }
    function setAll(checked) {
        for (var i = 0; i < rows.count; ++i)
            if (rows.itemAt(i).checked !== checked)
                saveRow(i, checked)
    }

    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 12
    // Wide enough for the switch's label beside the switch in every language.
    width: Math.max(260, playFilteredLabel.implicitWidth + 12 + playFilteredSwitch.width + 2 * padding)
    height: Math.min(contentColumn.implicitHeight + 2 * padding, 460)

    onAboutToShow: {
        if (!panel)
            return
        var tile = panel.focusedViewingGridItem
        filterModel.reloadRecordTypeFilter(Rules.isCamera(tile) ? tile.itemModel.deviceId : "",
                                           panel.graphAreaModel.recordingTypeFilter)
    }

    background: Rectangle {
        color: VantoraGui.contrast_10_dark
        border.width: 1
        border.color: VantoraGui.contrast_08_dark_grey
    }

    RecordTypeFilterViewModel { id: filterModel }

    Column {
        id: contentColumn
        width: parent.width
        spacing: 6

        Text {
            objectName: "filterTitle"
            text: VantoraLinguist.filter
            font.pixelSize: 14
            font.bold: true
            color: VantoraGui.contrast_00_white
        }
        VantoraCheckBox2 {
            id: allBox
            objectName: "allBox"
            width: parent.width
            text: VantoraLinguist.all
            tristate: true
            checkState: root.checkedCount === 0 ? Qt.Unchecked
                      : root.checkedCount === rows.count ? Qt.Checked : Qt.PartiallyChecked
            // A click ticks every row, or clears them all when all were ticked.
            nextCheckState: function() { return checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked }
            onClicked: root.setAll(root.checkedCount !== rows.count)
        }
        Flickable {
            width: parent.width
            height: Math.min(rowColumn.implicitHeight, 300)
            contentWidth: width
            contentHeight: rowColumn.implicitHeight
            clip: true
            Column {
                id: rowColumn
                width: contentColumn.width
                Repeater {
                    id: rows
                    model: filterModel
                    delegate: VantoraCheckBox2 {
                        objectName: "recordTypeRow_" + model.recordType
                        width: rowColumn.width
                        leftPadding: 16
                        text: root.labelOf(model.recordType)
                        showImage: true
                        imageSource: root.iconOf(model.recordType)
                        checked: model.checked
                        onToggled: root.saveRow(index, checked)
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: VantoraGui.contrast_08_dark_grey }
        Item {
            width: parent.width
            height: 28
            Text {
                id: playFilteredLabel
                objectName: "playFilteredLabel"
                anchors { left: parent.left; right: playFilteredSwitch.left; rightMargin: 12
                          verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: VantoraLinguist.playFilteredSection
                font.pixelSize: 13
                color: VantoraGui.contrast_03_light_grey
            }
            VantoraToggleButton {
                id: playFilteredSwitch
                objectName: "playFilteredSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                onClicked: if (root.panel) root.panel.changeAutoskipMode(checked)
            }
        }
    }
}
