// The device pane's view model over the real bridge on the scripted service: selections
// read from the cache, the conversions and web addresses, and settings, credentials and
// removal with their replies: saved first, torn down only after a successful save, and
// reconnected on every device change the service announces.
#include "DeviceListTestData.h"

#include "ViewModel/Setup/Device/DeviceListViewModel.h"

#include "QCoreServiceDatabase.h"

#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "ServiceRequests.h"

#include "LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::DeviceList {
namespace {

using Core::RemoveDevicesRequest;
using Core::SaveDevicesCredentialRequest;
using Core::UpdateDevicesRequest;
using Device::DeviceConnectRequest;
using Device::DeviceDisconnectRequest;

// All devices share this password, so the log check can look for one text whichever device was
// involved.
constexpr const char* kSecret = "Stored#Secret9";

// rec: a connected recorder on SSL 8443 with WebSocket support; cam: a camera not connected;
// off: a camera not in use; p2p: a recorder reached through a P2P tunnel.
void Cache() {
    // Sent as full information, so another call puts all four devices back to these values. The
    // settings test relies on this between its cases, whose saves change the stored devices.
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "rec", "rec.example.test", 4, {{"1", "One"}});
    AddDevice(*info, "cam", "192.168.0.20", 0, {});
    AddDevice(*info, "off", "192.168.0.21", 0, {});
    AddDevice(*info, "p2p", "PIVRA_7", 4, {});
    // Every value carries the id of its device, so a field read from the wrong device is visible
    // in a failed comparison.
    for (auto& [id, device] : info->devices) {
        device.name = "Name " + id;
        device.macAddress = "00:11:22:33:44:" + id;
        device.firmwareVersion = "2.0." + id;
        device.certificateResult = id == "rec" ? "Valid certificate" : "";
        device.connectInfo.user = "user-" + id;
        device.connectInfo.password = kSecret;
    }
    auto& rec = info->devices["rec"];
    rec.deviceType = Device::Recorder;
    rec.supportWebSocket = true;
    // A URL with SSL is address kind 3 in the pane, and with SSL on the pane shows sslPort, here
    // 8443, as the port.
    rec.connectInfo.connectionType = Device::Url;
    rec.connectInfo.isSSL = true;
    rec.connectInfo.sslPort = 8443;
    rec.connectInfo.mediaProtocolType = Device::RTSP_HTTP;
    info->devices["cam"].connectInfo.port = 8080;
    info->devices["cam"].connectInfo.mediaProtocolType = Device::RTP_UDP;
    // Stays out of use until a save switches it on, so it must be skipped when devices are
    // disconnected or reconnected.
    info->devices["off"].connectInfo.use = false;
    auto& p2p = info->devices["p2p"];
    p2p.deviceType = Device::Recorder;
    // The kind covers both DDNS and P2P; connectedType tells which was reached, and for P2P the
    // web address becomes localhost instead of the stored host.
    p2p.connectInfo.connectionType = Device::DdnsOrP2P;
    p2p.connectInfo.connectedType = Device::P2P;
    ScriptedBridge::Send(info);
}

class DeviceList : public ::testing::Test {
protected:
    void SetUp() override {
        // The devices are cached before a test selects any. Every operation then succeeds by
        // default, and a test that needs a refusal replaces that one answer.
        Cache();
        for (const char* operation : {"UpdateDevices", "SaveDevicesCredential", "RemoveDevices", "DeviceConnect",
                                      "DeviceDisconnect"}) {
            ScriptedBridge::Service().AnswerCode(operation, NoError);
        }
    }
    void TearDown() override { ScriptedBridge::Settle(); }

    // The service's event after a successful save, as the engine sends it.
    template <typename Event>
    static void Echo(const std::vector<Device::Device>& devices) {
        // The scripted reply to a save brings no such event by itself, so a test can look at the
        // state between the reply and the event. Settling here means the event has been handled
        // when the call returns.
        auto event = std::make_shared<Event>();
        event->devices = devices;
        ScriptedBridge::Send(event);
        ScriptedBridge::Settle();
    }

