#include "MediaControlModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "DeviceStatusEvents.h"
#include "ICoreService.h"
#include "Player/VantoraMediaPlayer.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <tuple>

namespace {

using Vantora::Device::ChannelTimeline;
using Vantora::Core::ICoreService;

constexpr qint64 kTailOverlapMs = 60000;
constexpr qint64 kLiveToPlaybackBackMs = 300000;
constexpr qint64 kMinVisibleRangeMs = 10000;
constexpr qint64 kMaxVisibleRangeMs = 31536000000LL;
constexpr std::int32_t kNormalRecording = 0x1;

QDateTime localTime(qulonglong ms) { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms)); }

// Each operation answers with its own response type; a failed answer may be a plain
// ResponseBase, so the type is taken only on success.
template <typename Response>
std::shared_ptr<Response> successOf(const QCoreServiceReplyPtr& reply) {
    if (!reply || !reply->responseData || reply->responseData->isFailed()) {
        return nullptr;
    }
    return std::static_pointer_cast<Response>(reply->responseData);
}

ChannelTimelineList toList(const std::vector<ChannelTimeline>& blocks) {
    return ChannelTimelineList(blocks.begin(), blocks.end());
}

} // namespace

MediaControlModel::MediaControlModel(QObject* parent)
    : QObject(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    qRegisterMetaType<ChannelTimelineList>("ChannelTimelineList");
    resetTimeline();
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &MediaControlModel::onCoreServiceEventTriggered, Qt::QueuedConnection);
    }
}

MediaControlModel::~MediaControlModel() = default;

void MediaControlModel::setClock(Clock clock) { m_clock = std::move(clock); }

bool MediaControlModel::hasPlaybackPermission() const {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge || !bridge->DB()) {
        return false;
    }
    Vantora::Core::UserGroup group;
    bridge->DB()->GetLoginUserGroup(group);
    return group.permission.playback;
}

void MediaControlModel::emitRangeSignals() {
    emit visibleTimeRangeChanged(m_visibleTimeRange);
    emit calendarStartTimeChanged(m_calendarStartTime);
    emit calendarEndTimeChanged(m_calendarEndTime);
}

void MediaControlModel::resetTimeline() {
    m_selectedDeviceID.clear();
    m_selectedChannelID.clear();
    m_selectedOverlappedID = -1;
    emit selectedChannelChanged(QString(), QString());
    emit selectedTimelineUpdated(ChannelTimelineList());
    const auto [start, end] = lastDay();
    m_recordingEndTime = static_cast<qulonglong>(end);
    m_recordingStartTime = static_cast<qulonglong>(start);
    setVisibleStartTime(m_recordingStartTime);
    setVisibleEndTime(m_recordingEndTime);
    m_visibleTimeRange = m_visibleEndTime - m_visibleStartTime;
    emit visibleTimeRangeChanged(m_visibleTimeRange);
    deleteReloadTimer();
}

void MediaControlModel::clampToPeriod(qulonglong start, qulonglong end) {
    if (m_visibleStartTime < start || m_visibleStartTime > end) {
        m_visibleStartTime = start;
    }
    if (m_visibleEndTime < start || m_visibleEndTime > end) {
        m_visibleEndTime = end;
    }
    m_visibleTimeRange = m_visibleEndTime - m_visibleStartTime;
    m_calendarStartTime = localTime(m_visibleStartTime);
    m_calendarEndTime = localTime(m_visibleEndTime);
}

std::pair<qint64, qint64> MediaControlModel::lastDay() const {
    const qint64 end = now();
    return {QDateTime::fromMSecsSinceEpoch(end).addDays(-1).toMSecsSinceEpoch(), end};
}

void MediaControlModel::setRecordingPeriod(qint64 start, qint64 end) {
    // A recorder without recordings answers an empty period (both ends 0): the timeline keeps the
    // last day up to now, as without a selection, rather than laying itself out in 1970.
    if (start <= 0 || end < start) {
        std::tie(start, end) = lastDay();
    }
    m_recordingStartTime = static_cast<qulonglong>(start);
    m_recordingEndTime = static_cast<qulonglong>(end);
    clampToPeriod(m_recordingStartTime, m_recordingEndTime);
}

ChannelTimelineList MediaControlModel::chooseOverlappedList(const OverlappedLists& lists) {
    for (const auto& [id, blocks] : lists) {
        const bool wanted = m_selectedOverlappedID == -1 ? id >= 0 : id == m_selectedOverlappedID;
        if (wanted) {
            m_selectedOverlappedID = id;
            return toList(blocks);
        }
    }
    return {};
}

