/*
 * Lists the bookmarks of one selected channel and holds, apart from the rows, one current bookmark
 * that the property setters edit. Selecting a channel rebuilds the rows from the bridge's
 * database; after that, save and remove events from the service keep them up to date. Saving or
 * removing here only sends a request, and the rows change when the matching event arrives. m_index
 * maps each bookmark id to its row, so it has to change together with m_rows.
 */
#include "BookmarkModel.h"

#include "MediaControlModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QBuffer>
#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr const char* kTag = "[BookmarkModel] ";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A missing reply or missing response data counts as a failure too; the checks run in this order
// so that no null pointer is read.
bool Failed(const QCoreServiceReplyPtr& reply) {
    return !reply || !reply->responseData || reply->responseData->errorCode != Vantora::NoError;
}

} // namespace

BookmarkModel::BookmarkModel(QObject* parent) : QAbstractListModel(parent) {
    // A queued connection copies its argument into an event, which needs the type registered under
    // this name before the first delivery.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        // Queued, so the rows change from the event loop of this object's thread, whichever thread
        // emits the event.
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &BookmarkModel::onCoreServiceEventTriggered, Qt::QueuedConnection);
    }
}

// A flat list: a valid parent is itself a row and has no children.
int BookmarkModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant BookmarkModel::data(const QModelIndex& index, int role) const {
    // Rejects an invalid index, one of another model and a row past the end, so at() below gets a
    // row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Vantora::Core::Bookmark& bookmark = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return Q(bookmark.bookmarkID);
    case NameRole:
        return Q(bookmark.name);
    case DescriptionRole:
        return Q(bookmark.description);
    case TagsRole:
        return Q(bookmark.tag);
    case StartTimeRole:
        return qlonglong(bookmark.startTime);
    case EndTimeRole:
        return qlonglong(bookmark.endTime);
    case SelectedRole:
        // Without a current bookmark no row is selected, not even one whose own id is empty.
        return !m_current.bookmarkID.empty() && bookmark.bookmarkID == m_current.bookmarkID;
    default:
        return {};
    }
}

QHash<int, QByteArray> BookmarkModel::roleNames() const {
    return {{IdRole, "id"},           {NameRole, "name"},       {DescriptionRole, "description"},
            {TagsRole, "tags"},       {StartTimeRole, "startTime"}, {EndTimeRole, "endTime"},
            {SelectedRole, "selected"}};
}

QString BookmarkModel::id() const { return Q(m_current.bookmarkID); }

// A bookmark found in the database replaces the whole current one, unsaved edits included. An
// unknown id replaces only the id, and the other fields keep their values.
void BookmarkModel::setId(const QString& id) {
    Vantora::Core::Bookmark cached;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge && bridge->DB() && bridge->DB()->FindBookmark(id.toStdString(), cached)) {
        m_current = cached;
    } else {
        m_current.bookmarkID = id.toStdString();
    }
    emit idChanged(id);
    // Has to follow the change of m_current, because the signals carry what the getters read from
    // it.
    emitCurrentChanged();
    announceSelection();
}

QString BookmarkModel::name() const { return Q(m_current.name); }
// Like the other field setters, changes only the current bookmark and emits nothing; the service
// gets the value with saveBookmark().
void BookmarkModel::setName(const QString& name) { m_current.name = name.toStdString(); }
QString BookmarkModel::description() const { return Q(m_current.description); }
void BookmarkModel::setDescription(const QString& description) { m_current.description = description.toStdString(); }
QString BookmarkModel::tags() const { return Q(m_current.tag); }
void BookmarkModel::setTags(const QString& tags) { m_current.tag = tags.toStdString(); }
qlonglong BookmarkModel::startTime() const { return m_current.startTime; }
void BookmarkModel::setStartTime(qlonglong startTime) { m_current.startTime = startTime; }
qlonglong BookmarkModel::endTime() const { return m_current.endTime; }
void BookmarkModel::setEndTime(qlonglong endTime) { m_current.endTime = endTime; }

