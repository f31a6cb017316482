/*
 * Feeds hand-filled view results to a DeviceObjectComposer and checks the device record, channel
 * statuses, profiles, session keys and events it derives, with no recorder involved. The device
 * tests follow one order: call the setters, call rebuildDevice, then read the results through the
 * accessors. Later changes go through rebuildDeviceWithConfigUri, which works on the state built
 * before and returns the events to send. Views number channels from 0 while the results use string
 * keys from "1", so view channel 0 is read back as "1".
 */
#include "DeviceObjectComposer.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora::Device;

constexpr const char* kId = "3b2e0f7a-1c4d-4e5f-8a9b-0c1d2e3f4a5b";

// Gives the least a device description needs here. The type is the one parameter because the same
// input leads to different statuses for a recorder and an encoder.
SystemDeviceInfoViewResult Info(DeviceType type) {
    SystemDeviceInfoViewResult info;
    info.model = "M";
    info.deviceType = type;
    info.deviceName = "dev";
    return info;
}

// The count decides how many channels are built: with Channels(2) a status for "2" exists even
// when no view mentions view channel 1.
AttributesResult Channels(int count) {
    AttributesResult attributes;
    attributes.maxChannel = count;
    return attributes;
}

// The encoding doubles as the profile's name, so a result with an empty name shows that no profile
// was found for it.
MediaVideoProfileViewResult::VideoProfileInfo Profile(const char* encoding) {
    MediaVideoProfileViewResult::VideoProfileInfo p;
    p.name = encoding;
    p.encodingType = encoding;
    p.width = 1920;
    p.height = 1080;
    return p;
}

TEST(DeviceObjectComposer, CameraHasOneViewableChannelAndProfilesByNumber) {
    DeviceObjectComposer composer;
    composer.setSystemDeviceInfoView(Info(Camera));
    composer.setAttributes(Channels(1));
    MediaVideoProfileViewResult profiles;
    profiles.channels[0][1] = Profile("H265");
    profiles.channels[0][5] = Profile("mjpeg");
    composer.setMediaVideoProfileView(profiles);
    composer.rebuildDevice(kId, DeviceConnectInfo{});

    ASSERT_EQ(composer.device().channels.size(), 1u);
    // No video source view was set, so there is no name to take over.
    EXPECT_EQ(composer.device().channels.at("1").channelName, "");
    EXPECT_EQ(composer.status().status, Connected);
    // The camera's channel is viewable, status 2, although no video source was reported for it.
    EXPECT_EQ(composer.status().channelStatuses.at("1").status, 2);
    EXPECT_TRUE(composer.device().deviceCapabilities.isNonRecorder);
    const auto& byNumber = composer.profileInfo().profiles.at("1");
    // Encodings become codec numbers: H265 gives 1 and mjpeg, matched in lower case too, gives 3.
    // The recorder test below adds H264 as 2.
    EXPECT_EQ(byNumber.at("1").codec, 1);
    EXPECT_EQ(byNumber.at("5").codec, 3);
    // Without a policy view a profile keeps its own number as key and alias, so number 5 stays "5"
    // and isn't renumbered to "2".
    EXPECT_EQ(byNumber.at("5").aliasID, "5");
    EXPECT_EQ(byNumber.at("5").aliasName, "");
}

