// The channel pane's view model over the real bridge on the scripted service: selections,
// profile rows (one per number, ascending, re-read on a profile event), saves and their
// replies, the mount words and the live tile's parameters.
#include "DeviceListTestData.h"

#include "ViewModel/Setup/Device/ChannelListViewModel.h"

#include "QCoreServiceDatabase.h"

#include "DeviceStatusEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::DeviceList {
namespace {

using Core::GetDeviceProfileRequest;
using Core::GetDeviceProfileResponse;
using Core::SaveChannelsRequest;
using Channel = Device::Device::Channel;

// The alias is the key a profile is stored under, while the number is what the view model lists
// and saves. The fixed picture values are the ones the row checks expect as "1920X1080", "30" and
// "4096", so changing them here breaks those checks.
Device::VideoProfile Profile(const std::string& alias, const std::string& number, const std::string& name,
                             int codec = 2) {
    Device::VideoProfile profile;
    profile.aliasID = alias;
    profile.profileID = number;
    profile.name = name;
    profile.codec = codec;
    profile.width = 1920;
    profile.height = 1080;
    profile.frameRate = 30;
    profile.bitrate = 4096;
    return profile;
}

// GetDeviceProfile answers channel "1" of every device with these profiles (key -> profile).
void AnswerProfiles(std::map<std::string, Device::VideoProfile> profiles) {
    // The map is captured by value because the answer is built later, after this function has
    // returned. Each request gets its own deviceID back, so one script serves both dev-a and
    // dev-b.
    ScriptedBridge::Service().Answer("GetDeviceProfile", [profiles](const std::shared_ptr<RequestBase>& request) {
        auto answer = std::make_shared<GetDeviceProfileResponse>();
        answer->deviceProfileInfo.deviceID = std::static_pointer_cast<GetDeviceProfileRequest>(request)->deviceID;
        answer->deviceProfileInfo.profiles["1"] = profiles;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
}

class ChannelList : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so the model already exists when the
    // devices arrive. Front alone is given profile numbers, PTZ and a mount here, which makes its
    // values recognisable in the tests.
    void SetUp() override {
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "dev-a", "10.0.0.1", 4, {{"1", "Front"}, {"2", "Back"}});
        AddDevice(*info, "dev-b", "10.0.0.2", 4, {{"1", "Gate"}});
        // A reference into the event's own map, so these settings travel with the event; they have
        // to be made before it is sent.
        auto& front = info->devices["dev-a"].channels["1"];
        front.highProfile = "2";
        front.lowProfile = "3";
        front.ptzEnable = true;
        front.fisheyeDewarpEnable = true;
        front.fisheyeLensLocation = Channel::Ground;
        ScriptedBridge::Send(info);
        // In key order the numbers come as 3, 1, 1, 2: unsorted and with one repeat, so a plain
        // copy of the profiles would fail the check of the rows.
        AnswerProfiles({{"1", Profile("1", "3", "Low", 1)}, {"2", Profile("2", "1", "High")},
                        {"3", Profile("3", "1", "Duplicate")}, {"4", Profile("4", "2", "Mid", 3)}});
        ScriptedBridge::Service().AnswerCode("SaveChannels", NoError);
    }
    // Outstanding replies are worked off while the model is still alive, because the fixture's
    // members are destroyed after this.
    void TearDown() override { ScriptedBridge::Settle(); }

    // Joins the rows into one text such as "1:High,2:Mid", so a single comparison covers their
    // number, order and content.
    QString names() const {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row) {
            out << model.get(row)["profileNumber"].toString() + ":" + model.get(row)["profileName"].toString();
        }
        return out.join(',');
    }

