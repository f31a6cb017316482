#include "ViewModel/MediaLayoutViewModel.h"

#include "ViewModel/DragItemListModel.h"

#include "ChannelKey.h"
#include "ErrorCode.h"
#include "Logging.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

constexpr const char* kTag = "[MediaLayoutViewModel] ";

// The tree item kinds a drag payload names.
constexpr int kDragGroup = 2;
constexpr int kDragCamera = 4;
constexpr int kDragLayout = 7;
constexpr int kDragWebPage = 12;
constexpr int kDragLocalFile = 17;

const QStringList& imageSuffixes() {
    static const QStringList suffixes{"jpeg", "jpg", "png", "bmp", "svg"};
    return suffixes;
}

const QStringList& videoSuffixes() {
    static const QStringList suffixes{"mkv", "mp4", "avi", "mov", "webm", "gif", "vzm"};
    return suffixes;
}

QString localSuffix(const QUrl& url) {
    if (!url.isLocalFile()) {
        return QString();
    }
    return QFileInfo(url.toLocalFile()).suffix().toLower();
}

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QCoreServiceDatabase* cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

OpenLayoutItem makeEntry(int typeId, const char* type, const QString& itemId, const QString& subId = QString()) {
    OpenLayoutItem entry;
    entry.itemTypeId = typeId;
    entry.itemType = QString::fromLatin1(type);
    entry.itemId = itemId;
    entry.subId = subId;
    return entry;
}

// Names from the cache, then by name; local resources (no name) come first.
QVariantList namedAndSorted(QList<OpenLayoutItem>& entries) {
    if (QCoreServiceDatabase* db = cache()) {
        db->FillResourceNameFromOpenLayoutItems(entries);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OpenLayoutItem& a, const OpenLayoutItem& b) { return a.name < b.name; });
    QVariantList result;
    for (const OpenLayoutItem& entry : entries) {
        result.append(QVariant::fromValue(entry));
    }
    return result;
}

} // namespace

MediaLayoutViewModel::MediaLayoutViewModel(QObject* parent, bool connectServiceEvents) : QObject(parent) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (connectServiceEvents && bridge) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &MediaLayoutViewModel::onCoreServiceEventTriggered, Qt::QueuedConnection);
    }
    if (const QLocalSettings* settings = bridge ? bridge->Settings() : nullptr) {
        m_maxVideoItems = settings->maxLayoutVideoItems();
        m_maxWebItems = settings->maxLayoutWebItems();
    }
    readLoginId();
    m_uuid = newUuid();
    m_layoutId = m_uuid;
    VLOG_DEBUG(kTag, "MediaLayoutViewModel(), uuid={}", m_uuid.toStdString());
}

MediaLayoutViewModel::~MediaLayoutViewModel() {
    VLOG_DEBUG(kTag, "~MediaLayoutViewModel(), uuid={}", m_uuid.toStdString());
    cleanUp();
}

void MediaLayoutViewModel::readLoginId() {
    if (QCoreServiceDatabase* db = cache()) {
        Vantora::Core::User user;
        db->GetLoginUser(user);
        setLoginId(QString::fromStdString(user.loginID));
    }
}

// ---- properties -----------------------------------------------------------------------------

void MediaLayoutViewModel::setName(const QString& value) {
    if (m_name == value) {
        return;
    }
    m_name = value;
    emit nameChanged();
    setSaveStatus(false);
}

void MediaLayoutViewModel::setLayoutId(const QString& value) {
    if (m_layoutId == value) {
        return;
    }
    m_layoutId = value;
    emit layoutIdChanged();
}

void MediaLayoutViewModel::setOwnerId(const QString& value) {
    if (m_ownerId == value) {
        return;
    }
    m_ownerId = value;
    emit ownerIdChanged();
}

void MediaLayoutViewModel::setLocked(bool value) {
    if (m_locked == value) {
        return;
    }
    m_locked = value;
    emit lockedChanged();
    setSaveStatus(false);
    for (MediaLayoutItemViewModel* item : qAsConst(m_items)) {
        item->setLocked(value);
    }
}

void MediaLayoutViewModel::setCellRatioW(int value) {
    if (m_cellRatioW == value) {
        return;
    }
    m_cellRatioW = value;
    emit cellRatioWChanged();
    setSaveStatus(false);
}

