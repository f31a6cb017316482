#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

class BookmarkItemModel;

// The bookmarks of the bookmark panel, with an index from bookmark id to row object kept in
// step with the rows. The list owns every row handed to it; ids are unique (the owner asks
// contains before it adds).
class BookmarkListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        BookmarkIdRole = Qt::UserRole + 1,
        BookmarkNameRole,
        SourceIdRole,
        CameraNameRole,
        DescriptionRole,
        DisplayTimeRole,
        UtcStartTimeRole,
        UtcEndTimeRole,
        ImageRole,
        ImageWidthRole,
        ImageHeightRole,
    };

    explicit BookmarkListModel(QObject* parent = nullptr);
    ~BookmarkListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_rows.size(); }

    void applySaveChannels(const QString& sourceId, const QString& cameraName);
    // Only asks the panel to select the row; nothing is stored.
    void setSelectedBookmark(const QString& bookmarkId);

signals:
    void countChanged();
    void selectedBookmarkChanged(QString bookmarkId);

public slots:
    void insertFirst(BookmarkItemModel* item);
    void append(BookmarkItemModel* item);
    void remove(const QString& bookmarkId);
    void removeAt(int row);
    void removeAll();
    bool contains(const QString& bookmarkId) const;
    BookmarkItemModel* getItem(const QString& bookmarkId) const;
    // Writes the fields that differ and names their roles in one dataChanged, also when
    // nothing differed.
    void update(const QString& bookmarkId, const QString& bookmarkName, const QString& sourceId,
                const QString& cameraName, const QString& description, const QString& displayTime,
                qint64 utcStartTime, qint64 utcEndTime, const QImage& image);

private:
    void insertAt(int row, BookmarkItemModel* item);

    QList<BookmarkItemModel*> m_rows;
    QMap<QString, BookmarkItemModel*> m_index;
};
