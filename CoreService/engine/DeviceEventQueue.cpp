#include "DeviceEventQueue.h"

#include "ConstantTables.h"
#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"

#include <utility>

namespace Vantora::Core {
namespace {

// Length-prefixed, so that no text a device sends can make two sources meet.
void AppendField(std::string& key, const std::string& text) {
    key += std::to_string(text.size());
    key += ':';
    key += text;
}

std::string KeyOf(char kind, const std::string& deviceID) {
    std::string key(1, kind);
    AppendField(key, deviceID);
    return key;
}

// A start and its end of an event the client reports as two types are one source, so that
// the entry's last state is the device's last word.
const std::string& SourceType(const std::string& type) {
    for (const auto& [start, end] : EventTypeNames::ChannelEventNames::StartEndPairs) {
        if (type == end) {
            return start;
        }
    }
    return type;
}

bool Droppable(const EventBase& event) {
    switch (event.EventTypeId()) {
    case Device::DeviceAlarmEvent::TypeId:
    case Device::AlarmOutputStatusEvent::TypeId:
    case Device::MediaDisconnectedEvent::TypeId:
        return event.EventOrigin() == 1;
    default:
        return false;
    }
}

} // namespace

DeviceEventQueue::DeviceEventQueue(Limits limits) : m_limits(limits) {}

std::string DeviceEventQueue::FoldKey(const EventBase& event) {
    if (event.EventOrigin() != 1) {
        return std::string();
    }
    switch (event.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId:
        return KeyOf('S', static_cast<const Device::DeviceStatusEvent&>(event).deviceID);
    case Device::ChannelStatusEvent::TypeId:
        return KeyOf('C', static_cast<const Device::ChannelStatusEvent&>(event).deviceID);
    case Device::DeviceProfileInfoEvent::TypeId:
        return KeyOf('P', static_cast<const Device::DeviceProfileInfoEvent&>(event).deviceID);
    case Device::AlarmOutputStatusEvent::TypeId: {
        const auto& output = static_cast<const Device::AlarmOutputStatusEvent&>(event);
        std::string key = KeyOf('O', output.deviceID);
        AppendField(key, output.deviceOutputID);
        return key;
    }
    case Device::MediaDisconnectedEvent::TypeId: {
        const auto& media = static_cast<const Device::MediaDisconnectedEvent&>(event);
        std::string key = KeyOf('M', media.deviceID);
        AppendField(key, media.channelID);
        AppendField(key, media.mediaID);
        return key;
    }
    case Device::DeviceAlarmEvent::TypeId: {
        // One source is one alarm of one channel (or of the device): the type and what the
        // device names as its source (an alarm input's number, say), never its data.
        const auto& alarm = static_cast<const Device::DeviceAlarmEvent&>(event);
        std::string key = KeyOf('A', alarm.deviceID);
        AppendField(key, alarm.channelID);
        AppendField(key, SourceType(alarm.type));
        key += alarm.isDevice ? 'd' : '-';
        key += alarm.isChannel ? 'c' : '-';
        for (const auto& [name, value] : alarm.sourceParameters) {
            AppendField(key, name);
            AppendField(key, value);
        }
        return key;
    }
    default:
        return std::string();
    }
}

// The entry takes the newer event as its state. What the newer one does not carry of the
// older stays: a status event's device record and profiles, the other channels' statuses.
// The records are copied, never changed: the device client may still hold its own.
void DeviceEventQueue::fold(Entry& entry, const std::shared_ptr<EventBase>& newer) {
    ++entry.folded;
    switch (newer->EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId: {
        const auto& older = static_cast<const Device::DeviceStatusEvent&>(*entry.latest);
        const auto& status = static_cast<const Device::DeviceStatusEvent&>(*newer);
        if ((!status.device && older.device) || (!status.profileInfo && older.profileInfo)) {
            auto merged = std::make_shared<Device::DeviceStatusEvent>(status);
            if (!merged->device) {
                merged->device = older.device;
            }
            if (!merged->profileInfo) {
                merged->profileInfo = older.profileInfo;
            }
            entry.latest = std::move(merged);
            return;
        }
        break;
    }
    case Device::ChannelStatusEvent::TypeId: {
        const auto& older = static_cast<const Device::ChannelStatusEvent&>(*entry.latest);
        auto merged = std::make_shared<Device::ChannelStatusEvent>(static_cast<const Device::ChannelStatusEvent&>(*newer));
        for (const auto& [channelID, status] : older.channelStatuses) {
            merged->channelStatuses.emplace(channelID, status); // the newer entry of a channel stays
        }
        entry.latest = std::move(merged);
        return;
    }
    case Device::DeviceAlarmEvent::TypeId: {
        const bool newerStarts = static_cast<const Device::DeviceAlarmEvent&>(*newer).data;
        if (newerStarts) {
            entry.lastStart.reset(); // the newer start stands for the earlier ones
        } else if (static_cast<const Device::DeviceAlarmEvent&>(*entry.latest).data) {
            entry.lastStart = entry.latest;
        }
        break;
    }
    default:
        break;
    }
    entry.latest = newer;
}

bool DeviceEventQueue::Push(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return false;
    }
    std::string key = FoldKey(*event);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_entries.size() >= m_limits.foldDepth) {
        if (!key.empty()) {
            const auto newest = m_newest.find(key);
            if (newest != m_newest.end()) {
                fold(m_entries[static_cast<std::size_t>(newest->second - m_frontSequence)], event);
                ++m_counts.folded;
                return false;
            }
        }
        if (m_entries.size() >= m_limits.maxEntries && Droppable(*event)) {
            ++m_counts.dropped;
            return false;
        }
    }
    if (!key.empty()) {
        m_newest[key] = m_frontSequence + m_entries.size();
    }
    m_entries.push_back(Entry{event, nullptr, std::move(key), 0});
    if (m_drainScheduled) {
        return false;
    }
    m_drainScheduled = true;
    return true;
}

bool DeviceEventQueue::Take(std::vector<Taken>& out, std::size_t max) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t taken = 0; taken < max && !m_entries.empty(); ++taken) {
        Entry entry = std::move(m_entries.front());
        m_entries.pop_front();
        if (!entry.key.empty()) {
            const auto newest = m_newest.find(entry.key);
            if (newest != m_newest.end() && newest->second == m_frontSequence) {
                m_newest.erase(newest);
            }
        }
        ++m_frontSequence;
        if (entry.lastStart) {
            out.push_back(Taken{std::move(entry.lastStart), 0});
        }
        out.push_back(Taken{std::move(entry.latest), entry.folded});
    }
    if (m_entries.empty()) {
        m_drainScheduled = false;
        return false;
    }
    return true;
}

std::size_t DeviceEventQueue::Size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

DeviceEventQueue::Counts DeviceEventQueue::TakeCounts() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_counts, Counts{});
}

} // namespace Vantora::Core
