#include "RecordingType.h"

#include <unordered_map>

namespace Vantora::Device {

int convertRecordingType(const std::string& name) {
    static const std::unordered_map<std::string, int> kTypes = {
        {"Normal", RecordingTypeNormal},
        {"AlarmInput", RecordingTypeAlarmInput},
        {"VideoAnalysis", RecordingTypeVideoAnalysis},
        {"MotionDetection", RecordingTypeMotionDetection},
        {"NetworkDisconnect", RecordingTypeNetworkDisconnect},
        {"FaceDetection", RecordingTypeFaceDetection},
        {"TamperingDetection", RecordingTypeTamperingDetection},
        {"AudioDetection", RecordingTypeAudioDetection},
        {"Tracking", RecordingTypeTracking},
        {"Manual", RecordingTypeManual},
        {"UserInput", RecordingTypeUserInput},
        {"DefocusDetection", RecordingTypeDefocusDetection},
        {"FogDetection", RecordingTypeFogDetection},
        {"AudioAnalysis", RecordingTypeAudioAnalysis},
        {"QueueEvent", RecordingTypeQueueEvent},
        {"videoloss", RecordingTypeVideoLoss},
        {"EmergencyTrigger", RecordingTypeEmergencyTrigger},
        {"InternalHDDWarmup", RecordingTypeInternalHDDWarmup},
        {"GSensorEvent", RecordingTypeGSensorEvent},
        {"ShockDetection", RecordingTypeShockDetection},
        {"TemperatureChangeDetection", RecordingTypeTemperatureChangeDetection},
        {"BoxTemperatureDetection", RecordingTypeBoxTemperatureDetection},
        {"ObjectDetection.Vehicle", RecordingTypeObjectDetectionVehicle},
        {"ObjectDetection.Face", RecordingTypeObjectDetectionFace},
        {"ObjectDetection.Person", RecordingTypeObjectDetectionPerson},
        {"FaceRecognition", RecordingTypeFaceRecognition},
        {"ObjectDetection.LicensePlate", RecordingTypeObjectDetectionLicensePlate},
    };
    const auto it = kTypes.find(name);
    return it == kTypes.end() ? 0 : it->second;
}

} // namespace Vantora::Device