    ChannelListViewModel model;
    // Declared after the model because it takes the model's address, and therefore destroyed
    // before it. Fatal mode aborts the run as soon as a change of rows breaks the item model
    // contract.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ChannelList, OneChannelShowsItsSettingsAndUniqueSortedProfiles) {
    // The mark stores how many calls exist so far, so it has to be taken before the selection that
    // is to be counted.
    CallMark mark;
    QSignalSpy high(&model, &ChannelListViewModel::highProfileChanged);
    model.selectChannels({"dev-a_1"});
    EXPECT_EQ(model.channelName(), "Front");
    EXPECT_EQ(model.deviceId(), "dev-a");
    EXPECT_EQ(model.channelId(), "1");
    EXPECT_TRUE(model.useChannel());
    EXPECT_TRUE(model.usePtz());
    EXPECT_TRUE(model.useDewarping());
    EXPECT_EQ(model.mount(), "Ground");
    EXPECT_EQ(model.highProfile(), "2");
    EXPECT_EQ(model.lowProfile(), "3");
    // The request goes out inside selectChannels, before anything is settled; the rows appear
    // after the reply has been delivered.
    ASSERT_EQ(mark.Requests<GetDeviceProfileRequest>("GetDeviceProfile").size(), 1u);
    EXPECT_EQ(mark.Requests<GetDeviceProfileRequest>("GetDeviceProfile")[0]->deviceID, "dev-a");
    ScriptedBridge::Settle();
    EXPECT_EQ(names(), "1:High,2:Mid,3:Low"); // the first row of number 1 wins
    // Row 1 is Mid, made with codec 3, which is shown as MJPEG. A row past the end, such as 7
    // below, gives an invalid value instead of failing.
    EXPECT_EQ(model.get(1)["codec"].toString(), "MJPEG");
    EXPECT_EQ(model.get(0)["resolution"].toString(), "1920X1080");
    EXPECT_EQ(model.get(0)["framerate"].toString(), "30");
    EXPECT_EQ(model.get(0)["bitrate"].toString(), "4096");
    EXPECT_FALSE(model.get(7)["profileName"].isValid());
    // Mid has the alias "4" and the number "2", so this result shows that the number is returned.
    // An unknown name gives an empty text.
    EXPECT_EQ(model.getProfileId("Mid"), "2");
    EXPECT_EQ(model.getProfileId("None"), "");
    ASSERT_GE(high.size(), 2); // again after the rows, so the pane rebuilds its lists
    EXPECT_EQ(high.last().at(0).toString(), "2");
    EXPECT_EQ(model.liveTileParameters()["deviceId"].toString(), "dev-a");
    EXPECT_EQ(model.liveTileParameters()["sessionId"].toString(), "layoutModel.uuid");
}

// The pane reads the row count from QML: a binding to it follows the profile rows.
TEST_F(ChannelList, ABindingToTheRowCountFollowsTheProfileRows) {
    // A binding is evaluated again when its property announces a change. Without that signal the
    // value would stay at the 0 read before the rows came.
    QmlIntBinding rows(&model, "rowCount");
    ASSERT_TRUE(rows.valid()) << rows.error();
    EXPECT_EQ(rows.value(), 0);
    model.selectChannels({"dev-a_1"});
    ScriptedBridge::Settle();
    EXPECT_EQ(rows.value(), 3);
}

TEST_F(ChannelList, KeysThatNameNoCachedChannelGiveAnEmptySelection) {
    QSignalSpy count(&model, &ChannelListViewModel::channelCountChanged);
    CallMark mark;
    // In turn: no channel part, a channel the device lacks, an unknown device, a part too many and
    // an empty device name. Each is dropped without spoiling the call.
    model.selectChannels({"dev-a", "dev-a_9", "nodev_1", "dev-a_1_x", "_1"});
    EXPECT_EQ(model.channelCount(), 0);
    // The signal comes once although the count was 0 before and stays 0, so listeners can't take
    // it as proof of a new value.
    EXPECT_EQ(count.size(), 1);
    EXPECT_TRUE(mark.Operations().empty());
    EXPECT_TRUE(model.liveTileParameters().isEmpty());
}

