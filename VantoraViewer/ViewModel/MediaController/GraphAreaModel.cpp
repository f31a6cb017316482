/*
 * Keeps the recording blocks of the selected channel, draws segments from them and searches them
 * by time. refreshGraphDataList projects the blocks onto the control's width and joins meeting
 * ones of one kind into segments, which are then read by index. A new timeline or filter emits
 * timelineUpdated but leaves the segments as they were until the next refresh.
 * getNextRecordBlockTime and the first and last record times follow the order of the list.
 */
#include "GraphAreaModel.h"

#include <algorithm>

namespace {

using Vantora::Device::ChannelTimeline;

constexpr std::int32_t kNormalRecording = 0x1;
constexpr std::int32_t kManualRecording = 0x400;

qulonglong startOf(const ChannelTimeline& block) { return static_cast<qulonglong>(block.startTime); }
qulonglong endOf(const ChannelTimeline& block) { return static_cast<qulonglong>(block.endTime); }

} // namespace

GraphAreaModel::GraphAreaModel(QObject* parent) : QObject(parent) {}

void GraphAreaModel::setRecordingTypeFilter(uint filter) {
    m_recordingTypeFilter = filter;
    emit timelineUpdated();
}

qulonglong GraphAreaModel::firstRecordTime() const {
    return m_timelineItems.isEmpty() ? 0 : startOf(m_timelineItems.first());
}

qulonglong GraphAreaModel::lastRecordTime() const {
    return m_timelineItems.isEmpty() ? 0 : endOf(m_timelineItems.last());
}

void GraphAreaModel::connectMediaControlModelSignals(MediaControlModel* sender) {
    if (sender) {
        connect(sender, &MediaControlModel::selectedTimelineUpdated, this,
                &GraphAreaModel::onSelectedChannelTimelineUpdated, Qt::DirectConnection);
    }
}

void GraphAreaModel::onSelectedChannelTimelineUpdated(const ChannelTimelineList& selectedTimeline) {
    m_timelineItems = selectedTimeline;
    emit timelineUpdated();
}

// A block passes when the filter holds all of its type bits, not just one. Type 0x3 under filter
// 0x1 leaves 0x1 and fails; type 0 passes under any filter.
bool GraphAreaModel::passes(const ChannelTimeline& block) const {
    const uint type = static_cast<uint>(block.type);
    return (type & m_recordingTypeFilter) == type;
}

GraphAreaModel::qRecordType GraphAreaModel::kindOf(const ChannelTimeline& block) const {
    // Compared as whole values, so a type that joins either bit with another, such as 0x401,
    // counts as an event.
    const bool normal = block.type == kNormalRecording || block.type == kManualRecording;
    if (normal) {
        return passes(block) ? RecType_Normal : RecType_NormalFiltered;
    }
    return passes(block) ? RecType_Event : RecType_EventFiltered;
}

void GraphAreaModel::refreshGraphDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth) {
    m_segments.clear();
    const float range = static_cast<float>(visibleEndTime - visibleStartTime);
    GraphAreaData current;
    current.recordType = RecType_Event;
    for (const ChannelTimeline& block : m_timelineItems) {
        // Blocks that just touch an edge of the range are skipped. For an empty range, a block
        // that gets through spans it and takes both clamped values below, so nothing is divided by
        // zero.
        if (!(endOf(block) > visibleStartTime && startOf(block) < visibleEndTime)) {
            continue;
        }
        const float s = startOf(block) <= visibleStartTime
                            ? 0.0f
                            : static_cast<float>(startOf(block) - visibleStartTime) * controlWidth / range;
        float e = endOf(block) >= visibleEndTime
                      ? controlWidth
                      : static_cast<float>(endOf(block) - visibleStartTime) * controlWidth / range;
        if (e - s < 1.0f) {
            e += 1.0f; // every visible block is at least a pixel wide
        }
        const qRecordType kind = kindOf(block);
        // A gap or another kind closes the current segment; edges that meet do not. Blocks of one
        // kind at 100 to 200 px and 200 to 300 px become one segment of 100 to 300. A startTime of
        // 0 marks a segment that has taken no block yet, which is not stored.
        if (current.endPosition < s || e < current.startPosition || kind != current.recordType) {
            if (current.startTime != 0) {
                m_segments.append(current);
            }
            current.startPosition = s;
            current.endPosition = e;
            current.recordType = kind;
            current.startTime = startOf(block);
            current.endTime = endOf(block);
            continue;
        }
        if (s <= current.startPosition) {
            current.startTime = startOf(block);
        }
        current.startPosition = std::min(current.startPosition, s);
        if (current.endPosition <= e) {
            current.endTime = endOf(block);
            current.endPosition = e;
        }
    }
    // The loop stores a segment when the next one opens, so the last is still pending here.
    if (current.startTime != 0) {
        m_segments.append(current);
    }
}

float GraphAreaModel::startPosition(int index) const {
    return index >= 0 && index < m_segments.size() ? m_segments[index].startPosition : 0.0f;
}

float GraphAreaModel::width(int index) const {
    return index >= 0 && index < m_segments.size() ? m_segments[index].endPosition - m_segments[index].startPosition
                                                   : 0.0f;
}

GraphAreaModel::qRecordType GraphAreaModel::recordType(int index) const {
    return index >= 0 && index < m_segments.size() ? m_segments[index].recordType : RecType_None;
}

// Takes the first block in list order that begins at or after currentTime, or backwards the last
// that ends at or before it, so a block running across currentTime is passed over. getStartTime
// picks which end of the block is returned, and 0 means none was found.
qulonglong GraphAreaModel::getNextRecordBlockTime(qulonglong currentTime, bool searchForward, bool getStartTime,
                                                  bool ignoreTypeFilter) const {
    const auto answer = [getStartTime](const ChannelTimeline& block) {
        return getStartTime ? startOf(block) : endOf(block);
    };
    if (searchForward) {
        for (const ChannelTimeline& block : m_timelineItems) {
            if (startOf(block) >= currentTime && (ignoreTypeFilter || passes(block))) {
                return answer(block);
            }
        }
        return 0;
    }
    for (auto it = m_timelineItems.crbegin(); it != m_timelineItems.crend(); ++it) {
        if (endOf(*it) <= currentTime && (ignoreTypeFilter || passes(*it))) {
            return answer(*it);
        }
    }
    return 0;
}

// Looks among the blocks that hold currentTime, both ends included, for the latest end or,
// backwards, the earliest start; 0 means none was found. With blocks 100 to 200 and 150 to 300,
// time 180 gives 300 forwards and 100 backwards. A block from 300 to 400 would not extend the
// answer, as it does not hold 180 itself.
qulonglong GraphAreaModel::getCurrentRecordBlockEndTime(qulonglong currentTime, bool searchForward,
                                                        bool ignoreTypeFilter) const {
    const ChannelTimeline* found = nullptr;
    for (const ChannelTimeline& block : m_timelineItems) {
        if (startOf(block) > currentTime || endOf(block) < currentTime || !(ignoreTypeFilter || passes(block))) {
            continue;
        }
        if (!found || (searchForward ? endOf(block) > endOf(*found) : startOf(block) < startOf(*found))) {
            found = &block;
        }
    }
    if (!found) {
        return 0;
    }
    return searchForward ? endOf(*found) : startOf(*found);
}
