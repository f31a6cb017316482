#pragma once

#include "QCoreServiceEvent.h"
#include "QCoreServiceReply.h"

#include "DeviceRequests.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Media {
class VantoraMediaPlayer;
}

using ChannelTimelineList = QVector<Vantora::Device::ChannelTimeline>;
Q_DECLARE_METATYPE(Vantora::Device::ChannelTimeline)
Q_DECLARE_METATYPE(ChannelTimelineList)

// The timeline behind the media controller: the recorded blocks of one selected recorder
// channel, cached per device and kept current by a periodic reload, and the two ranges every
// other timeline model draws from (the recording period and the visible range).
class MediaControlModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(qulonglong recordingStartTime READ recordingStartTime CONSTANT)
    Q_PROPERTY(qulonglong recordingEndTime READ recordingEndTime CONSTANT)
    Q_PROPERTY(qulonglong visibleStartTime READ visibleStartTime WRITE setVisibleStartTime NOTIFY
                   visibleStartTimeChanged)
    Q_PROPERTY(qulonglong visibleEndTime READ visibleEndTime WRITE setVisibleEndTime NOTIFY visibleEndTimeChanged)
    Q_PROPERTY(qulonglong visibleTimeRange READ visibleTimeRange NOTIFY visibleTimeRangeChanged)
    Q_PROPERTY(QDateTime calendarStartTime READ calendarStartTime NOTIFY calendarStartTimeChanged)
    Q_PROPERTY(QDateTime calendarEndTime READ calendarEndTime NOTIFY calendarEndTimeChanged)
    Q_PROPERTY(QString selectedDeviceID READ selectedDeviceID CONSTANT)
    Q_PROPERTY(QString selectedChannelID READ selectedChannelID CONSTANT)
    Q_PROPERTY(int selectedOverlappedID READ selectedOverlappedID WRITE setSelectedOverlappedID NOTIFY
                   selectedOverlappedIDChanged)
public:
    using Clock = std::function<qint64()>; // ms since the epoch
    static constexpr int kReloadIntervalMs = 60000;

    explicit MediaControlModel(QObject* parent = nullptr);
    ~MediaControlModel() override;

    // The time source of the reset's 24-hour period; the system clock by default.
    void setClock(Clock clock);

    qulonglong recordingStartTime() const { return m_recordingStartTime; }
    qulonglong recordingEndTime() const { return m_recordingEndTime; }
    qulonglong visibleStartTime() const { return m_visibleStartTime; }
    qulonglong visibleEndTime() const { return m_visibleEndTime; }
    qulonglong visibleTimeRange() const { return m_visibleTimeRange; }
    QDateTime calendarStartTime() const { return m_calendarStartTime; }
    QDateTime calendarEndTime() const { return m_calendarEndTime; }
    QString selectedDeviceID() const { return m_selectedDeviceID; }
    QString selectedChannelID() const { return m_selectedChannelID; }
    int selectedOverlappedID() const { return m_selectedOverlappedID; }
    // The reload timer of the selection; null while nothing is selected.
    QTimer* reloadTimer() const { return m_timelineReloadTimer; }

    void setVisibleStartTime(qulonglong value);
    void setVisibleEndTime(qulonglong value);
    void setSelectedOverlappedID(int value);

    Q_INVOKABLE void setSelectedChannel(const QString& deviceID, const QString& channelID, int overlappedId = -1,
                                        qlonglong currentTime = 0);
    Q_INVOKABLE void getAllPeriodTimeline(const QString& deviceId, const QStringList& channelIdList,
                                          qlonglong currentTime = 0);
    Q_INVOKABLE void setVisibleTimeRange(qlonglong startTimeDelta, qlonglong rangeDelta);
    Q_INVOKABLE int getDefaultOverlappedId(const QString& deviceID, const QString& channelID) const;
    Q_INVOKABLE qlonglong getLiveToPlaybackTime(const QString& deviceID, const QString& channelID, int overlappedId,
                                                qlonglong currentTime) const;
    Q_INVOKABLE QVariantList getOverlappedIdList() const;
    Q_INVOKABLE void getLocalResourceTimeline(Vantora::Media::VantoraMediaPlayer* mediaPlayer);

    // The cached blocks of (device, channel, overlapped id); null when none are cached.
    const std::vector<Vantora::Device::ChannelTimeline>* cachedTimeline(const QString& deviceID,
                                                                       const QString& channelID,
                                                                       int overlappedId) const;

public slots:
    void onCoreServiceEventTriggered(QCoreServiceEventPtr event);
    void onTimelineReloadTimerTimeout();

signals:
    void visibleStartTimeChanged(qulonglong startTime);
    void visibleEndTimeChanged(qulonglong endTime);
    void visibleTimeRangeChanged(qulonglong range);
    void selectedTimelineUpdated(const ChannelTimelineList& selectedTimeline);
    void calendarStartTimeChanged(QDateTime startTime);
    void calendarEndTimeChanged(QDateTime endTime);
    void selectedChannelChanged(QString deviceID, QString channelID);
    void selectedOverlappedIDChanged();

private:
    using OverlappedLists = std::map<std::int32_t, std::vector<Vantora::Device::ChannelTimeline>>;
    struct CacheEntry {
        Vantora::Device::DeviceGetAllPeriodTimelineResponse response; // period and the other members
        std::map<std::string, OverlappedLists> channels;               // ids in ascending order
        // Which all-period reply last wrote each channel, so that a late tail finds out
        // whether the list it was asked for still stands.
        std::map<std::string, std::uint64_t> generation;
    };

    void resetTimeline();
    void additionalTimelineReload(bool force);
    // Asks the selected channel's whole period again.
    void refetchSelectedChannel();
    // The cached lists of a channel by overlapped id; null when none are cached.
    const OverlappedLists* cachedLists(const std::string& deviceKey, const std::string& channelKey) const;
    // The cache holds no overlapped recording of the channel (nothing, or the list of id -1).
    bool channelUnrecorded(const std::string& deviceKey, const std::string& channelKey) const;
    void mergeTimelineTail(const QCoreServiceReplyPtr& reply, const std::string& deviceKey,
                           const std::string& channelKey, std::int32_t overlappedID, std::uint64_t generation);
    void clampToPeriod(qulonglong start, qulonglong end);
    void setRecordingPeriod(qint64 start, qint64 end);
    // The chosen list of a channel's overlapped lists, with `selectedOverlappedID` updated.
    ChannelTimelineList chooseOverlappedList(const OverlappedLists& lists);
    void emitRangeSignals();
    void replaceReloadTimer();
    void deleteReloadTimer();
    bool hasPlaybackPermission() const;
    qint64 now() const { return m_clock(); }
    // [the same local clock time a calendar day ago, now]
    std::pair<qint64, qint64> lastDay() const;

    qulonglong m_recordingStartTime = 0;
    qulonglong m_recordingEndTime = 0;
    qulonglong m_visibleStartTime = 0;
    qulonglong m_visibleEndTime = 0;
    qulonglong m_visibleTimeRange = 0;
    QDateTime m_calendarStartTime;
    QDateTime m_calendarEndTime;
    QString m_selectedDeviceID;
    QString m_selectedChannelID;
    int m_selectedOverlappedID = -1;
    std::map<std::string, CacheEntry> m_timelineCache;
    std::uint64_t m_nextGeneration = 1;
    // The reload has fetched the selected channel's whole period again since it was selected.
    bool m_refetchedThisSelection = false;
    QTimer* m_timelineReloadTimer = nullptr;
    Clock m_clock;
};
