/*
 * Holds the texts, times and picture of one bookmark as Qt properties, each with its own getter,
 * setter and change signal. As a row of BookmarkListModel the object is read through the getters
 * when a view asks for a role, and written through the setters by the list's update. The list does
 * not connect to these signals, so a direct write to a row reaches bindings on the object but
 * raises no dataChanged for the views of the list.
 */
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// One recording bookmark of the bookmark panel. Every write emits, also for an unchanged
// value; writing the image leaves its stored size alone.
class BookmarkItemModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString bookmarkId READ bookmarkId WRITE setBookmarkId NOTIFY bookmarkIdChanged)
    Q_PROPERTY(QString bookmarkName READ bookmarkName WRITE setBookmarkName NOTIFY bookmarkNameChanged)
    Q_PROPERTY(QString sourceId READ sourceId WRITE setSourceId NOTIFY sourceIdChanged)
    Q_PROPERTY(QString cameraName READ cameraName WRITE setCameraName NOTIFY cameraNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString displayTime READ displayTime WRITE setDisplayTime NOTIFY displayTimeChanged)
    Q_PROPERTY(qint64 utcStartTime READ utcStartTime WRITE setUtcStartTime NOTIFY utcStartTimeChanged)
    Q_PROPERTY(qint64 utcEndTime READ utcEndTime WRITE setUtcEndTime NOTIFY utcEndTimeChanged)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(int imageWidth READ imageWidth WRITE setImageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight WRITE setImageHeight NOTIFY imageHeightChanged)
public:
    explicit BookmarkItemModel(QObject* parent = nullptr);
    // The size follows the image.
    BookmarkItemModel(QString bookmarkId, QString bookmarkName, QString sourceId, QString cameraName,
                      QString description, QString displayTime, qint64 utcStartTime, qint64 utcEndTime,
                      QImage& image);
    ~BookmarkItemModel() override;

    QString bookmarkId() const { return m_bookmarkId; }
    QString bookmarkName() const { return m_bookmarkName; }
    QString sourceId() const { return m_sourceId; }
    QString cameraName() const { return m_cameraName; }
    QString description() const { return m_description; }
    QString displayTime() const { return m_displayTime; }
    qint64 utcStartTime() const { return m_utcStartTime; }
    qint64 utcEndTime() const { return m_utcEndTime; }
    // QImage shares its pixels until one side writes, so this copy is cheap and a caller that
    // paints on it leaves the stored picture unchanged.
    QImage image() const { return m_image; }
    int imageWidth() const { return m_imageWidth; }
    int imageHeight() const { return m_imageHeight; }

    // BookmarkListModel files a row under the id it has on insertion, and its removeAt drops the
    // map entry by the id the row has then. The id must therefore stay the same while the object
    // is in a list.
    void setBookmarkId(const QString& value);
    void setBookmarkName(const QString& value);
    void setSourceId(const QString& value);
    void setCameraName(const QString& value);
    void setDescription(const QString& value);
    void setDisplayTime(const QString& value);
    // BookmarkListSortFilterProxyModel sorts by this value and tests it against its time range;
    // the end time plays no part in either.
    void setUtcStartTime(qint64 value);
    void setUtcEndTime(qint64 value);
    void setImage(const QImage& value);
    void setImageWidth(int value);
    void setImageHeight(int value);

signals:
    void bookmarkIdChanged(QString bookmarkId);
    void bookmarkNameChanged(QString bookmarkName);
    void sourceIdChanged(QString sourceId);
    void cameraNameChanged(QString cameraName);
    void descriptionChanged(QString description);
    void displayTimeChanged(QString displayTime);
    void utcStartTimeChanged(qint64 utcStartTime);
    void utcEndTimeChanged(qint64 utcEndTime);
    // The picture and size signals carry no value, so a handler reads the getter.
    void imageChanged();
    void imageWidthChanged();
    void imageHeightChanged();

private:
    QString m_bookmarkId;
    QString m_bookmarkName;
    QString m_sourceId;
    QString m_cameraName;
    QString m_description;
    QString m_displayTime;
    qint64 m_utcStartTime = 0;
    qint64 m_utcEndTime = 0;
    QImage m_image;
    // A 320x180 picture needs setImageWidth(320) and setImageHeight(180) besides setImage.
    int m_imageWidth = 0;
    int m_imageHeight = 0;
};
