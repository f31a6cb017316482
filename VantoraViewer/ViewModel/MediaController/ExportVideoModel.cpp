/*
 * Collects the dialog's export settings in one request record and hands a completed copy of it to
 * FileWriteManager for each channel to export. A single export calls startExport with a tile's
 * player; for several, setMultiChannelPlayerList comes first, and startMultichannelExport then
 * runs startExport for the ticked players. Channel names come from the device database. Free space
 * is turned into a decision for the dialog, which startExport does not check itself.
 */
#include "ViewModel/MediaController/ExportVideoModel.h"

#include "Logging.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/FileWriteManager.h"
#include "Export/ChannelFileName.h"
#include "Export/ExportFreeSpace.h"
#include "Player/VantoraMediaPlayer.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QDir>
#include <QFileInfo>

using Vantora::Media::VantoraMediaParam;
using Vantora::Media::VantoraMediaPlayer;

namespace {
constexpr const char* kTag = "[ExportVideoModel] ";

// False when the service, its database or the channel is absent; name is then left as it was.
bool findChannelName(const QString& deviceId, const QString& channelId, QString& name) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QPointer<QCoreServiceDatabase> db = bridge != nullptr ? bridge->DB() : nullptr;
    Vantora::Device::Device::Channel channel;
    if (!db || !db->FindChannel(deviceId.toStdString(), channelId.toStdString(), channel)) {
        return false;
    }
    name = QString::fromStdString(channel.name);
    return true;
}

bool isPlayback(VantoraMediaParam::StreamType type) {
    return type == VantoraMediaParam::PlaybackAuto || type == VantoraMediaParam::PlaybackLow ||
           type == VantoraMediaParam::PlaybackHigh;
}

} // namespace

ExportVideoModel::ExportVideoModel(QObject* parent) : QObject(parent) {
    m_request.streamType = VantoraMediaParam::BackupHigh;
}

void ExportVideoModel::setFilePath(const QString& value) {
    m_request.filePath = value;
    emit filePathChanged();
}

void ExportVideoModel::setFileName(const QString& value) {
    m_request.fileName = value;
    emit fileNameChanged();
}

void ExportVideoModel::setPassword(const QString& value) {
    m_request.password = value;
    emit passwordChanged();
}

void ExportVideoModel::setFromDateTime(const QDateTime& value) {
    m_fromDateTime = value;
    emit fromDateTimeChanged();
}

void ExportVideoModel::setToDateTime(const QDateTime& value) {
    m_toDateTime = value;
    emit toDateTimeChanged();
}

void ExportVideoModel::setEnableHighResolution(bool value) {
    m_request.streamType = value ? VantoraMediaParam::BackupHigh : VantoraMediaParam::BackupLow;
    emit enableHighResolutionChanged();
}

void ExportVideoModel::setUsePassword(bool value) {
    m_request.usePassword = value;
    emit usePasswordChanged();
}

void ExportVideoModel::startExport(VantoraMediaPlayer* mediaPlayer, bool isMultiChannelExport) {
    if (mediaPlayer == nullptr || mediaPlayer->mediaParam() == nullptr ||
        mediaPlayer->mediaParam()->sourceType() != VantoraMediaParam::Camera) {
        VLOG_DEBUG(kTag, "ExportVideoModel::startExport() invalid source type");
        return;
    }
    const VantoraMediaParam* param = mediaPlayer->mediaParam();
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QPointer<QCoreServiceDatabase> db = bridge != nullptr ? bridge->DB() : nullptr;
    Vantora::Device::Device device;
    if (db && db->FindDevice(param->deviceId().toStdString(), device) && device.deviceType == Vantora::Device::Camera &&
        isPlayback(param->streamType())) {
        // A camera device's tile that is playing back is switched to live before the export is
        // requested. A device that the database lacks, or that has another type, keeps its stream.
        mediaPlayer->changeCameraStream(VantoraMediaParam::LiveAuto, QString(), 0, 0, -1);
    }

    // The channel, range and file name go into a copy, so m_request keeps the dialog's base name.
    // In a multi-channel run the second name would otherwise be built on the first.
    Vantora::Media::ExportMediaRequest request = m_request;
    request.deviceId = param->deviceId();
    request.channelId = param->channelId();
    request.trackId = param->trackId();
    request.startTime = m_fromDateTime.toMSecsSinceEpoch();
    request.endTime = m_toDateTime.toMSecsSinceEpoch();
    QString channelName;
    if (isMultiChannelExport && findChannelName(param->deviceId(), param->channelId(), channelName)) {
        request.fileName = Vantora::Media::MultiChannelFileName(m_request.fileName, channelName);
    }
    Vantora::Media::FileWriteManager::getInstance()->requestVideoExport(request);
}