void MediaLayoutViewModel::setCellRatioH(int value) {
    if (m_cellRatioH == value) {
        return;
    }
    m_cellRatioH = value;
    emit cellRatioHChanged();
    setSaveStatus(false);
}

void MediaLayoutViewModel::setLayoutFillMode(MediaLayoutItemViewModel::ItemFillMode value) {
    if (m_layoutFillMode == value) {
        return;
    }
    m_layoutFillMode = value;
    emit layoutFillModeChanged();
    for (MediaLayoutItemViewModel* item : qAsConst(m_items)) {
        if (item->itemType() == MediaLayoutItemViewModel::Camera ||
            item->itemType() == MediaLayoutItemViewModel::LocalResource) {
            item->setItemFillMode(value);
        }
    }
}

void MediaLayoutViewModel::setLayoutProfile(MediaLayoutItemViewModel::ItemProfile value) {
    if (m_layoutProfile == value) {
        return;
    }
    m_layoutProfile = value;
    emit layoutProfileChanged();
    for (MediaLayoutItemViewModel* item : qAsConst(m_items)) {
        if (item->itemType() == MediaLayoutItemViewModel::Camera) {
            item->setItemProfile(value);
        }
    }
}

void MediaLayoutViewModel::setLoginId(const QString& value) {
    if (m_loginId == value) {
        return;
    }
    m_loginId = value;
    emit loginIdChanged();
}

void MediaLayoutViewModel::setVideoStatus(bool value) {
    if (m_videoStatus == value) {
        return;
    }
    m_videoStatus = value;
    emit videoStatusChanged();
    for (MediaLayoutItemViewModel* item : qAsConst(m_items)) {
        item->setVideoStatus(value);
    }
}

void MediaLayoutViewModel::setSaveStatus(bool value) {
    if (m_saveStatus == value) {
        return;
    }
    m_saveStatus = value;
    emit saveStatusChanged();
}

void MediaLayoutViewModel::setViewingGridViewModel(bool value) {
    if (m_viewingGridViewModel == value) {
        return;
    }
    m_viewingGridViewModel = value;
    emit viewingGridViewModelChanged();
}

QList<MediaLayoutItemViewModel*> MediaLayoutViewModel::layoutItems() {
    m_itemList = m_items.values();
    return m_itemList;
}

QList<QObject*> MediaLayoutViewModel::layoutItemObjects() {
    QList<QObject*> objects;
    for (MediaLayoutItemViewModel* item : layoutItems()) {
        objects.append(item);
    }
    return objects;
}

// ---- the item registry -------------------------------------------------------------------------

void MediaLayoutViewModel::addItem(MediaLayoutItemViewModel* itemModel) {
    if (!itemModel) {
        return;
    }
    if (m_items.contains(itemModel->itemId())) {
        VLOG_WARN(kTag, "addItem() failed, already exist itemId={}", itemModel->itemId().toStdString());
        return;
    }
    m_items.insert(itemModel->itemId(), itemModel);
    connect(itemModel, &MediaLayoutItemViewModel::itemUpdated, this, [this] { setSaveStatus(false); });
    // An item owned elsewhere (a tile's) may go first: the registry forgets it then, whatever
    // order the owners die in.
    connect(itemModel, &QObject::destroyed, this, &MediaLayoutViewModel::forgetItem);
    setSaveStatus(false);
}