void MediaControlModel::deleteReloadTimer() {
    delete m_timelineReloadTimer;
    m_timelineReloadTimer = nullptr;
}

void MediaControlModel::replaceReloadTimer() {
    deleteReloadTimer();
    m_timelineReloadTimer = new QTimer(this);
    m_timelineReloadTimer->setInterval(kReloadIntervalMs);
    m_timelineReloadTimer->setSingleShot(false);
    connect(m_timelineReloadTimer, &QTimer::timeout, this, &MediaControlModel::onTimelineReloadTimerTimeout);
    m_timelineReloadTimer->start();
}

void MediaControlModel::setVisibleStartTime(qulonglong value) {
    m_visibleStartTime = value;
    m_calendarStartTime = localTime(value);
    emit calendarStartTimeChanged(m_calendarStartTime);
}

void MediaControlModel::setVisibleEndTime(qulonglong value) {
    m_visibleEndTime = value;
    m_calendarEndTime = localTime(value);
    emit calendarEndTimeChanged(m_calendarEndTime);
}

void MediaControlModel::setSelectedOverlappedID(int value) {
    if (value == m_selectedOverlappedID) {
        return;
    }
    m_selectedOverlappedID = value;
    emit selectedOverlappedIDChanged();
    if (const auto* blocks = cachedTimeline(m_selectedDeviceID, m_selectedChannelID, value)) {
        emit selectedTimelineUpdated(toList(*blocks));
    }
}

const MediaControlModel::OverlappedLists* MediaControlModel::cachedLists(const std::string& deviceKey,
                                                                        const std::string& channelKey) const {
    const auto entry = m_timelineCache.find(deviceKey);
    if (entry == m_timelineCache.end()) {
        return nullptr;
    }
    const auto channel = entry->second.channels.find(channelKey);
    return channel == entry->second.channels.end() ? nullptr : &channel->second;
}

const std::vector<ChannelTimeline>* MediaControlModel::cachedTimeline(const QString& deviceID,
                                                                     const QString& channelID,
                                                                     int overlappedId) const {
    const OverlappedLists* lists = cachedLists(deviceID.toStdString(), channelID.toStdString());
    if (lists == nullptr) {
        return nullptr;
    }
    const auto list = lists->find(overlappedId);
    return list == lists->end() ? nullptr : &list->second;
}

void MediaControlModel::setSelectedChannel(const QString& deviceID, const QString& channelID, int overlappedId,
                                           qlonglong currentTime) {
    if (deviceID.isEmpty() || channelID.isEmpty()) {
        resetTimeline();
        return;
    }
    m_selectedDeviceID = deviceID;
    m_selectedChannelID = channelID;
    m_selectedOverlappedID = overlappedId;
    m_refetchedThisSelection = false;

    Vantora::Device::Device device;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    const bool found = bridge && bridge->DB() && bridge->DB()->FindDevice(deviceID.toStdString(), device);
    ChannelTimelineList chosen;
    if (hasPlaybackPermission()) {
        const qlonglong searchTime =
            found && device.deviceCapabilities.supportSearchPeriod ? 0 : currentTime;
        const auto entry = m_timelineCache.find(deviceID.toStdString());
        if (entry == m_timelineCache.end()) {
            getAllPeriodTimeline(deviceID, {channelID}, searchTime);
        } else {
            setRecordingPeriod(entry->second.response.startTime, entry->second.response.endTime);
            const auto channel = entry->second.channels.find(channelID.toStdString());
            if (channel != entry->second.channels.end()) {
                chosen = chooseOverlappedList(channel->second);
                additionalTimelineReload(true);
            } else {
                getAllPeriodTimeline(deviceID, {channelID}, searchTime);
            }
        }
    }
    emit selectedChannelChanged(deviceID, channelID);
    emit selectedTimelineUpdated(chosen);
    emitRangeSignals();
    replaceReloadTimer();
}

