#pragma once

// The cached data the event-rule tests share, sent through the scripted bridge as the full
// information: three rules (one on a schedule that is not cached), the one schedule, and two
// devices (d1 with channels 1 "Gate" and 2 "Yard", alarm output o1 and alarm input i1; d2
// with channel 1 "Hall").
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ManagementRecords.h"
#include "ServiceEvents.h"

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <string>

namespace Vantora::Test::EventRules {

using namespace Vantora::Core;

inline const std::string kSchedule = "s-always";

// Rules, in id order: r1 "Gate motion" (Tampering d1/1 then MotionDetection d1/1 and d1/2
// and Tampering again; alarm output d1 port o1 for 10 s; alert alarm d1/1; enabled),
// r2 "alarm night" (AlarmInput on every item; no action; disabled), r3 "Orphan" (on a
// schedule that is not cached; DeviceFanStatus d2; alert alarm d2/1; enabled).
std::shared_ptr<FullInfoEvent> FullInfo(bool withSchedule = true);
void SendFullInfo(bool withSchedule = true);

EventRule::ItemID Channel(const std::string& device, const std::string& channel);

// A rule written out field by field, item sets in set order, so a mismatch shows where.
std::string Describe(const EventRule& rule);

// The display cell as text; a list cell joined by "|".
QString Cell(const QAbstractItemModel& model, int row, int column);
// The column of every row, joined by ",".
QString Column(const QAbstractItemModel& model, int column);

} // namespace Vantora::Test::EventRules
