// AddDevice against scripted device clients: a fresh client connects first; only what
// connected (or was refused its credentials, when the caller registers such devices) is
// stored and filed in a default group; everything else releases the client.
#include "ServiceRequestsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

std::string ChannelItems(const std::string& deviceID, int channels) {
    // In text order of the channel ids, as the device's channel map keeps them.
    std::vector<std::string> ids;
    for (int i = 1; i <= channels; ++i) {
        ids.push_back(std::to_string(i));
    }
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + deviceID + "_" + id;
    }
    return text;
}

class DeviceRegistrationTest : public VT::ServiceRequestsTest {
protected:
    std::vector<std::string> Events(const std::string& groupName) {
        const auto events = m_events.TakeEvents();
        std::vector<std::string> lines;
        for (const auto& event : events) {
            if (event->EventTypeId() == SaveGroupEvent::TypeId) {
                const Group& group = static_cast<const SaveGroupEvent&>(*event).group;
                EXPECT_EQ(group.name, groupName);
                EXPECT_EQ(group.parentGroupID, "00000000-0000-0000-0000-000000000000");
                EXPECT_EQ(group.groupID.size(), 36u);
                m_events.Alias(group.groupID, "default");
            }
        }
        for (const auto& event : events) {
            lines.push_back(m_events.Describe(*event));
        }
        return lines;
    }
};

