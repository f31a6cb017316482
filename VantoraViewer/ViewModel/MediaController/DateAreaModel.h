#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

struct DateAreaData {
    float width = 0; // px
    QString dateText;
    QString timeText;
    bool evenNumberStyle = false;
    qulonglong startTime = 0; // the segment's whole span, which may reach past the visible range
    qulonglong endTime = 0;
};

// The date strip above the ruler: segments on local months, days, hours or minutes, sized by
// the visible range, whose widths add up to the control's width.
class DateAreaModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        WidthRole = Qt::UserRole,
        DateTextRole,
        TimeTextRole,
        EvenNumberStyleRole,
        StartTimeRole,
        EndTimeRole
    };

    explicit DateAreaModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refreshDateDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth);

    int dateLevel() const { return m_dateLevel; }
    const QVector<DateAreaData>& rows() const { return m_rows; }
    // The level a visible range of this length is shown at.
    static int levelFor(qulonglong range);

    void insert(int row, const DateAreaData& data);
    void append(const DateAreaData& data);
    void remove(int row);
    void clear();

private:
    bool onBoundary(const QDateTime& t) const;
    QDateTime addDateTime(const QDateTime& t) const;
    DateAreaData makeRow(const QDateTime& t) const;

    QVector<DateAreaData> m_rows;
    int m_dateLevel = 3;
};