TEST(DeviceObjectComposer, VideoSourceStatesGiveChannelStatuses) {
    struct Case {
        DeviceType type;
        const char* state;
        bool hasProfile;
        int status;
    };
    // The state is compared without regard to case, and an empty one counts as on. "Off" depends
    // on the device type: 0 for a recorder, 3 for an encoder. "Covert1" and "Deactive" give 3, and
    // an unknown word such as "Blinking" gives 0. The last row shows that a source that is on
    // still gets 0 when the channel has no profile.
    const Case cases[] = {
        {Recorder, "On", true, 2},       {Recorder, "on", true, 2},       {Recorder, "ON", true, 2},
        {Recorder, "", true, 2},         {Recorder, "Plugin", true, 2},   {Recorder, "Off", true, 0},
        {Encoder, "Off", true, 3},       {Recorder, "Covert1", true, 3},  {Recorder, "Deactive", true, 3},
        {Recorder, "Blinking", true, 0}, {Recorder, "On", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.hasProfile ? "" : " without a profile"));
        DeviceObjectComposer composer;
        composer.setSystemDeviceInfoView(Info(c.type));
        // Two channels but a source for just the first, so each row also covers a channel without
        // a source.
        composer.setAttributes(Channels(2));
        MediaVideoSourceViewResult sources;
        sources.channels[0].state = c.state;
        sources.channels[0].name = "Door";
        composer.setMediaVideoSourceView(sources);
        // Without a profile the view isn't set at all, rather than set with an empty map.
        if (c.hasProfile) {
            MediaVideoProfileViewResult profiles;
            profiles.channels[0][1] = Profile("H264");
            composer.setMediaVideoProfileView(profiles);
        }
        composer.rebuildDevice(kId, DeviceConnectInfo{});
        EXPECT_EQ(composer.status().channelStatuses.at("1").status, c.status);
        EXPECT_EQ(composer.status().channelStatuses.at("2").status, 0) << "no video source";
        EXPECT_EQ(composer.device().channels.at("1").channelName, "Door");
    }
}

TEST(DeviceObjectComposer, RecorderProfilesFollowThePolicyAliases) {
    DeviceObjectComposer composer;
    composer.setSystemDeviceInfoView(Info(Recorder));
    composer.setAttributes(Channels(2));
    MediaVideoProfileViewResult profiles;
    profiles.channels[0][1] = Profile("H264");
    profiles.channels[0][2] = Profile("H265");
    composer.setMediaVideoProfileView(profiles);
    MediaVideoProfilePolicyViewResult policies;
    policies.channels[0] = {2, 1, 9}; // live 2, record 1, remote names a profile the device lacks
    policies.channels[1] = {1, 1, 1}; // no profile map for channel 1: left out
    composer.setMediaVideoProfilePolicyView(policies);
    composer.rebuildDevice(kId, DeviceConnectInfo{});

    const auto& info = composer.profileInfo();
    // View channel 1 has policies, but they have no profiles to refer to, so it gets no entry.
    ASSERT_EQ(info.profiles.size(), 1u);
    const auto& channel = info.profiles.at("1");
    // On a recorder the keys are alias numbers, not profile numbers: "1" is Record, "2" is Live
    // and "3" is Remote. With the policies {2, 1, 9}, Record points to profile 1, which is H264
    // and so codec 2, and Live points to profile 2.
    EXPECT_EQ(channel.at("1").aliasName, "Record");
    EXPECT_EQ(channel.at("1").codec, 2);
    EXPECT_EQ(channel.at("2").aliasName, "Live");
    EXPECT_EQ(channel.at("2").profileID, "2");
    // The remote policy names profile 9, which isn't in the map. The alias is kept with the number
    // it was given, an empty name and codec 0, instead of being dropped.
    EXPECT_EQ(channel.at("3").aliasName, "Remote");
    EXPECT_EQ(channel.at("3").profileID, "9");
    EXPECT_EQ(channel.at("3").name, "");
    EXPECT_EQ(channel.at("3").codec, 0);
}