    DeviceListViewModel model;
    // Built from the model's address, so it must stay below the model. In each recorded signal,
    // argument 0 is the success flag and argument 1 the message.
    QSignalSpy results{&model, &DeviceListViewModel::resultMessage};
};

TEST_F(DeviceList, ASelectionFillsThePaneFromTheCache) {
    struct Case {
        QStringList ids;
        int count;
        const char* fields; // name|guid|model|version|mac|cert|connected|host|id|ipType|port|protocol|connection
        const char* url;
        const char* url2;
        const char* password;
    };
    // One model runs through all cases, so each also shows what the previous selection leaves
    // behind: the password is cleared for several or no devices, while the addresses stay. In the
    // fourth case "rec_1" and "nodev" name no device, leaving cam and off; the count is 2 and the
    // guid is that of cam, the first. A device that is not connected shows "-" for its version, as
    // cam does.
    const Case cases[] = {
        {{"rec"},
         1,
         "Name rec|rec|model-rec|2.0.rec|00:11:22:33:44:rec|Valid certificate|StaticIPv4|rec.example.test|user-rec|3|"
         "8443|2|1",
         "https://rec.example.test:8443/uwa/#/setup",
         "https://rec.example.test:8443",
         kSecret},
        {{"cam", "cam"},
         1,
         "Name cam|cam|model-cam|-|00:11:22:33:44:cam|-|-|192.168.0.20|user-cam|0|8080|1|1",
         "http://192.168.0.20:8080",
         "http://192.168.0.20:8080",
         kSecret},
        {{"p2p"},
         1,
         "Name p2p|p2p|model-p2p|2.0.p2p|00:11:22:33:44:p2p|-|P2P|PIVRA_7|user-p2p|4|80|0|1",
         "http://localhost",
         "http://localhost",
         kSecret},
        {{"cam", "rec_1", "nodev", "off"},
         2,
         "2 devices|cam|-|-|-|-|-|||0|80|0|0",
         "http://localhost",
         "http://localhost",
         ""},
        {{"rec_1", "nodev"}, 0, "|-|-|-|-|-|-|||0|80|0|0", "http://localhost", "http://localhost", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A new spy for each case, so exactly one signal is required per selection, even when the
        // selection ends up empty.
        QSignalSpy count(&model, &DeviceListViewModel::deviceCountChanged);
        model.selectDevices(c.ids);
        EXPECT_EQ(count.size(), 1);
        EXPECT_EQ(model.deviceCount(), c.count);
        const QStringList fields{model.deviceName(), model.deviceGuid(), model.model(), model.version(),
                                 model.macAddress(), model.deviceCertResult(), model.connectedType(), model.host(),
                                 model.id(), QString::number(model.ipType()), QString::number(model.port()),
                                 QString::number(model.streamingProtocol()), QString::number(model.connection())};
        // Compared as one text, so a failure shows the whole pane at once. The order must match
        // the list beside the fields member.
        EXPECT_EQ(fields.join('|').toStdString(), c.fields);
        EXPECT_EQ(model.url(), c.url); // kept from the last single device
        EXPECT_EQ(model.url2(), c.url2);
        // For the credential dialog's masked field only; see the log check below.
        EXPECT_EQ(model.property("password").toString(), c.password);
    }
}

TEST(DeviceListConversions, AddressKindsProtocolsConnectedTypesAndWebAddresses) {
    // Each kind from 0 to 3 stands for a pair of address type and SSL: 3 is a URL with SSL. An
    // index beyond the table, such as 9, is taken as DDNS or P2P and therefore comes back as 4.
    const std::tuple<int, Device::ConnectionType, bool> kinds[] = {
        {0, Device::StaticIp, false}, {1, Device::StaticIp, true}, {2, Device::Url, false},
        {3, Device::Url, true},       {4, Device::DdnsOrP2P, false}, {9, Device::DdnsOrP2P, false}};
    for (const auto& [index, type, ssl] : kinds) {
        // Starts as false in every round because the conversion can set the flag but does not
        // clear it; a value left from kind 1 would make kind 2 look like SSL.
        bool isSSL = false;
        EXPECT_EQ(convertIpType(index, isSSL), type) << index;
        EXPECT_EQ(isSSL, ssl) << index;
        EXPECT_EQ(converIpType(ssl, type), index > 4 ? 4 : index);
    }
    bool kept = true;
    convertIpType(0, kept);
    EXPECT_TRUE(kept); // never cleared
    // SSL makes no difference for this address type, which has a single kind in the pane.
    EXPECT_EQ(converIpType(true, Device::DdnsOrP2P), 4);
    EXPECT_EQ(convertMediaProtocolType(0), Device::RTP_RTSP);
    EXPECT_EQ(convertMediaProtocolType(1), Device::RTP_UDP);
    // An index outside the list ends as RTSP_HTTP, the protocol the pane shows as 2.
    EXPECT_EQ(convertMediaProtocolType(5), Device::RTSP_HTTP);
    // The sixth entry belongs to the value 5, which has no name of its own and falls back to
    // StaticIPv4.
    const char* connected[] = {"StaticIPv4", "VantoraDDNS", "HttpUrl", "P2P", "P2P(RELAY)", "StaticIPv4"};
    for (int type = 0; type < 6; ++type) {
        EXPECT_EQ(convertConnectedType(static_cast<Device::ConnectedType>(type)), connected[type]);
    }
    struct UrlCase {
        Device::ConnectedType connected;
        bool setup;
        const char* address;
        int port;
        bool ssl;
        Device::DeviceType type;
        const char* url;
    };
    // The port is left out when it is the scheme's own: 443 with SSL, 80 without. 443 without SSL
    // is written out. The setup path needs both the flag and a recorder, so the camera asked for
    // setup gets the bare address. Both P2P kinds put localhost in place of the address and keep
    // the port rule.
    const UrlCase urls[] = {
        {Device::StaticIPv4, true, "10.0.0.5", 8443, true, Device::Recorder, "https://10.0.0.5:8443/uwa/#/setup"},
        {Device::StaticIPv4, true, "10.0.0.5", 443, true, Device::Recorder, "https://10.0.0.5/uwa/#/setup"},
        {Device::StaticIPv4, false, "10.0.0.5", 443, true, Device::Recorder, "https://10.0.0.5"},
        {Device::HttpUrl, true, "cam.test", 80, false, Device::Camera, "http://cam.test"},
        {Device::StaticIPv4, false, "10.0.0.5", 443, false, Device::Camera, "http://10.0.0.5:443"},
        {Device::P2P, true, "PIVRA_1", 80, false, Device::Recorder, "http://localhost/uwa/#/setup"},
        {Device::P2PRelay, false, "PIVRA_1", 9000, true, Device::Camera, "https://localhost:9000"},
    };
    for (const UrlCase& c : urls) {
        EXPECT_EQ(MakeUrl(c.connected, c.setup, c.address, c.port, c.ssl, c.type), c.url);
    }
}

TEST_F(DeviceList, SettingsAreSavedFirstAndOnlyTheSavedDevicesReconnectAfterTheirEvent) {
    struct Case {
        QStringList ids;
        int ipType;
        int port;
        const char* stored; // per device: host,connectionType,ssl,port,sslPort,name,use,protocol
        const char* disconnects;
    };
    // In the first case kind 1 means SSL, so 8443 goes to sslPort and the plain port stays 8080.
    // In the second, kind 4 takes the new host but 7000 is not stored in either port. In the
    // third, two devices are selected, so each keeps its own host, port and name and takes over
    // the use flag and the protocol. Just cam is disconnected there, because off was not in use
    // before the save.
    const Case cases[] = {
        {{"cam"}, 1, 8443, "10.9.9.9,0,1,8080,8443,New,1,2", "cam"},
        {{"cam"}, 4, 7000, "10.9.9.9,1,0,8080,443,New,1,2", "cam"},
        {{"cam", "off"}, 0, 81, "192.168.0.20,0,0,8080,443,Name cam,1,2;192.168.0.21,0,0,80,443,Name off,1,2", "cam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Undoes the previous case, whose event stored its changes. Without it the second case
        // would find 8443 as the SSL port instead of 443.
        Cache();
        model.selectDevices(c.ids);
        CallMark mark;
        // The arguments are use, address kind, protocol, port, host and name.
        model.changeConnectInfo(true, c.ipType, 2, c.port, "10.9.9.9", "New");
        const auto saves = mark.Requests<UpdateDevicesRequest>("UpdateDevices");
        ASSERT_EQ(saves.size(), 1u);
        QStringList stored;
        for (const Device::Device& device : saves[0]->devices) {
            const auto& info = device.connectInfo;
            stored << QString("%1,%2,%3,%4,%5,%6,%7,%8")
                          .arg(QString::fromStdString(info.host))
                          .arg(info.connectionType)
                          .arg(info.isSSL)
                          .arg(info.port)
                          .arg(info.sslPort)
                          .arg(QString::fromStdString(device.name))
                          .arg(info.use)
                          .arg(info.mediaProtocolType);
        }
        EXPECT_EQ(stored.join(';'), c.stored);
        EXPECT_EQ(mark.Operations(), std::vector<std::string>{"UpdateDevices"}); // nothing torn down before the save
        // Delivers the reply to the save; the disconnects are sent in response to it.
        ScriptedBridge::Settle();
        QStringList disconnects;
        for (const auto& request : mark.Requests<DeviceDisconnectRequest>("DeviceDisconnect")) {
            disconnects << QString::fromStdString(request->deviceID);
        }
        EXPECT_EQ(disconnects.join(','), c.disconnects);
        // Connecting has to wait for the event, because the stored settings are up to date from
        // then on.
        EXPECT_TRUE(mark.Requests<DeviceConnectRequest>("DeviceConnect").empty());
        Echo<Core::UpdateDevicesEvent>(saves[0]->devices);
        const auto connects = mark.Requests<DeviceConnectRequest>("DeviceConnect");
        ASSERT_EQ(connects.size(), c.ids.size()); // both now in use
        for (const auto& connect : connects) {
            // These are reconnects of known devices, so they are not marked as adding. The
            // connected type is reset since the saved address may be reached in another way.
            EXPECT_FALSE(connect->addingDevice);
            EXPECT_TRUE(connect->resetConnectedType);
            EXPECT_EQ(connect->connectInfo.mediaProtocolType, Device::RTSP_HTTP); // the saved settings
        }
        // The spy collects over all cases, so the last entry is the one that belongs to this case.
        ASSERT_FALSE(results.isEmpty());
        EXPECT_TRUE(results.last()[0].toBool());
        EXPECT_EQ(results.last()[1].toString(), "Success");
    }
}

TEST_F(DeviceList, AFailedSaveLeavesTheDevicesAsTheyWereAndReportsFailed) {
    for (const char* operation : {"UpdateDevices", "SaveDevicesCredential"}) {
        SCOPED_TRACE(operation);
        // The refusal comes in the reply, so the save itself is still sent. The other operations
        // keep their successful answers, which means a disconnect sent by mistake would show up in
        // the list of calls.
        ScriptedBridge::Service().AnswerCode(operation, InvalidRequest);
        model.selectDevices({"rec"});
        CallMark mark;
        if (std::string(operation) == "UpdateDevices") {
            model.changeConnectInfo(false, 0, 0, 80, "10.0.0.1", "X");
        } else {
            model.changeCredential("newuser", "NewPass#1");
        }
        ScriptedBridge::Settle();
        // The save is the single call: after a refusal the running connection is left alone.
        EXPECT_EQ(mark.Operations(), std::vector<std::string>{operation});
        ASSERT_FALSE(results.isEmpty());
        EXPECT_FALSE(results.last()[0].toBool());
        EXPECT_EQ(results.last()[1].toString(), "Failed");
        // The second round tried to store "newuser"; the pane still shows the stored user, so new
        // values must not be displayed before they are saved.
        EXPECT_EQ(model.id(), "user-rec");
    }
}

// A change made elsewhere (another page, another device) reconnects the selected devices in
// use, with the stored settings; nothing is torn down first and nothing else is connected.
TEST_F(DeviceList, AnEventOfAChangeMadeElsewhereReconnectsTheSelectedDevicesInUse) {
    // p2p is in none of the selections below, so a connect for it would mean that the event's
    // device was used instead of the selection.
    Device::Device other;
    ASSERT_TRUE(ScriptedBridge::Bridge().DB()->FindDevice("p2p", other));
    struct Case {
        QStringList selected;
        const char* connected;
    };
    // off is skipped in the first case and leaves nothing to do in the second. cam is connected
    // although its status is not connected: being in use is what counts.
    const Case cases[] = {{{"rec", "off", "cam"}, "rec,cam"}, {{"off"}, ""}, {{}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.join(',').toStdString());
        model.selectDevices(c.selected);
        for (int event = 0; event < 2; ++event) {
            CallMark mark;
            if (event == 0) {
                Echo<Core::UpdateDevicesEvent>({other});
            } else {
                Echo<Core::SaveDevicesCredentialEvent>({other});
            }
            QStringList connected;
            for (const auto& connect : mark.Requests<DeviceConnectRequest>("DeviceConnect")) {
                connected << QString::fromStdString(connect->deviceID);
                EXPECT_EQ(connect->connectInfo.user, "user-" + connect->deviceID);
            }
            EXPECT_EQ(connected.join(',').toStdString(), c.connected);
            // As many calls as connects, so no disconnect or other request can be hidden among
            // them.
            EXPECT_EQ(mark.Operations().size(), static_cast<std::size_t>(connected.size()));
        }
    }
}

// A device saved and torn down here is connected again by its event even when the operator
// has selected another one meanwhile; that one, in use, is connected too.
TEST_F(DeviceList, ADeviceSavedHereReconnectsAfterTheSelectionMovedOn) {
    model.selectDevices({"rec"});
    CallMark mark;
    model.changeConnectInfo(true, 3, 2, 8443, "rec.example.test", "Renamed");
    // The reply has to arrive while rec is still selected: it is torn down here and from now on
    // waits for its event.
    ScriptedBridge::Settle();
    const auto saves = mark.Requests<UpdateDevicesRequest>("UpdateDevices");
    ASSERT_EQ(saves.size(), 1u);
    model.selectDevices({"cam"});
    Echo<Core::UpdateDevicesEvent>(saves[0]->devices);
    QStringList connected;
    for (const auto& connect : mark.Requests<DeviceConnectRequest>("DeviceConnect")) {
        connected << QString::fromStdString(connect->deviceID);
    }
    // The current selection comes first, then the device that was waiting from the earlier save.
    EXPECT_EQ(connected.join(',').toStdString(), "cam,rec");
    // Once only: a later event reconnects the selection alone.
    CallMark later;
    // The same event, still naming rec, is sent again. rec is no longer waiting after its first
    // reconnect, so cam remains as the selected device.
    Echo<Core::UpdateDevicesEvent>(saves[0]->devices);
    ASSERT_EQ(later.Requests<DeviceConnectRequest>("DeviceConnect").size(), 1u);
    EXPECT_EQ(later.Requests<DeviceConnectRequest>("DeviceConnect")[0]->deviceID, "cam");
}

// What only a connected device tells follows the shown device's status; another device's
// status changes nothing.
TEST_F(DeviceList, TheShownDevicesConnectedFieldsFollowItsStatus) {
    model.selectDevices({"cam"});
    ASSERT_EQ(model.version(), "-");
    // Sends one status event for a device and settles it, so the fields can be read directly after
    // the call.
    const auto status = [](const char* id, Device::DeviceStatusType type) {
        auto event = std::make_shared<Device::DeviceStatusEvent>();
        event->deviceID = id;
        event->deviceStatus.status = type;
        ScriptedBridge::Send(event);
        ScriptedBridge::Settle();
    };
    // The steps build on each other. The certificate stays "-" even when cam is connected, because
    // its stored result is empty. The error of rec in the second step must leave the fields of cam
    // as they were, and the error of cam itself clears all three.
    const std::tuple<const char*, Device::DeviceStatusType, const char*> steps[] = {
        {"cam", Device::Connected, "StaticIPv4|2.0.cam|-"},
        {"rec", Device::DisconnectedWithError, "StaticIPv4|2.0.cam|-"},
        {"cam", Device::DisconnectedWithError, "-|-|-"},
    };
    for (const auto& [id, type, fields] : steps) {
        status(id, type);
        EXPECT_EQ(
            QStringList({model.connectedType(), model.version(), model.deviceCertResult()}).join('|').toStdString(),
            fields)
            << id;
    }
    CallMark mark;
    status("cam", Device::Connected);
    EXPECT_TRUE(mark.Operations().empty()) << "a status is no reason to reconnect";
}

TEST_F(DeviceList, CredentialsAreSavedThenInUseDevicesReconnectAndNoPasswordIsLogged) {
    // Created before the first action, so lines written while selecting are captured as well as
    // those written while saving.
    LogCapture log;
    model.selectDevices({"cam", "off"});
    CallMark mark;
    model.changeCredential("newuser", "NewPass#1");
    const auto saves = mark.Requests<SaveDevicesCredentialRequest>("SaveDevicesCredential");
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(saves[0]->devices.size(), 2u);
    // Both devices get the same user and password, including off, which is saved although it is
    // not reconnected.
    for (const Device::Device& device : saves[0]->devices) {
        EXPECT_EQ(device.connectInfo.user, "newuser");
        EXPECT_EQ(device.connectInfo.password, "NewPass#1");
    }
    // The reply comes first and leads to the disconnect, then the event leads to the connect. One
    // mark spans both, so the list below checks the order as well as the calls.
    ScriptedBridge::Settle();
    Echo<Core::SaveDevicesCredentialEvent>(saves[0]->devices);
    // "off" is not in use: neither disconnected nor connected.
    EXPECT_EQ(mark.Operations(),
              (std::vector<std::string>{"SaveDevicesCredential", "DeviceDisconnect", "DeviceConnect"}));
    EXPECT_EQ(mark.Requests<DeviceConnectRequest>("DeviceConnect")[0]->connectInfo.password, "NewPass#1");
    // The pane takes over the new user and password after the save has gone through, without a new
    // selection.
    EXPECT_EQ(model.id(), "newuser");
    EXPECT_EQ(model.password(), "NewPass#1");
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.last()[1].toString(), "Success");
    // Both passwords are searched for: the new one passes through the save and the reconnect, the
    // stored one through the earlier selection.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("NewPass#1"), std::string::npos) << line;
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    }
}

