/*
 * Builds the inputs of the media controller tests and turns block lists into comparable text.
 * SendRecorder puts an operator and one recorder on the scripted bridge, Local supplies times,
 * MakeBlocks makes timeline blocks from rows of such times, and AllPeriod files block lists under
 * a channel and a list id.
 */
#include "MediaControlTestSupport.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include <QDate>
#include <QTime>

#include <sstream>

namespace Vantora::Test::MediaController {

void SendRecorder(bool playback, bool searchPeriod) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddOperator(*info, ScriptedBridge::kLoginID, playback);
    AddDevice(*info, "d1", "127.0.0.1", Device::Connected, {{"1", "Gate"}, {"2", "Yard"}});
    info->devices["d1"].deviceType = Device::Recorder;
    info->devices["d1"].deviceCapabilities.supportSearchPeriod = searchPeriod;
    ScriptedBridge::Send(info);
}

std::int64_t Local(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toMSecsSinceEpoch();
}

Blocks MakeBlocks(std::initializer_list<BlockRow> rows) {
    Blocks blocks;
    for (const BlockRow& row : rows) {
        Device::ChannelTimeline block;
        block.startTime = row.start;
        block.endTime = row.end;
        block.type = row.type;
        blocks.push_back(block);
    }
    return blocks;
}

std::string Dump(const Blocks& blocks) {
    std::ostringstream out;
    for (const auto& block : blocks) {
        // The type is printed in hex, and std::dec must follow or the next block's times would
        // come out in hex too: 1000 to 2000 with type 16 gives "1000-2000:10 ".
        out << block.startTime << "-" << block.endTime << ":" << std::hex << block.type << std::dec << " ";
    }
    return out.str();
}

std::shared_ptr<Device::DeviceGetAllPeriodTimelineResponse> AllPeriod(
    std::int64_t start, std::int64_t end, const std::string& channel,
    const std::vector<std::pair<std::int32_t, Blocks>>& lists) {
    auto reply = std::make_shared<Device::DeviceGetAllPeriodTimelineResponse>();
    reply->startTime = start;
    reply->endTime = end;
    for (const auto& [id, blocks] : lists) {
        // The channel's entry appears with its first list, so empty `lists` leave the reply
        // without the channel; a repeated id keeps the last list.
        reply->channelTimelines[channel][id] = blocks;
    }
    return reply;
}

} // namespace Vantora::Test::MediaController