void MediaLayoutViewModel::forgetItem(QObject* gone) {
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (static_cast<QObject*>(it.value()) == gone) {
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
    m_itemList.erase(std::remove_if(m_itemList.begin(), m_itemList.end(),
                                    [gone](MediaLayoutItemViewModel* item) { return static_cast<QObject*>(item) == gone; }),
                     m_itemList.end());
}

void MediaLayoutViewModel::keepUnshownItems(MediaLayoutViewModel* other) {
    if (!other || other == this) {
        return;
    }
    for (auto it = m_items.begin(); it != m_items.end();) {
        MediaLayoutItemViewModel* item = it.value();
        if (item->itemType() != MediaLayoutItemViewModel::NullItem) {
            ++it;
            continue;
        }
        it = m_items.erase(it);
        disconnect(item, nullptr, this, nullptr);
        if (item->parent() == this) {
            delete item;
        }
    }
    m_itemList.clear();
    for (MediaLayoutItemViewModel* source : other->layoutItems()) {
        if (source->itemType() != MediaLayoutItemViewModel::NullItem || m_items.contains(source->itemId())) {
            continue;
        }
        auto* copy = new MediaLayoutItemViewModel(this);
        copy->updateProperty(source);
        m_items.insert(copy->itemId(), copy);
    }
}

void MediaLayoutViewModel::addNewItem(MediaLayoutItemViewModel::ItemType type, const QString& deviceId,
                                      const QString& channelId, const QString& resource) {
    const QRect place = getNewItemPosition(1, 1);
    auto* item = new MediaLayoutItemViewModel(this);
    item->setItemType(type);
    switch (type) {
    case MediaLayoutItemViewModel::Camera:
        item->setDeviceId(deviceId);
        item->setChannelId(channelId);
        break;
    case MediaLayoutItemViewModel::Webpage:
        item->setWebpageId(resource);
        break;
    default:
        item->setLocalResource(QUrl(resource));
        break;
    }
    item->initPosition(place);
    addItem(item);
}

void MediaLayoutViewModel::addCameraItem(const QString& deviceId, QString channelId) {
    addNewItem(MediaLayoutItemViewModel::Camera, deviceId, channelId, QString());
}

void MediaLayoutViewModel::addLocalVideoItem(const QString& path) {
    addNewItem(MediaLayoutItemViewModel::LocalResource, QString(), QString(), path);
}

void MediaLayoutViewModel::addLocalImageItem(const QString& path) {
    addNewItem(MediaLayoutItemViewModel::Image, QString(), QString(), path);
}

void MediaLayoutViewModel::addWebpageItem(const QString& webPageId) {
    addNewItem(MediaLayoutItemViewModel::Webpage, QString(), QString(), webPageId);
}

void MediaLayoutViewModel::removeItem(const QString& itemId) {
    MediaLayoutItemViewModel* item = m_items.take(itemId);
    if (!item) {
        VLOG_WARN(kTag, "removeItem() failed, could not find itemId={}", itemId.toStdString());
        return;
    }
    disconnect(item, nullptr, this, nullptr);
    if (item->parent() == this) {
        delete item;
    }
    setSaveStatus(false);
}

void MediaLayoutViewModel::cleanUp() {
    // Items registered by others (the grid's tiles) are only referenced, never deleted.
    const QList<MediaLayoutItemViewModel*> items = m_items.values();
    m_items.clear();
    m_itemList.clear();
    for (MediaLayoutItemViewModel* item : items) {
        disconnect(item, nullptr, this, nullptr);
        if (item->parent() == this) {
            delete item;
        }
    }
}

// ---- placement ---------------------------------------------------------------------------------

QRect MediaLayoutViewModel::getCurrentLayoutRect(bool skipBackground) const {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const MediaLayoutItemViewModel* item : m_items) {
        if (item->invalid() || (skipBackground && item->imageBackground())) {
            continue;
        }
        const int itemRight = item->column() + item->columnCount() - 1;
        const int itemBottom = item->row() + item->rowCount() - 1;
        if (!any) {
            left = item->column();
            top = item->row();
            right = itemRight;
            bottom = itemBottom;
            any = true;
        } else {
            left = std::min(left, item->column());
            top = std::min(top, item->row());
            right = std::max(right, itemRight);
            bottom = std::max(bottom, itemBottom);
        }
    }
    return any ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect(0, 0, 1, 1);
}

bool MediaLayoutViewModel::isEmptyCell(int x, int y, int w, int h, bool skipBackground) const {
    for (const MediaLayoutItemViewModel* item : m_items) {
        if (item->invalid() || (skipBackground && item->imageBackground())) {
            continue;
        }
        if (item->column() < x + w && x < item->column() + item->columnCount() && item->row() < y + h &&
            y < item->row() + item->rowCount()) {
            return false;
        }
    }
    return true;
}

QRect MediaLayoutViewModel::getNewItemPositionWithStartPos(int w, int h, int startX, int startY) const {
    // Growing square shells around the start: the new column top to bottom, then the new
    // row left to right. Cells beyond every item are free, so the search ends.
    for (int k = 0;; ++k) {
        if (k == 0) {
            if (isEmptyCell(startX, startY, w, h, true)) {
                return QRect(startX, startY, w, h);
            }
            continue;
        }
        for (int dy = 0; dy < k; ++dy) {
            if (isEmptyCell(startX + k, startY + dy, w, h, true)) {
                return QRect(startX + k, startY + dy, w, h);
            }
        }
        for (int dx = 0; dx <= k; ++dx) {
            if (isEmptyCell(startX + dx, startY + k, w, h, true)) {
                return QRect(startX + dx, startY + k, w, h);
            }
        }
    }
}

