#pragma once

// A small management snapshot for the cache's tests and a description of the cache by aspect,
// so that a case names only what it expects to differ from the snapshot.
#include "QCoreServiceDatabase.h"

#include "ServiceEvents.h"

#include <map>
#include <memory>
#include <string>

namespace Vantora::Test {

// Top-level groups name this parent, as the resource tree does.
inline const std::string kRoot = "ROOT";

// Groups A and B under ROOT, A1 under A and A1a under A1, each with items; users "admin"
// (group ga, every right) and "viewer" (group gv, playback only); device d1 with three
// channels and a connected status, device d2 without a status; layouts of both users.
std::shared_ptr<Core::FullInfoEvent> Snapshot();

// aspect -> text: users, login, groups, relations, mappings, devices, statuses, layouts, webpages.
std::map<std::string, std::string> Describe(QCoreServiceDatabase& db);

} // namespace Vantora::Test