// Looks up the selected channel, not the channel stored in the current bookmark. With no
// selection, or a device or channel the database lacks, the name is empty.
QString BookmarkModel::cameraName() const {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    Vantora::Device::Device device;
    if (m_deviceID.isEmpty() || !bridge || !bridge->DB() || !bridge->DB()->FindDevice(m_deviceID.toStdString(), device)) {
        return {};
    }
    const auto channel = device.channels.find(m_channelID.toStdString());
    return channel == device.channels.end() ? QString() : Q(channel->second.name);
}

void BookmarkModel::connectMediaControlModelSignals(MediaControlModel* sender) {
    if (sender) {
        // Passing the same sender again adds no second connection, which would otherwise rebuild
        // the list twice for each selection.
        connect(sender, &MediaControlModel::selectedChannelChanged, this, &BookmarkModel::onSelectedChannelChanged,
                Qt::UniqueConnection);
    }
}

// Makes a draft that exists only here until saveBookmark() sends it. Its fresh id matches no row,
// so announcing the selection makes the row selected before lose its mark.
void BookmarkModel::newBookmark(const QString& deviceID, const QString& channelID, int overlappedID,
                                qulonglong startTime, qulonglong endTime) {
    Vantora::Core::Bookmark bookmark;
    bookmark.bookmarkID = QCoreServiceManager::CreateNewUUidString();
    bookmark.deviceID = deviceID.toStdString();
    bookmark.channelID = channelID.toStdString();
    bookmark.overlappedID = overlappedID;
    // Translated once, at creation: the text becomes part of the bookmark and does not follow a
    // later change of language.
    bookmark.name = QCoreApplication::translate("VantoraLinguist", "Bookmark").toStdString();
    bookmark.startTime = static_cast<std::int64_t>(startTime);
    bookmark.endTime = static_cast<std::int64_t>(endTime);
    m_current = bookmark;
    emit idChanged(id());
    emitCurrentChanged();
    announceSelection();
}

void BookmarkModel::saveBookmark() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Vantora::Core::SaveBookmarkRequest>();
    request->bookmark = m_current;
    bridge->RequestToCoreService(&Vantora::Core::ICoreService::SaveBookmark, this, request,
                                 [](const QCoreServiceReplyPtr& reply) {
                                     // Only logs the outcome. It captures nothing of the model,
                                     // and a new row comes from the save event instead.
                                     VLOG_INFO(kTag, "saveBookmark, isFailed={}", Failed(reply));
                                 });
}

void BookmarkModel::removeBookmark(const QString& bookmarkID) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    // The request carries a list, here with a single id. The current bookmark stays as it is even
    // when it is the one being removed.
    auto request = std::make_shared<Vantora::Core::RemoveBookmarksRequest>();
    request->bookmarkIDs.push_back(bookmarkID.toStdString());
    bridge->RequestToCoreService(&Vantora::Core::ICoreService::RemoveBookmarks, this, request,
                                 [](const QCoreServiceReplyPtr& reply) {
                                     VLOG_INFO(kTag, "removeBookmark, isFailed={}", Failed(reply));
                                 });
}

// Encodes the image as JPEG in memory and replaces the current bookmark's bytes. A null image
// writes nothing, which leaves the stored image empty.
void BookmarkModel::setThumbnailImage(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    m_current.image.assign(bytes.begin(), bytes.end());
}

void BookmarkModel::refreshBookmarkDataList(qulonglong, qulonglong, float) {}

