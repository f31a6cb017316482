/*
 * Holds the data of one bookmark, with its camera, time range and picture, and signals each write.
 * The setters store first and then emit without comparing old and new values, so writing the same
 * value again also notifies.
 */
#include "BookmarkItemModel.h"

#include "ViewerLogging.h"

#include <QDebug>

#include <utility>

BookmarkItemModel::BookmarkItemModel(QObject* parent) : QObject(parent) {}

// No parent is passed to QObject, so the creator has to give the object an owner. Width and height
// are read from the parameter and not from m_image, which keeps them independent of the member
// order; a null image gives 0 by 0.
BookmarkItemModel::BookmarkItemModel(QString bookmarkId, QString bookmarkName, QString sourceId, QString cameraName,
                                     QString description, QString displayTime, qint64 utcStartTime,
                                     qint64 utcEndTime, QImage& image)
    : m_bookmarkId(std::move(bookmarkId)), m_bookmarkName(std::move(bookmarkName)), m_sourceId(std::move(sourceId)),
      m_cameraName(std::move(cameraName)), m_description(std::move(description)),
      m_displayTime(std::move(displayTime)), m_utcStartTime(utcStartTime), m_utcEndTime(utcEndTime), m_image(image),
      m_imageWidth(image.width()), m_imageHeight(image.height()) {}

BookmarkItemModel::~BookmarkItemModel() { qCDebug(lcModel) << "~BookmarkItemModel()"; }

void BookmarkItemModel::setBookmarkId(const QString& value) {
    m_bookmarkId = value;
    emit bookmarkIdChanged(m_bookmarkId);
}

void BookmarkItemModel::setBookmarkName(const QString& value) {
    m_bookmarkName = value;
    emit bookmarkNameChanged(m_bookmarkName);
}

void BookmarkItemModel::setSourceId(const QString& value) {
    m_sourceId = value;
    emit sourceIdChanged(m_sourceId);
}

void BookmarkItemModel::setCameraName(const QString& value) {
    m_cameraName = value;
    emit cameraNameChanged(m_cameraName);
}

void BookmarkItemModel::setDescription(const QString& value) {
    m_description = value;
    emit descriptionChanged(m_description);
}

void BookmarkItemModel::setDisplayTime(const QString& value) {
    m_displayTime = value;
    emit displayTimeChanged(m_displayTime);
}

void BookmarkItemModel::setUtcStartTime(qint64 value) {
    m_utcStartTime = value;
    emit utcStartTimeChanged(m_utcStartTime);
}

void BookmarkItemModel::setUtcEndTime(qint64 value) {
    m_utcEndTime = value;
    emit utcEndTimeChanged(m_utcEndTime);
}

// Replaces the picture only: the stored width and height keep their values until their own setters
// run. The signal carries no image, so a listener has to fetch it.
void BookmarkItemModel::setImage(const QImage& value) {
    m_image = value;
    emit imageChanged();
}

void BookmarkItemModel::setImageWidth(int value) {
    m_imageWidth = value;
    emit imageWidthChanged();
}

void BookmarkItemModel::setImageHeight(int value) {
    m_imageHeight = value;
    emit imageHeightChanged();
}
