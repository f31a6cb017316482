#pragma once

// The event log search table: one search asks the service for a time range, the conversion
// thread prepares the rows, and the table sorts, filters and exports them. Only the latest
// search counts: an answer or a result of an earlier one is dropped, so a failed or empty
// newer search leaves the table empty.
#include "EventLogThread.h"
#include "ViewModel/Log/LogTableModel.h"

#include "QCoreServiceReply.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

class EventLogViewModel : public LogTableModel {
    Q_OBJECT
public:
    enum Roles {
        EventImageRole = Qt::UserRole + 1,
        deviceIdRole,
        channelIdRole,
        serviceTimeRole,
        deviceTimeRole,
    };

    explicit EventLogViewModel(QObject* parent = nullptr);
    ~EventLogViewModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void search(const QDateTime& from, const QDateTime& to, const bool& allChannel, QStringList channels,
                            const bool& allEvent, QStringList events);
    Q_INVOKABLE void filter(const QStringList& channels, const QStringList& events, const QString& description);
    // Writes the visible rows to `fileName` in `path`; `fileName` must be a bare name.
    Q_INVOKABLE bool exportCSV(QString path, QString fileName);

signals:
    void searchStarted();
    void searchFinished(QVector<QStringList> cameraList, QSet<QString> eventList);

public slots:
    void processComplated(std::shared_ptr<std::vector<Vantora::Core::EventLog>> eventLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> cameraDescIndex, QSharedPointer<QVector<int>> eventDescIndex,
                          QVector<QStringList> cameraList, QSet<QString> eventList);

protected:
    bool hasFilter() const override;
    void clearFilters() override;
    bool acceptsRow(int dataRowNumber) const override;
    bool hasRecords() const override { return static_cast<bool>(m_eventLogs); }
    void clearRecords() override;

private:
    void onReply(std::uint64_t search, const QCoreServiceReplyPtr& reply);
    bool containsChannelFilter(int row) const;
    bool containsEventFilter(int row) const;
    bool containsDescriptionFilter(int row) const;

    EventLogThread m_thread;
    EventLogThread::EventLogs m_eventLogs;
    // The records of the latest search handed to the thread: its result alone is shown.
    EventLogThread::EventLogs m_handedOver;
    // Channel filter entries as (device id, channel id); entries that name no channel are left out.
    QVector<QPair<QString, QString>> m_channelFilter;
    QStringList m_eventFilter;
    QString m_descriptionFilter;
};