// Rebuilds the list for the new selection. An empty device or channel id leaves it without rows,
// but the ids are stored all the same, since cameraName() and the event handler compare against
// them.
void BookmarkModel::onSelectedChannelChanged(const QString& deviceID, const QString& channelID) {
    beginResetModel();
    m_rows.clear();
    m_index.clear();
    m_deviceID = deviceID;
    m_channelID = channelID;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!deviceID.isEmpty() && !channelID.isEmpty() && bridge && bridge->DB()) {
        // Converted once before the loop instead of for every bookmark.
        const std::string device = deviceID.toStdString();
        const std::string channel = channelID.toStdString();
        for (const auto& [bookmarkID, bookmark] : bridge->DB()->GetBookmarks()) {
            if (bookmark.deviceID == device && bookmark.channelID == channel) {
                // The size before the append is the new row's number: the first match gets 0, the
                // third 2.
                m_index.insert(Q(bookmarkID), m_rows.size());
                m_rows.push_back(bookmark);
            }
        }
    }
    endResetModel();
    // Comes after the new ids are stored, because cameraName() is worked out from them.
    emit cameraNameChanged();
}

void BookmarkModel::onCoreServiceEventTriggered(const QCoreServiceEventPtr& event) {
    if (!event || !event->eventData) {
        return;
    }
    const auto& data = event->eventData;
    if (data->EventTypeId() == Vantora::Core::SaveBookmarkEvent::TypeId) {
        // The type id compared above is what makes this cast valid.
        const auto& bookmark = static_cast<const Vantora::Core::SaveBookmarkEvent&>(*data).bookmark;
        // Events cover bookmarks of other channels as well; only those of the selected channel
        // belong in the list.
        if (m_deviceID.isEmpty() || m_channelID.isEmpty() || Q(bookmark.deviceID) != m_deviceID ||
            Q(bookmark.channelID) != m_channelID) {
            return;
        }
        // A known id is updated in its row, so saving a bookmark again adds no duplicate.
        const auto found = m_index.constFind(Q(bookmark.bookmarkID));
        if (found != m_index.constEnd()) {
            m_rows[found.value()] = bookmark;
            const QModelIndex row = index(found.value());
            emit dataChanged(row, row, {NameRole, DescriptionRole, TagsRole});
            return;
        }
        // Announces the row number the append will give: with 3 rows, the new one is row 3.
        beginInsertRows({}, m_rows.size(), m_rows.size());
        m_index.insert(Q(bookmark.bookmarkID), m_rows.size());
        m_rows.push_back(bookmark);
        endInsertRows();
    } else if (data->EventTypeId() == Vantora::Core::RemoveBookmarksEvent::TypeId) {
        for (const std::string& bookmarkID : static_cast<const Vantora::Core::RemoveBookmarksEvent&>(*data).bookmarkIDs) {
            const auto found = m_index.constFind(Q(bookmarkID));
            // An id that is not listed, such as one of another channel, is skipped and the rest
            // are still handled.
            if (found == m_index.constEnd()) {
                continue;
            }
            // Copied out because reindex() clears the map and invalidates the iterator.
            const int row = found.value();
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            // Each later row moves up by one: removing row 1 of 4 turns rows 2 and 3 into 1 and 2.
            // Without new numbers, the next id in this event could remove the wrong row.
            reindex();
            endRemoveRows();
        }
    }
}

void BookmarkModel::emitCurrentChanged() {
    emit nameChanged(name());
    emit descriptionChanged(description());
    emit tagsChanged(tags());
    emit startTimeChanged();
    emit endTimeChanged();
    emit cameraNameChanged();
}

// Refreshes the selected role of all rows, since the row that was selected before is not
// remembered and has to lose its mark too. An empty list has no valid first and last index to
// announce.
void BookmarkModel::announceSelection() {
    if (!m_rows.isEmpty()) {
        emit dataChanged(index(0), index(m_rows.size() - 1), {SelectedRole});
    }
}

// Renumbers from scratch, so it costs one pass over the rows for each removed bookmark.
void BookmarkModel::reindex() {
    m_index.clear();
    for (int row = 0; row < m_rows.size(); ++row) {
        m_index.insert(Q(m_rows.at(row).bookmarkID), row);
    }
}