TEST(DeviceObjectComposer, CapabilitiesInputsAndOutputs) {
    DeviceObjectComposer composer;
    composer.setSystemDeviceInfoView(Info(Recorder));
    AttributesResult attributes = Channels(1);
    // Speeds are parsed with blanks and the trailing x ignored, so " 2x " gives 2. Texts without a
    // number, "x" and "fast", give -1 and keep their place, so five entries stay five.
    attributes.playbackSpeeds = {"-8x", "1x", " 2x ", "x", "fast"};
    attributes.dynamicEventNames = {"FromAttributes"};
    attributes.ptzChannels[0].continuousPan = true;
    attributes.ptzChannels[0].continuousTilt = true;
    attributes.mediaChannels[0].live = true;
    composer.setAttributes(attributes);
    EventStatusSchemaViewResult schema;
    // Both sources name dynamic events. The schema's list replaces the one from the attributes;
    // the two are not merged.
    schema.dynamicEventNames = {"FromSchema"};
    composer.setEventStatusSchema(schema);
    IoAlarmOutputViewResult outputs;
    outputs.alarmOutputs[1].type = "Alarmout";
    // Differs from output 1 in the case of its first letter alone, yet gets output type 1 instead
    // of 0: unlike states and encodings, this text is compared exactly.
    outputs.alarmOutputs[2].type = "alarmout";
    composer.setAlarmOutputView(outputs);
    EventSourcesAlarmInputViewResult inputs;
    // A default entry is enough, since the number alone makes the input exist. Device inputs keep
    // that number, so 3 is read back as "3".
    inputs.alarmInputs[3] = {};
    composer.setAlarmInputView(inputs);
    EventSourcesNetworkAlarmInputViewResult network;
    // The entry makes the input exist although its value is false. It is filed under its channel,
    // and its number is shifted like the channel's, from 0 to "1".
    network.channels[0] = false;
    composer.setNetworkAlarmInputView(network);
    composer.rebuildDevice(kId, DeviceConnectInfo{});

    const auto& cap = composer.device().deviceCapabilities;
    EXPECT_EQ(cap.playbackSpeeds, (std::vector<float>{-8, 1, 2, -1, -1}));
    EXPECT_TRUE(cap.supportPlaybackSpeed);
    EXPECT_EQ(cap.dynamicEventNames, std::vector<std::string>{"FromSchema"});
    const auto& channel = composer.device().channels.at("1");
    EXPECT_TRUE(channel.supportPanTilt);
    EXPECT_TRUE(channel.supportLive);
    EXPECT_EQ(channel.networkAlarmInputs.at("1").channelInputID, "1");
    EXPECT_EQ(composer.device().deviceOutputs.at("1").outputType, 0);
    EXPECT_EQ(composer.device().deviceOutputs.at("2").outputType, 1);
    EXPECT_EQ(composer.device().deviceInputs.at("3").deviceInputID, "3");
}

TEST(DeviceObjectComposer, SessionKeysAndCertificateResult) {
    DeviceObjectComposer composer;
    composer.setSessionKey({"k1", ""});
    composer.setSessionKey({"k2", ""});
    // A known key is updated in place: the list stays at two entries and the first one now holds
    // the session.
    composer.setSessionKey({"k1", "live-1"});
    ASSERT_EQ(composer.sessionKeys().size(), 2u);
    EXPECT_EQ(composer.sessionKeys()[0].sessionID, "live-1");
    // Release looks the entry up by session, not by key, and clears the session while the entry
    // stays in the list.
    composer.releaseSessionKey("live-1");
    EXPECT_EQ(composer.sessionKeys()[0].sessionID, "");

    struct Case {
        bool sameMac;
        const char* result;
        const char* stored;
    };
    // The MAC comparison matters for a certified result alone: with a mismatch the certified text
    // is replaced by the one about the address. Other results, the empty one included, are stored
    // as given, even when sameMac is false.
    for (const Case& c : {Case{true, "Xqv device certified", "Device is certified"},
                          Case{false, "Xqv device certified", "Device certicate's macaddress is invalid"},
                          Case{false, "Self Signed Certificate", "Self Signed Certificate"},
                          Case{true, "", ""}}) {
        composer.setDeviceCertificateResult(c.sameMac, c.result);
        EXPECT_EQ(composer.certificateResult(), c.stored);
    }
}