QRect MediaLayoutViewModel::getNewItemPosition(int w, int h) const {
    const QRect occupied = getCurrentLayoutRect(true);
    return getNewItemPositionWithStartPos(w, h, occupied.left(), occupied.top());
}

// ---- the store -----------------------------------------------------------------------------------

void MediaLayoutViewModel::loadFromCoreService(Vantora::Core::Layout& layout) {
    cleanUp();
    m_name = QString::fromStdString(layout.name);
    m_layoutId = QString::fromStdString(layout.layoutID);
    m_ownerId = QString::fromStdString(layout.userName);
    m_locked = layout.isLocked;
    m_cellRatioW = static_cast<int>(layout.cellWidth);
    m_cellRatioH = static_cast<int>(layout.cellHeight);
    if (layout.fillMode == 0 || layout.fillMode == 1) {
        m_layoutFillMode = static_cast<MediaLayoutItemViewModel::ItemFillMode>(layout.fillMode);
    }
    if (layout.profile >= 0 && layout.profile <= 2) {
        m_layoutProfile = static_cast<MediaLayoutItemViewModel::ItemProfile>(layout.profile);
    }
    // Every record is kept, one of an unknown type as a NullItem that no tile shows, and one
    // without an id under the empty id: the next save writes each of them back.
    for (Vantora::Core::LayoutItem& record : layout.layoutItems) {
        auto* item = new MediaLayoutItemViewModel(this);
        item->fromCoreServiceLayoutItem(record);
        item->setLocked(m_locked);
        if (MediaLayoutItemViewModel* previous = m_items.value(item->itemId(), nullptr)) {
            delete previous;
        }
        m_items.insert(item->itemId(), item);
        connect(item, &MediaLayoutItemViewModel::itemUpdated, this, [this] { setSaveStatus(false); });
    }
    setSaveStatus(true);
}

void MediaLayoutViewModel::saveToCoreService() { save(false, QString()); }

void MediaLayoutViewModel::saveAsToCoreService(const QString& layoutName) { save(true, layoutName); }

void MediaLayoutViewModel::save(bool isSaveAs, const QString& newName) {
    auto request = std::make_shared<Vantora::Core::SaveLayoutRequest>();
    Vantora::Core::Layout& layout = request->layout;
    if (isSaveAs) {
        layout.layoutID = newUuid().toStdString();
        layout.name = newName.toStdString();
        layout.isLocked = false;
        layout.userName = m_loginId.toStdString();
    } else {
        if (m_ownerId.isEmpty()) {
            setOwnerId(m_loginId);
        }
        layout.layoutID = m_layoutId.toStdString();
        layout.name = m_name.toStdString();
        layout.isLocked = m_locked;
        layout.userName = m_ownerId.toStdString();
    }
    layout.cellWidth = static_cast<float>(m_cellRatioW);
    layout.cellHeight = static_cast<float>(m_cellRatioH);
    layout.cellSpacing = 0.0f;
    layout.fillMode = (m_layoutFillMode == 0 || m_layoutFillMode == 1) ? m_layoutFillMode : 0;
    layout.profile = (m_layoutProfile >= 0 && m_layoutProfile <= 2) ? m_layoutProfile : 0;

    std::map<std::string, std::string> newIds;
    for (const MediaLayoutItemViewModel* item : qAsConst(m_items)) {
        Vantora::Core::LayoutItem record = item->toCoreServiceLayoutItem();
        if (isSaveAs) {
            const std::string fresh = newUuid().toStdString();
            newIds[record.itemID] = fresh;
            record.itemID = fresh;
        }
        layout.layoutItems.push_back(record);
    }
    if (isSaveAs) {
        // A zoom target follows its source to the copy; one whose source is not here points nowhere.
        for (Vantora::Core::LayoutItem& record : layout.layoutItems) {
            if (record.itemType != 3) {
                continue;
            }
            const auto found = newIds.find(record.zoomTargetID);
            record.zoomTargetID = found == newIds.end() ? std::string() : found->second;
        }
    }

    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        VLOG_ERROR(kTag, "save(), no service bridge");
        return;
    }
    bridge->RequestToCoreService(&Vantora::Core::ICoreService::SaveLayout, this, request,
                                 [this](const QCoreServiceReplyPtr& reply) {
                                     const Vantora::ErrorCode code = reply && reply->responseData
                                                                         ? reply->responseData->errorCode
                                                                         : Vantora::ErrorCode::NoResponse;
                                     VLOG_INFO(kTag, "SaveLayout, isSuccess={}", code == Vantora::ErrorCode::NoError);
                                     if (code != Vantora::ErrorCode::NoError) {
                                         emit saveRefused(QString::fromStdString(Vantora::responseErrorText(code)));
                                     }
                                 });
}

