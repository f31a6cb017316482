#include "PivraDeviceEnd.h"

#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraWrapper.h"

#include <chrono>
#include <thread>

namespace tunnaratest {

namespace {
constexpr auto kBound = std::chrono::seconds(20);
}

PivraDeviceEnd::PivraDeviceEnd(DeviceEmulator& emulator, std::map<std::string, std::string> config, std::string deviceId)
    : m_emulator(emulator), m_config(std::move(config)), m_deviceId(std::move(deviceId)) {}

PivraDeviceEnd::~PivraDeviceEnd() {
    Stop();
    if (m_handle) {
        PIVRA_Finalize(m_handle);
    }
}

bool PivraDeviceEnd::Start() {
    m_handle = PIVRA_Initialize(m_config, {}, {});
    if (!m_handle || !PIVRA_ConnectIotHub(m_handle, nullptr, nullptr)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_connector = PIVRA_StartDevice(
        m_handle, m_deviceId,
        [](const std::string& peer, eCONNECTION_STATE state, void* self) {
            static_cast<PivraDeviceEnd*>(self)->onPeerState(peer, static_cast<int>(state));
        },
        [](const std::string&, int sid, void* self) { static_cast<PivraDeviceEnd*>(self)->onNewChannel(sid); }, this);
    m_changed.notify_all();
    return m_connector != nullptr;
}

void PivraDeviceEnd::Stop() {
    void* connector;
    std::set<int> links;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        connector = m_connector;
        m_connector = nullptr;
        links.swap(m_links);
    }
    for (int link : links) {
        m_emulator.detach(link);
    }
    if (connector) {
        PIVRA_StopDevice(connector);
    }
}

void PivraDeviceEnd::closeChannels() {
    void* connector;
    std::set<int> links;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        connector = m_connector;
        links = m_links;
    }
    for (int link : links) {
        PIVRA_CloseChannel(connector, link);
    }
}

void PivraDeviceEnd::onNewChannel(int sid) {
    void* connector;
    {
        // A channel may be announced while Start is still storing the connector.
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, kBound, [this] { return m_connector != nullptr; });
        connector = m_connector;
        if (!connector) {
            return;
        }
        m_links.insert(sid);
    }
    m_emulator.attach(sid, [connector, sid](const std::string& bytes) {
        // A full send queue refuses for a while; the emulator waits, as a device would.
        const auto give_up = std::chrono::steady_clock::now() + kBound;
        while (PIVRA_WriteChannel(connector, sid, bytes.data(), static_cast<int>(bytes.size())) == 0 &&
               std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    PIVRA_SetRecvMessageCB(
        connector, sid,
        [this](int link, const char* data, int len, void*) { m_emulator.feed(link, data, len); }, this);
    PIVRA_SetDataChannelStateCB(
        connector, sid,
        [this](int link, const std::string& label, pivrasdk::PivraDataChannelState state, void*) {
            onChannelState(link, label, static_cast<int>(state));
        },
        this);
}

void PivraDeviceEnd::onChannelState(int sid, const std::string& label, int state) {
    bool detach = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (state == static_cast<int>(pivrasdk::PivraDataChannelState::OPEN)) {
            m_labels.push_back(label);
        } else if (state == static_cast<int>(pivrasdk::PivraDataChannelState::CLOSED)) {
            detach = m_links.erase(sid) > 0;
        }
    }
    if (detach) {
        m_emulator.detach(sid);
    }
    m_changed.notify_all();
}

void PivraDeviceEnd::onPeerState(const std::string& peer, int state) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.push_back(peer + ":" + std::to_string(state));
    }
    m_changed.notify_all();
}

std::vector<std::string> PivraDeviceEnd::labels() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_labels;
}

std::vector<std::string> PivraDeviceEnd::states() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_states;
}

bool PivraDeviceEnd::waitFor(const Check& done) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kBound, [&] { return done(m_labels, m_states); });
}

} // namespace tunnaratest
