#include "ChannelListViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ChannelKey.h"
#include "DeviceStatusEvents.h"
#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>

#include <map>

namespace {
constexpr const char* kTag = "[ChannelListViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;
using Channel = Vantora::Device::Device::Channel;

namespace {

bool splitKey(const QString& key, std::string& deviceID, std::string& channelID) {
    const Library::ChannelKey channel = Library::ChannelKey::parse(key);
    deviceID = channel.deviceID();
    channelID = channel.channelID();
    return channel.isValid();
}

bool findChannel(const std::string& deviceID, const std::string& channelID, Channel& channel) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    auto db = bridge ? bridge->DB() : nullptr;
    return db && db->FindChannel(deviceID, channelID, channel);
}

QString linguist(const char* text) { return QCoreApplication::translate("VantoraLinguist", text); }

} // namespace

ChannelListViewModel::ChannelListViewModel(QObject* parent) : QAbstractListModel(parent) {
    m_roles[ProfileNumberRole] = "profileNumber";
    m_roles[ProfileNameRole] = "profileName";
    m_roles[CodecRole] = "codec";
    m_roles[ResolutionRole] = "resolution";
    m_roles[FrameRateRole] = "framerate";
    m_roles[BitrateRole] = "bitrate";
    // The profile rows change with every selection: bindings to the count follow them.
    connect(this, &QAbstractItemModel::modelReset, this, &ChannelListViewModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ChannelListViewModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ChannelListViewModel::rowCountChanged);
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &ChannelListViewModel::onCoreServiceEvent, Qt::QueuedConnection);
    }
}

ChannelListViewModel::~ChannelListViewModel() = default;

int ChannelListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

int ChannelListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_roles.size();
}

QVariant ChannelListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const ProfileRow& row = m_rows[index.row()];
    switch (role) {
    case ProfileNumberRole:
        return row.number;
    case ProfileNameRole:
        return row.name;
    case CodecRole:
        return row.codec;
    case ResolutionRole:
        return row.resolution;
    case FrameRateRole:
        return row.frameRate;
    case BitrateRole:
        return row.bitrate;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListViewModel::roleNames() const { return m_roles; }

void ChannelListViewModel::reset() { m_channelGuidList.clear(); }

void ChannelListViewModel::selectChannels(const QStringList& guidList) {
    m_channelGuidList.clear();
    for (const QString& key : guidList) {
        VLOG_DEBUG(kTag, "ChannelListViewModel::selectChannels id={}", key.toStdString());
        std::string deviceID;
        std::string channelID;
        Channel channel;
        if (splitKey(key, deviceID, channelID) && findChannel(deviceID, channelID, channel) &&
            !m_channelGuidList.contains(key)) {
            m_channelGuidList.push_back(key);
        }
    }
    if (!m_channelGuidList.isEmpty()) {
        if (m_channelGuidList.size() == 1) {
            std::string deviceID;
            std::string channelID;
            Channel channel;
            splitKey(m_channelGuidList.front(), deviceID, channelID);
            if (findChannel(deviceID, channelID, channel)) {
                m_deviceId = QString::fromStdString(deviceID);
                m_channelId = QString::fromStdString(channelID);
                m_useChannel = channel.use;
                m_usePtz = channel.ptzEnable;
                m_useDewarping = channel.fisheyeDewarpEnable;
                VLOG_DEBUG(kTag, "ChannelListViewModel::selectChannels m_useDewarping={}", m_useDewarping);
                m_mount = fisheyeMount(channel.fisheyeLensLocation);
                setChannelName(QString::fromStdString(channel.name));
                setHighProfile(QString::fromStdString(channel.highProfile));
                setLowProfile(QString::fromStdString(channel.lowProfile));
                GetDeviceProfile();
            }
        } else {
            setChannelName(QString::number(m_channelGuidList.size()) + " channels");
        }
        emit channelGuidListChanged();
    }
    emit channelCountChanged();
}

QVariantMap ChannelListViewModel::get(int row) const {
    QVariantMap map;
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it) {
        map[QString::fromUtf8(it.value())] = data(index(row, 0), it.key());
    }
    return map;
}

QString ChannelListViewModel::getProfileId(QString profileName) const {
    for (const ProfileRow& row : m_rows) {
        if (row.name == profileName) {
            return QString::number(row.number);
        }
    }
    return {};
}

void ChannelListViewModel::changeChannelInfo(bool use, bool ptz, bool dewapring, QString fishMount, QString high,
                                             QString low, QString newName) {
    const Channel::FisheyeLensLocation location = fisheyeMount(fishMount);
    auto request = std::make_shared<SaveChannelsRequest>();
    for (const QString& key : m_channelGuidList) {
        std::string deviceID;
        std::string channelID;
        Channel channel;
        if (!splitKey(key, deviceID, channelID) || !findChannel(deviceID, channelID, channel)) {
            continue;
        }
        channel.use = use;
        channel.ptzEnable = ptz;
        channel.fisheyeDewarpEnable = dewapring;
        channel.fisheyeLensLocation = location;
        if (!high.isEmpty()) {
            channel.highProfile = high.toStdString();
        }
        if (!low.isEmpty()) {
            channel.lowProfile = low.toStdString();
        }
        if (m_channelGuidList.size() == 1) {
            channel.name = newName.toStdString();
        }
        request->channels.push_back(channel);
    }
    if (request->channels.empty()) {
        return;
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::SaveChannels, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const bool success = reply && reply->responseData && reply->responseData->errorCode == NoError;
            VLOG_DEBUG(kTag, "ChannelListViewModel::changeChannelInfo() result={}", success);
            emit applyResult(success);
        });
}