void MediaControlModel::getAllPeriodTimeline(const QString& deviceId, const QStringList& channelIdList,
                                             qlonglong currentTime) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Vantora::Device::DeviceGetAllPeriodTimelineRequest>();
    request->deviceID = deviceId.toStdString();
    for (const QString& id : channelIdList) {
        request->channelIDList.push_back(id.toStdString());
    }
    Vantora::Device::Device device;
    if (bridge->DB() && bridge->DB()->FindDevice(request->deviceID, device)) {
        if (!device.deviceCapabilities.supportSearchPeriod) {
            if (currentTime == 0) {
                return;
            }
            // Without a period search the recorder is asked for the three months up to now.
            request->baseTime = currentTime;
            request->monthCount = 3;
        } else if (currentTime != 0) {
            return;
        }
    }
    const std::string deviceKey = request->deviceID;
    bridge->RequestToCoreService(
        &ICoreService::DeviceGetAllPeriodTimeline, this, request, [this, deviceKey](const QCoreServiceReplyPtr& reply) {
            const auto response =
                successOf<Vantora::Device::DeviceGetAllPeriodTimelineResponse>(reply);
            if (!response) {
                return;
            }
            CacheEntry& entry = m_timelineCache[deviceKey];
            entry.response = *response;
            entry.response.channelTimelines.clear();
            const std::uint64_t generation = m_nextGeneration++;
            for (const auto& [channelID, lists] : response->channelTimelines) {
                entry.channels[channelID] = OverlappedLists(lists.begin(), lists.end());
                entry.generation[channelID] = generation;
            }
            for (const auto& [channelID, lists] : response->channelTimelines) {
                if (deviceKey != m_selectedDeviceID.toStdString() || channelID != m_selectedChannelID.toStdString()) {
                    continue;
                }
                const ChannelTimelineList chosen = chooseOverlappedList(entry.channels[channelID]);
                setRecordingPeriod(response->startTime, response->endTime);
                emit selectedTimelineUpdated(chosen);
                emitRangeSignals();
            }
        });
}

void MediaControlModel::onCoreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData || event->eventData->EventTypeId() != Vantora::Device::DeviceStatusEvent::TypeId) {
        return;
    }
    if (!hasPlaybackPermission()) {
        return;
    }
    const auto status = std::dynamic_pointer_cast<Vantora::Device::DeviceStatusEvent>(event->eventData);
    if (!status) {
        return;
    }
    const QString deviceID = QString::fromStdString(status->deviceID);
    if (status->deviceStatus.status == Vantora::Device::Connected) {
        if (deviceID == m_selectedDeviceID) {
            getAllPeriodTimeline(m_selectedDeviceID, {m_selectedChannelID}, 0);
        }
        return;
    }
    m_timelineCache.erase(status->deviceID);
    if (deviceID == m_selectedDeviceID) {
        emit selectedTimelineUpdated(ChannelTimelineList());
    }
}

void MediaControlModel::onTimelineReloadTimerTimeout() { additionalTimelineReload(false); }

void MediaControlModel::additionalTimelineReload(bool force) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return;
    }
    auto request = std::make_shared<Vantora::Device::DeviceGetRecordingPeriodRequest>();
    request->deviceID = m_selectedDeviceID.toStdString();
    const std::string deviceKey = request->deviceID;
    bridge->RequestToCoreService(
        &ICoreService::DeviceGetRecordingPeriod, this, request,
        [this, deviceKey, force, bridge](const QCoreServiceReplyPtr& reply) {
            const auto period =
                successOf<Vantora::Device::DeviceGetRecordingPeriodResponse>(reply);
            if (!period) {
                return;
            }
            if (deviceKey != m_selectedDeviceID.toStdString()) {
                return;  // the selection moved on meanwhile
            }
            const bool recorded = period->startTime > 0 && period->endTime >= period->startTime;
            const auto entry = m_timelineCache.find(deviceKey);
            const std::string channelKey = m_selectedChannelID.toStdString();
            const std::int32_t overlappedID = m_selectedOverlappedID;
            const std::vector<ChannelTimeline>* known = cachedTimeline(m_selectedDeviceID, m_selectedChannelID, overlappedID);
            const bool changed = entry == m_timelineCache.end() || entry->second.response.startTime != period->startTime ||
                                 entry->second.response.endTime != period->endTime;
            // Recordings of a channel the cache knows no overlapped recording of (the recorder
            // was empty when the channel was selected, or the all-period answer failed), or
            // older ones than it knew: a tail would miss them. The whole period is fetched again,
            // as for a new selection. That is a paged download of the whole period: it is asked
            // again at every change only while the channel has no recording at all, and else once
            // per selection (a tile playing an overlapped recording the recorder no longer
            // reports would otherwise download it every minute).
            const bool unknown = known == nullptr || overlappedID == -1;
            const bool earlier = !unknown && recorded && period->startTime < entry->second.response.startTime;
            const bool refetch = channelUnrecorded(deviceKey, channelKey) || !m_refetchedThisSelection;
            if (unknown || (earlier && refetch)) {
                if (force || changed) {
                    // The cache keeps its own period until the answer comes, so that a failed
                    // one is asked again at the next tick.
                    setRecordingPeriod(period->startTime, period->endTime);
                    emitRangeSignals();
                    if (recorded && refetch) {
                        m_refetchedThisSelection = true;
                        refetchSelectedChannel();
                    }
                }
                return;
            }
            const auto list = entry->second.channels.find(channelKey)->second.find(overlappedID);
            auto& cached = entry->second.response;
            if (!force && !changed) {
                return;
            }
            const qint64 tail = cached.endTime - kTailOverlapMs;
            qint64 fromDate = tail;
            if (!list->second.empty()) {
                const qint64 last = list->second.back().endTime;
                fromDate = force ? last : std::max(last, tail);
            }
            cached.startTime = period->startTime;
            cached.endTime = period->endTime;
            setRecordingPeriod(period->startTime, period->endTime);
            emitRangeSignals();

            auto timeline = std::make_shared<Vantora::Device::DeviceGetTimelineRequest>();
            timeline->deviceID = m_selectedDeviceID.toStdString();
            timeline->fromDate = fromDate;
            timeline->toDate = period->endTime;
            timeline->overlappedID = overlappedID;
            timeline->channelIDList = {channelKey};
            const std::uint64_t generation = entry->second.generation[channelKey];
            bridge->RequestToCoreService(
                &ICoreService::DeviceGetTimeline, this, timeline,
                [this, deviceKey, channelKey, overlappedID, generation](const QCoreServiceReplyPtr& reply) {
                    mergeTimelineTail(reply, deviceKey, channelKey, overlappedID, generation);
                });
        });
}

