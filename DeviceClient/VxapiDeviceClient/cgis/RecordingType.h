#pragma once

#include <string>

namespace Vantora::Device {

// Bits of the recording types a device names in its capabilities and searches.
enum RecordingType : int {
    RecordingTypeNormal = 1,
    RecordingTypeAlarmInput = 4,
    RecordingTypeVideoAnalysis = 8,
    RecordingTypeMotionDetection = 16,
    RecordingTypeNetworkDisconnect = 32,
    RecordingTypeFaceDetection = 64,
    RecordingTypeTamperingDetection = 128,
    RecordingTypeAudioDetection = 256,
    RecordingTypeTracking = 512,
    RecordingTypeManual = 1024,
    RecordingTypeUserInput = 2048,
    RecordingTypeDefocusDetection = 4096,
    RecordingTypeFogDetection = 8192,
    RecordingTypeAudioAnalysis = 16384,
    RecordingTypeQueueEvent = 32768,
    RecordingTypeVideoLoss = 65536,
    RecordingTypeEmergencyTrigger = 131072,
    RecordingTypeInternalHDDWarmup = 262144,
    RecordingTypeGSensorEvent = 524288,
    RecordingTypeShockDetection = 1048576,
    RecordingTypeTemperatureChangeDetection = 2097152,
    RecordingTypeBoxTemperatureDetection = 4194304,
    RecordingTypeObjectDetectionVehicle = 8388608,
    RecordingTypeObjectDetectionFace = 16777216,
    RecordingTypeObjectDetectionPerson = 33554432,
    RecordingTypeFaceRecognition = 67108864,
    RecordingTypeObjectDetectionLicensePlate = 134217728,
};

// The bit of a recording-type name as the device writes it (exact case); 0 for any other.
int convertRecordingType(const std::string& name);

} // namespace Vantora::Device
