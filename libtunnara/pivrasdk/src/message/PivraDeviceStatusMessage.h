#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

class PivraSubDevice {
public:
    PivraSubDevice() = default;
    PivraSubDevice(uint8_t channel, const std::string& status) : channel_(channel), status_(status) {}

    uint8_t GetChannel() const { return channel_; }
    const std::string& GetStatus() const { return status_; }
    void SetChannel(uint8_t channel) { channel_ = channel; }
    void SetStatus(const std::string& status) { status_ = status; }

private:
    uint8_t channel_ = 0;
    std::string status_;
};

class PivraDeviceStatusMsg {
public:
    PivraDeviceStatusMsg() = default;
    PivraDeviceStatusMsg(const std::string& device, int maxChannel) : device_(device), max_channel_(maxChannel) {}

    void AddSubDevice(PivraSubDevice subDevice) { sub_devices_.push_back(std::move(subDevice)); }
    const std::vector<PivraSubDevice>& GetSubDevices() const { return sub_devices_; }
    const std::string& GetDevice() const { return device_; }
    int GetMaxChannel() const { return max_channel_; }
    void SetDevice(const std::string& device) { device_ = device; }
    void SetMaxChannel(int maxChannel) { max_channel_ = maxChannel; }

private:
    std::vector<PivraSubDevice> sub_devices_;
    std::string device_;
    int max_channel_ = 0;
};

class PivraDeviceStatusMessage : public PivraMessage {
public:
    PivraDeviceStatusMessage();
    explicit PivraDeviceStatusMessage(const std::string& text);

    int SetMsg(PivraDeviceStatusMsg& msg);
    int GetMsg(PivraDeviceStatusMsg& msg) const;
};

} // namespace pivrasdk