TEST_F(DeviceList, RemovalSendsTheSelectionAndAlwaysAsksForARereadAfterTheReply) {
    QSignalSpy removed(&model, &DeviceListViewModel::removedDevice);
    {
        MarkedLinguist linguist; // the message comes translated
        // Nothing is selected yet, so this is refused with a message, and removedDevice is not
        // emitted. The translator is taken out again at the end of the block.
        model.deleteDevices();
    }
    ASSERT_EQ(results.size(), 1);
    // Taking the entry out empties the spy, so the next call can again be checked for exactly one
    // message, this time with the untranslated text.
    EXPECT_EQ(results.takeFirst()[1].toString(), "<Please select device.>");
    EXPECT_EQ(removed.size(), 0);
    model.deleteDevices();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0][1].toString(), "Please select device.");
    EXPECT_EQ(removed.size(), 0);

    const std::pair<ErrorCode, const char*> replies[] = {{NoError, "Success"}, {InvalidRequest, "Failed"}};
    for (const auto& [code, text] : replies) {
        ScriptedBridge::Service().AnswerCode("RemoveDevices", code);
        model.selectDevices({"cam", "rec"});
        CallMark mark;
        model.deleteDevices();
        const auto requests = mark.Requests<RemoveDevicesRequest>("RemoveDevices");
        ASSERT_EQ(requests.size(), 1u);
        // The ids go out in one request, in the order in which they were selected.
        EXPECT_EQ(requests[0]->deviceIDs, (std::vector<std::string>{"cam", "rec"}));
        ScriptedBridge::Settle();
        EXPECT_EQ(results.last()[1].toString(), text);
        EXPECT_EQ(results.last()[0].toBool(), code == NoError);
    }
    // One signal for each of the two replies, the failed one included, and none for the two calls
    // without a selection. A listener therefore can't take the signal to mean that the devices are
    // gone.
    EXPECT_EQ(removed.size(), 2);
}

} // namespace
} // namespace Vantora::Test::DeviceList
