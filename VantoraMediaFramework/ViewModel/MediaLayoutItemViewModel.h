#pragma once

#include "ManagementRecords.h"

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QUrl>

// One item of a layout: what it shows, where it sits on the layout's cell grid and how it is
// shown. Lives on the GUI thread; converts to and from the stored layout item record.
class MediaLayoutItemViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid CONSTANT)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(ItemType itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QUrl localResource READ localResource WRITE setLocalResource NOTIFY localResourceChanged)
    Q_PROPERTY(QString webPageId READ webPageId WRITE setWebpageId NOTIFY webPageIdChanged)
    Q_PROPERTY(QString webPageName READ webPageName WRITE setWebPageName NOTIFY webPageNameChanged)
    Q_PROPERTY(QUrl webPageUrl READ webPageUrl WRITE setWebPageUrl NOTIFY webPageUrlChanged)
    // The password has no property: QML never holds it, the web tile's C++ guard answers with it.
    Q_PROPERTY(QString webPageUser READ webPageUser WRITE setWebPageUser NOTIFY webPageAuthChanged)
    Q_PROPERTY(bool webPageUseAuth READ webPageUseAuth WRITE setWebPageUseAuth NOTIFY webPageAuthChanged)
    Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChagned)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString zoomTargetId READ zoomTargetId WRITE setZoomTargetId NOTIFY zoomTargetIdChanged)
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY columnChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY columnCountChanged)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount NOTIFY rowCountChanged)
    Q_PROPERTY(QRectF viewPort READ viewPort WRITE setViewPort NOTIFY viewPortChanged)
    Q_PROPERTY(int rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(double contrast READ contrast WRITE setContrast NOTIFY contrastChanged)
    Q_PROPERTY(bool imageBackground READ imageBackground WRITE setImageBackground NOTIFY imageBackgroundChanged)
    Q_PROPERTY(float imageOpacity READ imageOpacity WRITE setImageOpacity NOTIFY imageOpacityChanged)
    Q_PROPERTY(ItemFillMode itemFillMode READ itemFillMode WRITE setItemFillMode NOTIFY itemFillModeChanged)
    Q_PROPERTY(ItemProfile itemProfile READ itemProfile WRITE setItemProfile NOTIFY itemProfileChanged)
    Q_PROPERTY(bool videoStatus READ videoStatus WRITE setVideoStatus NOTIFY videoStatusChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool invalid READ invalid WRITE setInvalid NOTIFY invalidChanged)
public:
    enum ItemType { NullItem = 0, Camera = 1, ZoomTarget = 2, LocalResource = 3, Webpage = 4, Image = 5 };
    Q_ENUM(ItemType)
    enum ItemFillMode { PreserveAspectRatio = 0, Stretch = 1 };
    Q_ENUM(ItemFillMode)
    enum ItemProfile { Auto = 0, High = 1, Low = 2 };
    Q_ENUM(ItemProfile)

    explicit MediaLayoutItemViewModel(QObject* parent = nullptr);
    ~MediaLayoutItemViewModel() override;

    QString uuid() const { return m_uuid; }
    QString itemId() const { return m_itemId; }
    ItemType itemType() const { return m_itemType; }
    QUrl localResource() const { return m_localResource; }
    QString webPageId() const { return m_webPageId; }
    QString webPageName() const { return m_webPageName; }
    QUrl webPageUrl() const { return m_webPageUrl; }
    QString webPageUser() const { return m_webPageUser; }
    QString webPagePassword() const { return m_webPagePassword; }
    bool webPageUseAuth() const { return m_webPageUseAuth; }
    QString deviceId() const { return m_deviceId; }
    QString channelId() const { return m_channelId; }
    QString zoomTargetId() const { return m_zoomTargetId; }
    int column() const { return m_column; }
    int row() const { return m_row; }
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    QRectF viewPort() const { return m_viewPort; }
    int rotation() const { return m_rotation; }
    double brightness() const { return m_brightness; }
    double contrast() const { return m_contrast; }
    bool imageBackground() const { return m_imageBackground; }
    float imageOpacity() const { return m_imageOpacity; }
    ItemFillMode itemFillMode() const { return m_itemFillMode; }
    ItemProfile itemProfile() const { return m_itemProfile; }
    bool videoStatus() const { return m_videoStatus; }
    bool locked() const { return m_locked; }
    bool invalid() const { return m_invalid; }

    void setItemId(const QString& value);
    void setItemType(ItemType value);
    void setLocalResource(const QUrl& value);
    void setWebpageId(const QString& value);
    void setWebPageName(const QString& value);
    void setWebPageUrl(const QUrl& value);
    void setWebPageUser(const QString& value);
    void setWebPagePassword(const QString& value);
    void setWebPageUseAuth(bool value);
    void setDeviceId(const QString& value);
    void setChannelId(const QString& value);
    void setZoomTargetId(const QString& value);
    void setColumn(int value);
    void setRow(int value);
    void setColumnCount(int value);
    void setRowCount(int value);
    void setViewPort(const QRectF& value);
    void setRotation(int value);
    void setBrightness(double value);
    void setContrast(double value);
    void setImageBackground(bool value);
    void setImageOpacity(float value);
    void setItemFillMode(ItemFillMode value);
    void setItemProfile(ItemProfile value);
    void setVideoStatus(bool value);
    void setLocked(bool value);
    void setInvalid(bool value);

    Q_INVOKABLE bool isSVG(const QUrl& url) const;

    // Fills the item without change signals: it is filled before anyone watches it. A record
    // of a type this program does not know leaves the item's type as it was (a NullItem).
    void fromCoreServiceLayoutItem(Vantora::Core::LayoutItem& record);
    // A NullItem is written with the record's default type, 0: the store takes no other.
    Vantora::Core::LayoutItem toCoreServiceLayoutItem() const;

public slots:
    void updateProperty(MediaLayoutItemViewModel* other);
    void updateWebpageInfo();
    // Takes a cell rectangle (left, top, right, bottom inclusive); emits nothing.
    void initPosition(const QRect& rect);

signals:
    void itemIdChanged();
    void itemTypeChanged();
    void localResourceChanged();
    void webPageIdChanged();
    void webPageNameChanged();
    void webPageUrlChanged();
    void webPageAuthChanged();
    void deviceIdChagned();
    void channelIdChanged();
    void zoomTargetIdChanged();
    void columnChanged();
    void rowChanged();
    void columnCountChanged();
    void rowCountChanged();
    void viewPortChanged();
    void rotationChanged();
    void brightnessChanged();
    void contrastChanged();
    void imageBackgroundChanged();
    void imageOpacityChanged();
    void itemFillModeChanged();
    void itemProfileChanged();
    void videoStatusChanged();
    void lockedChanged();
    void invalidChanged();
    // A cell or look property changed: the layout holding the item has an unsaved change.
    void itemUpdated();

private:
    QString m_uuid;
    QString m_itemId;
    ItemType m_itemType = NullItem;
    QUrl m_localResource;
    QString m_webPageId;
    QString m_webPageName;
    QUrl m_webPageUrl;
    QString m_webPageUser;
    QString m_webPagePassword;
    bool m_webPageUseAuth = false;
    QString m_deviceId;
    QString m_channelId;
    QString m_zoomTargetId;
    int m_column = 0;
    int m_row = 0;
    int m_columnCount = 1;
    int m_rowCount = 1;
    QRectF m_viewPort{0.0, 0.0, 1.0, 1.0};
    int m_rotation = 0;
    double m_brightness = 0.0;
    double m_contrast = 0.0;
    bool m_imageBackground = false;
    float m_imageOpacity = 1.0f;
    ItemFillMode m_itemFillMode = PreserveAspectRatio;
    ItemProfile m_itemProfile = Auto;
    bool m_videoStatus = false;
    bool m_locked = false;
    bool m_invalid = false;
};
