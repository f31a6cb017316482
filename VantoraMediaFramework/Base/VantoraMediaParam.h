/*
 * Describes which media a tile opens: its source, stream type, ids, time range and speed. The
 * QObject gives QML read access through properties, while the values sit in a plain nested struct,
 * because a QObject cannot be copied and the struct can. A writer changes the struct and then
 * emits the matching signal; the getters read straight from the struct.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace Vantora::Media {

class VantoraMediaParam : public QObject {
    Q_OBJECT
public:
    enum SourceType { Unknown = 0, Camera = 1, LocalResource = 2, RefSource = 3 };
    Q_ENUM(SourceType)
    enum StreamType {
        LiveAuto = 0,
        PlaybackAuto = 1,
        LiveLow = 2,
        LiveHigh = 3,
        PlaybackLow = 4,
        PlaybackHigh = 5,
        BackupLow = 6,
        BackupHigh = 7,
    };
    // Registers the names with the meta-object system, so QML can use them and debug output can
    // print LiveHigh instead of 3.
    Q_ENUM(StreamType)

    static bool IsLive(StreamType type) { return type == LiveAuto || type == LiveLow || type == LiveHigh; }

    explicit VantoraMediaParam(QObject* parent = nullptr) : QObject(parent) {}

    // None of the properties has a WRITE accessor, so QML can bind to them but not assign them. A
    // change comes from C++ through data.
    Q_PROPERTY(StreamType streamType READ streamType NOTIFY streamTypeChanged)
    Q_PROPERTY(SourceType sourceType READ sourceType NOTIFY sourceTypeChanged)
    Q_PROPERTY(QUrl localResource READ localResource NOTIFY localResourceChanged)
    Q_PROPERTY(QString serviceId READ serviceId NOTIFY serviceIdChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QString channelId READ channelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString profileId READ profileId NOTIFY profileIdChanged)
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(qint64 startTime READ startTime NOTIFY startTimeChanged)
    Q_PROPERTY(qint64 endTime READ endTime NOTIFY endTimeChanged)
    Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(int trackId READ trackId NOTIFY trackIdChanged)
    Q_PROPERTY(bool isLive READ isLive CONSTANT)

    StreamType streamType() const { return data.streamType; }
    SourceType sourceType() const { return data.sourceType; }
    QUrl localResource() const { return data.localResource; }
    QString serviceId() const { return data.serviceId; }
    QString deviceId() const { return data.deviceId; }
    QString channelId() const { return data.channelId; }
    QString profileId() const { return data.profileId; }
    QString sessionId() const { return data.sessionId; }
    qint64 startTime() const { return data.startTime; }
    qint64 endTime() const { return data.endTime; }
    double speed() const { return data.speed; }
    int trackId() const { return data.trackId; }
    bool isLive() const { return IsLive(data.streamType); }

    // The plain record of one tile's media; the player writes it and emits the field's signal
    // only on a change.
    struct Data {
        // A fresh record already counts as live, because IsLive accepts LiveAuto; sourceType
        // Unknown is what shows that no source has been chosen.
        StreamType streamType = LiveAuto;
        SourceType sourceType = Unknown;
        QUrl localResource;
        QString serviceId;
        QString deviceId;
        QString channelId;
        QString profileId;
        QString sessionId;  // streams sharing it share one recorder playback session
        qint64 startTime = 0;  // msec
        qint64 endTime = 0;    // msec
        double speed = 1.0;
        int trackId = -1;
    };
    // MediaControlBase::setMediaParam copies this record whole, so later writes here reach a
    // controller only when it is called again.
    Data data;

signals:
    // Nothing in this class emits these. Write the field first and emit afterwards, since a
    // directly connected slot reads the value back through the getter.
    void streamTypeChanged();
    void sourceTypeChanged();
    void localResourceChanged();
    void serviceIdChanged();
    void deviceIdChanged();
    void channelIdChanged();
    void profileIdChanged();
    void startTimeChanged();
    void endTimeChanged();
    void trackIdChanged();
    void sessionIdChanged();
    void speedChanged();
};

using MediaParamData = VantoraMediaParam::Data;

} // namespace Vantora::Media
