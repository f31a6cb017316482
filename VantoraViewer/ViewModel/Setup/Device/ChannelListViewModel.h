#pragma once

#include "QCoreServiceEvent.h"
#include "QCoreServiceReply.h"

#include "DeviceRecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <vector>

// The channel pane of the device list page: the settings of the selected channels (keys
// "<device id>_<channel id>") read from the bridge's cache, the stream profiles of a single
// channel as rows (one per profile number, ascending), and the save through the service.
class ChannelListViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(bool useChannel READ useChannel WRITE setUseChannel NOTIFY useChannelChanged)
    Q_PROPERTY(bool usePtz READ usePtz WRITE setUsePtz NOTIFY usePtzChanged)
    Q_PROPERTY(bool useDewarping READ useDewarping WRITE setUseDewarping NOTIFY useDewarpingChanged)
    Q_PROPERTY(QString mount READ mount WRITE setMount NOTIFY mountChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelNameChanged)
    Q_PROPERTY(QString channelId READ channelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QString highProfile READ highProfile WRITE setHighProfile NOTIFY highProfileChanged)
    Q_PROPERTY(QString lowProfile READ lowProfile WRITE setLowProfile NOTIFY lowProfileChanged)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY channelCountChanged)
    Q_PROPERTY(QStringList channelGuidList READ channelGuidList NOTIFY channelGuidListChanged)
public:
    enum DeviceListProfileRoles {
        ProfileNumberRole = Qt::UserRole + 1,
        ProfileNameRole,
        CodecRole,
        ResolutionRole,
        FrameRateRole,
        BitrateRole,
    };
    Q_ENUM(DeviceListProfileRoles)

    struct ProfileRow {
        int number = 0;
        QString name;
        QString codec;
        QString resolution;
        QString frameRate;
        QString bitrate;
    };

    explicit ChannelListViewModel(QObject* parent = nullptr);
    ~ChannelListViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void selectChannels(const QStringList& guidList);
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QString getProfileId(QString profileName) const;
    // fishMount is one of the words "Wall", "Ceiling", "Ground" (the mount list's values),
    // never the translated text the list shows.
    Q_INVOKABLE void changeChannelInfo(bool use, bool ptz, bool dewapring, QString fishMount, QString high,
                                       QString low, QString newName);
    // Whether a save with this use flag switches off a selected channel now in use: the
    // service then deletes the channel's bookmarks, layout tiles and user groups' rights,
    // which switching it on again does not bring back, so the pane asks first.
    Q_INVOKABLE bool switchesChannelsOff(bool use) const;
    // The mount list: entries {"value": word, "text": its translation}, in the pane's order.
    Q_INVOKABLE QVariantList mountOptions() const;
    // What the pane's live tile opens for the single selected channel; empty when none.
    Q_INVOKABLE QVariantMap liveTileParameters() const;

    bool useChannel() const { return m_useChannel; }
    void setUseChannel(bool value);
    bool usePtz() const { return m_usePtz; }
    void setUsePtz(bool value);
    bool useDewarping() const { return m_useDewarping; }
    void setUseDewarping(bool value);
    QString mount() const { return m_mount; }
    void setMount(const QString& value);
    QString channelName() const { return m_channelName; }
    QString channelId() const { return m_channelId; }
    QString deviceId() const { return m_deviceId; }
    QString highProfile() const { return m_highProfile; }
    void setHighProfile(const QString& value);
    QString lowProfile() const { return m_lowProfile; }
    void setLowProfile(const QString& value);
    int channelCount() const { return m_channelGuidList.size(); }
    QStringList channelGuidList() const { return m_channelGuidList; }

    static QString fisheyeMount(Vantora::Device::Device::Channel::FisheyeLensLocation location);
    static Vantora::Device::Device::Channel::FisheyeLensLocation fisheyeMount(const QString& text);
    static QString videoCodecType(int codec);

signals:
    void rowCountChanged();
    void useChannelChanged();
    void usePtzChanged();
    void useDewarpingChanged();
    void mountChanged();
    void channelNameChanged();
    void channelIdChanged();
    void deviceIdChanged();
    void highProfileChanged(QString highProfile);
    void lowProfileChanged(QString lowProfile);
    void channelCountChanged();
    void channelGuidListChanged();
    void applyResult(bool success);

private:
    void GetDeviceProfile();
    void resGetDeviceProfile(const QSharedPointer<QCoreServiceReply>& reply);
    void setChannelName(const QString& value);
    void onCoreServiceEvent(const QCoreServiceEventPtr& event);

    QVector<ProfileRow> m_rows;
    bool m_useChannel = false;
    bool m_usePtz = false;
    bool m_useDewarping = false;
    QString m_mount;
    QString m_channelName;
    QString m_channelId;
    QString m_deviceId;
    QString m_highProfile;
    QString m_lowProfile;
    QStringList m_channelGuidList;
    QHash<int, QByteArray> m_roles;
};
