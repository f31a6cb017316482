#pragma once

// What the model tests share: the GUI thread's queue run dry, a tree written out as indented
// "type name status" lines, and records of the service built in one line each.
#include "DeviceRecords.h"
#include "ManagementRecords.h"
#include "ServiceEvents.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QQmlEngine>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {

inline const std::string kNil = "00000000-0000-0000-0000-000000000000";

// Runs the events already posted to the calling thread, deferred deletions included.
void RunPostedEvents();

// One line per row below `parent`, depth first, two spaces of indent per level:
// "<ItemType key> <displayName> <ItemStatus key>", each ended by a newline.
std::string DumpTree(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(), int depth = 0);

Core::Group MakeGroup(const std::string& id, const std::string& name, const std::string& parent = kNil);

// The login user "u1" (`loginID`, an operator) in the group "g1" ("operators"), with or
// without the playback right.
void AddOperator(Core::FullInfoEvent& info, const std::string& loginID, bool playback);

struct ChannelSetup {
    std::string id;
    std::string name;
    bool use = true;
    int status = -1; // the channel status value; -1 none
};
// Adds a device with its channels and its status (the device status value given).
void AddDevice(Core::FullInfoEvent& info, const std::string& id, const std::string& host, int deviceStatus,
               const std::vector<ChannelSetup>& channels);
void AddWebpage(Core::FullInfoEvent& info, const std::string& id, const std::string& name);

// A QML binding to one int property of an object, as a view holds it: value() is what the
// binding shows now.
class QmlIntBinding {
public:
    QmlIntBinding(QObject* target, const char* property);
    ~QmlIntBinding();
    bool valid() const { return m_object != nullptr; }
    std::string error() const { return m_error; }
    int value() const;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_object;
    std::string m_error;
};

} // namespace Vantora::Test