bool MediaControlModel::channelUnrecorded(const std::string& deviceKey, const std::string& channelKey) const {
    const OverlappedLists* lists = cachedLists(deviceKey, channelKey);
    // The list of id -1 stands for none: the recorder answers it for a channel without recordings.
    return lists == nullptr ||
           std::none_of(lists->begin(), lists->end(), [](const auto& list) { return list.first != -1; });
}

void MediaControlModel::refetchSelectedChannel() {
    Vantora::Device::Device device;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    const bool found = bridge && bridge->DB() && bridge->DB()->FindDevice(m_selectedDeviceID.toStdString(), device);
    // A recorder without a period search is searched by calendar back from now.
    const qlonglong searchTime = !found || device.deviceCapabilities.supportSearchPeriod ? 0 : now();
    getAllPeriodTimeline(m_selectedDeviceID, {m_selectedChannelID}, searchTime);
}

void MediaControlModel::mergeTimelineTail(const QCoreServiceReplyPtr& reply, const std::string& deviceKey,
                                          const std::string& channelKey, std::int32_t overlappedID,
                                          std::uint64_t generation) {
    const auto response = successOf<Vantora::Device::DeviceGetTimelineResponse>(reply);
    if (!response) {
        return;
    }
    // The list asked for is looked up again: a disconnect may have erased it and a newer
    // all-period reply may have replaced it meanwhile, and either way the tail is stale.
    const auto entry = m_timelineCache.find(deviceKey);
    if (entry == m_timelineCache.end()) {
        return;
    }
    const auto stamp = entry->second.generation.find(channelKey);
    if (stamp == entry->second.generation.end() || stamp->second != generation) {
        return;
    }
    const auto channel = entry->second.channels.find(channelKey);
    if (channel == entry->second.channels.end()) {
        return;
    }
    const auto list = channel->second.find(overlappedID);
    if (list == channel->second.end()) {
        return;
    }
    std::vector<ChannelTimeline>& target = list->second;
    bool merged = false;
    const auto replyChannel = response->channelTimelines.find(channelKey);
    if (replyChannel != response->channelTimelines.end()) {
        // Only the list of the requested overlapped recording belongs to the target.
        const auto replyList = replyChannel->second.find(overlappedID);
        if (replyList != replyChannel->second.end()) {
            int n = -1;
            for (int i = static_cast<int>(target.size()) - 1; i >= 0; --i) {
                if (target[static_cast<std::size_t>(i)].type == kNormalRecording) {
                    n = i;
                    break;
                }
            }
            for (const ChannelTimeline& block : replyList->second) {
                if (n != -1 && block.type == kNormalRecording &&
                    target[static_cast<std::size_t>(n)].endTime >= block.startTime) {
                    target[static_cast<std::size_t>(n)].endTime = block.endTime;
                } else {
                    target.push_back(block);
                }
            }
            merged = overlappedID != -1;
        }
    }
    if (merged && deviceKey == m_selectedDeviceID.toStdString() && channelKey == m_selectedChannelID.toStdString() &&
        overlappedID == m_selectedOverlappedID) {
        emit selectedTimelineUpdated(toList(target));
    }
}

