#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

class MediaControlModel;

// The speed choices of the media controller: the selected recorder's announced speeds, or
// the fixed power-of-two lists while no known recorder is selected, and the conversion
// between a speed and its place in the list last handed to the view.
class PlaybackSpeedModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(float maximumBackwardSpeed READ maximumBackwardSpeed NOTIFY maximumBackwardSpeedChanged)
    Q_PROPERTY(float maximumForwardSpeed READ maximumForwardSpeed NOTIFY maximumForwardSpeedChanged)
public:
    explicit PlaybackSpeedModel(QObject* parent = nullptr);

    float maximumBackwardSpeed() const { return m_maximumBackwardSpeed; }
    float maximumForwardSpeed() const { return m_maximumForwardSpeed; }

    static QString convertSpeedToString(float speed);

    Q_INVOKABLE void connectMediaControlModelSignals(MediaControlModel* model);
    Q_INVOKABLE QStringList getSupportedPlaybackSpeeds(bool forward);
    Q_INVOKABLE int speedToIndex(float speed) const;
    Q_INVOKABLE float indexToSpeed(int index) const;

public slots:
    void onSelectedChannelChanged(const QString& deviceId, const QString& channelId);

signals:
    void selectedDeviceChanged();
    void maximumForwardSpeedChanged();
    void maximumBackwardSpeedChanged();

private:
    QString m_selectedDeviceID;
    // False while the selected device is unknown to the cached service data: its speeds
    // are not known either, so the fixed lists apply.
    bool m_deviceKnown = false;
    std::map<float, QString> m_speedTable;
    QStringList m_currentList;
    float m_maximumBackwardSpeed = -256;
    float m_maximumForwardSpeed = 256;
};
