#pragma once

#include "QCoreServiceEvent.h"

#include "ManagementRecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>

class MediaControlModel;

// The bookmarks of the channel selected in the media controller, for the timeline's marks,
// and the one bookmark being created, edited or selected. The list changes only through the
// service's bookmark events, never through this model's own requests.
class BookmarkModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(qlonglong startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(qlonglong endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(QString cameraName READ cameraName NOTIFY cameraNameChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole,
        NameRole,
        DescriptionRole,
        TagsRole,
        StartTimeRole,
        EndTimeRole,
        SelectedRole,
    };

    explicit BookmarkModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString id() const;
    // Loads the cached bookmark of that id; an id the cache lacks replaces only the id.
    void setId(const QString& id);
    QString name() const;
    void setName(const QString& name);
    QString description() const;
    void setDescription(const QString& description);
    QString tags() const;
    void setTags(const QString& tags);
    qlonglong startTime() const;
    void setStartTime(qlonglong startTime);
    qlonglong endTime() const;
    void setEndTime(qlonglong endTime);
    // The selected channel's name from the cached device; empty when either is not cached.
    QString cameraName() const;

    // The current bookmark, as the next save would send it.
    const Vantora::Core::Bookmark& currentBookmark() const { return m_current; }

    Q_INVOKABLE void connectMediaControlModelSignals(MediaControlModel* sender);
    Q_INVOKABLE void newBookmark(const QString& deviceID, const QString& channelID, int overlappedID,
                                 qulonglong startTime, qulonglong endTime);
    Q_INVOKABLE void saveBookmark();
    Q_INVOKABLE void removeBookmark(const QString& bookmarkID);
    Q_INVOKABLE void setThumbnailImage(const QImage& image);
    // The marks are drawn from the rows as they stand; the visible range needs nothing here.
    Q_INVOKABLE void refreshBookmarkDataList(qulonglong visibleStartTime, qulonglong visibleEndTime,
                                             float controlWidth);

public slots:
    void onSelectedChannelChanged(const QString& deviceID, const QString& channelID);
    void onCoreServiceEventTriggered(const QCoreServiceEventPtr& event);

signals:
    void idChanged(QString id);
    void nameChanged(QString name);
    void descriptionChanged(QString description);
    void tagsChanged(QString tags);
    void startTimeChanged();
    void endTimeChanged();
    void cameraNameChanged();

private:
    void emitCurrentChanged();
    void announceSelection();
    void reindex();

    QVector<Vantora::Core::Bookmark> m_rows;
    QHash<QString, int> m_index; // bookmark id -> row
    Vantora::Core::Bookmark m_current;
    QString m_deviceID;
    QString m_channelID;
};
