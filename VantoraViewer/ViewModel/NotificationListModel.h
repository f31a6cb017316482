#pragma once

// The header's list of system alarms, oldest first and without a size limit. Its roles and
// QML operations (count, removeAt, removeAll) are those of the live event list, so the
// notification pop-up reads its rows the same way.
#include <QAbstractListModel>
#include <QString>
#include <QVector>

class NotificationListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Row {
        QString sourceId;
        QString sourceName;
        QString alarmType;
        QString occurrenceTime;
        qint64 utcTime = 0;
    };
    enum Role {
        SourceIdRole = Qt::UserRole + 1,
        SourceNameRole,
        AlarmTypeRole,
        OccurrenceTimeRole,
        UtcTimeRole,
        IsPriorityAlarmRole,
        PlayedRole,
    };

    explicit NotificationListModel(QObject* parent = nullptr);
    ~NotificationListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_rows.size(); }
    const Row& row(int index) const { return m_rows.at(index); }
    void append(const Row& row);
    Q_INVOKABLE void removeAt(int index);
    Q_INVOKABLE void removeAll();

signals:
    void countChanged();

private:
    QVector<Row> m_rows;
};