bool ChannelListViewModel::switchesChannelsOff(bool use) const {
    if (use) {
        return false;
    }
    for (const QString& key : m_channelGuidList) {
        std::string deviceID;
        std::string channelID;
        Channel channel;
        if (splitKey(key, deviceID, channelID) && findChannel(deviceID, channelID, channel) && channel.use) {
            return true;
        }
    }
    return false;
}

QVariantList ChannelListViewModel::mountOptions() const {
    QVariantList options;
    for (const char* word : {"Ceiling", "Wall", "Ground"}) {
        options.push_back(QVariantMap{{"value", QString::fromLatin1(word)}, {"text", linguist(word)}});
    }
    return options;
}

QVariantMap ChannelListViewModel::liveTileParameters() const {
    if (m_channelGuidList.size() != 1) {
        return {};
    }
    return QVariantMap{{"streamType", 0}, // LiveAuto
                       {"serviceId", QStringLiteral("0")},
                       {"deviceId", m_deviceId},
                       {"channelId", m_channelId},
                       {"sessionId", QStringLiteral("layoutModel.uuid")}};
}

void ChannelListViewModel::setUseChannel(bool value) {
    if (m_useChannel != value) {
        m_useChannel = value;
        emit useChannelChanged();
    }
}

void ChannelListViewModel::setUsePtz(bool value) {
    if (m_usePtz != value) {
        m_usePtz = value;
        emit usePtzChanged();
    }
}

void ChannelListViewModel::setUseDewarping(bool value) {
    if (m_useDewarping != value) {
        m_useDewarping = value;
        emit useDewarpingChanged();
    }
}

void ChannelListViewModel::setMount(const QString& value) {
    if (m_mount != value) {
        m_mount = value;
        emit mountChanged();
    }
}

void ChannelListViewModel::setHighProfile(const QString& value) {
    if (m_highProfile != value) {
        m_highProfile = value;
        emit highProfileChanged(m_highProfile);
    }
}

void ChannelListViewModel::setLowProfile(const QString& value) {
    if (m_lowProfile != value) {
        m_lowProfile = value;
        emit lowProfileChanged(m_lowProfile);
    }
}

void ChannelListViewModel::setChannelName(const QString& value) {
    if (m_channelName != value) {
        m_channelName = value;
        emit channelNameChanged();
    }
}

QString ChannelListViewModel::fisheyeMount(Channel::FisheyeLensLocation location) {
    switch (location) {
    case Channel::Ceiling:
        return QStringLiteral("Ceiling");
    case Channel::Ground:
        return QStringLiteral("Ground");
    default:
        return QStringLiteral("Wall");
    }
}

Channel::FisheyeLensLocation ChannelListViewModel::fisheyeMount(const QString& text) {
    if (text == QLatin1String("Wall")) {
        return Channel::Wall;
    }
    if (text == QLatin1String("Ground")) {
        return Channel::Ground;
    }
    return Channel::Ceiling;
}

QString ChannelListViewModel::videoCodecType(int codec) {
    switch (codec) {
    case 1:
        return QStringLiteral("H265");
    case 2:
        return QStringLiteral("H264");
    case 3:
        return QStringLiteral("MJPEG");
    case 4:
        return QStringLiteral("MPEG4");
    case 5:
        return QStringLiteral("VP8");
    case 6:
        return QStringLiteral("VP9");
    case 7:
        return QStringLiteral("AV1");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

void ChannelListViewModel::GetDeviceProfile() {
    auto request = std::make_shared<GetDeviceProfileRequest>();
    request->deviceID = m_deviceId.toStdString();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::GetDeviceProfile, this, request,
        [this](const QCoreServiceReplyPtr& reply) { resGetDeviceProfile(reply); });
}

void ChannelListViewModel::resGetDeviceProfile(const QSharedPointer<QCoreServiceReply>& reply) {
    std::map<int, ProfileRow> collected;
    // A failed answer may be a bare ResponseBase: it carries no profiles.
    const bool typed = reply && reply->responseData && reply->responseData->isSuccess();
    if (typed) {
        const auto response = std::static_pointer_cast<GetDeviceProfileResponse>(reply->responseData);
        const auto& profiles = response->deviceProfileInfo.profiles;
        const auto channel = profiles.find(m_channelId.toStdString());
        if (channel != profiles.end()) {
            for (const auto& entry : channel->second) {
                const Device::VideoProfile& profile = entry.second;
                bool ok = false;
                const int number = QString::fromStdString(profile.profileID).toInt(&ok, 10);
                if (!ok) {
                    continue; // profile numbers are decimal; anything else names no profile
                }
                ProfileRow row;
                row.number = number;
                row.name = QString::fromStdString(profile.name);
                row.codec = videoCodecType(profile.codec);
                row.resolution = QString("%1X%2").arg(profile.width).arg(profile.height);
                row.frameRate = QString::number(profile.frameRate);
                row.bitrate = QString::number(profile.bitrate);
                collected.emplace(number, row); // the first row of a number wins
            }
        }
    }
    beginResetModel();
    m_rows.clear();
    for (const auto& entry : collected) {
        m_rows.push_back(entry.second);
    }
    endResetModel();
    emit highProfileChanged(m_highProfile);
    emit lowProfileChanged(m_lowProfile);
}

void ChannelListViewModel::onCoreServiceEvent(const QCoreServiceEventPtr& event) {
    if (!event || !event->eventData) {
        return;
    }
    if (event->eventData->EventTypeId() == Device::DeviceProfileInfoEvent::TypeId) {
        GetDeviceProfile();
    }
}