TEST_F(ChannelList, TwoChannelsKeepTheLastValuesAndSaveBothWithTheirNames) {
    model.selectChannels({"dev-a_1"});
    ScriptedBridge::Settle();
    // dev-a_2 is given twice but counts once, which leaves two channels from two devices, kept in
    // the order of their first appearance.
    model.selectChannels({"dev-a_2", "dev-b_1", "dev-a_2"});
    ScriptedBridge::Settle();
    EXPECT_EQ(model.channelCount(), 2);
    EXPECT_EQ(model.channelName(), "2 channels");
    EXPECT_TRUE(model.usePtz());
    EXPECT_EQ(model.rowCount(), 3);

    QSignalSpy result(&model, &ChannelListViewModel::applyResult);
    CallMark mark;
    // The third argument is dewarping, the fourth the mount word, then the high number, the low
    // number and the name. With several channels selected the name is dropped, since one name
    // would overwrite both "Back" and "Gate".
    model.changeChannelInfo(false, false, true, "Wall", "", "1", "Ignored");
    const auto saves = mark.Requests<SaveChannelsRequest>("SaveChannels");
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(saves[0]->channels.size(), 2u);
    EXPECT_EQ(saves[0]->channels[0].name, "Back");
    EXPECT_EQ(saves[0]->channels[1].name, "Gate");
    for (const Channel& channel : saves[0]->channels) {
        EXPECT_FALSE(channel.use);
        EXPECT_TRUE(channel.fisheyeDewarpEnable);
        EXPECT_EQ(channel.fisheyeLensLocation, Channel::Wall);
        EXPECT_EQ(channel.highProfile, ""); // an empty number keeps the stored one
        EXPECT_EQ(channel.lowProfile, "1");
    }
    ScriptedBridge::Settle();
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result[0][0].toBool());
}

TEST_F(ChannelList, ASaveReportsItsOutcomeAndAnEmptySelectionSendsNothing) {
    QSignalSpy result(&model, &ChannelListViewModel::applyResult);
    model.selectChannels({"dev-a_1"});
    ScriptedBridge::Settle();
    // Replaces the fixture's successful answer. The save is still sent in full, and the refusal is
    // seen when its reply is settled.
    ScriptedBridge::Service().AnswerCode("SaveChannels", InvalidRequest);
    CallMark mark;
    model.changeChannelInfo(true, true, false, "Ceiling", "1", "3", "New");
    const auto saves = mark.Requests<SaveChannelsRequest>("SaveChannels");
    ASSERT_EQ(saves.size(), 1u);
    // With a single channel selected the given name is used, unlike in a save of several channels.
    EXPECT_EQ(saves[0]->channels[0].name, "New");
    EXPECT_EQ(saves[0]->channels[0].highProfile, "1");
    EXPECT_EQ(saves[0]->channels[0].fisheyeLensLocation, Channel::Ceiling);
    ScriptedBridge::Settle();
    ASSERT_EQ(result.size(), 1);
    EXPECT_FALSE(result[0][0].toBool());

    model.reset();
    CallMark none;
    model.changeChannelInfo(true, true, false, "Wall", "1", "3", "New");
    ScriptedBridge::Settle();
    EXPECT_TRUE(none.Operations().empty());
    // Still the one result of the failed save: without a selection there is neither a request nor
    // a report.
    EXPECT_EQ(result.size(), 1);
}