bool MediaLayoutViewModel::isNewLayout() const {
    QCoreServiceDatabase* db = cache();
    Vantora::Core::Layout layout;
    return !db || !db->FindLayout(m_layoutId.toStdString(), layout);
}

// ---- service events ------------------------------------------------------------------------------

void MediaLayoutViewModel::applyStoredLayout(Vantora::Core::Layout& layout) {
    if (m_viewingGridViewModel) {
        // A grid's model is never reloaded in place: the grid merges a separate fresh model.
        auto* fresh = new MediaLayoutViewModel(this, false);
        fresh->loadFromCoreService(layout);
        emit layoutModelUpdated(fresh);
        fresh->deleteLater();
    } else {
        loadFromCoreService(layout);
    }
}

void MediaLayoutViewModel::onCoreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    const auto& data = event->eventData;
    switch (data->EventTypeId()) {
    case Vantora::Core::SaveLayoutEvent::TypeId: {
        auto saved = std::static_pointer_cast<Vantora::Core::SaveLayoutEvent>(data);
        if (QString::fromStdString(saved->layout.layoutID) == m_layoutId) {
            Vantora::Core::Layout layout = saved->layout;
            applyStoredLayout(layout);
        }
        break;
    }
    case Vantora::Core::SaveLayoutsEvent::TypeId: {
        auto saved = std::static_pointer_cast<Vantora::Core::SaveLayoutsEvent>(data);
        const auto found = saved->layouts.find(m_layoutId.toStdString());
        if (found != saved->layouts.end()) {
            Vantora::Core::Layout layout = found->second;
            applyStoredLayout(layout);
        }
        break;
    }
    case Vantora::Core::RemoveDevicesEvent::TypeId:
        if (m_viewingGridViewModel && isNewLayout()) {
            auto removed = std::static_pointer_cast<Vantora::Core::RemoveDevicesEvent>(data);
            QStringList ids;
            for (const std::string& id : removed->deviceIDs) {
                ids.append(QString::fromStdString(id));
            }
            emit deviceRemoved(ids);
        }
        break;
    case Vantora::Core::SaveWebpageEvent::TypeId:
        if (m_viewingGridViewModel) {
            auto saved = std::static_pointer_cast<Vantora::Core::SaveWebpageEvent>(data);
            emit webpageSaved(QString::fromStdString(saved->webpage.webpageID));
        }
        break;
    case Vantora::Core::FullInfoEvent::TypeId:
        if (m_viewingGridViewModel) {
            readLoginId();
        }
        break;
    default:
        break;
    }
}

// ---- other views of the same layout --------------------------------------------------------------

void MediaLayoutViewModel::updateProperty(MediaLayoutViewModel* other) {
    if (!other) {
        return;
    }
    setOwnerId(other->ownerId());
    setName(other->name());
    setLayoutId(other->layoutId());
    setLocked(other->locked());
    setCellRatioW(other->cellRatioW());
    setCellRatioH(other->cellRatioH());
    setLayoutFillMode(other->layoutFillMode());
    setLayoutProfile(other->layoutProfile());
}

void MediaLayoutViewModel::syncPropertyUpdatdLayout(MediaLayoutViewModel* otherModel) {
    updateProperty(otherModel);
    setSaveStatus(false);
}

void MediaLayoutViewModel::syncAddedItems(QList<QVariant> items) {
    for (const QVariant& element : items) {
        auto* source = qobject_cast<MediaLayoutItemViewModel*>(element.value<QObject*>());
        if (!source) {
            VLOG_ERROR(kTag, "syncAddedItems(), can not convert to MediaLayoutItemViewModel*");
            continue;
        }
        if (m_items.contains(source->itemId())) {
            VLOG_WARN(kTag, "syncAddedItems(), already exist itemId={}", source->itemId().toStdString());
            continue;
        }
        auto* item = new MediaLayoutItemViewModel(this);
        item->updateProperty(source);
        addItem(item);
    }
}

