.pragma library

// The icon of a trigger or action name, and the choice index <-> seconds maps of the two
// duration controls.

var iconBase = "qrc:/VantoraStyle/Icon/"

// Both spellings of the alarm output: the table cells say "Alarm out", the editor's
// entries "Alarm output".
var icons = {
    "MotionDetection": "Event/motiondetection-normal.svg",
    "VideoAnalytics": "Event/videoaudioanalytics-normal.svg",
    "AudioAnalytics": "Event/videoaudioanalytics-normal.svg",
    "Tampering": "Event/tamperingdetection-normal.svg",
    "Tracking": "Event/tracking.svg",
    "DigitalAutoTracking": "Event/tracking.svg",
    "DefocusDetection": "Event/defocusdetection-normal.svg",
    "FogDetection": "Event/fogdetection-normal.svg",
    "AudioDetection": "Event/audiodetection-normal.svg",
    "AlarmInput": "Event/alarmIn.svg",
    "NetworkAlarmInput": "Event/alarmIn.svg",
    "Videoloss": "Event/videoLoss.svg",
    "FaceDetection": "Event/facedetection-normal.svg",
    "DevicePowerStatus": "Event/powerStatus-normal.svg",
    "DeviceFanStatus": "Event/fanStatus-normal.svg",
    "DeviceStorageStatus": "Event/storageStatus-normal.svg",
    "DeviceRecordingStatus": "Event/recordingStatus-normal.svg",
    "DeviceSystemStatus": "Event/systemError.svg",
    "Alarm out": "Event/alarmout.svg",
    "Alarm output": "Event/alarmout.svg",
    "AlertAlarm": "Event/alertalarm.svg",
    "TemperatureDetection": "Event/temperatureDetection.svg",
    "BodyTemperatureDetection": "Event/bodyTemperatureDetection.svg",
    "MaskDetection": "Event/maskDetection.svg",
    "ShockDetection": "Event/shockDetection.svg",
    "ObjectDetection": "Event/objectDetection.svg",
    "FaceRecognition": "Event/faceRecognition-normal.svg",
    "PTZMotion": "Event/ptzMotion-normal.svg",
    "Queue": "Event/queue-normal.svg"
}

function getResourceIcon(name) {
    var file = icons.hasOwnProperty(name) ? icons[name] : "Tree/tree_camera_normal.svg"
    return iconBase + file
}

// Rule waiting time: three choices, 3 to 5 seconds.
function durationOfIndex(index) {
    return index === 0 ? 3 : index === 1 ? 4 : 5
}

function indexOfDuration(seconds) {
    return seconds === 3 ? 0 : seconds === 4 ? 1 : 2
}

// Alarm-output interval: off, 5 to 30 seconds, or on without end (-1).
var alarmSeconds = [0, 5, 10, 20, 30]

function alarmDurationOfIndex(index) {
    return index >= 0 && index < alarmSeconds.length ? alarmSeconds[index] : -1
}

function indexOfAlarmDuration(seconds) {
    if (seconds === -1)
        return 5
    var index = alarmSeconds.indexOf(seconds)
    return index < 0 ? 0 : index
}
