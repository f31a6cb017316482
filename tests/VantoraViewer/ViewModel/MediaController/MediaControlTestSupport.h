#pragma once

// What the media controller tests share: a logged-in user with or without the playback
// right, one recorder "d1" with channels "1" and "2", and block lists written in one line.
#include "DeviceRequests.h"

#include <QDateTime>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::MediaController {

using Blocks = std::vector<Device::ChannelTimeline>;

// Sends the service data: the login user's group with `playback` as given, and "d1".
void SendRecorder(bool playback = true, bool searchPeriod = true);

// The local moment of a Berlin wall-clock time, in ms since the epoch.
std::int64_t Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// One recorded block as a table row writes it: start, end and record type.
struct BlockRow {
    std::int64_t start;
    std::int64_t end;
    std::int32_t type = 0x1;
};
Blocks MakeBlocks(std::initializer_list<BlockRow> rows);
std::string Dump(const Blocks& blocks);

// An all-period reply for "d1" with the period and, for channel `channel`, the lists given.
std::shared_ptr<Device::DeviceGetAllPeriodTimelineResponse> AllPeriod(
    std::int64_t start, std::int64_t end, const std::string& channel,
    const std::vector<std::pair<std::int32_t, Blocks>>& lists);

} // namespace Vantora::Test::MediaController