TEST(DeviceObjectComposer, ConfigurationChangesYieldTheirEvents) {
    // Start state for the blocks below: both channels have a profile, "1" is on with status 2 and
    // "2" is off with status 0. Each block makes its own composer because applying a change alters
    // the stored state.
    auto make = [] {
        auto composer = std::make_unique<DeviceObjectComposer>();
        composer->setSystemDeviceInfoView(Info(Recorder));
        composer->setAttributes(Channels(2));
        MediaVideoSourceViewResult sources;
        sources.channels[0].state = "On";
        sources.channels[1].state = "Off";
        composer->setMediaVideoSourceView(sources);
        MediaVideoProfileViewResult profiles;
        profiles.channels[0][1] = Profile("H264");
        profiles.channels[1][1] = Profile("H264");
        composer->setMediaVideoProfileView(profiles);
        composer->rebuildDevice(kId, DeviceConnectInfo{});
        return composer;
    };

    {   // attributes with profiles and policies: one device status event carrying all
        auto composer = make();
        auto change = std::make_shared<ConfigUriComposer>();
        change->attributes = Channels(3);
        MediaVideoProfileViewResult profiles;
        profiles.channels[2][1] = Profile("H265");
        change->videoProfileView = profiles;
        MediaVideoProfilePolicyViewResult policies;
        policies.channels[2] = {1, 1, 1};
        change->videoProfilePolicyView = policies;
        const auto events = composer->rebuildDeviceWithConfigUri(change);
        ASSERT_TRUE(events.deviceStatusEvent);
        // The device status event already carries the new device and its profiles, so the narrower
        // events would repeat the same news and are left out.
        EXPECT_FALSE(events.channelStatusEvent);
        EXPECT_FALSE(events.profileInfoEvent);
        EXPECT_EQ(events.deviceStatusEvent->device->channels.size(), 3u);
        EXPECT_EQ(events.deviceStatusEvent->profileInfo->profiles.count("3"), 1u);
        EXPECT_EQ(events.deviceStatusEvent->deviceID, kId);
    }
    {   // sources that change nothing: no channel event
        auto composer = make();
        auto change = std::make_shared<ConfigUriComposer>();
        MediaVideoSourceViewResult same;
        // The text differs from the stored "On" but leads to the same status 2. What counts as a
        // change is the derived status, not the text.
        same.channels[0].state = "on";
        same.channels[1].state = "Off";
        change->videoSourceView = same;
        EXPECT_FALSE(composer->rebuildDeviceWithConfigUri(change).channelStatusEvent);
    }
    {   // a channel that comes on: its entry carries the fresh channel
        auto composer = make();
        auto change = std::make_shared<ConfigUriComposer>();
        MediaVideoSourceViewResult sources;
        sources.channels[0].state = "On";
        sources.channels[1].state = "On";
        change->videoSourceView = sources;
        const auto events = composer->rebuildDeviceWithConfigUri(change);
        ASSERT_TRUE(events.channelStatusEvent);
        // Channel "1" was on before and stays on, so the event lists "2" alone.
        ASSERT_EQ(events.channelStatusEvent->channelStatuses.size(), 1u);
        const auto& entry = events.channelStatusEvent->channelStatuses.at("2");
        EXPECT_EQ(entry.status, 2);
        ASSERT_TRUE(entry.channel.has_value());
        EXPECT_EQ(entry.channel->channelID, "2");
        EXPECT_EQ(composer->status().channelStatuses.at("2").status, 2);
        // The channel object travels in the event's copy of the entry; the stored status keeps
        // just the number.
        EXPECT_FALSE(composer->status().channelStatuses.at("2").channel.has_value());
    }
    {   // the disconnect turns every channel dark
        auto composer = make();
        composer->setDisconnected(DisconnectedWithError);
        EXPECT_EQ(composer->status().status, DisconnectedWithError);
        // This channel had status 2 before, so the 0 comes from setDisconnected itself, without
        // another rebuild.
        EXPECT_EQ(composer->status().channelStatuses.at("1").status, 0);
    }
}

} // namespace
