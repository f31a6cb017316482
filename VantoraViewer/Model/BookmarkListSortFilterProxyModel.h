#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The bookmark panel's view of a BookmarkListModel: newest start time on top from
// construction on, equal times in list order; filtered by text (name, camera name or
// description, literal and case-insensitive) and, while enabled, by channel set and by a
// start-time range whose upper bound 0 means open. Writing an enabled flag does not re-run
// the filter.
class BookmarkListSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool cameraFilterEnabled READ cameraFilterEnabled WRITE setCameraFilterEnabled NOTIFY
                   cameraFilterEnabledChanged)
    Q_PROPERTY(bool datetimeFilterEnabled READ datetimeFilterEnabled WRITE setDatetimeFilterEnabled NOTIFY
                   datetimeFilterEnabledChanged)
public:
    explicit BookmarkListSortFilterProxyModel(QObject* parent = nullptr);
    ~BookmarkListSortFilterProxyModel() override;

    bool cameraFilterEnabled() const { return m_cameraFilterEnabled; }
    void setCameraFilterEnabled(bool enabled);
    bool datetimeFilterEnabled() const { return m_datetimeFilterEnabled; }
    void setDatetimeFilterEnabled(bool enabled);

signals:
    void cameraFilterEnabledChanged(bool cameraFilterEnabled);
    void datetimeFilterEnabledChanged(bool datetimeFilterEnabled);

public slots:
    void setChannelList(const QStringList& channels);
    void setUtcFilter(qint64 from, qint64 to);
    void setFilterText(const QString& text);
    void updateFilter();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QSet<QString> m_channels;
    qint64 m_from = 0;
    qint64 m_to = 0;
    bool m_cameraFilterEnabled = false;
    bool m_datetimeFilterEnabled = false;
};
