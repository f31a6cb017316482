/*
 * Holds the state of one layout item and converts it to and from the stored layout record. Changes
 * made through the setters emit signals, and those to the cell or the look also emit itemUpdated,
 * while initPosition and loading a record write the members directly. Web page details are not
 * part of the record: it keeps the page's id, and updateWebpageInfo fetches the rest from the
 * database whenever an id is set or loaded.
 */
#include "ViewModel/MediaLayoutItemViewModel.h"

#include "Logging.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QFileInfo>
#include <QUuid>
#include <QtGlobal>

namespace {

constexpr const char* kTag = "[MediaLayoutItemViewModel] ";

// The stored record numbers its item types differently from the view model.
int toStoredType(MediaLayoutItemViewModel::ItemType type) {
    // NullItem has no number of its own and goes out as 0. The numbers must agree with the order
    // of kTypes in fromStoredType and with the literals 3 and 4 tested when a record is loaded.
    switch (type) {
    case MediaLayoutItemViewModel::Camera: return 0;
    case MediaLayoutItemViewModel::Webpage: return 1;
    case MediaLayoutItemViewModel::LocalResource: return 2;
    case MediaLayoutItemViewModel::ZoomTarget: return 3;
    case MediaLayoutItemViewModel::Image: return 4;
    case MediaLayoutItemViewModel::NullItem: break;
    }
    return 0;
}

bool fromStoredType(int stored, MediaLayoutItemViewModel::ItemType& type) {
    // The stored number is the index here: 3 gives ZoomTarget. A new type needs an entry at its
    // number and a higher upper bound below.
    static const MediaLayoutItemViewModel::ItemType kTypes[] = {
        MediaLayoutItemViewModel::Camera, MediaLayoutItemViewModel::Webpage, MediaLayoutItemViewModel::LocalResource,
        MediaLayoutItemViewModel::ZoomTarget, MediaLayoutItemViewModel::Image};
    // An unknown number such as 5 leaves type untouched, so the caller keeps the value it had.
    if (stored < 0 || stored > 4) {
        return false;
    }
    type = kTypes[stored];
    return true;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// The item id starts as a copy of the fresh uuid and may later be replaced, while the uuid is not
// changed by a record or by updateProperty. The copy needs m_uuid to be declared before m_itemId,
// since members are initialised in declaration order.
MediaLayoutItemViewModel::MediaLayoutItemViewModel(QObject* parent)
    : QObject(parent), m_uuid(QUuid::createUuid().toString(QUuid::WithoutBraces)), m_itemId(m_uuid) {
    VLOG_DEBUG(kTag, "MediaLayoutItemViewModel::MediaLayoutItemViewModel(), has parent={}", parent != nullptr);
}

MediaLayoutItemViewModel::~MediaLayoutItemViewModel() {
    VLOG_DEBUG(kTag, "MediaLayoutItemViewModel::~MediaLayoutItemViewModel()");
}

// Store, signal, and for the cell and look properties tell the layout it changed.
#define VANTORA_ITEM_SETTER(setter, type, member, signal)          \
    void MediaLayoutItemViewModel::setter(type value) {            \
        if (member == value) {                                     \
            return;                                                \
        }                                                          \
        member = value;                                            \
        emit signal();                                             \
    }
// The property's own signal comes first, then itemUpdated. Each changed property emits it
// separately: moving an item from column 1, row 1 to column 2, row 3 with the two setters emits
// itemUpdated twice, the first time with the row still 1.
#define VANTORA_ITEM_UPDATING_SETTER(setter, type, member, signal) \
    void MediaLayoutItemViewModel::setter(type value) {            \
        if (member == value) {                                     \
            return;                                                \
        }                                                          \
        member = value;                                            \
        emit signal();                                             \
        emit itemUpdated();                                        \
    }

// The equality test ends the echo when two properties are bound to each other. User, password and
// the use-auth flag share webPageAuthChanged, so a listener has to read all three again.
VANTORA_ITEM_SETTER(setItemId, const QString&, m_itemId, itemIdChanged)
VANTORA_ITEM_SETTER(setItemType, ItemType, m_itemType, itemTypeChanged)
VANTORA_ITEM_SETTER(setLocalResource, const QUrl&, m_localResource, localResourceChanged)
VANTORA_ITEM_SETTER(setWebPageName, const QString&, m_webPageName, webPageNameChanged)
VANTORA_ITEM_SETTER(setWebPageUrl, const QUrl&, m_webPageUrl, webPageUrlChanged)
VANTORA_ITEM_SETTER(setWebPageUser, const QString&, m_webPageUser, webPageAuthChanged)
VANTORA_ITEM_SETTER(setWebPagePassword, const QString&, m_webPagePassword, webPageAuthChanged)
VANTORA_ITEM_SETTER(setWebPageUseAuth, bool, m_webPageUseAuth, webPageAuthChanged)
VANTORA_ITEM_SETTER(setDeviceId, const QString&, m_deviceId, deviceIdChagned)
VANTORA_ITEM_SETTER(setChannelId, const QString&, m_channelId, channelIdChanged)
VANTORA_ITEM_SETTER(setZoomTargetId, const QString&, m_zoomTargetId, zoomTargetIdChanged)
VANTORA_ITEM_UPDATING_SETTER(setColumn, int, m_column, columnChanged)
VANTORA_ITEM_UPDATING_SETTER(setRow, int, m_row, rowChanged)
VANTORA_ITEM_UPDATING_SETTER(setColumnCount, int, m_columnCount, columnCountChanged)
VANTORA_ITEM_UPDATING_SETTER(setRowCount, int, m_rowCount, rowCountChanged)
VANTORA_ITEM_UPDATING_SETTER(setRotation, int, m_rotation, rotationChanged)
VANTORA_ITEM_UPDATING_SETTER(setBrightness, double, m_brightness, brightnessChanged)
VANTORA_ITEM_UPDATING_SETTER(setContrast, double, m_contrast, contrastChanged)
VANTORA_ITEM_SETTER(setImageBackground, bool, m_imageBackground, imageBackgroundChanged)
VANTORA_ITEM_SETTER(setImageOpacity, float, m_imageOpacity, imageOpacityChanged)
VANTORA_ITEM_SETTER(setItemFillMode, ItemFillMode, m_itemFillMode, itemFillModeChanged)
VANTORA_ITEM_SETTER(setItemProfile, ItemProfile, m_itemProfile, itemProfileChanged)
VANTORA_ITEM_SETTER(setVideoStatus, bool, m_videoStatus, videoStatusChanged)
VANTORA_ITEM_SETTER(setLocked, bool, m_locked, lockedChanged)
VANTORA_ITEM_SETTER(setInvalid, bool, m_invalid, invalidChanged)

#undef VANTORA_ITEM_SETTER
#undef VANTORA_ITEM_UPDATING_SETTER

void MediaLayoutItemViewModel::setWebpageId(const QString& value) {
    if (m_webPageId == value) {
        return;
    }
    // Stored before the lookup, which reads the id from this member. By the time webPageIdChanged
    // is emitted, the details of a page that was found are already in place.
    m_webPageId = value;
    updateWebpageInfo();
    emit webPageIdChanged();
}

void MediaLayoutItemViewModel::setViewPort(const QRectF& value) {
    // The tolerance is relative, about one part in 10^12, so rounding noise in a computed
    // rectangle emits no signal. Against a coordinate of 0 only another 0 counts as equal.
    if (qFuzzyCompare(m_viewPort.x(), value.x()) && qFuzzyCompare(m_viewPort.y(), value.y()) &&
        qFuzzyCompare(m_viewPort.width(), value.width()) && qFuzzyCompare(m_viewPort.height(), value.height())) {
        return;
    }
    m_viewPort = value;
    emit viewPortChanged();
}

bool MediaLayoutItemViewModel::isSVG(const QUrl& url) const {
    // Judges by the name alone, without opening the file. A URL that is not a local file, such as
    // qrc or http, gives false, and the suffix must be lowercase.
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix() == QLatin1String("svg");
}

void MediaLayoutItemViewModel::initPosition(const QRect& rect) {
    m_column = rect.left();
    m_row = rect.top();
    // QRect's right and bottom are the last cells inside it, hence the + 1: QRect(2, 1, 3, 2) has
    // right 4 and bottom 2, giving column 2, row 1, 3 columns and 2 rows. No signals are emitted.
    m_columnCount = rect.right() - rect.left() + 1;
    m_rowCount = rect.bottom() - rect.top() + 1;
}

void MediaLayoutItemViewModel::updateWebpageInfo() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    Vantora::Core::Webpage page;
    // The tests run left to right, so the manager and its database are checked before use. When
    // any fails, the name, URL and login keep their previous values and nothing is signalled.
    if (!bridge || !bridge->DB() || !bridge->DB()->FindWebpage(m_webPageId.toStdString(), page)) {
        VLOG_INFO(kTag, "MediaLayoutItemViewModel::updateWebpageInfo() cannot find webpage ID={}",
                  m_webPageId.toStdString());
        return;
    }
    // All five members are written before the first signal, so a handler never sees the new URL
    // with the old login. The signals go out even if the values are the same as before.
    m_webPageName = fromStd(page.name);
    m_webPageUrl = QUrl(fromStd(page.url));
    m_webPageUseAuth = page.useAuth;
    m_webPageUser = fromStd(page.userName);
    m_webPagePassword = fromStd(page.password);
    emit webPageUrlChanged();
    emit webPageNameChanged();
    emit webPageAuthChanged();
}

// Copies through the setters, so only properties that differ are signalled, and itemUpdated can be
// emitted up to seven times in one call. The uuid, video status and invalid flag stay this item's
// own.
void MediaLayoutItemViewModel::updateProperty(MediaLayoutItemViewModel* other) {
    if (!other) {
        return;
    }
    setItemId(other->itemId());
    setItemType(other->itemType());
    setLocalResource(other->localResource());
    // Must come before the web page setters below: a changed id triggers a database lookup that
    // overwrites name, URL and login, and the setters then put the other item's values back on
    // top.
    setWebpageId(other->webPageId());
    setWebPageName(other->webPageName());
    setWebPageUrl(other->webPageUrl());
    setWebPageUseAuth(other->webPageUseAuth());
    setWebPageUser(other->webPageUser());
    setWebPagePassword(other->webPagePassword());
    setDeviceId(other->deviceId());
    setChannelId(other->channelId());
    setZoomTargetId(other->zoomTargetId());
    setColumn(other->column());
    setRow(other->row());
    setColumnCount(other->columnCount());
    setRowCount(other->rowCount());
    setViewPort(other->viewPort());
    setRotation(other->rotation());
    setBrightness(other->brightness());
    setContrast(other->contrast());
    setItemProfile(other->itemProfile());
    setItemFillMode(other->itemFillMode());
    setImageBackground(other->imageBackground());
    setImageOpacity(other->imageOpacity());
    setLocked(other->locked());
}

void MediaLayoutItemViewModel::fromCoreServiceLayoutItem(Vantora::Core::LayoutItem& record) {
    // From here on the members are written without change signals, except the three that
    // updateWebpageInfo emits; a view already bound to this item is not told of the rest.
    m_itemId = fromStd(record.itemID);
    fromStoredType(record.itemType, m_itemType);
    // These are stored numbers, not ItemType values: 3 is ZoomTarget and 4 is Image, as in
    // toStoredType.
    if (record.itemType == 3) {
        m_viewPort = QRectF(record.zoomNX, record.zoomNY, record.zoomNWidth, record.zoomNHeight);
    } else if (record.itemType == 4) {
        m_imageBackground = record.imageBackground;
        m_imageOpacity = record.imageOpacity;
    }
    // An empty text in the record means "not set" and leaves the member as it is, so loading into
    // a used item does not clear its earlier ids.
    if (!record.deviceID.empty()) {
        m_deviceId = fromStd(record.deviceID);
    }
    if (!record.channelID.empty()) {
        m_channelId = fromStd(record.channelID);
    }
    if (!record.localResource.empty()) {
        m_localResource = QUrl(fromStd(record.localResource));
    }
    if (!record.zoomTargetID.empty()) {
        m_zoomTargetId = fromStd(record.zoomTargetID);
    }
    if (!record.webpageID.empty()) {
        m_webPageId = fromStd(record.webpageID);
        updateWebpageInfo();
    }
    // Checked before the cast, so a number outside the enum keeps the current mode. The profile
    // below is tested as a range, which relies on its values running without gaps from Auto to
    // Low.
    if (record.fillMode == PreserveAspectRatio || record.fillMode == Stretch) {
        m_itemFillMode = static_cast<ItemFillMode>(record.fillMode);
    }
    if (record.profile >= Auto && record.profile <= Low) {
        m_itemProfile = static_cast<ItemProfile>(record.profile);
    }
    m_rotation = record.rotation;
    m_column = record.column;
    m_row = record.row;
    m_columnCount = record.columnCount;
    m_rowCount = record.rowCount;
    m_brightness = record.brightness;
    m_contrast = record.contrast;
}

Vantora::Core::LayoutItem MediaLayoutItemViewModel::toCoreServiceLayoutItem() const {
    Vantora::Core::LayoutItem record;
    record.columnCount = 1;
    record.rowCount = 1;
    // Remains in the record for items that are not images; the two counts above are overwritten
    // with the item's own further down.
    record.imageOpacity = 1.0f;
    record.itemID = m_itemId.toStdString();
    record.itemType = toStoredType(m_itemType);
    // The view port is written for zoom targets alone, matching the reader. It narrows from double
    // to float, so 0.1 reads back as roughly 0.1000000015.
    if (m_itemType == ZoomTarget) {
        record.zoomNX = static_cast<float>(m_viewPort.x());
        record.zoomNY = static_cast<float>(m_viewPort.y());
        record.zoomNWidth = static_cast<float>(m_viewPort.width());
        record.zoomNHeight = static_cast<float>(m_viewPort.height());
    } else if (m_itemType == Image) {
        record.imageBackground = m_imageBackground;
        record.imageOpacity = m_imageOpacity;
    }
    if (!m_deviceId.isEmpty()) {
        record.deviceID = m_deviceId.toStdString();
    }
    if (!m_channelId.isEmpty()) {
        record.channelID = m_channelId.toStdString();
    }
    if (!m_localResource.isEmpty()) {
        record.localResource = m_localResource.toString().toStdString();
    }
    // Only the id is saved. Name, URL and login are looked up again on loading, so later edits to
    // the page in the database reach the saved layouts.
    if (!m_webPageId.isEmpty()) {
        record.webpageID = m_webPageId.toStdString();
    }
    if (!m_zoomTargetId.isEmpty()) {
        record.zoomTargetID = m_zoomTargetId.toStdString();
    }
    record.column = m_column;
    record.row = m_row;
    record.columnCount = m_columnCount;
    record.rowCount = m_rowCount;
    record.rotation = m_rotation;
    record.brightness = static_cast<float>(m_brightness);
    record.contrast = static_cast<float>(m_contrast);
    if (m_itemFillMode == PreserveAspectRatio || m_itemFillMode == Stretch) {
        record.fillMode = m_itemFillMode;
    }
    if (m_itemProfile >= Auto && m_itemProfile <= Low) {
        record.profile = m_itemProfile;
    }
    return record;
}