void MediaLayoutViewModel::syncRemovedItems(const QStringList& itemIds) {
    for (const QString& id : itemIds) {
        removeItem(id);
    }
}

void MediaLayoutViewModel::syncUpdatedItems(QList<QVariant> items) {
    for (const QVariant& element : items) {
        auto* source = qobject_cast<MediaLayoutItemViewModel*>(element.value<QObject*>());
        if (!source) {
            VLOG_ERROR(kTag, "syncUpdatedItems(), can not convert to MediaLayoutItemViewModel*");
            continue;
        }
        MediaLayoutItemViewModel* item = m_items.value(source->itemId(), nullptr);
        if (!item) {
            VLOG_WARN(kTag, "syncUpdatedItems(), can not find itemId={}", source->itemId().toStdString());
            continue;
        }
        item->updateProperty(source);
        setSaveStatus(false);
    }
}

// ---- URLs, groups and drags ------------------------------------------------------------------------

bool MediaLayoutViewModel::isAcceptableUrl(const QUrl& url) const {
    VLOG_DEBUG(kTag, "isAcceptableUrl(), url={}", url.toString().toStdString());
    const QString suffix = localSuffix(url);
    return !suffix.isEmpty() && (imageSuffixes().contains(suffix) || videoSuffixes().contains(suffix));
}

bool MediaLayoutViewModel::isVideoFile(const QUrl& url) const {
    const QString suffix = localSuffix(url);
    return !suffix.isEmpty() && videoSuffixes().contains(suffix);
}

void MediaLayoutViewModel::openLocalDirPath(const QString& path) const {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// A key that names no channel is logged and left out.
QVariantList MediaLayoutViewModel::buildDropList(const QCoreServiceDatabase::GroupResource& resource,
                                                 const QStringList& localResources) const {
    QList<OpenLayoutItem> entries;
    for (const std::string& key : resource.channels) {
        const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(key);
        if (!channel.isValid()) {
            VLOG_INFO(kTag, "buildDropList(), channel parse failed, channel={}", key);
            continue;
        }
        entries.append(makeEntry(OpenLayoutItem::Channel, "channel", channel.deviceId(), channel.channelId()));
    }
    for (const std::string& id : resource.webpages) {
        entries.append(makeEntry(OpenLayoutItem::Webpage, "webpage", QString::fromStdString(id)));
    }
    for (const QString& local : localResources) {
        entries.append(makeEntry(OpenLayoutItem::LocalResource, "localresource", local));
    }
    return namedAndSorted(entries);
}

QVariantList MediaLayoutViewModel::getChannelsInGroup(const QString& groupId) const {
    QCoreServiceDatabase::GroupResource resource;
    if (QCoreServiceDatabase* db = cache()) {
        db->AllResourcesInGroup(groupId, resource);
    }
    return buildDropList(resource, QStringList());
}

QVariantList MediaLayoutViewModel::parseDragItemListModel(DragItemListModel* source) const {
    if (!source) {
        VLOG_WARN(kTag, "parseDragItemListModel(), source is null");
        return QVariantList();
    }
    QCoreServiceDatabase::GroupResource resource;
    QStringList localResources;
    QStringList layoutIds;
    QCoreServiceDatabase* db = cache();
    for (const DragItemModel* item : source->itemList()) {
        const QString& id = item->uuid();
        switch (item->itemType()) {
        case kDragGroup:
            if (db) {
                db->AllResourcesInGroup(id, resource);
            }
            break;
        case kDragCamera:
            resource.channels.insert(id.toStdString());
            break;
        case kDragWebPage:
            resource.webpages.insert(id.toStdString());
            break;
        case kDragLocalFile:
            if (!localResources.contains(id)) {
                localResources.append(id);
            }
            break;
        case kDragLayout:
            if (!layoutIds.contains(id)) {
                layoutIds.append(id);
            }
            break;
        default:
            break;
        }
    }
    if (layoutIds.isEmpty()) {
        return buildDropList(resource, localResources);
    }
    // Dragged layouts win: they open as layouts and everything else dragged is dropped.
    QList<OpenLayoutItem> entries;
    for (const QString& id : layoutIds) {
        entries.append(makeEntry(OpenLayoutItem::Layout, "layout", id));
    }
    return namedAndSorted(entries);
}