// Only a save that turns a channel in use off loses what refers to it, so only that is asked.
TEST_F(ChannelList, OnlyASaveThatSwitchesAChannelInUseOffIsOneToAsk) {
    // Back is stored as not in use through a save event, so the cases below have one channel
    // already off next to Front and Gate, which are on.
    Channel back;
    ASSERT_TRUE(ScriptedBridge::Bridge().DB()->FindChannel("dev-a", "2", back));
    back.use = false;
    auto saved = std::make_shared<Core::SaveChannelsEvent>();
    saved->channels = {back};
    ScriptedBridge::Send(saved);
    ScriptedBridge::Settle();
    struct Case {
        QStringList keys;
        bool use;
        bool asks;
    };
    // The fourth case mixes Back, already off, with Gate, in use: one channel that would be
    // switched off is enough to ask. Unknown keys and an empty selection leave nothing to lose.
    const Case cases[] = {
        {{"dev-a_1"}, false, true},           {{"dev-a_1"}, true, false},
        {{"dev-a_2"}, false, false},          {{"dev-a_2", "dev-b_1"}, false, true},
        {{"dev-a_9", "dev-a"}, false, false}, {{}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(',').toStdString());
        model.selectChannels(c.keys);
        // Taken after the selection, whose own profile request would otherwise be counted as a
        // call made by asking.
        CallMark mark;
        EXPECT_EQ(model.switchesChannelsOff(c.use), c.asks);
        EXPECT_TRUE(mark.Operations().empty()); // asking sends nothing
    }
}

TEST_F(ChannelList, AProfileEventOfAnyDeviceReReadsTheShownDevice) {
    model.selectChannels({"dev-a_1"});
    ScriptedBridge::Settle();
    // The new answer must be in place before the event, as the event triggers the read. The single
    // row expected afterwards shows that the old rows are replaced and not merged.
    AnswerProfiles({{"1", Profile("1", "5", "Only")}});
    CallMark mark;
    auto event = std::make_shared<Device::DeviceProfileInfoEvent>();
    event->deviceID = "dev-b";
    ScriptedBridge::Send(event);
    ScriptedBridge::Settle();
    const auto asks = mark.Requests<GetDeviceProfileRequest>("GetDeviceProfile");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->deviceID, "dev-a");
    EXPECT_EQ(names(), "5:Only");
}

TEST(ChannelListConversions, MountWordsCodecsAndTheMountList) {
    // The two directions fall back differently: the numbers 0 and 4 read as Wall, while an unknown
    // or empty word becomes Ceiling. Words are matched with their case, so "wall" is unknown too.
    const std::pair<int, const char*> mounts[] = {{0, "Wall"}, {1, "Wall"}, {2, "Ceiling"}, {3, "Ground"}, {4, "Wall"}};
    for (const auto& [value, text] : mounts) {
        EXPECT_EQ(ChannelListViewModel::fisheyeMount(static_cast<Channel::FisheyeLensLocation>(value)), text) << value;
    }
    const std::pair<const char*, Channel::FisheyeLensLocation> words[] = {
        {"Wall", Channel::Wall}, {"Ground", Channel::Ground}, {"Ceiling", Channel::Ceiling},
        {"wall", Channel::Ceiling}, {"", Channel::Ceiling}};
    for (const auto& [text, value] : words) {
        EXPECT_EQ(ChannelListViewModel::fisheyeMount(QString(text)), value) << text;
    }
    // The position is the codec number: 2, the default of Profile above, gives H264. Both 0 and 8,
    // one past the last name, give UNKNOWN.
    const char* codecs[] = {"UNKNOWN", "H265", "H264", "MJPEG", "MPEG4", "VP8", "VP9", "AV1", "UNKNOWN"};
    for (int codec = 0; codec < 9; ++codec) {
        EXPECT_EQ(ChannelListViewModel::videoCodecType(codec), codecs[codec]) << codec;
    }
    // Every entry's value is the word the save understands; its text is the translation.
    MarkedLinguist linguist;
    ChannelListViewModel model;
    QStringList values;
    for (const QVariant& entry : model.mountOptions()) {
        const QString value = entry.toMap()["value"].toString();
        values << value;
        // The word is turned into a mount and back. A translated word used as the value would fall
        // back to Ceiling and fail here, so translation has to stay out of the value.
        EXPECT_EQ(ChannelListViewModel::fisheyeMount(ChannelListViewModel::fisheyeMount(value)), value);
        EXPECT_EQ(entry.toMap()["text"].toString(), "<" + value + ">");
    }
    EXPECT_EQ(values.join(','), "Ceiling,Wall,Ground");
}

} // namespace
} // namespace Vantora::Test::DeviceList
