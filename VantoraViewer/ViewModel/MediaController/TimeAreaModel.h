#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

#include <array>

struct TimeAreaData {
    qulonglong time = 0; // ms since the epoch
    int depth = 0;       // index of the coarsest tick interval the tick lies on
    float rectWidth = 0; // px from the previous visible tick (or the left edge); 0 outside
};

// The ruler of the timeline: ticks on local seconds, minutes, hours, days or months, with
// the interval chosen so that ticks keep a least spacing on the control's width.
class TimeAreaModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { TimeRole = Qt::UserRole, DepthRole, RectWidthRole, LineHeightRole, TimeTextRole };
    static constexpr int kMonthStep = 13;
    static constexpr int kOneDay = 12;
    static const std::array<qint64, 14> kTickIntervals;

    explicit TimeAreaModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refreshTimeDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth);
    Q_INVOKABLE void updateTimeDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth);

    int tickIntervalIndex() const { return m_tickIntervalIndex; }
    qint64 tickInterval() const { return m_tickInterval; }
    float minTickSpacing() const { return m_minTickSpacing; }
    float tickSpacing() const { return m_tickSpacing; }
    const QVector<TimeAreaData>& rows() const { return m_rows; }

    void insert(int row, const TimeAreaData& data);
    void append(const TimeAreaData& data);
    void remove(int row);
    void clear();

private:
    void setTimeInterval(qulonglong range, float width);
    qulonglong getPrevNextTime(qulonglong time, bool forward) const;
    int getDepth(qulonglong time) const;
    int lineHeight(const TimeAreaData& row) const;
    QString timeText(const TimeAreaData& row) const;

    QVector<TimeAreaData> m_rows;
    int m_tickIntervalIndex = kMonthStep;
    qint64 m_tickInterval = 2592000000LL;
    float m_minTickSpacing = 12;
    float m_tickSpacing = 0;
};
