#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

#include <deque>

class EventModel;

// The live events and priority alarms of a panel, newest first. The unacknowledged priority
// alarms are always the top rows (rows 0 to alertAlarmCount - 1); ordinary events stand below
// them, and an acknowledged alarm moves above the first older one of them, or stays directly
// below the block when none is older. The list owns every row handed to it. Rows
// sit in a deque: a new row near the top and the trimmed last row cost the same at any
// maximum.
class EventListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int alertAlarmCount READ alertAlarmCount WRITE setAlertAlarmCount NOTIFY alertAlarmCountChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        SourceIdRole = Qt::UserRole + 1,
        SourceNameRole,
        AlarmTypeRole,
        OccurrenceTimeRole,
        UtcTimeRole,
        IsPriorityAlarmRole,
        PlayedRole,
    };

    explicit EventListModel(QObject* parent = nullptr);
    ~EventListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Only "played" is writable: writing it acknowledges a waiting alarm.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int alertAlarmCount() const { return m_alertAlarmCount; }
    void setAlertAlarmCount(int count);
    int count() const { return static_cast<int>(m_rows.size()); }
    int maxEventCount() const { return m_maxEventCount; }

    // At 0 (as constructed) insertFirst trims nothing and takes alarms only; a negative
    // maximum counts as 0.
    void setMaxEventCount(int maximum);
    void applySaveChannels(const QString& sourceId, const QString& name);
    void moveAlarm(const QModelIndex& index);

    // Null outside the rows.
    EventModel* at(int row) const;

signals:
    void countChanged();
    void alertAlarmCountChanged(int alertAlarmCount);

public slots:
    void insertFirst(EventModel* item);
    void append(EventModel* item);
    void removeAt(int row);
    void removeAll();

private:
    void insertRow(int row, EventModel* item);
    void removeRowObject(int row);

    std::deque<EventModel*> m_rows;
    int m_alertAlarmCount = 0;
    int m_maxEventCount = 0;
};
