#pragma once

// A server device over the pipe back-end and the device emulator, with device settings
// that suit tests (no heartbeat unless asked, short reply waits when asked).

#include "ServerDevice.h"
#include "ServerDeviceCB.h"
#include "DeviceEmulator.h"
#include "PipeBackend.h"

#include <memory>
#include <string>

namespace tunnaratest {

// Sets the defaults every device copies, and puts the previous ones back.
class DeviceSettingsScope {
public:
    explicit DeviceSettingsScope(tavosip::ServerDevice::Settings settings)
        : m_saved(tavosip::ServerDevice::defaultSettings()) {
        tavosip::ServerDevice::setDefaultSettings(settings);
    }
    ~DeviceSettingsScope() { tavosip::ServerDevice::setDefaultSettings(m_saved); }

    static tavosip::ServerDevice::Settings Quiet() {
        tavosip::ServerDevice::Settings settings;
        settings.heartbeatSec = 3600;
        return settings;
    }

private:
    tavosip::ServerDevice::Settings m_saved;
};

inline std::string Wire(int chid, const std::string& body) {
    return DeviceEmulator::frame(chid, body);
}

struct TunnelRig {
    explicit TunnelRig(PipeBackend::Options options = {}, DeviceEmulator::Options device = {})
        : emulator(device), backend(emulator, options) {}

    tavosip::ServerDeviceCB& open() {
        auto created = std::make_shared<tavosip::ServerDeviceCB>(backend, "uid", nullptr);
        created->postInit();
        device = created;
        return *device;
    }

    // Hands the device end's pending bytes to the library and lets it parse them.
    bool settle() {
        bool ok = true;
        for (int sid : backend.sessionIds()) {
            ok = backend.waitToClientIdle(sid) && ok;
        }
        return ok;
    }

    DeviceEmulator emulator;
    PipeBackend backend;
    std::shared_ptr<tavosip::ServerDeviceCB> device;
};

} // namespace tunnaratest