void ExportVideoModel::setMultiChannelPlayerList(const QVariantList& playerList) {
    // Players without a camera source are left out, so the indexes of getChannelName and of the
    // check list count the kept players, not the entries passed in. If the second of five entries
    // is no camera, the third has index 1.
    m_players.clear();
    for (const QVariant& element : playerList) {
        auto* player = qobject_cast<VantoraMediaPlayer*>(element.value<QObject*>());
        if (player != nullptr && player->mediaParam() != nullptr &&
            player->mediaParam()->sourceType() == VantoraMediaParam::Camera) {
            m_players.append(player);
        }
    }
}

int ExportVideoModel::getMultiChannelCount() const {
    // A player destroyed since the list was set still counts: its QPointer turns null but keeps
    // its place, so later indexes do not shift.
    return m_players.size();
}

QString ExportVideoModel::getChannelName(int index) const {
    if (index < 0 || index >= m_players.size() || !m_players[index]) {
        return {};
    }
    const VantoraMediaParam* param = m_players[index]->mediaParam();
    QString name;
    return findChannelName(param->deviceId(), param->channelId(), name) ? name : QString();
}

void ExportVideoModel::startMultichannelExport(const QVariantList& multichannelCheckList) {
    // Ticks are matched to players by position, so a list of another length exports nothing. True,
    // false, true for three live players calls startExport twice.
    if (multichannelCheckList.isEmpty() || multichannelCheckList.size() != m_players.size()) {
        return;
    }
    for (int i = 0; i < m_players.size(); ++i) {
        if (multichannelCheckList[i].toBool() && m_players[i]) {
            startExport(m_players[i], true);
        }
    }
}

QUrl ExportVideoModel::getExportPathUrl(const QString& path) const {
    return QUrl::fromLocalFile(path);
}

int ExportVideoModel::minimumFreeMbytes() { return Vantora::Media::kExportMinimumFreeMbytes; }
int ExportVideoModel::warningFreeMbytes() { return Vantora::Media::kExportWarningFreeMbytes; }

int ExportVideoModel::getMbytesAvailable() const {
    const int64_t bytes = Vantora::Media::AvailableBytes(m_request.filePath);
    // Whole MiB rounded down: 1048575 bytes give 0, while -1 is kept for a space that could not be
    // read.
    return bytes < 0 ? -1 : static_cast<int>(bytes / 1048576);
}

ExportVideoModel::FreeSpaceDecision ExportVideoModel::freeSpaceDecision() const {
    const int available = getMbytesAvailable();
    // The unknown case has to come first, as -1 would otherwise fall below the minimum and be
    // refused. A value equal to a limit meets it: exactly the minimum is not refused.
    if (available < 0) {
        return FreeSpaceUnknown;
    }
    if (available < minimumFreeMbytes()) {
        return FreeSpaceRefuse;
    }
    return available < warningFreeMbytes() ? FreeSpaceAsk : FreeSpaceGo;
}

bool ExportVideoModel::makeFolder(const QString& folder) const {
    if (folder.isEmpty()) {
        return false;
    }
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const bool made = QDir().mkpath(folder);
    VLOG_INFO(kTag, "makeFolder(), folder={}, made={}", folder.toStdString(), made);
    return made;
}

QString ExportVideoModel::exportFileName(const QString& chosenName, const QString& filterExtension) const {
    // Passes the password setting as it stands now, so usePassword has to be set before the name
    // is asked for.
    return Vantora::Media::DialogFileName(chosenName, filterExtension, m_request.usePassword);
}