TEST_F(DeviceRegistrationTest, StoresOnlyWhatConnectedAndReleasesEveryOtherClient) {
    StartService();
    ASSERT_NO_FATAL_FAILURE(SetUpService());
    ASSERT_TRUE(LogIn());

    struct Case {
        const char* what;
        std::string deviceID;
        ErrorCode connectResult;
        int channels;
        std::string mac;
        bool registerIfUnauthorized;
        ErrorCode answer;
        std::vector<std::string> events; // the default group shows as "default"
        std::string groupName;
    };
    const std::vector<Case> cases = {
        {"a recorder that connects", "d-ok", NoError, 16, "00:16:6c:00:00:01", false, NoError,
         {"10012 d-ok status 4", "10027 default", "10029 default: " + ChannelItems("d-ok", 16)}, "Group_MQS-16"},
        {"no answer in time", "d-3", NoResponse, 4, "00:16:6c:00:00:03", false, NoResponse, {}, ""},
        {"refused credentials", "d-4", AuthenticationFailed, 4, "00:16:6c:00:00:04", false, AuthenticationFailed, {},
         ""},
        {"refused credentials, registered all the same", "d-4r", AuthenticationFailed, 4, "00:16:6c:00:00:44", true,
         NoError, {"10012 d-4r status 3", "10027 default", "10029 default: d-4r_1"}, "Group_MQS-LAN"},
        {"not a recorder", "d-6", NotSupportedDevice, 1, "00:16:6c:00:00:06", false, NotSupportedDevice, {}, ""},
        {"a MAC address already registered", "d-dup", NoError, 2, "00:16:6c:00:00:01", false, AlreadyRegistered, {},
         ""},
        {"no MAC address", "d-nomac1", NoError, 1, "", false, NoError,
         {"10012 d-nomac1 status 4", "10027 default", "10029 default: d-nomac1_1"}, "Group_MQS-1"},
        {"no MAC address either: no duplicate", "d-nomac2", NoError, 1, "", false, NoError,
         {"10012 d-nomac2 status 4", "10027 default", "10029 default: d-nomac2_1"}, "Group_MQS-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused connect gathered no channels; the unauthorized registration then knows
        // only what the discovery told, not the model the connect may have read.
        const bool reached = c.connectResult == NoError;
        const std::string model = reached ? "MQS-" + std::to_string(c.channels) : "gathered";
        m_devices->Script(c.deviceID,
                          VT::Connects(c.connectResult,
                                       VT::ConnectedRecorder(c.deviceID, model, c.mac, reached ? c.channels : 0)));
        auto add = std::make_shared<AddDeviceRequest>();
        add->deviceID = c.deviceID;
        add->connectionInfo.host = "127.0.0.1";
        add->connectionInfo.port = 8080;
        add->registerIfUnauthorized = c.registerIfUnauthorized;
        if (c.registerIfUnauthorized) {
            add->modelName = "MQS-LAN";
            add->macAddress = c.mac;
        }
        EXPECT_EQ(Call(&ICoreService::AddDevice, add)->errorCode, c.answer);
        EXPECT_EQ(Events(c.groupName), c.events);

        const auto connects = m_devices->Connects(c.deviceID);
        ASSERT_EQ(connects.size(), 1u);
        EXPECT_TRUE(connects[0].addingDevice);
        EXPECT_TRUE(connects[0].createLowProfile);
        EXPECT_EQ(connects[0].connectInfo.mediaProtocolType, Device::AUTO);
        EXPECT_EQ(connects[0].connectInfo.port, 8080);
        const auto made = m_devices->Made(c.deviceID);
        ASSERT_EQ(made.size(), 1u);
        const bool stored = c.answer == NoError;
        EXPECT_EQ(m_devices->Releases(c.deviceID), stored ? 0 : 1);
        // A refused client is dropped as well as released; a stored one is kept. The refused
        // one's last holder, the connect's answer handler, may still be returning on the
        // device pool when the answer arrives.
        if (stored) {
            EXPECT_FALSE(made[0].expired());
        } else {
            EXPECT_TRUE(m_devices->WaitGone(c.deviceID));
        }
    }

    // A device the table already holds, and a protocol without a client, make no client.
    const std::size_t made = m_devices->MadeCount();
    auto again = std::make_shared<AddDeviceRequest>();
    again->deviceID = "d-ok";
    EXPECT_EQ(Call(&ICoreService::AddDevice, again)->errorCode, InvalidRequest);
    auto other = std::make_shared<AddDeviceRequest>();
    other->deviceID = "d-other";
    other->connectionInfo.deviceProtocolType = static_cast<Device::DeviceProtocolType>(1);
    EXPECT_EQ(Call(&ICoreService::AddDevice, other)->errorCode, InvalidRequest);
    EXPECT_EQ(m_devices->MadeCount(), made);
    EXPECT_TRUE(m_events.Take().empty());

    const auto info = FullInfo();
    ASSERT_TRUE(info);
    std::vector<std::string> devices;
    for (const auto& entry : info->devices) {
        devices.push_back(entry.first);
    }
    EXPECT_EQ(devices, (std::vector<std::string>{"d-4r", "d-nomac1", "d-nomac2", "d-ok"}));

    const Device::Device& connected = info->devices.at("d-ok");
    EXPECT_EQ(connected.name, "MQS-16");
    EXPECT_EQ(connected.channels.at("10").name, "MQS-16-10");
    for (const auto& [channelID, channel] : connected.channels) {
        EXPECT_EQ(channel.highProfile, "1") << channelID; // the "Record" alias
        EXPECT_EQ(channel.lowProfile, "3") << channelID;  // the "Remote" alias
    }

    const Device::Device& unauthorized = info->devices.at("d-4r");
    EXPECT_EQ(unauthorized.model, "MQS-LAN");
    EXPECT_EQ(unauthorized.macAddress, "00:16:6c:00:00:44");
    EXPECT_EQ(unauthorized.connectInfo.port, 8080);
    EXPECT_EQ(unauthorized.connectInfo.mediaProtocolType, Device::RTP_RTSP); // as the request gave it
    ASSERT_EQ(unauthorized.channels.size(), 1u);
    EXPECT_TRUE(unauthorized.channels.at("1").use);
    EXPECT_EQ(unauthorized.channels.at("1").highProfile, "");
    EXPECT_EQ(unauthorized.channels.at("1").lowProfile, "");
    EXPECT_EQ(info->devicesStatus.at("d-4r").status, Device::DisconnectedWithUnauthorized);
    EXPECT_EQ(info->devicesStatus.at("d-4r").channelStatuses.size(), 1u);
}

} // namespace
