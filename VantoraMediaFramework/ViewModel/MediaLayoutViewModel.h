/*
 * Declares the QObject through which QML reads and changes one layout. Plain state sits in private
 * members behind inline getters, and each writable property names a NOTIFY signal so that bindings
 * follow its setter. Items live apart from that, in a hash keyed by item id. Changes come in by
 * three routes: property writes, the add, remove and sync slots, and the service event slot. Saves
 * return nothing, so their failures are reported by signal.
 */
#pragma once

#include "ViewModel/MediaLayoutItemViewModel.h"

#include "ManagementRecords.h"
#include "OpenLayoutItem.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceEvent.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <set>
#include <utility>

// Only pointers to this type appear below, so the forward declaration is enough here; code that
// uses its members needs the full header.
class DragItemListModel;

// The view model of one layout: its properties and items, the conversion to and from the
// stored layout record, saving through the service, the service events about this layout,
// placement of new items on free cells, and turning drags and groups into things to open.
// GUI thread only.
class MediaLayoutViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString layoutId READ layoutId WRITE setLayoutId NOTIFY layoutIdChanged)
    Q_PROPERTY(QString ownerId READ ownerId WRITE setOwnerId NOTIFY ownerIdChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(int cellRatioW READ cellRatioW WRITE setCellRatioW NOTIFY cellRatioWChanged)
    Q_PROPERTY(int cellRatioH READ cellRatioH WRITE setCellRatioH NOTIFY cellRatioHChanged)
    Q_PROPERTY(MediaLayoutItemViewModel::ItemFillMode layoutFillMode READ layoutFillMode WRITE setLayoutFillMode
                   NOTIFY layoutFillModeChanged)
    Q_PROPERTY(MediaLayoutItemViewModel::ItemProfile layoutProfile READ layoutProfile WRITE setLayoutProfile
                   NOTIFY layoutProfileChanged)
    Q_PROPERTY(QList<QObject*> layoutItems READ layoutItemObjects)
    Q_PROPERTY(QString loginId READ loginId NOTIFY loginIdChanged)
    Q_PROPERTY(bool videoStatus READ videoStatus WRITE setVideoStatus NOTIFY videoStatusChanged)
    Q_PROPERTY(bool saveStatus READ saveStatus WRITE setSaveStatus NOTIFY saveStatusChanged)
    Q_PROPERTY(bool viewingGridViewModel READ viewingGridViewModel WRITE setViewingGridViewModel
                   NOTIFY viewingGridViewModelChanged)
    Q_PROPERTY(int maxVideoItems READ maxVideoItems CONSTANT)
    Q_PROPERTY(int maxWebItems READ maxWebItems CONSTANT)
public:
    // The QML type and the layout tree make it with no parent and the flag set: the flag
    // connects the model to the service events.
    explicit MediaLayoutViewModel(QObject* parent = nullptr, bool connectServiceEvents = true);
    ~MediaLayoutViewModel() override;

    // The property is CONSTANT and there is no setter, so QML may read it once and is not told if
    // m_uuid changes later.
    QString uuid() const { return m_uuid; }
    QString name() const { return m_name; }
    QString layoutId() const { return m_layoutId; }
    QString ownerId() const { return m_ownerId; }
    // Read-only for QML: the property has no WRITE entry and setLoginId is neither a slot nor
    // invokable, so only C++ can change it.
    QString loginId() const { return m_loginId; }
    bool locked() const { return m_locked; }
    int cellRatioW() const { return m_cellRatioW; }
    int cellRatioH() const { return m_cellRatioH; }
    MediaLayoutItemViewModel::ItemFillMode layoutFillMode() const { return m_layoutFillMode; }
    MediaLayoutItemViewModel::ItemProfile layoutProfile() const { return m_layoutProfile; }
    bool videoStatus() const { return m_videoStatus; }
    bool saveStatus() const { return m_saveStatus; }
    bool viewingGridViewModel() const { return m_viewingGridViewModel; }
    int maxVideoItems() const { return m_maxVideoItems; }
    int maxWebItems() const { return m_maxWebItems; }

    // Rebuilt from the registry on every call, in its (unspecified) order.
    QList<MediaLayoutItemViewModel*> layoutItems();
    // Gives the items as QObject pointers, the list type the layoutItems property declares. That
    // property has no NOTIFY signal, so QML has to read it again after items come or go.
    QList<QObject*> layoutItemObjects();
    // Looks the id up without inserting anything; an unknown id gives nullptr, so callers must
    // test the result.
    MediaLayoutItemViewModel* item(const QString& itemId) const { return m_items.value(itemId, nullptr); }

    void setName(const QString& value);
    void setLayoutId(const QString& value);
    void setOwnerId(const QString& value);
    void setLocked(bool value);
    void setCellRatioW(int value);
    void setCellRatioH(int value);
    void setLayoutFillMode(MediaLayoutItemViewModel::ItemFillMode value);
    void setLayoutProfile(MediaLayoutItemViewModel::ItemProfile value);
    void setLoginId(const QString& value);
    void setVideoStatus(bool value);
    void setSaveStatus(bool value);
    void setViewingGridViewModel(bool value);

    // The record is passed by non-const reference, so the caller needs a modifiable object and
    // cannot rely on it staying unchanged.
    void loadFromCoreService(Vantora::Core::Layout& layout);
    void cleanUp();
    // The occupied cell rectangle; the flag leaves background images out.
    QRect getCurrentLayoutRect(bool skipBackground) const;
    bool isEmptyCell(int x, int y, int w, int h, bool skipBackground) const;

    Q_INVOKABLE bool isAcceptableUrl(const QUrl& url) const;
    Q_INVOKABLE bool isVideoFile(const QUrl& url) const;
    Q_INVOKABLE bool isNewLayout() const;
    // Const, so it only proposes a rectangle and reserves nothing. Add the item before asking for
    // the next position, or the same cells may be offered again.
    Q_INVOKABLE QRect getNewItemPosition(int w, int h) const;
    Q_INVOKABLE QRect getNewItemPositionWithStartPos(int w, int h, int startX, int startY) const;
    Q_INVOKABLE void openLocalDirPath(const QString& path) const;
    Q_INVOKABLE QVariantList getChannelsInGroup(const QString& groupId) const;
    Q_INVOKABLE QVariantList parseDragItemListModel(DragItemListModel* source) const;

public slots:
    // A public slot, so QML can call it without Q_INVOKABLE. It returns nothing: a caller that
    // needs to know of a refusal must listen to saveRefused.
    void saveToCoreService();
    void saveAsToCoreService(const QString& layoutName);
    void updateProperty(MediaLayoutViewModel* other);
    void addItem(MediaLayoutItemViewModel* itemModel);
    // channelId is taken by value, so the body can change its own copy without touching the
    // caller's string.
    void addCameraItem(const QString& deviceId, QString channelId);
    void addLocalVideoItem(const QString& path);
    void addLocalImageItem(const QString& path);
    void addWebpageItem(const QString& webPageId);
    void removeItem(const QString& itemId);
    // QList<QVariant> is the same type as QVariantList, so a JavaScript array passed from QML
    // converts to it.
    void syncAddedItems(QList<QVariant> items);
    void syncRemovedItems(const QStringList& itemIds);
    void syncUpdatedItems(QList<QVariant> items);
    // QML and string-based connections find this slot by its exact name, so a rename breaks them
    // at run time, not at compile time.
    void syncPropertyUpdatdLayout(MediaLayoutViewModel* otherModel);
    void onCoreServiceEventTriggered(QCoreServiceEventPtr event);

signals:
    // This and the other property signals carry no value; a listener reads the property again to
    // get the new one.
    void nameChanged();
    void layoutIdChanged();
    void ownerIdChanged();
    void lockedChanged();
    void cellRatioWChanged();
    void cellRatioHChanged();
    void layoutFillModeChanged();
    void layoutProfileChanged();
    void loginIdChanged();
    void videoStatusChanged();
    void saveStatusChanged();
    void viewingGridViewModelChanged();
    // Hands out a raw pointer: a receiver that stores it, or runs through a queued connection,
    // depends on the model still being alive by then.
    void layoutModelUpdated(MediaLayoutViewModel* newModel);
    void deviceRemoved(const QStringList& deviceIDs);
    void webpageSaved(QString webpageId);
    // The service refused a save (a read-only or damaged store, say); `reason` is its error
    // text in the installed language. The layout stays unsaved.
    void saveRefused(QString reason);

private:
    void save(bool isSaveAs, const QString& newName);
    void addNewItem(MediaLayoutItemViewModel::ItemType type, const QString& deviceId, const QString& channelId,
                    const QString& resource);
    void applyStoredLayout(Vantora::Core::Layout& layout);
    void readLoginId();
    // Channels to open as (device id, channel id).
    using ChannelIds = std::set<std::pair<QString, QString>>;
    QVariantList buildDropList(const QCoreServiceDatabase::GroupResource& resource,
                               const QStringList& localResources) const;
    // The channel set is a copy this overload may change freely. Being a std::set of pairs, it
    // holds a given device and channel once, so adding the same channel through two groups leaves
    // one entry.
    QVariantList buildDropList(const QCoreServiceDatabase::GroupResource& resource, ChannelIds channels,
                               const QStringList& localResources) const;

    QString m_uuid;
    QString m_layoutId;
    QString m_name;
    QString m_ownerId;
    QString m_loginId;
    bool m_locked = false;
    // With the height below, the default cell is 16:9, as 160 / 10 = 16 and 90 / 10 = 9.
    int m_cellRatioW = 160;
    int m_cellRatioH = 90;
    MediaLayoutItemViewModel::ItemFillMode m_layoutFillMode = MediaLayoutItemViewModel::PreserveAspectRatio;
    MediaLayoutItemViewModel::ItemProfile m_layoutProfile = MediaLayoutItemViewModel::Auto;
    bool m_videoStatus = false;
    // The one flag here that starts true, so bindings read true until the class sets it otherwise.
    bool m_saveStatus = true;
    bool m_viewingGridViewModel = false;
    // An ordinary member behind a CONSTANT property: a value changed after QML has read it would
    // not reach the bindings.
    int m_maxVideoItems = 64;
    int m_maxWebItems = 8;
    // Item id to item. Inserting under an id already present replaces the pointer, and neither
    // that nor removing an entry deletes the item itself.
    QHash<QString, MediaLayoutItemViewModel*> m_items;
    // Raw pointers, which do not turn null when an item is deleted, so an entry must not be used
    // after its item has gone.
    QList<MediaLayoutItemViewModel*> m_itemList;
};
