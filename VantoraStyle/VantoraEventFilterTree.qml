import QtQuick 2.15
import VantoraLanguage 1.0

// Event-type tree with search and the all-events switch; rows are named by the model and
// drawn by their event-type names.
SelectionTreeBase {
    id: root

    property alias allEvent: root.allChecked
    property alias selectedEventValue: root.selectedValue

    signal selectedEventChanged()

    // Event-type name (a row's uuid, never its translated name): its icon; any other name
    // has the dynamic-event icon.
    readonly property var eventIcons: ({
        "AlertAlarm": VantoraImage.alertAlarm,
        "MotionDetection": VantoraImage.motionDetection,
        "FaceDetection": VantoraImage.faceDetection,
        "Tampering": VantoraImage.tamperingDetection,
        "AudioDetection": VantoraImage.audioDetection,
        "VideoAnalytics": VantoraImage.iva,
        "Tracking": VantoraImage.autoTracking,
        "Tracking.Start": VantoraImage.autoTracking,
        "Tracking.End": VantoraImage.autoTracking,
        "DefocusDetection": VantoraImage.defocusDetection,
        "FogDetection": VantoraImage.fogDetection,
        "AudioAnalytics": VantoraImage.soundClassification,
        "AlarmInput": VantoraImage.alarmInput,
        "Videoloss": VantoraImage.videoloss,
        "Videoloss.Start": VantoraImage.videoloss,
        "Videoloss.End": VantoraImage.videoloss,
        "VideoAnalytics.Passing": VantoraImage.videoAnalyticsPassing,
        "VideoAnalytics.Intrusion": VantoraImage.videoAnalyticsIntrusion,
        "VideoAnalytics.Entering": VantoraImage.videoAnalyticsEntering,
        "VideoAnalytics.Exiting": VantoraImage.videoAnalyticsExiting,
        "VideoAnalytics.Appearing": VantoraImage.videoAnalyticsAppearing,
        "VideoAnalytics.Disappearing": VantoraImage.videoAnalyticsDisappearing,
        "VideoAnalytics.Loitering": VantoraImage.videoAnalyticsLoitering,
        "AudioAnalytics.Scream": VantoraImage.audioAnalyticsScream,
        "AudioAnalytics.Gunshot": VantoraImage.audioAnalyticsGunshot,
        "AudioAnalytics.Explosion": VantoraImage.audioAnalyticsExplosion,
        "AudioAnalytics.GlassBreak": VantoraImage.audioAnalyticsGlassBreak,
        "NetworkAlarmInput": VantoraImage.networkAlarmInput
    })

    function unCheckItem(name) {
        if (treeModel)
            selectIndex(treeModel.mapFromSource(treeModel.sourceModel.getIndexByValue(name)), false)
    }

    allText: VantoraLinguist.allEvents
    allSelectedIcon: VantoraImage.all_event_select
    allHoveredIcon: VantoraImage.all_event_hover
    allNormalIcon: VantoraImage.all_event_normal
    function getResourceIcon(name) {
        var known = eventIcons[String(name)]
        return known ? known : VantoraImage.dynamicEvent
    }

    // The model names each row in the chosen language; its uuid is the type's own name.
    rowText: function(payload) {
        return payload ? String(payload.displayName) : ""
    }
    rowIcon: function(payload) {
        return payload ? getResourceIcon(payload.uuid) : ""
    }
    onSelectionUpdated: selectedEventChanged()
}