void MediaControlModel::setVisibleTimeRange(qlonglong startTimeDelta, qlonglong rangeDelta) {
    const qint64 requested = static_cast<qint64>(m_visibleTimeRange) + rangeDelta;
    const qint64 limit =
        std::min(static_cast<qint64>(m_recordingEndTime - m_recordingStartTime), kMaxVisibleRangeMs);
    const qint64 range = requested > limit ? limit : std::max(requested, kMinVisibleRangeMs);
    qulonglong start = static_cast<qulonglong>(static_cast<qint64>(m_visibleStartTime) + startTimeDelta);
    if (start < m_recordingStartTime) {
        start = m_recordingStartTime;
    }
    qulonglong end = start + static_cast<qulonglong>(range);
    if (end > m_recordingEndTime) {
        end = m_recordingEndTime;
        start = m_recordingEndTime - static_cast<qulonglong>(range);
    }
    m_visibleStartTime = start;
    m_visibleEndTime = end;
    m_visibleTimeRange = static_cast<qulonglong>(range);
    emit visibleTimeRangeChanged(m_visibleTimeRange);
    m_calendarStartTime = localTime(start);
    m_calendarEndTime = localTime(end);
    emit calendarStartTimeChanged(m_calendarStartTime);
    emit calendarEndTimeChanged(m_calendarEndTime);
}

int MediaControlModel::getDefaultOverlappedId(const QString& deviceID, const QString& channelID) const {
    if (deviceID == m_selectedDeviceID && channelID == m_selectedChannelID && m_selectedOverlappedID != -1) {
        return m_selectedOverlappedID;
    }
    const auto entry = m_timelineCache.find(deviceID.toStdString());
    if (entry != m_timelineCache.end()) {
        const auto channel = entry->second.channels.find(channelID.toStdString());
        if (channel != entry->second.channels.end()) {
            for (const auto& lists : channel->second) {
                if (lists.first != -1) {
                    return lists.first;
                }
            }
        }
    }
    return -1;
}

qlonglong MediaControlModel::getLiveToPlaybackTime(const QString& deviceID, const QString& channelID,
                                                   int overlappedId, qlonglong currentTime) const {
    const qint64 t = currentTime - kLiveToPlaybackBackMs;
    const auto* blocks = cachedTimeline(deviceID, channelID, overlappedId);
    if (!blocks || blocks->empty()) {
        return t;
    }
    const ChannelTimeline* lastBefore = nullptr;
    for (const ChannelTimeline& block : *blocks) {
        if (block.startTime <= t && t <= block.endTime) {
            return t;
        }
        if (block.endTime < t) {
            lastBefore = &block;
        }
    }
    return lastBefore ? lastBefore->endTime - kLiveToPlaybackBackMs : t;
}

QVariantList MediaControlModel::getOverlappedIdList() const {
    const auto entry = m_timelineCache.find(m_selectedDeviceID.toStdString());
    if (entry != m_timelineCache.end()) {
        const auto channel = entry->second.channels.find(m_selectedChannelID.toStdString());
        if (channel != entry->second.channels.end()) {
            QVariantList ids;
            for (const auto& lists : channel->second) {
                ids.append(lists.first);
            }
            return ids;
        }
    }
    return {QVariant(-1)};
}

void MediaControlModel::getLocalResourceTimeline(Vantora::Media::VantoraMediaPlayer* mediaPlayer) {
    m_selectedDeviceID.clear();
    m_selectedChannelID.clear();
    m_selectedOverlappedID = -1;
    emit selectedChannelChanged(QString(), QString());

    QMap<qint64, qint64> ranges;
    if (mediaPlayer && mediaPlayer->supportTimeline()) {
        ranges = mediaPlayer->getTimeline();
    } else if (mediaPlayer && mediaPlayer->supportDuration()) {
        const qint64 midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
        ranges.insert(midnight, midnight + mediaPlayer->duration());
    }
    if (ranges.isEmpty()) {
        resetTimeline();
        return;
    }
    deleteReloadTimer();
    ChannelTimelineList blocks;
    for (auto it = ranges.cbegin(); it != ranges.cend(); ++it) {
        ChannelTimeline block;
        block.startTime = it.key();
        block.endTime = it.value();
        block.type = kNormalRecording;
        blocks.append(block);
    }
    setRecordingPeriod(blocks.first().startTime, blocks.last().endTime);
    emit selectedTimelineUpdated(blocks);
    emitRangeSignals();
}
