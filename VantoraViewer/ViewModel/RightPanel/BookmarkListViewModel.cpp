/*
 * Turns bookmark records into display rows and keeps them in step with the service. Records come
 * in two ways, from the cache through initializeList() and from queued service events, and both
 * check the bookmark ID first, so a record that arrives twice rewrites its row. The camera name is
 * looked up when the row is built and corrected later by channel events. A removal asked for here
 * changes nothing in the list by itself; the row goes when the event comes back.
 */
#include "BookmarkListViewModel.h"

#include "ChannelKey.h"
#include "Logging.h"
#include "Model/BookmarkItemModel.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"
#include "QLocaleManager.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDateTime>
#include <QImage>

namespace {

constexpr const char* kPrefix = "";

struct RowValues {
    QString sourceId;
    QString cameraName;
    QString displayTime;
    QImage image;
};

// Gathers the values that adding and updating share, so both show a bookmark alike. What can't be
// found stays at its default: an empty name or a null image.
RowValues rowValuesOf(const Vantora::Core::Bookmark& bookmark) {
    RowValues values;
    values.sourceId = QString::fromStdString(Vantora::Library::ChannelKey::join(bookmark.deviceID, bookmark.channelID));
    Vantora::Device::Device device;
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    if (db != nullptr && db->FindDevice(bookmark.deviceID, device)) {
        const auto channel = device.channels.find(bookmark.channelID);
        if (channel != device.channels.end()) {
            values.cameraName = QString::fromStdString(channel->second.name);
        }
    }
    // The name is empty when there is no database, when the device or channel is unknown, or when
    // the channel has no name. The row is built all the same.
    if (values.cameraName.isEmpty()) {
        VLOG_DEBUG(kPrefix, "BookmarkListViewModel bookmark {} of a channel not cached: {} {}", bookmark.bookmarkID,
                   bookmark.deviceID, bookmark.channelID);
    }
    // startTime counts milliseconds since 1970 in UTC; the text is local time. The row also gets
    // the raw number.
    values.displayTime =
        QLocaleManager::Instance()->getDateTime(QDateTime::fromMSecsSinceEpoch(bookmark.startTime).toLocalTime());
    // Bytes that can't be decoded as JPEG give a null image, the same as a bookmark without a
    // picture.
    if (!bookmark.image.empty()) {
        values.image = QImage::fromData(bookmark.image.data(), static_cast<int>(bookmark.image.size()), "JPEG");
    }
    return values;
}

} // namespace

BookmarkListViewModel::BookmarkListViewModel(QObject* parent)
    : QObject(parent),
      m_bookmarkListModel(new BookmarkListModel(this)),
      m_bookmarkListSortFilterProxyModel(new BookmarkListSortFilterProxyModel(this)) {
    m_bookmarkListSortFilterProxyModel->setSourceModel(m_bookmarkListModel);
    // Service events come on a service thread; the list changes on the GUI thread only.
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &BookmarkListViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

BookmarkListViewModel::~BookmarkListViewModel() = default;

// May be called again, or after events have already added rows, since known IDs are rewritten.
// Without a database the list stays as it is.
void BookmarkListViewModel::initializeList() {
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    if (db == nullptr) {
        return;
    }
    for (const auto& entry : db->GetBookmarks()) {
        addOrUpdate(entry.second);
    }
}

// The event connection stays, so later events fill the list again.
void BookmarkListViewModel::clear() { m_bookmarkListModel->removeAll(); }

void BookmarkListViewModel::removeBookmarkItem(const QString& bookmarkId) {
    auto request = std::make_shared<Vantora::Core::RemoveBookmarksRequest>();
    request->bookmarkIDs.push_back(bookmarkId.toStdString());
    // The row stays until the service's removal event, which reaches every window.
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::RemoveBookmarks, this, request, [bookmarkId](const QCoreServiceReplyPtr& reply) {
            // The callback holds its own copy of the ID and doesn't touch the view model. A
            // missing reply or missing response data counts as failure; a failure is only logged
            // and the row stays.
            const bool success = reply && reply->responseData && reply->responseData->isSuccess();
            VLOG_DEBUG(kPrefix, "BookmarkListViewModel::removeBookmarkItem {} {}", bookmarkId.toStdString(),
                       success ? "success" : "failed");
        });
}

