#pragma once

// The device end of the tunnel over real peer connections, for tests: the peer SDK's device
// role on a broker, every data channel that a client opens becoming one link of a
// DeviceEmulator (the channel's sid is the link).

#include "DeviceEmulator.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tunnaratest {

class PivraDeviceEnd {
public:
    // config: the device's handle map (its client id is the device id).
    PivraDeviceEnd(DeviceEmulator& emulator, std::map<std::string, std::string> config, std::string deviceId);
    ~PivraDeviceEnd();
    PivraDeviceEnd(const PivraDeviceEnd&) = delete;
    PivraDeviceEnd& operator=(const PivraDeviceEnd&) = delete;

    // Connects the broker and starts the device role; false when either fails.
    bool Start();
    // Ends the device role.
    void Stop();
    // Closes every channel from the device's side; the client sees them close.
    void closeChannels();

    // Labels of the channels clients opened, in order.
    std::vector<std::string> labels();
    // Peer states the device saw, as "<peer>:<state>".
    std::vector<std::string> states();
    using Check = std::function<bool(const std::vector<std::string>& labels, const std::vector<std::string>& states)>;
    bool waitFor(const Check& done);

private:
    void onNewChannel(int sid);
    void onChannelState(int sid, const std::string& label, int state);
    void onPeerState(const std::string& peer, int state);

    DeviceEmulator& m_emulator;
    std::map<std::string, std::string> m_config;
    std::string m_deviceId;
    void* m_handle = nullptr;
    std::mutex m_lock;
    std::condition_variable m_changed;
    void* m_connector = nullptr;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_states;
    std::set<int> m_links;
};

} // namespace tunnaratest
