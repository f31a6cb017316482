/*
 * Keeps the bookmark rows in a list, which gives the order, and in a map from id to the same
 * objects, which gives the lookup. Additions pass through insertAt, which fills both; remove,
 * removeAt and removeAll take rows out of both and delete them. update and applySaveChannels write
 * into the row objects and then emit dataChanged themselves, because the model does not listen to
 * the objects' own signals.
 */
#include "BookmarkListModel.h"

#include "BookmarkItemModel.h"
#include "ViewerLogging.h"

#include <QDebug>
#include <QVector>

BookmarkListModel::BookmarkListModel(QObject* parent) : QAbstractListModel(parent) {
    qCDebug(lcModel) << "BookmarkListModel::BookmarkListModel()";
}

// Both containers hold the same pointers, so the rows are deleted through the list alone.
BookmarkListModel::~BookmarkListModel() {
    qCDebug(lcModel) << "BookmarkListModel::~BookmarkListModel()";
    m_index.clear();
    qDeleteAll(m_rows);
}

// The rows of a flat list have no children, so a valid parent gives 0.
int BookmarkListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant BookmarkListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const BookmarkItemModel* item = m_rows.at(index.row());
    switch (role) {
    case BookmarkIdRole:
        return item->bookmarkId();
    case BookmarkNameRole:
        return item->bookmarkName();
    case SourceIdRole:
        return item->sourceId();
    case CameraNameRole:
        return item->cameraName();
    case DescriptionRole:
        return item->description();
    case DisplayTimeRole:
        return item->displayTime();
    case UtcStartTimeRole:
        return item->utcStartTime();
    case UtcEndTimeRole:
        return item->utcEndTime();
    case ImageRole:
        return item->image();
    case ImageWidthRole:
        return item->imageWidth();
    case ImageHeightRole:
        return item->imageHeight();
    // Roles without a case, Qt::DisplayRole among them, give an invalid variant.
    default:
        return {};
    }
}

QHash<int, QByteArray> BookmarkListModel::roleNames() const {
    static const QHash<int, QByteArray> names{
        {BookmarkIdRole, "bookmarkId"},     {BookmarkNameRole, "bookmarkName"}, {SourceIdRole, "sourceId"},
        {CameraNameRole, "cameraName"},     {DescriptionRole, "description"},   {DisplayTimeRole, "displayTime"},
        {UtcStartTimeRole, "utcStartTime"}, {UtcEndTimeRole, "utcEndTime"},     {ImageRole, "image"},
        {ImageWidthRole, "imageWidth"},     {ImageHeightRole, "imageHeight"},
    };
    return names;
}

// The row may run from 0 to the current size, and the item must not be null, since its id is read
// here. A second row with an id already present would take over the map entry and leave the first
// one out of reach by id.
void BookmarkListModel::insertAt(int row, BookmarkItemModel* item) {
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, item);
    // Filed before endInsertRows, so that a slot on rowsInserted already finds the row by its id.
    m_index.insert(item->bookmarkId(), item);
    endInsertRows();
    emit countChanged();
}

void BookmarkListModel::insertFirst(BookmarkItemModel* item) { insertAt(0, item); }

void BookmarkListModel::append(BookmarkItemModel* item) { insertAt(m_rows.size(), item); }

void BookmarkListModel::remove(const QString& bookmarkId) {
    const auto entry = m_index.find(bookmarkId);
    if (entry == m_index.end()) {
        return;
    }
    // The pointer is fetched first because erase invalidates the iterator.
    BookmarkItemModel* item = entry.value();
    m_index.erase(entry);
    const int row = m_rows.indexOf(item);
    if (row < 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // By now the row is in neither container and the views have dropped it, so a slot on the
    // removal cannot reach a deleted object through the model.
    delete item;
    emit countChanged();
}

void BookmarkListModel::removeAt(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    BookmarkItemModel* item = m_rows.takeAt(row);
    // The key is read from the item, so this has to come before the delete.
    m_index.remove(item->bookmarkId());
    delete item;
    endRemoveRows();
    emit countChanged();
}

// Resets and emits countChanged for an empty list as well.
void BookmarkListModel::removeAll() {
    beginResetModel();
    m_index.clear();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

bool BookmarkListModel::contains(const QString& bookmarkId) const { return m_index.contains(bookmarkId); }

// An unknown id gives nullptr. The object still belongs to the list, and the pointer is good only
// until its row is removed.
BookmarkItemModel* BookmarkListModel::getItem(const QString& bookmarkId) const {
    return m_index.value(bookmarkId, nullptr);
}

void BookmarkListModel::update(const QString& bookmarkId, const QString& bookmarkName, const QString& sourceId,
                               const QString& cameraName, const QString& description, const QString& displayTime,
                               qint64 utcStartTime, qint64 utcEndTime, const QImage& image) {
    BookmarkItemModel* item = m_index.value(bookmarkId, nullptr);
    if (!item) {
        return;
    }
    const int row = m_rows.indexOf(item);
    if (row < 0) {
        return;
    }
    QVector<int> roles;
    // Calls the setter only for a field that differs, since the setters emit for an unchanged
    // value too, and collects the role for the one signal at the end.
    const auto write = [&roles](bool differs, int role, const auto& store) {
        if (differs) {
            store();
            roles.append(role);
        }
    };
    write(item->bookmarkName() != bookmarkName, BookmarkNameRole, [&] { item->setBookmarkName(bookmarkName); });
    write(item->sourceId() != sourceId, SourceIdRole, [&] { item->setSourceId(sourceId); });
    write(item->cameraName() != cameraName, CameraNameRole, [&] { item->setCameraName(cameraName); });
    write(item->description() != description, DescriptionRole, [&] { item->setDescription(description); });
    write(item->displayTime() != displayTime, DisplayTimeRole, [&] { item->setDisplayTime(displayTime); });
    write(item->utcStartTime() != utcStartTime, UtcStartTimeRole, [&] { item->setUtcStartTime(utcStartTime); });
    write(item->utcEndTime() != utcEndTime, UtcEndTimeRole, [&] { item->setUtcEndTime(utcEndTime); });
    // A new picture replaces the thumbnail and its size, so the panel never shows a stale one.
    write(item->image() != image, ImageRole, [&] { item->setImage(image); });
    // The size is compared with the stored numbers because setImage does not touch them. When a
    // 320x180 picture gives way to a 320x240 one, the roles are ImageRole and ImageHeightRole,
    // without ImageWidthRole.
    write(item->imageWidth() != image.width(), ImageWidthRole, [&] { item->setImageWidth(image.width()); });
    write(item->imageHeight() != image.height(), ImageHeightRole, [&] { item->setImageHeight(image.height()); });
    const QModelIndex changed = index(row);
    // If nothing differed the role list is empty, which Qt takes to mean that every role may have
    // changed.
    emit dataChanged(changed, changed, roles);
}

// Several bookmarks can share one source, so the scan goes on after a match and each matching row
// gets its own dataChanged.
void BookmarkListModel::applySaveChannels(const QString& sourceId, const QString& cameraName) {
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->sourceId() == sourceId) {
            m_rows.at(row)->setCameraName(cameraName);
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {CameraNameRole});
        }
    }
}

// The id is passed on without a lookup, so a receiver must cope with one that has no row.
void BookmarkListModel::setSelectedBookmark(const QString& bookmarkId) { emit selectedBookmarkChanged(bookmarkId); }
