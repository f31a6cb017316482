#pragma once

// What the discovery tests share: discovery records and scan answers built in one line, the
// registered devices of the bridge's cache, and a record of what a table announced.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ServiceRequests.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Test::Discovery {

using Core::DiscoveryDeviceInfo;

// A recorder answering on `ip` with HTTP port `port`.
DiscoveryDeviceInfo Recorder(const std::string& mac, const std::string& ip, std::uint32_t port = 80);
DiscoveryDeviceInfo Camera(const std::string& mac, const std::string& ip);

// Scripts DiscoverDevices: the n-th call (from 0) answers the n-th list of batches, each
// batch one answer, the last one final; calls past the lists answer one empty final batch.
void ScriptScans(std::vector<std::vector<std::vector<DiscoveryDeviceInfo>>> scans);

// Replaces the bridge's cache with these registered devices: (MAC, host, port) each.
void Registered(const std::vector<std::tuple<std::string, std::string, int>>& devices);

// Every cell of the column in view order, joined by ",".
QString Column(const QAbstractItemModel& model, int column);

// What a table announced, in order: "row", "count", "checked" for the property signals,
// "data r1,c1-r2,c2 rN..." for dataChanged with its roles, "reset", "insert a-b".
struct Announced {
    explicit Announced(QAbstractItemModel& model);
    QString take();
    QString text;
    QObject context; // the connections go with the record
};

} // namespace Vantora::Test::Discovery

namespace Vantora::Test::Discovery {

// The requests of one operation made since the mark was set.
class CallMark {
public:
    CallMark();
    std::vector<ScriptedCoreService::Call> Of(const std::string& operation) const;
    template <typename Request>
    std::vector<std::shared_ptr<Request>> Requests(const std::string& operation) const {
        std::vector<std::shared_ptr<Request>> requests;
        for (const auto& call : Of(operation)) {
            requests.push_back(std::static_pointer_cast<Request>(call.request));
        }
        return requests;
    }

private:
    std::size_t m_base;
};

// The model's pauses, held until the test lets them run.
struct HeldDelays {
    std::vector<std::pair<int, std::function<void()>>> pending;
    std::function<void(int, std::function<void()>)> delay() {
        return [this](int ms, std::function<void()> run) { pending.emplace_back(ms, std::move(run)); };
    }
    // The pauses' lengths in the order they were asked for.
    QString lengths() const;
    // Runs the oldest pause of this length; false when there is none.
    bool runFirst(int ms);
};

} // namespace Vantora::Test::Discovery
