#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The live event panel's view of an EventListModel: rows whose source name holds the search
// text (literal, case-insensitive), and, while enabled, whose channel and event type are in
// the chosen sets. An enabled filter with an empty set shows nothing. Writing an enabled flag
// does not re-run the filter; the panel follows it with a set operation or updateFilter.
class EventListFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool cameraFilterEnabled READ cameraFilterEnabled WRITE setCameraFilterEnabled NOTIFY
                   cameraFilterEnabledChanged)
    Q_PROPERTY(bool eventTypeFilterEnabled READ eventTypeFilterEnabled WRITE setEventTypeFilterEnabled NOTIFY
                   eventTypeFilterEnabledChanged)
public:
    explicit EventListFilterProxyModel(QObject* parent = nullptr);
    ~EventListFilterProxyModel() override;

    bool cameraFilterEnabled() const { return m_cameraFilterEnabled; }
    void setCameraFilterEnabled(bool enabled);
    bool eventTypeFilterEnabled() const { return m_eventTypeFilterEnabled; }
    void setEventTypeFilterEnabled(bool enabled);

    // Maps to the source list, which decides.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void cameraFilterEnabledChanged(bool cameraFilterEnabled);
    void eventTypeFilterEnabledChanged(bool eventTypeFilterEnabled);

public slots:
    void setChannelList(const QStringList& channels);
    void setEventTypeFilter(const QStringList& eventTypes);
    void setFilterText(const QString& text);
    void updateFilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QSet<QString> m_channels;
    QSet<QString> m_eventTypes;
    bool m_cameraFilterEnabled = false;
    bool m_eventTypeFilterEnabled = false;
};
