/*
 * Builds the scripted side and the observing side of the discovery tests. One group of helpers
 * makes device records and feeds them to the bridge, as scan answers through the service's handler
 * or as registered devices through a cache event. The rest records what came out: signals of a
 * model as text, requests since a mark, and delays kept until a test runs them. The scripts and
 * calls sit in the service behind ScriptedBridge, so a script has to be set before the scan that
 * uses it.
 */
#include "DiscoveryTestData.h"

#include "ViewModel/Setup/SetupTableModel.h"

#include "ServiceEvents.h"

#include <QStringList>

#include <mutex>

namespace Vantora::Test::Discovery {

DiscoveryDeviceInfo Recorder(const std::string& mac, const std::string& ip, std::uint32_t port) {
    DiscoveryDeviceInfo device;
    device.deviceType = 2;
    // The last two characters of the MAC tell models apart: one ending in 0a gives NVR-0a. The MAC
    // must have at least two characters, or substr throws.
    device.model = "NVR-" + mac.substr(mac.size() - 2);
    device.macAddress = mac;
    device.ipAddress = ip;
    device.httpPort = port;
    device.httpsPort = 443;
    device.devicePort = 4520;
    return device;
}

DiscoveryDeviceInfo Camera(const std::string& mac, const std::string& ip) {
    DiscoveryDeviceInfo device = Recorder(mac, ip);
    device.deviceType = 1;
    return device;
}

void ScriptScans(std::vector<std::vector<std::vector<DiscoveryDeviceInfo>>> scans) {
    // Shared pointers let the counter and lists outlive this call and stay common to copies of the
    // handler. A new script starts again at call 0.
    auto calls = std::make_shared<std::size_t>(0);
    auto lists = std::make_shared<decltype(scans)>(std::move(scans));
    ScriptedBridge::Service().Answer("DiscoverDevices", [calls, lists](const std::shared_ptr<RequestBase>&) {
        // Answers run one at a time on the service's worker.
        const std::size_t call = (*calls)++;
        std::vector<std::vector<DiscoveryDeviceInfo>> batches =
            call < lists->size() ? (*lists)[call] : std::vector<std::vector<DiscoveryDeviceInfo>>{{}};
        std::vector<std::shared_ptr<ResponseBase>> answers;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            auto answer = std::make_shared<Core::DiscoverDevicesResponse>();
            answer->discoveredDevices = batches[i];
            // Three batches give true, true, false. A scan scripted with no batches at all gives
            // no answer.
            answer->isContinue = i + 1 < batches.size();
            answers.push_back(answer);
        }
        return answers;
    });
}

void Registered(const std::vector<std::tuple<std::string, std::string, int>>& devices) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    int n = 0;
    for (const auto& [mac, host, port] : devices) {
        Device::Device device;
        device.deviceID = "registered-" + std::to_string(n++);
        device.macAddress = mac;
        device.connectInfo.host = host;
        device.connectInfo.port = static_cast<std::uint16_t>(port);
        info->devices[device.deviceID] = device;
    }
    ScriptedBridge::Send(info);
}

QString Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << model.data(model.index(row, column)).toString();
    }
    return cells.join(',');
}

Announced::Announced(QAbstractItemModel& model) {
    // A model of another class gives null here and is recorded by the general model signals alone.
    if (auto* table = qobject_cast<SetupTableModel*>(&model)) {
        QObject::connect(table, &SetupTableModel::highlightRowChanged, &context, [this] { text += "row "; });
        QObject::connect(table, &SetupTableModel::highlightRowCountChanged, &context, [this] { text += "count "; });
        QObject::connect(table, &SetupTableModel::selectedRowCountChanged, &context, [this] { text += "checked "; });
    }
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                         text += QString("data %1,%2-%3,%4").arg(from.row()).arg(from.column()).arg(to.row()).arg(
                             to.column());
                         for (int role : roles) {
                             text += QString(" r%1").arg(role);
                         }
                         text += ' ';
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &context, [this] { text += "reset "; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context,
                     [this](const QModelIndex&, int first, int last) { text += QString("insert %1-%2 ").arg(first).arg(last); });
}

QString Announced::take() {
    // Each entry ends in a space; trimming drops the last, so a single reset reads as reset and
    // silence as an empty text.
    QString taken = text.trimmed();
    text.clear();
    return taken;
}

} // namespace Vantora::Test::Discovery

namespace Vantora::Test::Discovery {

CallMark::CallMark() : m_base(ScriptedBridge::Service().Calls().size()) {}

std::vector<ScriptedCoreService::Call> CallMark::Of(const std::string& operation) const {
    const auto all = ScriptedBridge::Service().Calls();
    std::vector<ScriptedCoreService::Call> calls;
    for (std::size_t i = m_base; i < all.size(); ++i) {
        if (all[i].operation == operation) {
            calls.push_back(all[i]);
        }
    }
    return calls;
}

QString HeldDelays::lengths() const {
    QStringList texts;
    for (const auto& [ms, run] : pending) {
        texts << QString::number(ms);
    }
    return texts.join(',');
}

bool HeldDelays::runFirst(int ms) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->first == ms) {
            // The entry is moved out and erased before it runs, because the callback may ask for
            // another delay; that grows pending and would invalidate the iterator.
            std::function<void()> run = std::move(it->second);
            pending.erase(it);
            run();
            return true;
        }
    }
    return false;
}

} // namespace Vantora::Test::Discovery
