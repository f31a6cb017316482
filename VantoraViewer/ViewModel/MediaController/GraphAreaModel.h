#pragma once

#include "MediaControlModel.h"

#include <QObject>
#include <QVector>

// The record bar: the selection's blocks merged into drawable segments for a visible range
// and width, and the block-to-block navigation of the panel under the record-type filter.
class GraphAreaModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int dataCount READ dataCount CONSTANT)
    Q_PROPERTY(uint recordingTypeFilter READ recordingTypeFilter WRITE setRecordingTypeFilter NOTIFY
                   recordingTypeFilterChanged)
    Q_PROPERTY(qulonglong firstRecordTime READ firstRecordTime CONSTANT)
    Q_PROPERTY(qulonglong lastRecordTime READ lastRecordTime CONSTANT)
public:
    enum qRecordType { RecType_None = 0, RecType_Normal, RecType_Event, RecType_NormalFiltered, RecType_EventFiltered };
    Q_ENUM(qRecordType)

    struct GraphAreaData {
        float startPosition = 0;
        float endPosition = 0;
        qRecordType recordType = RecType_None;
        qulonglong startTime = 0;
        qulonglong endTime = 0;
    };

    explicit GraphAreaModel(QObject* parent = nullptr);

    int dataCount() const { return m_segments.size(); }
    uint recordingTypeFilter() const { return m_recordingTypeFilter; }
    void setRecordingTypeFilter(uint filter);
    qulonglong firstRecordTime() const;
    qulonglong lastRecordTime() const;
    const QVector<GraphAreaData>& segments() const { return m_segments; }

    Q_INVOKABLE void connectMediaControlModelSignals(MediaControlModel* sender);
    Q_INVOKABLE void refreshGraphDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth);
    Q_INVOKABLE float startPosition(int index) const;
    Q_INVOKABLE float width(int index) const;
    Q_INVOKABLE GraphAreaModel::qRecordType recordType(int index) const;
    Q_INVOKABLE qulonglong getNextRecordBlockTime(qulonglong currentTime, bool searchForward, bool getStartTime,
                                                  bool ignoreTypeFilter = false) const;
    Q_INVOKABLE qulonglong getCurrentRecordBlockEndTime(qulonglong currentTime, bool searchForward,
                                                        bool ignoreTypeFilter = false) const;

public slots:
    void onSelectedChannelTimelineUpdated(const ChannelTimelineList& selectedTimeline);

signals:
    void timelineUpdated();
    void recordingTypeFilterChanged();

private:
    bool passes(const Vantora::Device::ChannelTimeline& block) const;
    qRecordType kindOf(const Vantora::Device::ChannelTimeline& block) const;

    ChannelTimelineList m_timelineItems;
    QVector<GraphAreaData> m_segments;
    uint m_recordingTypeFilter = 0xFFFFFFFFu;
};
