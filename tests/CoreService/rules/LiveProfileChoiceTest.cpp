// The live profile pick per channel: recorders by alias name, cameras by profile name with
// the resolution as the fallback, and the defaults of channels without profiles.
#include "LiveProfileChoice.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using Vantora::Core::ChooseLiveProfile;
using Vantora::Core::SetChannelsLiveProfile;

// One profile as a table row. The key, the id and the alias ID are separate so that a case can
// tell which of them comes back: the recorder cases have ids 11 to 13 and expect 1 to 3, while the
// encoder case has key 1 and id 9 and expects 9.
struct P {
    std::string key;
    std::string id;
    std::string name;
    int width;
    int height;
    std::string aliasID;
    std::string aliasName;
};

// The map sorts its keys as text, so the order of a case's rows has no effect on the choice, and
// of two rows with the same key only the later would remain.
std::map<std::string, Device::VideoProfile> Profiles(const std::vector<P>& list) {
    std::map<std::string, Device::VideoProfile> profiles;
    for (const P& p : list) {
        Device::VideoProfile profile;
        profile.profileID = p.id;
        profile.name = p.name;
        profile.width = p.width;
        profile.height = p.height;
        profile.aliasID = p.aliasID;
        profile.aliasName = p.aliasName;
        profiles[p.key] = profile;
    }
    return profiles;
}

// An empty high or low is a checked result too: it means that no profile was chosen for that side.
struct ChoiceCase {
    const char* what;
    int deviceType;
    std::vector<P> profiles;
    const char* high;
    const char* low;
};