// Appends without looking for an existing row, so the caller must have checked that the ID is new.
void BookmarkListViewModel::AddBookmarkItem(const Vantora::Core::Bookmark& bookmark) {
    RowValues values = rowValuesOf(bookmark);
    auto* item = new BookmarkItemModel(QString::fromStdString(bookmark.bookmarkID), QString::fromStdString(bookmark.name),
                                       values.sourceId, values.cameraName, QString::fromStdString(bookmark.description),
                                       values.displayTime, bookmark.startTime, bookmark.endTime, values.image);
    m_bookmarkListModel->append(item);
}

// Rewrites all values of the row, not just the changed ones; the bookmark ID picks the row.
void BookmarkListViewModel::UpdateBookmarkItem(const Vantora::Core::Bookmark& bookmark) {
    const RowValues values = rowValuesOf(bookmark);
    m_bookmarkListModel->update(QString::fromStdString(bookmark.bookmarkID), QString::fromStdString(bookmark.name),
                                values.sourceId, values.cameraName, QString::fromStdString(bookmark.description),
                                values.displayTime, bookmark.startTime, bookmark.endTime, values.image);
}

void BookmarkListViewModel::addOrUpdate(const Vantora::Core::Bookmark& bookmark) {
    if (m_bookmarkListModel->contains(QString::fromStdString(bookmark.bookmarkID))) {
        UpdateBookmarkItem(bookmark);
    } else {
        AddBookmarkItem(bookmark);
    }
}

void BookmarkListViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    using namespace Vantora::Core;
    const Vantora::EventBase& data = *event->eventData;
    // The type ID decides the concrete event class, so each static_cast below is valid only under
    // its own case label.
    switch (data.EventTypeId()) {
    case FullInfoEvent::TypeId:
        // A full information that comes again (a reconnect without a logout) must not
        // double the rows.
        for (const auto& entry : static_cast<const FullInfoEvent&>(data).bookmarks) {
            addOrUpdate(entry.second);
        }
        break;
    // Not handed to addOrUpdate(), because a new bookmark must also be announced as selected,
    // while a changed one must not move the selection.
    case SaveBookmarkEvent::TypeId: {
        const Bookmark& bookmark = static_cast<const SaveBookmarkEvent&>(data).bookmark;
        const QString bookmarkId = QString::fromStdString(bookmark.bookmarkID);
        if (m_bookmarkListModel->contains(bookmarkId)) {
            UpdateBookmarkItem(bookmark);
        } else {
            AddBookmarkItem(bookmark);
            // Emitted after the row was added, so that a receiver can already find it in the list.
            emit m_bookmarkListModel->selectedBookmarkChanged(bookmarkId);
        }
        break;
    }
    case RemoveBookmarksEvent::TypeId:
        for (const std::string& bookmarkId : static_cast<const RemoveBookmarksEvent&>(data).bookmarkIDs) {
            m_bookmarkListModel->remove(QString::fromStdString(bookmarkId));
        }
        break;
    // The event carries the new names, so no database lookup is needed. This also fills in rows
    // that were built before their channel was known.
    case SaveChannelsEvent::TypeId:
        for (const auto& channel : static_cast<const SaveChannelsEvent&>(data).channels) {
            m_bookmarkListModel->applySaveChannels(
                QString::fromStdString(Vantora::Library::ChannelKey::join(channel.deviceID, channel.channelID)),
                QString::fromStdString(channel.name));
        }
        break;
    default: break;
    }
}
