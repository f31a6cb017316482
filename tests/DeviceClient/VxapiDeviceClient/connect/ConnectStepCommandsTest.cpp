// Replies of the connect-step commands, parsed as the request function parses them.
#include "EventSourcesCgi.h"
#include "EventStatusCgi.h"
#include "IoCgi.h"
#include "MediaCgi.h"
#include "NetworkCgi.h"
#include "RecordingCgi.h"
#include "SystemCgi.h"
#include "VxapiDeviceClientImpl.h"

#include "DeviceRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;

// Feeds literal reply bodies to the command classes without any network and reads back what they
// parsed. Parse() hands a text/plain body to a freshly built command; the test then looks at the
// command's public fields and, where success matters, at the returned CgiParseResult. The last two
// tests call free functions that turn a failed HTTP reply into an error code and a redirect
// location into a port. No state is carried from one test to the next.
const char* kPrefix = "[test] ";

std::shared_ptr<ResponseBase> Record() { return std::make_shared<DeviceConnectResponse>(); }

CgiParseResult Parse(BaseCommand& command, const std::string& body) {
    return command.ParseContent("text/plain", body);
}

TEST(SystemDeviceInfoView, AcceptsOnlyKnownTypesAndSupportedVersions) {
    struct Case {
        const char* name;
        std::string body;
        // Decides both isSuccess and the code; a refusal is NotSupportedDevice whatever its cause.
        bool supported;
        // Stays Other in every refused row, even where the type itself was readable, as in "no
        // model".
        DeviceType type;
        // Follows the version alone: 2.4.0 is too old and 2.5.4 is enough, and the rows refused
        // for their type or missing model still get true.
        bool websocket;
    };
    const std::string model = "Model=XRN-1610\r\n";
    // Versions compare number by number, so 2.10.0 ranks above 2.5.4 although it sorts below it as
    // text. 2.3.1 is accepted and 2.2.9 refused, and a version needs three parts.
    const Case cases[] = {
        {"recorder", model + "DeviceType=NVR\r\nCGIVersion=2.5.4\r\n", true, Recorder, true},
        {"camera in lower case", model + "DeviceType=nwc\r\nCGIVersion=2.3.1\r\n", true, Camera, false},
        {"hybrid", model + "DeviceType=Hybrid\r\nCGIVersion=2.4.0\r\n", true, Recorder, false},
        {"encoder", model + "DeviceType=Encoder\r\nCGIVersion=3.0.0\r\n", true, Encoder, true},
        {"unknown type", model + "DeviceType=Recorder\r\nCGIVersion=2.5.4\r\n", false, Other, true},
        {"two-part version", model + "DeviceType=NVR\r\nCGIVersion=2.3\r\n", false, Other, false},
        {"version below", model + "DeviceType=NVR\r\nCGIVersion=2.2.9\r\n", false, Other, false},
        {"numeric, not textual", model + "DeviceType=NVR\r\nCGIVersion=2.10.0\r\n", true, Recorder, true},
        {"no model", "DeviceType=NVR\r\nCGIVersion=2.5.4\r\n", false, Other, true},
        {"no version", model + "DeviceType=NVR\r\n", false, Other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemDeviceInfoView command(kPrefix, Record());
        const auto result = Parse(command, c.body);
        EXPECT_EQ(result.isSuccess, c.supported);
        EXPECT_EQ(result.errorCode, c.supported ? NoError : NotSupportedDevice);
        EXPECT_EQ(command.viewResult.deviceType, c.type);
        EXPECT_EQ(command.viewResult.isSupportedWebsocket, c.websocket);
    }
}

TEST(NetworkCommands, InterfacesKeepTheirFirstAddressAndTheRtspPortItsDefault) {
    NetworkInterfaceView interfaces(kPrefix);
    Parse(interfaces, "IPv4Address=10.0.0.9\r\nMACAddress=00:16:6C:AA:BB:CC\r\nIPv4Address=10.0.0.1\r\n"
                      "MACAddress=00:16:6C:AA:BB:DD\r\nIPv4Address=10.0.0.2\r\n"
                      "MACAddress=00:16:6C:AA:BB:CC\r\nIPv4Address=10.0.0.3\r\n");
    // An address belongs to the MAC line before it; the one ending in .9 comes before any MAC and
    // lands under the empty key. When the MAC ending in CC comes a second time it keeps its first
    // address, .1, and .3 is dropped.
    EXPECT_EQ(interfaces.viewResult.interfaceAddresses,
              (std::map<std::string, std::string>{
                  {"", "10.0.0.9"}, {"00:16:6C:AA:BB:CC", "10.0.0.1"}, {"00:16:6C:AA:BB:DD", "10.0.0.2"}}));

    struct Case {
        const char* body;
        std::uint16_t port;
    };
    // A port that is missing, not a number, 0, negative or above 65535 leaves 554 in place, and
    // the reply still counts as a success.
    for (const Case& c : {Case{"Port=8554\r\n", 8554}, Case{"Other=1\r\n", 554}, Case{"Port=abc\r\n", 554},
                          Case{"Port=0\r\n", 554}, Case{"Port=-1\r\n", 554}, Case{"Port=70000\r\n", 554}}) {
        SCOPED_TRACE(c.body);
        NetworkRtspView rtsp(kPrefix);
        EXPECT_TRUE(Parse(rtsp, c.body).isSuccess);
        EXPECT_EQ(rtsp.rtspPort, c.port);
    }
}

TEST(MediaCommands, PerChannelKeysAreReadByShapeAndNumber) {
    MediaVideoSourceView sources(kPrefix);
    Parse(sources, "Channel.0.Name=Door\r\nChannel.0.State=On\r\nChannel.x.Name=Bad\r\nChannel.1.Name=Yard\r\n"
                   "Channel.1.Name.Extra=Bad\r\nChannel.3a.State=Off\r\n");
    // These are channels 0, 1 and 3. The number is read from its leading digits, so "3a" is
    // channel 3 while "x" creates no entry; the four-part Channel.1.Name.Extra is ignored and
    // leaves "Yard" in place.
    ASSERT_EQ(sources.viewResult.channels.size(), 3u);
    EXPECT_EQ(sources.viewResult.channels.at(0).state, "On");
    EXPECT_EQ(sources.viewResult.channels.at(1).name, "Yard");
    EXPECT_EQ(sources.viewResult.channels.at(1).state, "");
    EXPECT_EQ(sources.viewResult.channels.at(3).state, "Off");

    MediaVideoProfileView profiles(kPrefix, Record(), false, true);
    Parse(profiles, "Channel.0.Profile.2.Resolution=1920x1080\r\nChannel.0.Profile.3.Resolution=1920X1080\r\n"
                    "Channel.0.Profile.4.Resolution=axb\r\nChannel.0.Profile.2.H264.Bitrate=abc\r\n"
                    "Channel.0.Profile.2.H264.GOVLength=30\r\nChannel.0.Profile.2.EncodingType=H264\r\n"
                    "Channel.1.Profile.1.Unknown=1\r\n");
    // Codec keys count even when they come before EncodingType, as GOVLength does here.
    const auto& channel0 = profiles.viewResult.channels.at(0);
    // Resolution was the only key of profile 3, so refusing it leaves no entry. Profile 4 has the
    // small x but no numbers around it, which gives an entry with -1 for both sides.
    EXPECT_EQ(channel0.count(3), 0u) << "a capital X is no resolution";
    EXPECT_EQ(channel0.at(2).width, 1920);
    EXPECT_EQ(channel0.at(2).height, 1080);
    EXPECT_EQ(channel0.at(2).bitrate, 0);
    EXPECT_EQ(channel0.at(2).govLength, 30);
    EXPECT_EQ(channel0.at(4).width, -1);
    EXPECT_EQ(channel0.at(4).height, -1);
    EXPECT_EQ(profiles.viewResult.channels.count(1), 0u);

    MediaVideoProfilePolicyView policy(kPrefix, Record(), "");
    Parse(policy, "Channel.0.LiveProfile=x\r\nChannel.0.RecordProfile=2\r\nChannel.0.NetworkProfile=3\r\n");
    // A value that is not a number falls back to profile 1, not to 0.
    EXPECT_EQ(policy.viewResult.channels.at(0).liveProfile, 1);
    EXPECT_EQ(policy.viewResult.channels.at(0).recordProfile, 2);
    EXPECT_EQ(policy.viewResult.channels.at(0).networkProfile, 3);
    EXPECT_EQ(policy.RequestUri(), "/qjx-cgi/media.cgi?msubmenu=videoprofilepolicy&action=view");
    // The constructor takes a one-based channel ID while the request counts from zero, so "3" asks
    // for Channel=2. An empty ID leaves the parameter out.
    EXPECT_EQ(MediaVideoProfilePolicyView(kPrefix, Record(), "3").RequestUri(),
              "/qjx-cgi/media.cgi?msubmenu=videoprofilepolicy&action=view&Channel=2");

    MediaAudioOutputView audio(kPrefix, Record(), true, true);
    Parse(audio, "Channel.1.SampleRate=8k\r\nChannel.2.SampleRate=k8\r\nChannel.1.Enable=TRUE\r\n");
    // Leading digits count: "8k" is 8, while "k8" has none and gives 0.
    EXPECT_EQ(audio.viewResult.channels.at(1).sampleRate, 8);
    EXPECT_TRUE(audio.viewResult.channels.at(1).enable);
    EXPECT_EQ(audio.viewResult.channels.at(2).sampleRate, 0);

    MediaCameraRegisterView cameras(kPrefix, Record(), true, true);
    Parse(cameras, "Channel.2.IsBypassSupported=False\r\n");
    EXPECT_FALSE(cameras.viewResult.channels.at(2).isBypassSupported);
    EXPECT_EQ(cameras.viewResult.channels.at(2).model, "");

    // An empty key and a missing one are the same failure: the parse must not report success
    // without a key.
    for (const char* body : {"SessionKey=\r\n", "Other=1\r\n"}) {
        MediaSessionkeyView key(kPrefix);
        const auto result = Parse(key, body);
        EXPECT_FALSE(result.isSuccess) << body;
        EXPECT_EQ(result.errorCode, InvalidRequest) << body;
    }
}

TEST(RecordingAndAlarmCommands, RepliesFillTheirRecords) {
    RecordingGeneralView single(kPrefix, Record(), true, true);
    Parse(single, "Channel=3\r\nNormalMode=Continuous\r\nEventMode=Event\r\n");
    // Channel=3 names the channel for the undotted keys after it, and the number is kept as sent.
    ASSERT_EQ(single.viewResult.channels.size(), 1u);
    EXPECT_EQ(single.viewResult.channels.at(3).normalMode, "Continuous");
    EXPECT_FALSE(single.viewResult.channels.at(3).subStreamEnable);

    // The same command also takes the dotted form, with the channel number inside the key.
    RecordingGeneralView perChannel(kPrefix, Record(), true, true);
    Parse(perChannel, "Channel.0.NormalMode=A\r\nChannel.0.EventMode=B\r\nChannel.0.SubStreamEnable=true\r\n");
    EXPECT_EQ(perChannel.viewResult.channels.at(0).eventMode, "B");
    EXPECT_TRUE(perChannel.viewResult.channels.at(0).subStreamEnable);

    RecordingStorageView storage(kPrefix, Record(), true, true);
    Parse(storage, "Enable=True\r\nOverWrite=false\r\n");
    EXPECT_TRUE(storage.viewResult.enable);
    EXPECT_FALSE(storage.viewResult.overWrite);
    EXPECT_FALSE(storage.viewResult.autoDeleteEnable);

    EventSourcesAlarmInputView inputs(kPrefix, Record(), true, true);
    Parse(inputs, "AlarmInput.1.Enable=TRUE\r\nAlarmInput.one.Enable=True\r\n");
    ASSERT_EQ(inputs.viewResult.alarmInputs.size(), 1u);
    EXPECT_TRUE(inputs.viewResult.alarmInputs.at(1).enable);

    IoAlarmOutputView outputs(kPrefix, Record(), true, true);
    Parse(outputs, "AlarmOutput.2.Type=Alarmout\r\nAlarmOutput.2.IdleState=NormallyOpen\r\n");
    EXPECT_EQ(outputs.viewResult.alarmOutputs.at(2).idleState, "NormallyOpen");

    EventSourcesNetworkAlarmInputView network(kPrefix, Record(), true, true);
    Parse(network, "Channel.0.Enable=False\r\n");
    EXPECT_EQ(network.viewResult.channels, (std::map<std::int32_t, bool>{{0, false}}));

    EventStatusSchemaView schema(kPrefix, Record(), true, true);
    Parse(schema, "Event.1.Name=MotionDetection\r\nEvent.2.Name=PeopleCount\r\nEvent.3.Name=motiondetection\r\n"
                  "Event.Name=Short\r\nEvent.4.Label=X\r\nEvent.5.Name=PeopleCount\r\n");
    // MotionDetection is not listed as dynamic, and that match is exact, so "motiondetection"
    // stays. Reply order is kept and the repeated PeopleCount is not merged. Event.Name lacks the
    // number and Event.4.Label is no name, so neither adds an entry.
    EXPECT_EQ(schema.viewResult.dynamicEventNames,
              (std::vector<std::string>{"PeopleCount", "motiondetection", "PeopleCount"}));
}

TEST(DeviceCommandRequests, FailedRepliesMapToErrorCodes) {
    struct Case {
        std::int32_t status;
        boost::system::error_code error;
        ErrorCode code;
    };
    // The rows with an error carry status 200, so their code comes from the error: a timeout is
    // NoResponse, a refused connection NetworkError. Without an error the status decides, and one
    // with no code of its own, such as 404 or 500, ends as NetworkError.
    const Case cases[] = {
        {200, {}, NetworkError},
        {200, boost::beast::error::timeout, NoResponse},
        {200, boost::asio::error::connection_refused, NetworkError},
        {301, {}, MovedPermanently},
        {302, {}, MovedPermanently},
        {401, {}, AuthenticationFailed},
        {403, {}, AuthenticationFailed},
        {404, {}, NetworkError},
        {490, {}, AccountBlocked},
        {491, {}, AccountBlocked},
        {702, {}, SystemMenuUsed},
        {500, {}, NetworkError},
    };
    for (const Case& c : cases) {
        HttpResponse reply;
        reply.failed = true;
        reply.status = c.status;
        reply.error = c.error;
        EXPECT_EQ(HttpResponseToErrorCode(reply), c.code) << c.status << " " << c.error.message();
    }
}

TEST(DeviceCommandRequests, RedirectPortIsReadOnlyWhenTheLocationNamesOne) {
    struct Case {
        const char* location;
        bool found;
        std::uint16_t port;
    };
    // The scheme's colon is not taken for a port, and a doubled colon before the digits is
    // accepted. Text, a value above 65535 and a bracketed IPv6 host yield no port.
    const Case cases[] = {
        {"https://192.0.2.1:8443/qjx-cgi/system.cgi", true, 8443},
        {"https://192.0.2.1::8443", true, 8443},
        {"https://192.0.2.1/qjx-cgi/system.cgi", false, 0},
        {"https://192.0.2.1:port/", false, 0},
        {"https://192.0.2.1:70000/", false, 0},
        {"https://[2001:db8::1]:443/", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at 0 in each round, so the check on port also shows that a failed parse leaves no
        // value behind.
        std::uint16_t port = 0;
        EXPECT_EQ(ParseSSLPortFromUrl(c.location, port), c.found) << c.location;
        EXPECT_EQ(port, c.port) << c.location;
    }
}

} // namespace