TEST(LiveProfileChoice, PicksByKindNameAndResolution) {
    // Cases with several candidates pin the order of precedence. With keys "10" and "2", both
    // MOBILE and 320x240, the walk starts at "10": it stays the high one because an equal size
    // does not replace it, and "2" becomes the low one because a later name match does. For
    // INT_MAX by INT_MAX the product needs about 62 bits; cut to 32 bits it would be 1, and
    // profile 2 would turn from the largest into the smallest.
    const ChoiceCase cases[] = {
        {"recorder with its three aliases", Device::Recorder,
         {{"1", "11", "a", 1920, 1080, "1", "Record"},
          {"2", "12", "b", 1280, 720, "2", "Live"},
          {"3", "13", "c", 640, 360, "3", "Remote"}},
         "1", "3"},
        {"recorder without a Remote alias has no low", Device::Recorder,
         {{"1", "11", "a", 1920, 1080, "1", "Record"}, {"2", "12", "b", 1280, 720, "2", "Live"}}, "1", ""},
        {"recorder: a later match overwrites", Device::Recorder,
         {{"1", "11", "a", 0, 0, "1", "Record"}, {"2", "12", "b", 0, 0, "2", "Record"}}, "2", ""},
        {"recorder with no profiles", Device::Recorder, {}, "", ""},
        {"camera with no profiles", Device::Camera, {}, "", ""},
        {"camera: H.264 numbered 2 high, MOBILE low", Device::Camera,
         {{"1", "1", "MJPEG", 800, 600, "", ""},
          {"2", "2", "H.264", 800, 600, "", ""},
          {"3", "3", "H.265", 800, 600, "", ""},
          {"4", "4", "MOBILE", 320, 240, "", ""}},
         "2", "4"},
        {"camera: H.264 with another number falls back to the largest, earlier key on ties", Device::Camera,
         {{"1", "1", "MJPEG", 800, 600, "", ""},
          {"5", "5", "H.264", 800, 600, "", ""},
          {"6", "6", "MOBILE", 320, 240, "", ""}},
         "1", "6"},
        {"camera: the first profile raises the largest and is never the smallest", Device::Camera,
         {{"1", "1", "A", 320, 240, "", ""}, {"2", "2", "B", 800, 600, "", ""}}, "2", ""},
        {"camera: the smallest below the first", Device::Camera,
         {{"1", "1", "A", 800, 600, "", ""}, {"2", "2", "B", 320, 240, "", ""}, {"3", "3", "C", 640, 480, "", ""}},
         "1", "2"},
        {"camera: Revi4ZAZ before MOBILE", Device::Camera,
         {{"1", "1", "MOBILE", 320, 240, "", ""}, {"7", "7", "Revi4ZAZ", 640, 360, "", ""}}, "7", "7"},
        {"camera: Low4QZF before QELMSecondary and MOBILE", Device::Camera,
         {{"1", "1", "QELMSecondary", 0, 0, "", ""},
          {"2", "2", "Low4QZF", 0, 0, "", ""},
          {"3", "3", "MOBILE", 0, 0, "", ""}},
         "", "2"},
        {"camera: QELMPrimary before H.265 numbered 3", Device::Camera,
         {{"3", "3", "H.265", 1920, 1080, "", ""}, {"4", "4", "QELMPrimary", 640, 480, "", ""}}, "4", "4"},
        {"camera: H.265 numbered 3 before the largest", Device::Camera,
         {{"1", "1", "X", 3840, 2160, "", ""}, {"3", "3", "H.265", 1920, 1080, "", ""}}, "3", "3"},
        {"camera: keys are strings, 10 before 2, the later name wins", Device::Camera,
         {{"2", "2", "MOBILE", 320, 240, "", ""}, {"10", "10", "MOBILE", 320, 240, "", ""}}, "10", "2"},
        {"camera: names are exact and case-sensitive", Device::Camera,
         {{"1", "1", "mobile", 640, 480, "", ""}, {"2", "2", "H.264 ", 320, 240, "", ""}}, "1", "2"},
        {"camera: a resolution beyond 32 bits does not wrap", Device::Camera,
         {{"1", "1", "A", 640, 480, "", ""}, {"2", "2", "B", INT_MAX, INT_MAX, "", ""}, {"3", "3", "C", 320, 240, "", ""}},
         "2", "3"},
        {"encoder is taken for a camera", Device::Encoder, {{"1", "9", "MOBILE", 320, 240, "", ""}}, "9", "9"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both results start with a value that no case expects, so a choice that leaves an output
        // untouched when nothing matches fails instead of passing as empty.
        std::string high = "stale";
        std::string low = "stale";
        ChooseLiveProfile(c.deviceType, Profiles(c.profiles), high, low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(low, c.low);
    }
}

// Three channels cover the three states of the profile map: channel 1 has a profile, channel 2 has
// no entry at all, and channel 3 has an entry that is empty.
TEST(LiveProfileChoice, ChannelsWithoutProfilesKeepTheDefaults) {
    for (const Device::DeviceType type : {Device::Recorder, Device::Camera}) {
        SCOPED_TRACE(type);
        Device::Device device;
        device.deviceType = type;
        for (const char* id : {"1", "2", "3"}) {
            Device::Device::Channel channel;
            channel.channelID = id;
            // The old values must be gone from every channel afterwards, including those for which
            // nothing is found.
            channel.highProfile = "old";
            channel.lowProfile = "old";
            channel.use = std::string(id) != "3"; // channels out of use are chosen for too
            device.channels[id] = channel;
        }
        Device::DeviceProfileInfo info;
        // One profile serves both device types with different outcomes. For the recorder only the
        // alias counts: Remote gives low "3", the alias ID and not the key "1", and without a
        // Record alias high is empty. For the camera MOBILE gives low "1", and as the largest
        // profile it is high as well.
        info.profiles["1"] = Profiles({{"1", "1", "MOBILE", 320, 240, "3", "Remote"}});
        // An empty entry is not the same as a missing one: channel 3 ends with empty strings,
        // while channel 2, absent from the map, gets the defaults "1" and "3".
        info.profiles["3"] = {};
        SetChannelsLiveProfile(info, device);
        EXPECT_EQ(device.channels["1"].highProfile, type == Device::Recorder ? "" : "1");
        EXPECT_EQ(device.channels["1"].lowProfile, type == Device::Recorder ? "3" : "1");
        EXPECT_EQ(device.channels["2"].highProfile, "1");
        EXPECT_EQ(device.channels["2"].lowProfile, "3");
        EXPECT_EQ(device.channels["3"].highProfile, "");
        EXPECT_EQ(device.channels["3"].lowProfile, "");
    }
}

} // namespace
