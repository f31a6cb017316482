import QtQuick 2.15
import VantoraLanguage 1.0

// Event-type tree with search and the all-events switch; rows are named and drawn by
// their event-type names.
SelectionTreeBase {
    id: root

    property alias allEvent: root.allChecked
    property alias selectedEventValue: root.selectedValue

    signal selectedEventChanged()

    // Event-type name: [text, icon]; any other name shows itself with the dynamic icon.
    readonly property var eventTypes: ({
        "MotionDetection": [VantoraLinguist.motionDetection, VantoraImage.motionDetection],
        "FaceDetection": [VantoraLinguist.faceDetection, VantoraImage.faceDetection],
        "Tampering": [VantoraLinguist.tamperingDetection, VantoraImage.tamperingDetection],
        "AudioDetection": [VantoraLinguist.audioDetection, VantoraImage.audioDetection],
        "VideoAnalytics": [VantoraLinguist.iva, VantoraImage.iva],
        "Tracking": [VantoraLinguist.autoTracking, VantoraImage.autoTracking],
        "Tracking.Start": [VantoraLinguist.autoTrackingStart, VantoraImage.autoTracking],
        "Tracking.End": [VantoraLinguist.autoTrackingEnd, VantoraImage.autoTracking],
        "DefocusDetection": [VantoraLinguist.defocusDetection, VantoraImage.defocusDetection],
        "FogDetection": [VantoraLinguist.fogDetection, VantoraImage.fogDetection],
        "AudioAnalytics": [VantoraLinguist.soundClassification, VantoraImage.soundClassification],
        "AlarmInput": [VantoraLinguist.alarmInput, VantoraImage.alarmInput],
        "Videoloss": [VantoraLinguist.videoloss, VantoraImage.videoloss],
        "Videoloss.Start": [VantoraLinguist.videolossStart, VantoraImage.videoloss],
        "Videoloss.End": [VantoraLinguist.videolossEnd, VantoraImage.videoloss],
        "VideoAnalytics.Passing": [VantoraLinguist.videoAnalyticsPassing, VantoraImage.videoAnalyticsPassing],
        "VideoAnalytics.Intrusion": [VantoraLinguist.videoAnalyticsIntrusion, VantoraImage.videoAnalyticsIntrusion],
        "VideoAnalytics.Entering": [VantoraLinguist.videoAnalyticsEntering, VantoraImage.videoAnalyticsEntering],
        "VideoAnalytics.Exiting": [VantoraLinguist.videoAnalyticsExiting, VantoraImage.videoAnalyticsExiting],
        "VideoAnalytics.Appearing": [VantoraLinguist.videoAnalyticsAppearing, VantoraImage.videoAnalyticsAppearing],
        "VideoAnalytics.Disappearing": [VantoraLinguist.videoAnalyticsDisappearing, VantoraImage.videoAnalyticsDisappearing],
        "VideoAnalytics.Loitering": [VantoraLinguist.videoAnalyticsLoitering, VantoraImage.videoAnalyticsLoitering],
        "AudioAnalytics.Scream": [VantoraLinguist.audioAnalyticsScream, VantoraImage.audioAnalyticsScream],
        "AudioAnalytics.Gunshot": [VantoraLinguist.audioAnalyticsGunshot, VantoraImage.audioAnalyticsGunshot],
        "AudioAnalytics.Explosion": [VantoraLinguist.audioAnalyticsExplosion, VantoraImage.audioAnalyticsExplosion],
        "AudioAnalytics.GlassBreak": [VantoraLinguist.audioAnalyticsGlassBreak, VantoraImage.audioAnalyticsGlassBreak],
        "NetworkAlarmInput": [VantoraLinguist.networkAlarmInput, VantoraImage.networkAlarmInput]
    })

    function unCheckItem(name) {
        if (treeModel)
            selectIndex(treeModel.mapFromSource(treeModel.sourceModel.getIndexByValue(name)), false)
    }

    allText: VantoraLinguist.allEvents
    allSelectedIcon: VantoraImage.all_event_select
    allHoveredIcon: VantoraImage.all_event_hover
    allNormalIcon: VantoraImage.all_event_normal
    rowText: function(payload) {
        if (!payload)
            return ""
        var name = String(payload.displayName)
        var known = eventTypes[name]
        return known ? known[0] : name
    }
    rowIcon: function(payload) {
        if (!payload)
            return ""
        var known = eventTypes[String(payload.displayName)]
        return known ? known[1] : VantoraImage.dynamicEvent
    }
    onSelectionUpdated: selectedEventChanged()
}
