#pragma once

// The cached data the user-setup tests share, sent through the scripted bridge as the full
// information: users of every kind, groups covering each summary cell, two devices and two
// layouts.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ServiceEvents.h"

#include <QSignalSpy>
#include <QString>

#include <memory>
#include <string>

namespace Vantora::Test::UserSetup {

using namespace Vantora::Core;

// Users, in id order: u0 "admin" (the owner, ugA), u1 "bob" (ug1, with a password in its
// record), u2 "Alice" (a group that is not cached), u3 "carol" (ug1).
// Groups, in id order: ugA "administrator" (layout l1), ug1 "operators" (playback, PTZ, mic;
// channel d1/1), ug2 "viewers" (all resources), ug3 "Night" (no resource record), ug4
// "patrol" (device control, export, local recording, audio, mic; three channels over two
// devices, webpage w1, layouts l1 and l2), ug5 "empty" (nothing; a
// layout that is not cached).
std::shared_ptr<FullInfoEvent> FullInfo();
// Sends FullInfo() through the bridge.
void SendFullInfo();

// The display cell as text; a list cell joined by "|".
QString Cell(const QAbstractItemModel& model, int row, int column);
// The column of every row, joined by ",".
QString Column(const QAbstractItemModel& model, int column);
// A group's channels as "device:[channel][channel];..." in map order.
std::string DevicesText(const UserGroup::Resource& resource);

} // namespace Vantora::Test::UserSetup
