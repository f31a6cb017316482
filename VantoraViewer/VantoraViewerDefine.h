#pragma once

// Enumerations shared by the QML views ("Vantora.Define" 1.0) and the C++ models and view
// models. Each holder declares one enumeration and nothing else, so QML reads a value as
// "<TypeName>.<Key>" (for example ItemType.Camera) with the same numbers the C++ side uses.
#include <QObject>

namespace VantoraViewerDefine {

class VantoraItemType : public QObject {
    Q_OBJECT
public:
    enum ItemType {
        MainRoot = 0,
        ResourceRoot = 1,
        Group = 2,
        Device = 3,
        Camera = 4,
        Channel = 5,
        LayoutRoot = 6,
        Layout = 7,
        SequenceRoot = 8,
        Sequence = 9,
        SequenceItem = 10,
        WebPageRoot = 11,
        WebPage = 12,
        UserRoot = 13,
        Role = 14,
        User = 15,
        LocalFileRoot = 16,
        LocalFile = 17,
        Event = 18,
        EventGroup = 19,
        AlarmOutput = 20,
        AlarmIn = 21,
    };
    Q_ENUM(ItemType)
};

class VantoraItemStatus : public QObject {
    Q_OBJECT
public:
    enum ItemStatus {
        Loading = 0,
        Normal = 1,
        Abnormal = 2,
        Unused = 3,
    };
    Q_ENUM(ItemStatus)
};

class VantoraLanguage : public QObject {
    Q_OBJECT
public:
    enum Language {
        Korean = 0,
        English = 1,
        Chinese = 2,
        Croatian = 3,
        Czech = 4,
        Danish = 5,
        Dutch = 6,
        Finnish = 7,
        French = 8,
        German = 9,
        Greek = 10,
        Hungarian = 11,
        Italian = 12,
        Japanese = 13,
        Norwegian = 14,
        Polish = 15,
        Portuguese = 16,
        Romanian = 17,
        Russian = 18,
        Serbian = 19,
        Spanish = 20,
        Taiwanese = 21,
        Turkish = 22,
    };
    Q_ENUM(Language)
};

class VantoraLoginErrorCode : public QObject {
    Q_OBJECT
public:
    enum LoginErrorCode {
        Success = 0,
        InvalidIdOrPassword = 1,
        AccountBlocked = 2,
        ManagementDatabaseError = 3,  // the service's storage failed, not the credentials
    };
    Q_ENUM(LoginErrorCode)
};

class VantoraPasswordStrength : public QObject {
    Q_OBJECT
public:
    enum PasswordStrength {
        Success = 0,
        Blank = 1,
        LengthUnderEight = 2,
        NoNumbers = 3,
        LengthUnderTenAndNoSymbols = 4,
        RepeatedValue = 5,
        ConsecutiveValue = 6,
    };
    Q_ENUM(PasswordStrength)
};

// Bit flags of the timeline's record-type filter; "videoloss" keeps its lower-case key
// because the views name it so.
class VantoraRecordFilterType : public QObject {
    Q_OBJECT
public:
    enum RecordFilterType {
        None = 0,
        Normal = 1,
        Event = 2,
        AlarmInput = 4,
        VideoAnalysis = 8,
        MotionDetection = 16,
        NetworkDisconnect = 32,
        FaceDetection = 64,
        TamperingDetection = 128,
        AudioDetection = 256,
        Tracking = 512,
        Manual = 1024,
        UserInput = 2048,
        DefocusDetection = 4096,
        FogDetection = 8192,
        AudioAnalysis = 16384,
        QueueEvent = 32768,
        videoloss = 65536,
        EmergencyTrigger = 131072,
        InternalHDDWarmup = 262144,
        GSensorEvent = 524288,
        ShockDetection = 1048576,
        TemperatureChangeDetection = 2097152,
        BoxTemperatureDetection = 4194304,
        ObjectDetectionVehicle = 8388608,
        ObjectDetectionFace = 16777216,
        ObjectDetectionPerson = 33554432,
        FaceRecognition = 67108864,
        ObjectDetectionLicensePlate = 134217728,
        All = -1,
    };
    Q_ENUM(RecordFilterType)
};

}  // namespace VantoraViewerDefine
